#include "data/Uchaines.h"
#include "data/VerrouClasseur.h"
#include "support/LireFichier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

    // A lock file holding contenu beside the workbook at classeur, written on 12/12/2026 at 18h30.
    static bool laisserVerrou(const QString& classeur, const QByteArray& contenu) {
        QFile verrou(VerrouClasseur::cheminVerrou(classeur));
        return verrou.open(QIODevice::WriteOnly) && verrou.write(contenu) == contenu.size() &&
               verrou.flush() &&
               verrou.setFileTime(QDateTime(QDate(2026, 12, 12), QTime(18, 30)),
                                  QFileDevice::FileModificationTime);
    }

    // As Qt writes a lock on another computer: process number, program, computer name and
    // identifier, boot identifier.
    static QByteArray verrouAutreOrdinateur() {
        return QByteArray("4242\nvoren\nportable-salle\n0123456789abcdef0123456789abcdef\n"
                          "6c0ad2b5-2f4b-4a8e-9d43-0e6f1d6a2b11\n");
    }

    // The lock file a copy of the program left on this computer when it was killed.
    static QByteArray verrouDeCopieMorte() {
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        QProcess copie;
        copie.start(QStringLiteral(TENIR_CLASSEUR), {classeur});
        if (!copie.waitForReadyRead(10000))
            return QByteArray();
        copie.kill();
        copie.waitForFinished();
        return lireFichier(VerrouClasseur::cheminVerrou(classeur));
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

    // A lock that no live copy of this computer holds is never a dead end, whatever it holds. Cut
    // short by a power cut or a pulled key at any point of its writing: empty, or with its process,
    // program and computer whole (the identifier after them cut or not), it is this computer's
    // dead copy's and taken over without a word; cut before them, or damaged, it names no copy: the
    // user is asked as for another computer's, with its date, and may take it over.
    void verrouCoupeOuAbime_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("question");
        const QByteArray laisse = verrouDeCopieMorte();
        QVERIFY(laisse.count('\n') >= 4);
        qsizetype nomme = 0;
        for (int ligne = 0; ligne < 3; ++ligne)
            nomme = laisse.indexOf('\n', nomme) + 1;
        for (qsizetype coupe = 0; coupe <= laisse.size(); ++coupe)
            QTest::addRow("coupé à %d octets", int(coupe))
                << laisse.left(coupe) << (coupe > 0 && coupe < nomme);
        QTest::newRow("zéros") << QByteArray(64, '\0') << true;
        QTest::newRow("texte") << QByteArray("n'importe quoi\nvoren\nportable\n") << true;
        QTest::newRow("binaire") << QByteArray("\xff\xfe\x01\n\x80\n\n\n") << true;
    }
    void verrouCoupeOuAbime() {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, question);
        const QString verrou = VerrouClasseur::cheminVerrou(classeur());
        QVERIFY(laisserVerrou(classeur(), contenu));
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

    // Two copies take over one lock file at the same time, one held up between its opening of that
    // file and its lock (flock) of it by a stand-in for the scheduler: an empty lock about to be
    // removed, or just made and not yet locked, and another computer's after Oui. The other copy
    // removes it and makes its own meanwhile; the copy held up, let go, neither removes that one
    // nor holds the workbook too.
    void deuxCopiesEntremelees_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("pause");
        QTest::addColumn<bool>("reprise");
        QTest::newRow("vide") << QByteArray("") << QStringLiteral("existant") << false;
        QTest::newRow("vide, juste fait") << QByteArray() << QStringLiteral("creation") << false;
        QTest::newRow("autre ordinateur, Oui")
            << verrouAutreOrdinateur() << QStringLiteral("existant") << true;
    }
    void deuxCopiesEntremelees() {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, pause);
        QFETCH(bool, reprise);
        if (!contenu.isNull())
            QVERIFY(laisserVerrou(classeur(), contenu));
        QTemporaryDir signaux;
        QProcess retenue;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VOREN_PAUSE_VERROU));
        environnement.insert(QStringLiteral("VOREN_PAUSE_VERROU"), pause + QLatin1Char(':') + signaux.path());
        retenue.setProcessEnvironment(environnement);
        retenue.start(QStringLiteral(TENIR_CLASSEUR),
                      reprise ? QStringList{QStringLiteral("--reprendre"), classeur()}
                              : QStringList{classeur()});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(signaux.filePath(QStringLiteral("en-pause"))), 10000);

        VerrouClasseur ici;
        QVERIFY(reprise ? ici.reprendre(classeur()) : ici.prendre(classeur()));
        QVERIFY(ecrireFichier(signaux.filePath(QStringLiteral("reprise")), QByteArray()));
        QVERIFY(retenue.waitForFinished(10000));
        QCOMPARE(retenue.exitCode(), 1);
        QVERIFY(ici.tient(classeur()));
        QString detenteur;
        QVERIFY(!VerrouClasseur().libre(classeur(), &detenteur));
        QCOMPARE(detenteur, cetteCopie());
        ici.liberer();
        QVERIFY(!QFileInfo::exists(VerrouClasseur::cheminVerrou(classeur())));
    }

    // A workbook on a medium that cannot be written (a USB key mounted read-only, a write-protected
    // card), opened by a copy that sees it so: whatever lock is left there, the workbook opens at
    // once without one, and that lock and the folder are left as they are. A copy that holds the
    // workbook (through a path that can be written) is still refused.
    void supportEnLectureSeule_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("aucun verrou") << QByteArray() << true;
        QTest::newRow("vide") << QByteArray("") << true;
        QTest::newRow("coupé") << QByteArray("4242\nvoren\nporta") << true;
        QTest::newRow("copie morte") << verrouDeCopieMorte() << true;
        QTest::newRow("autre ordinateur") << verrouAutreOrdinateur() << true;
        QTest::newRow("tenu") << QByteArray() << false;
    }
    void supportEnLectureSeule() {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, ouvert);
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        QTemporaryDir cle;
        const QString classeur = cle.filePath(QStringLiteral("classeur.ren"));
        QVERIFY(ecrireFichier(classeur, "classeur"));
        // The folder mounted read-only in a mount namespace of the child's own.
        const auto enLectureSeule = [&](const QStringList& commande) {
            auto copie = std::make_unique<QProcess>();
            copie->start(unshare,
                         QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                     QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                                     QStringLiteral("mount --bind -o ro \"$0\" \"$0\" && exec \"$@\""),
                                     cle.path()} +
                             commande);
            return copie;
        };
        if (unshare.isEmpty())
            QSKIP("no unshare here: a read-only medium cannot be made without root's mounts");
        {
            const auto essai =
                enLectureSeule({QStringLiteral("sh"), QStringLiteral("-c"),
                                QStringLiteral("! touch \"$0/essai\" 2>/dev/null"), cle.path()});
            if (!essai->waitForFinished(10000) || essai->exitStatus() != QProcess::NormalExit ||
                essai->exitCode() != 0)
                QSKIP("this sandbox cannot mount a folder read-only in a namespace of its own "
                      "(unshare --user --map-root-user --mount, mount --bind -o ro)");
        }
        VerrouClasseur vivante;
        if (!ouvert)
            QVERIFY(vivante.prendre(classeur));
        else if (!contenu.isNull())
            QVERIFY(laisserVerrou(classeur, contenu));
        const auto dossier = [&cle] {
            QMap<QString, QByteArray> fichiers;
            for (const QString& nom : QDir(cle.path()).entryList(QDir::Files | QDir::Hidden))
                fichiers.insert(nom, lireFichier(cle.filePath(nom)));
            return fichiers;
        };
        const QMap<QString, QByteArray> avant = dossier();

        const auto copie = enLectureSeule({QStringLiteral(TENIR_CLASSEUR), classeur});
        if (ouvert) {
            QVERIFY(copie->waitForReadyRead(10000));
            QCOMPARE(copie->readLine(), QByteArray("tenu\n"));
            copie->closeWriteChannel();
        }
        QVERIFY(copie->waitForFinished(10000));
        QCOMPARE(copie->exitCode(), ouvert ? 0 : 1);
        QCOMPARE(dossier(), avant);
        QCOMPARE(vivante.tient(classeur), !ouvert);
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
