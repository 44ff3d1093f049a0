#include "data/VerrouClasseur.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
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

    // The temporary files that saves cut short left beside the workbook (its name, a point and six
    // letters) go when its lock is taken, and only then: not while another copy holds it and may be
    // saving. Nothing else is touched.
    void ecrituresInterrompues() {
        QTemporaryDir dossier;
        const QString classeur = dossier.filePath(QStringLiteral("classeur.ren"));
        const QStringList gardes = {
            QStringLiteral("classeur.ren.AbCdE1"),  QStringLiteral("classeur.ren.AbCdEfg"),
            QStringLiteral("classeur.ren.pdf"),     QStringLiteral("autre.ren.AbCdEf"),
            QStringLiteral("xclasseur.ren.AbCdEf"), QStringLiteral("classeur.ren")};
        const QStringList laisses = {QStringLiteral("classeur.ren.AbCdEf"),
                                     QStringLiteral("classeur.ren.zzZZqx")};
        const auto creer = [&dossier](const QString& nom) {
            QFile f(dossier.filePath(nom));
            return f.open(QIODevice::WriteOnly);
        };
        for (const QString& nom : gardes + laisses)
            QVERIFY(creer(nom));
        VerrouClasseur autreCopie;
        QVERIFY(autreCopie.prendre(classeur));
        for (const QString& nom : laisses)
            QVERIFY2(!QFileInfo::exists(dossier.filePath(nom)), qPrintable(nom));
        const QString enCours = dossier.filePath(QStringLiteral("classeur.ren.QrStUv"));
        QVERIFY(creer(QStringLiteral("classeur.ren.QrStUv")));
        VerrouClasseur ici;
        QVERIFY(!ici.prendre(classeur));
        QVERIFY(QFileInfo::exists(enCours));
        autreCopie.liberer();
        QVERIFY(ici.prendre(classeur));
        QVERIFY(!QFileInfo::exists(enCours));
        for (const QString& nom : gardes)
            QVERIFY2(QFileInfo::exists(dossier.filePath(nom)), qPrintable(nom));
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

QTEST_GUILESS_MAIN(TestVerrouClasseur)
#include "tst_verrouclasseur.moc"
