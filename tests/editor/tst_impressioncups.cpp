// A sheet's front page printed through a real print queue: a CUPS scheduler of the test's own (its
// configuration, spool and socket in a temporary folder, so that no other test sees its printer)
// with a cups-pdf queue, whose PDF file is then found and read back.

#include "FenetreEditions.h"

#include "preview/fenetres/ApPrinter.h"
#include "support/DialoguesScriptes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString nomFile = QStringLiteral("VorenPDF");
const QString pilote = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

QString executer(const QString& programme, const QStringList& arguments, int* code = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programme, arguments);
    p.waitForFinished(60000);
    if (code)
        *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

bool ecrire(const QString& chemin, const QString& texte) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(texte.toUtf8()) == texte.toUtf8().size();
}

// Where cups-pdf writes the jobs of this process's user: its "Out" setting, ${HOME} being the
// user's home as the password file gives it.
QString dossierSortieCupsPdf() {
    QString sortie = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly))
        for (const QString& ligne : QString::fromUtf8(conf.readAll()).split(QLatin1Char('\n')))
            if (ligne.startsWith(QLatin1String("Out ")))
                sortie = ligne.mid(4).trimmed();
    const passwd* utilisateur = getpwuid(getuid());
    return sortie.replace(QLatin1String("${HOME}"),
                          utilisateur ? QString::fromLocal8Bit(utilisateur->pw_dir) : QDir::homePath());
}

// The PDF files of a folder whose name holds the job title: cups-pdf names its files after the job,
// and every run of this test writes into the same folder of the user, whatever its own scheduler.
QSet<QString> pdfsDe(const QString& dossier, const QString& titre) {
    const QStringList noms =
        QDir(dossier).entryList({QLatin1Char('*') + titre + QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(noms.begin(), noms.end());
}

} // namespace

class TestImpressionCups : public QObject {
    Q_OBJECT

    QTemporaryDir m_racine;
    QProcess m_cupsd;
    QString m_sortie;
    QString m_pdfEcrit;

    // The scheduler of the test, configured under the temporary folder. False with the reason when it
    // does not come up.
    bool demarrerCupsd(QString& raison) {
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"});
        if (cupsd.isEmpty()) {
            raison = QStringLiteral("cupsd is not installed (scripts/setup installs Debian's cups)");
            return false;
        }
        const QString r = m_racine.path();
        // The filters run as the scheduler's own user: they must reach the folders.
        QFile::setPermissions(r, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* d : {"conf", "spool", "tmp", "cache", "state", "log"})
            QDir(r).mkdir(QString::fromLatin1(d));
        chmod(QFile::encodeName(r + "/tmp").constData(), 01777);
        const QString socket = r + QStringLiteral("/cups.sock");
        ecrire(r + "/conf/cupsd.conf",
               QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\n"
                              "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                              "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                              "    Order deny,allow\n  </Limit>\n</Policy>\n")
                   .arg(socket));
        ecrire(r + "/conf/cups-files.conf",
               QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                              "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                              "PageLog %1/log/page_log\nSandboxing Relaxed\nSystemGroup root\n")
                   .arg(r));
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), r + "/conf/cupsd.conf",
                              QStringLiteral("-s"), r + "/conf/cups-files.conf"});
        if (!m_cupsd.waitForStarted(5000)) {
            raison = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
            return false;
        }
        for (int essai = 0; essai < 100; ++essai) {
            if (m_cupsd.state() != QProcess::Running) {
                raison = QStringLiteral("cupsd stopped: ") + QString::fromUtf8(m_cupsd.readAll()) +
                         executer(QStringLiteral("tail"), {r + "/log/error_log"});
                return false;
            }
            int code = 0;
            executer(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &code);
            if (code == 0)
                return true;
            QTest::qWait(100);
        }
        raison = QStringLiteral("cupsd did not answer on ") + socket;
        return false;
    }

private Q_SLOTS:
    void initTestCase() {
        // Set before any printer is looked at: the printer list then comes from the test's scheduler.
        QString raison;
        if (geteuid() != 0)
            QSKIP("the cups-pdf backend runs only under a scheduler started as root");
        if (!demarrerCupsd(raison))
            QSKIP(qPrintable(raison));
        const QString& ppd = pilote;
        QVERIFY2(QFileInfo::exists(ppd),
                 "cups-pdf's driver is missing (scripts/setup installs printer-driver-cups-pdf)");
        // The queue lays a landscape page sideways on its A4 paper and marks the PDF it writes as
        // turned only when it sees the page's text: Poppler's PostScript keeps the text as text.
        // A scheduler just started may still drop a connection now and then: a few tries.
        int code = -1;
        QString sortie;
        for (int essai = 0; essai < 50 && code != 0; ++essai) {
            if (essai > 0)
                QTest::qWait(100);
            sortie = executer(QStringLiteral("lpadmin"),
                              {QStringLiteral("-p"), nomFile, QStringLiteral("-E"), QStringLiteral("-v"),
                               QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppd, QStringLiteral("-o"),
                               QStringLiteral("pdftops-renderer-default=pdftops")},
                              &code);
        }
        QVERIFY2(code == 0, qPrintable(sortie));
        m_sortie = dossierSortieCupsPdf();
        preparerTablesEtPolice();
        nouveauClasseurDeTest(QStringLiteral("/classeurs/Championnat.ren"));
    }

    void cleanupTestCase() {
        if (!m_pdfEcrit.isEmpty())
            QFile::remove(m_pdfEcrit);
        if (m_cupsd.state() == QProcess::Running) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(5000))
                m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
        qunsetenv("CUPS_SERVER");
    }

    // The front print command, one copy, to the queue: one A4 page, landscape by its size or its
    // rotation. The queue rewrites the PDF, so its text is not looked at.
    void frontPageThroughTheQueue() {
        FenetreEditions f;
        f.ajouterFeuille(4010);
        imprimante().setOutputFileName(QString());
        imprimante().setOutputFormat(QPrinter::NativeFormat);
        imprimante().setPrinterName(nomFile);
        QCOMPARE(imprimante().printerName(), nomFile);
        // A title of this run alone, so that a run of the test in another build at the same time
        // neither takes this run's file nor hands over its own.
        const QString titre = QStringLiteral("VorenCups%1x%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QDateTime::currentMSecsSinceEpoch());
        // Jobs are named after the sheet's tab.
        f.classeur->SheetTabs()->Items(f.classeur->TabIndex())->SetCaption(titre);
        const QSet<QString> avant = pdfsDe(m_sortie, titre);

        DialoguesScriptes script;
        script.attendreSaisie(QStringLiteral("1"));
        f.editions.Rectodelafeuille1Click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        // The queue converts the job and writes its file a few seconds later.
        QString info;
        for (int essai = 0; essai < 600 && m_pdfEcrit.isEmpty(); ++essai) {
            const QSet<QString> nouveaux = pdfsDe(m_sortie, titre) - avant;
            for (const QString& nom : nouveaux) {
                const QString chemin = QDir(m_sortie).filePath(nom);
                int code = 0;
                info = executer(QStringLiteral("pdfinfo"), {chemin}, &code);
                if (code == 0)
                    m_pdfEcrit = chemin;
            }
            if (m_pdfEcrit.isEmpty())
                QTest::qWait(100);
        }
        QVERIFY2(!m_pdfEcrit.isEmpty(),
                 qPrintable(QStringLiteral("no PDF in %1; jobs:\n%2")
                                .arg(m_sortie, executer(QStringLiteral("lpstat"),
                                                        {QStringLiteral("-W"), QStringLiteral("all"),
                                                         QStringLiteral("-o")}))));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const auto taille =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
        QVERIFY2(taille.hasMatch(), qPrintable(info));
        const int largeur = qRound(taille.captured(1).toDouble());
        const int hauteur = qRound(taille.captured(2).toDouble());
        const int rotation =
            QRegularExpression(QStringLiteral("Page rot:\\s+(\\d+)")).match(info).captured(1).toInt();
        QVERIFY2(qMin(largeur, hauteur) == 595 && qMax(largeur, hauteur) == 842, qPrintable(info));
        const bool paysage = (largeur > hauteur) != (rotation % 180 == 90);
        QVERIFY2(paysage, qPrintable(info));
    }

    // A queue removed after it was chosen: the printing system would drop the job unsaid, so the
    // user is told that nothing was printed and how to choose another printer.
    void queueRemovedAfterItWasChosen() {
        const QString retiree = QStringLiteral("VorenRetiree");
        int code = -1;
        const QString sortie =
            executer(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), retiree, QStringLiteral("-E"), QStringLiteral("-v"),
                      QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), pilote},
                     &code);
        QVERIFY2(code == 0, qPrintable(sortie));
        FenetreEditions f;
        f.ajouterFeuille(4010);
        imprimante().setOutputFileName(QString());
        imprimante().setOutputFormat(QPrinter::NativeFormat);
        imprimante().setPrinterName(retiree);
        QCOMPARE(imprimante().printerName(), retiree);
        executer(QStringLiteral("lpadmin"), {QStringLiteral("-x"), retiree}, &code);
        QCOMPARE(code, 0);

        DialoguesScriptes script;
        script.attendreSaisie(QStringLiteral("1"));
        script.attendreMessage(QStringLiteral(
            "L'imprimante « VorenRetiree » n'est plus installée : rien n'a été imprimé.\rChoisissez une "
            "autre imprimante par « propriétés de l'imprimante » dans « Les éditions »."));
        f.editions.Rectodelafeuille1Click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!f.APV->ApPrinter().Printing());
    }
};

QTEST_MAIN(TestImpressionCups)
#include "tst_impressioncups.moc"
