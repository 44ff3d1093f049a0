#include "data/Uchaines.h"
#include "data/VerrouClasseur.h"
#include "support/LireFichier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// The lock that keeps a workbook to one running copy of the program: two holders stand for two
// copies (a lock holds between two holders of one process as between two processes).
class TestVerrouClasseur : public QObject {
    Q_OBJECT

    QTemporaryDir m_dossier;

    QString classeur() const { return m_dossier.filePath(QStringLiteral("classeur.ren")); }

    // How the refusal names this process.
    static QString cetteCopie() {
        return QStringLiteral("ordinateur %1, processus %2 n° %3")
            .arg(QSysInfo::machineHostName(), QFileInfo(QCoreApplication::applicationFilePath()).fileName())
            .arg(QCoreApplication::applicationPid());
    }

private Q_SLOTS:
    // The second copy is refused and told who holds the workbook; the first keeps it and may take
    // it again; once the first lets go, the second takes it. Another path to the same file is the
    // same workbook.
    void deuxCopies() {
        VerrouClasseur premiere;
        VerrouClasseur seconde;
        QVERIFY(premiere.prendre(classeur()));
        QVERIFY(QFileInfo::exists(VerrouClasseur::cheminVerrou(classeur())));
        QString detenteur;
        QVERIFY(!seconde.prendre(m_dossier.filePath(QStringLiteral("./classeur.ren")), &detenteur));
        QCOMPARE(detenteur, cetteCopie());
        QVERIFY(!seconde.libre(classeur()));
        QVERIFY(premiere.libre(classeur()) && premiere.prendre(classeur()));
        QVERIFY(!seconde.tient(classeur()));

        // Taking another workbook lets go of the first.
        QVERIFY(premiere.prendre(m_dossier.filePath(QStringLiteral("autre.ren"))));
        QVERIFY(seconde.prendre(classeur()));
        QVERIFY(!premiere.prendre(classeur()));
        QVERIFY(premiere.tient(m_dossier.filePath(QStringLiteral("autre.ren"))));
        seconde.liberer();
        QVERIFY(!QFileInfo::exists(VerrouClasseur::cheminVerrou(classeur())));
    }

    // The files beside a workbook are left as they are when its lock is taken and the workbook
    // saved, whatever their names: copies the user made by hand, and the temporary file of a save
    // cut short on a USB key, which bears the same kind of name (the workbook's, a point and six
    // letters) and cannot be told from them.
    void fichiersVoisinsGardes() {
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("journee.ren"));
        QVERIFY(enregistrerFichierAtomique(classeur, "classeur"));
        const auto voisins = [&dossier] {
            return QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden);
        };
        const QStringList avant = voisins();

        // A save of the workbook killed between its write and its rename, on a file system without
        // unnamed temporary files.
        QProcess coupee;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VOREN_COUPURE_SUR_CLE));
        coupee.setProcessEnvironment(environnement);
        coupee.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--enregistrer"), classeur});
        QVERIFY(coupee.waitForFinished());
        QCOMPARE(coupee.exitStatus(), QProcess::CrashExit);
        QStringList laisses = voisins();
        for (const QString& nom : avant)
            laisses.removeOne(nom);
        QCOMPARE(laisses.size(), 1);
        QVERIFY(
            QRegularExpression(QStringLiteral("^journee\\.ren\\.[A-Za-z]{6}$")).match(laisses[0]).hasMatch());

        QMap<QString, QByteArray> gardes = {{laisses[0], "enregistrement coupé"}};
        for (const char* nom :
             {"journee.ren.backup", "journee.ren.ancien", "journee.ren.BACKUP", "journee.ren.AbCdEf",
              "journee.ren.bak", "journee.ren.copie1", ".journee.ren.zzZZqx"})
            gardes.insert(QString::fromUtf8(nom), QByteArray("copie ") + nom);
        for (auto g = gardes.cbegin(); g != gardes.cend(); ++g)
            if (g.key() != laisses[0])
                QVERIFY(ecrireFichier(dossier.filePath(g.key()), g.value()));

        VerrouClasseur ici;
        QVERIFY(ici.prendre(classeur));
        QVERIFY(enregistrerFichierAtomique(classeur, "classeur enregistré"));
        ici.liberer();
        QVERIFY(VerrouClasseur().prendre(classeur));
        for (auto g = gardes.cbegin(); g != gardes.cend(); ++g)
            QCOMPARE(lireFichier(dossier.filePath(g.key())), g.value());
        QCOMPARE(lireFichier(classeur), QByteArray("classeur enregistré"));
    }

    // A lock that names no live copy of this computer is never a dead end. An empty one (the
    // power cut or the key pulled between its making and its writing) is taken over without a
    // word; one cut short or damaged names no copy: the user is asked as for another computer's,
    // with its date, and may take it over.
    void verrouIllisible_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("question");
        QTest::newRow("vide") << QByteArray() << false;
        QTest::newRow("ordinateur coupé")
            << (QByteArray("4242\nvoren\n") + QSysInfo::machineHostName().toUtf8()) << true;
        QTest::newRow("zéros") << QByteArray(64, '\0') << true;
        QTest::newRow("texte") << QByteArray("n'importe quoi\nvoren\nportable\n") << true;
        QTest::newRow("binaire") << QByteArray("\xff\xfe\x01\n\x80\n\n\n") << true;
    }
    void verrouIllisible() {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, question);
        const QString verrou = VerrouClasseur::cheminVerrou(classeur());
        QVERIFY(ecrireFichier(verrou, contenu));
        const QDateTime depuis(QDate(2026, 12, 12), QTime(18, 30));
        {
            QFile date(verrou);
            QVERIFY(date.open(QIODevice::ReadWrite) &&
                    date.setFileTime(depuis, QFileDevice::FileModificationTime));
        }
        VerrouClasseur ici;
        QString detenteur;
        QCOMPARE(ici.prendre(classeur(), &detenteur), !question);
        QCOMPARE(VerrouClasseur::tenuParAutreOrdinateur(classeur()), question);
        if (question) {
            QCOMPARE(detenteur,
                     QStringLiteral("ordinateur inconnu, processus inconnu, depuis le 12/12/2026 à 18h30"));
            QCOMPARE(lireFichier(verrou), contenu);
            QVERIFY(ici.reprendre(classeur()));
        }
        QVERIFY(ici.tient(classeur()));
        QVERIFY(!VerrouClasseur().libre(classeur(), &detenteur));
        QCOMPARE(detenteur, cetteCopie());
        ici.liberer();
        QVERIFY(!QFileInfo::exists(verrou));
    }

    // Something that is no lock of the program's in the lock's place (a folder, a link) is neither
    // taken nor removed: the workbook is refused, and no copy is said to hold it.
    void verrouPasUnFichier_data() {
        QTest::addColumn<bool>("dossier");
        QTest::newRow("dossier") << true;
        QTest::newRow("lien") << false;
    }
    void verrouPasUnFichier() {
        QFETCH(bool, dossier);
        const QString verrou = VerrouClasseur::cheminVerrou(classeur());
        const QString cible = m_dossier.filePath(QStringLiteral("cible"));
        QVERIFY(ecrireFichier(cible, QByteArray()));
        QVERIFY(dossier ? QDir().mkdir(verrou) : QFile::link(cible, verrou));
        VerrouClasseur ici;
        QVERIFY(VerrouClasseur::verrouPasUnFichier(classeur()));
        QVERIFY(!ici.prendre(classeur()));
        QVERIFY(!ici.libre(classeur()));
        QVERIFY(!VerrouClasseur::tenuParAutreOrdinateur(classeur()));
        QVERIFY(!ici.reprendre(classeur()));
        QVERIFY(QFileInfo(verrou).isSymLink() || QFileInfo(verrou).isDir());
        QVERIFY(dossier ? QDir().rmdir(verrou) : QFile::remove(verrou));
        QVERIFY(!VerrouClasseur::verrouPasUnFichier(classeur()));
        QVERIFY(ici.prendre(classeur()));
    }

    // A lock left by a copy that has ended is taken over; one whose copy still runs is never,
    // however old it is.
    void verrouLaisse() {
        QProcess termine;
        termine.start(QStringLiteral("true"));
        QVERIFY(termine.waitForStarted());
        const qint64 pid = termine.processId();
        QVERIFY(termine.waitForFinished());
        QFile laisse(VerrouClasseur::cheminVerrou(classeur()));
        QVERIFY(laisse.open(QIODevice::WriteOnly));
        laisse.write(QStringLiteral("%1\nvoren\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8());
        laisse.close();
        VerrouClasseur reprise;
        QVERIFY(reprise.prendre(classeur()));
        reprise.liberer();

        VerrouClasseur vivante;
        QVERIFY(vivante.prendre(classeur()));
        QFile ancien(VerrouClasseur::cheminVerrou(classeur()));
        QVERIFY(ancien.open(QIODevice::ReadWrite));
        QVERIFY(
            ancien.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        ancien.close();
        VerrouClasseur seconde;
        QVERIFY(!seconde.prendre(classeur()));
        QVERIFY(!VerrouClasseur::tenuParAutreOrdinateur(classeur()));
        QVERIFY(!seconde.reprendre(classeur()));
        QVERIFY(vivante.tient(classeur()));
    }

    // A lock written by a copy on another computer, as Qt writes it (process number, program,
    // computer name and identifier, boot identifier): never taken by itself, named with its date,
    // taken over on request. Computers are told apart by their identifier when the lock has one,
    // as Qt does: a computer of the same name is another one.
    void autreOrdinateur_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QByteArray>("identifiant");
        QTest::newRow("autre nom") << QStringLiteral("portable-salle")
                                   << QByteArray("0123456789abcdef0123456789abcdef");
        QTest::newRow("même nom") << QSysInfo::machineHostName()
                                  << QByteArray("0123456789abcdef0123456789abcdef");
        QTest::newRow("sans identifiant") << QStringLiteral("portable-salle") << QByteArray();
    }
    void autreOrdinateur() {
        QFETCH(QString, machine);
        QFETCH(QByteArray, identifiant);
        if (machine == QSysInfo::machineHostName() && QSysInfo::machineUniqueId().isEmpty())
            QSKIP("this computer has no identifier: Qt tells computers apart by their names only");
        QVERIFY(identifiant != QSysInfo::machineUniqueId());
        const QDateTime depuis(QDate(2026, 12, 12), QTime(18, 30));
        QFile laisse(VerrouClasseur::cheminVerrou(classeur()));
        QVERIFY(laisse.open(QIODevice::WriteOnly));
        laisse.write(
            "4242\nvoren\n" + machine.toUtf8() + "\n" + identifiant + "\n" +
            (identifiant.isEmpty() ? QByteArray() : QByteArray("6c0ad2b5-2f4b-4a8e-9d43-0e6f1d6a2b11\n")));
        QVERIFY(laisse.flush());
        QVERIFY(laisse.setFileTime(depuis, QFileDevice::FileModificationTime));
        laisse.close();

        VerrouClasseur ici;
        QString detenteur;
        QVERIFY(!ici.prendre(classeur(), &detenteur));
        QCOMPARE(detenteur,
                 QStringLiteral("ordinateur %1, processus voren n° 4242, depuis le 12/12/2026 à 18h30")
                     .arg(machine));
        QVERIFY(VerrouClasseur::tenuParAutreOrdinateur(classeur()));
        QVERIFY(ici.reprendre(classeur()));
        QVERIFY(ici.tient(classeur()));
        QVERIFY(!VerrouClasseur::tenuParAutreOrdinateur(classeur()));
        QVERIFY(!VerrouClasseur().libre(classeur(), &detenteur));
        QCOMPARE(detenteur, cetteCopie());
    }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The child of fichiersVoisinsGardes: saves "enregistrement coupé" at the path given.
    if (argc == 3 && qstrcmp(argv[1], "--enregistrer") == 0)
        return enregistrerFichierAtomique(QString::fromLocal8Bit(argv[2]), "enregistrement coupé") ? 0 : 1;
    TestVerrouClasseur test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_verrouclasseur.moc"
