#include "platform/Dialogues.h"
#include "platform/FichierBorne.h"
#include "platform/OctetsNomFichier.h"
#include "platform/Programme.h"
#include "platform/RaisonSysteme.h"
#include "platform/Reglages.h"
#include "platform/Windows1252.h"
#include "support/CheminsSansFichier.h"
#include "support/DialoguesScriptes.h"
#include "support/LireFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    QCOMPARE(fichier.write(octets), octets.size());
}

// A program folder of its own with its "VORENini" folder, for the settings file.
class DossierReglages {
public:
    DossierReglages() {
        QDir().mkpath(m_dossier.filePath(QStringLiteral("VORENini")));
        qputenv("VOREN_HOME", m_dossier.path().toUtf8());
    }
    ~DossierReglages() { qunsetenv("VOREN_HOME"); }
    DossierReglages(const DossierReglages&) = delete;
    DossierReglages& operator=(const DossierReglages&) = delete;

    QString fichier() const { return m_dossier.filePath(QStringLiteral("VORENini/VorenReglages.ini")); }

private:
    QTemporaryDir m_dossier;
};

const QString k_defaut = QStringLiteral("défaut");

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void version() {
        QCOMPARE(versionProgramme(), QStringLiteral("3.5"));
        QCOMPARE(versionLogicielComplete(), QStringLiteral("3.5.0"));
    }

    void windows1252_data() {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("texte");
        QTest::newRow("ascii") << QByteArray("Club 42") << QStringLiteral("Club 42");
        QTest::newRow("euro") << QByteArray("\x80") << QStringLiteral("€");
        QTest::newRow("oe") << QByteArray("c\x9Cur") << QStringLiteral("cœur");
        QTest::newRow("accents") << QByteArray("\xE9t\xE9 \xC0") << QStringLiteral("été À");
        QTest::newRow("quotes") << QByteArray("\x93x\x94") << QStringLiteral("“x”");
        QTest::newRow("undefined byte kept") << QByteArray("\x81") << QString(QChar(0x81));
    }

    void windows1252() {
        QFETCH(QByteArray, octets);
        QFETCH(QString, texte);
        QCOMPARE(Windows1252::decoder(octets), texte);
        QCOMPARE(Windows1252::encoder(texte), octets);
        QVERIFY(Windows1252::representable(texte));
    }

    // Pasted or typed, as stored: what looks the same is stored the same way (accents composed,
    // Unicode spaces, dashes and minus signs made the code page's own, invisible characters
    // dropped, letters brought to their base letters); what is still outside the code page is left
    // out, the rest kept, each refused character named once.
    void texteSaisi_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<QString>("refuse");
        QTest::newRow("Windows-1252 tel quel") << "Gaëlle Œuvray-Müller 12 € ß – — \u00A0 \u00AD"
                                               << "Gaëlle Œuvray-Müller 12 € ß – — \u00A0 \u00AD"
                                               << "";
        QTest::newRow("barre") << "Łukasz Wałęsa Đorđević"
                               << "Lukasz Walesa Dordevic"
                               << "";
        QTest::newRow("deux accents") << "Nguyễn ỄN"
                                      << "Nguyen EN"
                                      << "";
        QTest::newRow("ligature") << "ﬁlet"
                                  << "filet"
                                  << "";
        QTest::newRow("accents séparés") << "He\u0301le\u0300ne Mu\u0308ller"
                                         << "Hélène Müller"
                                         << "";
        QTest::newRow("deux accents séparés") << "Nguye\u0302\u0303n q\u0301"
                                              << "Nguyen q"
                                              << "";
        QTest::newRow("espace fine insécable") << "Pourquoi\u202F? Prêt\u202F!"
                                               << "Pourquoi\u00A0? Prêt\u00A0!"
                                               << "";
        QTest::newRow("espaces Unicode") << "a\u2003b\u2009c\u3000d\u2007e\u2028f"
                                         << "a b c d\u00A0e f"
                                         << "";
        QTest::newRow("sans chasse et marque d'ordre") << "\uFEFFmot\u200Bclé\u200D\u2060 ©\uFE0F"
                                                       << "motclé ©"
                                                       << "";
        QTest::newRow("tirets et signe moins") << "\u22125 a\u2010b\u2011c\u2012d\u2015e"
                                               << "-5 a-b-c-d—e"
                                               << "";
        QTest::newRow("emoji") << "Jo😀 !"
                               << "Jo !"
                               << "😀";
        QTest::newRow("emoji composé") << "👍🏽 ❤\uFE0F"
                                       << " "
                                       << "👍🏽❤";
        QTest::newRow("autre alphabet") << "Иван Petrov"
                                        << " Petrov"
                                        << "Иван";
        QTest::newRow("symbole") << "a→b"
                                 << "ab"
                                 << "→";
        QTest::newRow("chacun une fois") << "Ł→😀→"
                                         << "L"
                                         << "→😀";
        QTest::newRow("lu d'un fichier") << "Łódź😀 → Иван Œ"
                                         << "Lódz   Œ"
                                         << "😀→Иван";
        QTest::newRow("marque sans lettre") << "\u0301a"
                                            << "a"
                                            << "\u0301";
    }

    void texteSaisi() {
        QFETCH(QString, texte);
        QFETCH(QString, stocke);
        QFETCH(QString, refuse);
        const Windows1252::TexteSaisi saisi = Windows1252::texteSaisi(texte);
        QCOMPARE(saisi.texte, stocke);
        QCOMPARE(saisi.refuse, refuse);
        QVERIFY(Windows1252::representable(saisi.texte));
    }

    // Each refused character by its glyph, when it has one, and its code; a long list cut short.
    void messageCaractereRefuse_data() {
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<QString>("message");
        QTest::newRow("un") << "😀"
                            << "Le caractère « 😀 » (U+1F600) ne peut pas être enregistré dans le classeur.\r"
                               "Il n'est pas pris en compte.";
        QTest::newRow("sans glyphe") << "\uE000"
                                     << "Le caractère U+E000 ne peut pas être enregistré dans le classeur.\r"
                                        "Il n'est pas pris en compte.";
        QTest::newRow("marque") << "\u0301"
                                << "Le caractère « \u25CC\u0301 » (U+0301) ne peut pas être enregistré dans "
                                   "le classeur.\rIl n'est pas pris en compte.";
        QTest::newRow("plusieurs")
            << "→😀\u0085"
            << "Les caractères « → » (U+2192), « 😀 » (U+1F600) et U+0085 ne peuvent pas "
               "être enregistrés dans le classeur.\rIls ne sont pas pris en compte.";
        QTest::newRow("beaucoup")
            << "абвгдежзийкл"
            << "Les caractères « а » (U+0430), « б » (U+0431), « в » (U+0432), « г » "
               "(U+0433), « д » (U+0434), « е » (U+0435), « ж » (U+0436), « з » (U+0437), "
               "« и » (U+0438), « й » (U+0439) et 2 autres ne peuvent pas être enregistrés "
               "dans le classeur.\rIls ne sont pas pris en compte.";
    }

    void messageCaractereRefuse() {
        QFETCH(QString, refuse);
        QFETCH(QString, message);
        QCOMPARE(Windows1252::messageCaractereRefuse(refuse), message);
    }

    // Capitals the code page holds, the character kept where it holds none.
    void majuscules_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("majuscules");
        QTest::newRow("accents et ligatures") << "gaëlle œuvray ÿ š ž"
                                              << "GAËLLE ŒUVRAY Ÿ Š Ž";
        QTest::newRow("micro gardé") << "µller"
                                     << "µLLER";
        QTest::newRow("eszett") << "straße"
                                << "STRASSE";
        QTest::newRow("déjà hors du code page") << "иван"
                                                << "ИВАН";
    }

    void majuscules() {
        QFETCH(QString, texte);
        QFETCH(QString, majuscules);
        QCOMPARE(Windows1252::majuscules(texte), majuscules);
    }

    void windows1252Unrepresentable() {
        QCOMPARE(Windows1252::encoder(QStringLiteral("a→b")), QByteArray("a?b"));
        QVERIFY(!Windows1252::representable(QStringLiteral("→")));
    }

    // A name cut to a number of bytes keeps whole characters: an accented letter (two bytes), a
    // euro sign (three) or a pair of code units (four) that would not fit whole goes whole.
    void debutEnOctets_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("octets");
        QTest::addColumn<QString>("attendu");
        const QString rire = QStringLiteral("😀");
        QTest::newRow("fits whole") << "abc" << 3 << "abc";
        QTest::newRow("accented letter left out") << "aé" << 2 << "a";
        QTest::newRow("accented letter kept") << "aé" << 3 << "aé";
        QTest::newRow("euro sign left out") << "a€" << 3 << "a";
        QTest::newRow("pair left out") << "a" + rire + "b" << 4 << "a";
        QTest::newRow("pair kept") << "a" + rire + "b" << 5 << "a" + rire;
        // A half of a pair alone goes to the disk as U+FFFD, three bytes.
        QTest::newRow("lone half left out") << "a" + QString(QChar(0xD83D)) + "b" << 3 << "a";
        QTest::newRow("lone half kept")
            << "a" + QString(QChar(0xD83D)) + "b" << 4 << "a" + QString(QChar(0xD83D));
        QTest::newRow("no room") << "abc" << 0 << "";
        QTest::newRow("less than none") << "abc" << -5 << "";
    }

    void debutEnOctets() {
        QFETCH(QString, texte);
        QFETCH(int, octets);
        QFETCH(QString, attendu);
        QCOMPARE(debutTenantEnOctets(texte, octets), attendu);
    }

    // Each start counts the bytes the file system is given for it.
    void octetsDesDebutsCommeLeDisque() {
        const QString texte = QStringLiteral("aé€😀z") + QChar(0xDC00) + QStringLiteral("b") + QChar(0xD800);
        const QList<qsizetype> octets = octetsDesDebuts(texte);
        QCOMPARE(octets.size(), texte.size() + 1);
        for (qsizetype i = 0; i <= texte.size(); ++i) {
            const qsizetype entiers = debutTexte(texte, i).size();
            QCOMPARE(octets.at(i), QFile::encodeName(texte.left(entiers)).size());
        }
    }

    // What a save may meet has words of its own in French: a key whose file system ended, a share
    // that no longer answers, a medium that cannot do what was asked, a call a signal cut short. A
    // number without words is still said, with its number.
    void raisonsEnFrancais_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("raison");
        QTest::newRow("full disk") << ENOSPC << "plus de place sur le disque";
        QTest::newRow("file system of a key ended") << ENOTCONN << "le support n'est plus connecté";
        QTest::newRow("no answer") << ETIMEDOUT << "le support ou le partage réseau ne répond plus";
        QTest::newRow("not supported") << EOPNOTSUPP << "opération non prise en charge par ce support";
        QTest::newRow("interrupted") << EINTR << "l'opération a été interrompue";
        QTest::newRow("no words") << EDOM << QStringLiteral("erreur du système n° %1").arg(EDOM);
    }

    void raisonsEnFrancais() {
        QFETCH(int, numero);
        QFETCH(QString, raison);
        QCOMPARE(raisonSysteme(numero), raison);
    }

    void programFolderFollowsEnvironment() {
        QTemporaryDir dossier;
        qputenv("VOREN_HOME", dossier.path().toUtf8());
        QCOMPARE(dossierProgramme(), dossier.path() + QLatin1Char('/'));
        qunsetenv("VOREN_HOME");
        QVERIFY(dossierProgramme().endsWith(QLatin1Char('/')));
    }

    void lectureDeCheminsSansFichier_data() { lignesCheminsSansFichier(); }

    // Refused at once, without a byte read, whatever the limit.
    void lectureDeCheminsSansFichier() {
        QFETCH(QString, genre);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("special");
        QVERIFY(creerCheminSansFichier(genre, chemin));
        GardeBlocage garde;
        const FichierLu lu = lireFichierBorne(chemin, 1 << 20);
        QCOMPARE(lu.etat, EtatLecture::PasUnFichier);
        QVERIFY(lu.octets.isEmpty());
        QCOMPARE(raisonLecture(lu.etat), QStringLiteral("ce n'est pas un fichier ordinaire (dossier, tube ou "
                                                        "périphérique)"));
    }

    // At most the limit is taken, whatever size the file claims (a file of the system claims 0).
    void lectureBornee() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("classeur.ren");
        const QByteArray octets(5000, 'v');
        ecrire(chemin, octets);
        QVERIFY(QFile::link(chemin, dossier.filePath("lien")));
        QVERIFY(QFile::link(dossier.filePath("absent"), dossier.filePath("lien mort")));

        FichierLu lu = lireFichierBorne(chemin, 5000);
        QCOMPARE(lu.etat, EtatLecture::Lu);
        QCOMPARE(lu.octets, octets);
        QCOMPARE(lireFichierBorne(dossier.filePath("lien"), 5000).octets, octets);
        lu = lireFichierBorne(chemin, 4999);
        QCOMPARE(lu.etat, EtatLecture::TropGrand);
        QVERIFY(lu.octets.isEmpty());
        QCOMPARE(lireFichierBorne(dossier.filePath("absent"), 5000).etat, EtatLecture::Absent);
        QCOMPARE(lireFichierBorne(dossier.filePath("lien mort"), 5000).etat, EtatLecture::Absent);
        QCOMPARE(lireFichierBorne(dossier.filePath("classeur.ren/x"), 5000).etat, EtatLecture::Absent);

        QCOMPARE(QFileInfo("/proc/self/status").size(), 0);
        QVERIFY(lireFichierBorne("/proc/self/status", 1 << 20).octets.contains("Name:"));
        QCOMPARE(lireFichierBorne("/proc/self/status", 10).etat, EtatLecture::TropGrand);
    }

    // Files as a person or QSettings may write them: each key reads as QSettings reads it.
    void reglagesLusCommeQSettings_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("cle");
        QTest::newRow("plain") << QByteArray("[federation]\nserveurWeb=http://127.0.0.1:8080/\n")
                               << "federation/serveurWeb";
        QTest::newRow("blanks and CRLF")
            << QByteArray("\r\n  [ federation ]  \r\n\tutilisateurFtp =  jean  \r\n")
            << "federation/utilisateurFtp";
        QTest::newRow("missing key") << QByteArray("[federation]\nautre=1\n") << "federation/serveurWeb";
        QTest::newRow("other section")
            << QByteArray("[administration]\nserveurWeb=x\n") << "federation/serveurWeb";
        QTest::newRow("comment lines and trailing comment")
            << QByteArray("; réglages\n[federation]\n;serveurWeb=non\nserveurWeb=oui ; pas ceci\n")
            << "federation/serveurWeb";
        QTest::newRow("quoted, with ; , = and blanks")
            << QByteArray("[federation]\nmotDePasseFtp=\" a;b,c=d \"\n") << "federation/motDePasseFtp";
        QTest::newRow("escapes") << QByteArray("[federation]\nmotDePasseFtp=a\\\\b\\\"c\\td\\x41\\101\\qe\n")
                                 << "federation/motDePasseFtp";
        QTest::newRow("comma makes a list")
            << QByteArray("[federation]\nmotDePasseFtp=a, b\n") << "federation/motDePasseFtp";
        QTest::newRow("one-item list")
            << QByteArray("[federation]\nmotDePasseFtp=\"a\",\n") << "federation/motDePasseFtp";
        QTest::newRow("quotes across lines")
            << QByteArray("[federation]\nmotDePasseFtp=\"a\nb\"\nautre=1\n") << "federation/motDePasseFtp";
        QTest::newRow("line continued after \\")
            << QByteArray("[federation]\nmotDePasseFtp=a\\\n  b\n") << "federation/motDePasseFtp";
        QTest::newRow("last occurrence wins")
            << QByteArray(
                   "[federation]\nmotDePasseFtp=1\n[administration]\nx=2\n[federation]\nmotDePasseFtp=3\n")
            << "federation/motDePasseFtp";
        QTest::newRow("key with %XX and \\") << QByteArray("[f%C3%A9d]\na\\b=1\n") << "féd/a/b";
        QTest::newRow("General section is the top") << QByteArray("[General]\nclef=1\n") << "clef";
        QTest::newRow("UTF-8 and a byte mark")
            << QByteArray("\xef\xbb\xbf[federation]\nmailRapportJA=André\n") << "federation/mailRapportJA";
        QTest::newRow("Latin-1 byte")
            << QByteArray("[federation]\nmailRapportJA=Andr\xe9\n") << "federation/mailRapportJA";
        QTest::newRow("escape at the end")
            << QByteArray("[federation]\nmotDePasseFtp= a \\x4") << "federation/motDePasseFtp";
        QTest::newRow("character cut by an escape")
            << QByteArray("[federation]\nmotDePasseFtp=\xc3\\t\xa9 \xc3") << "federation/motDePasseFtp";
        QTest::newRow("@ forms") << QByteArray("[federation]\na=@@x\nb=@String(y)\nc=@ByteArray(z)\n")
                                 << "federation/c";
        QTest::newRow("@@ text") << QByteArray("[federation]\na=@@x\n") << "federation/a";
        QTest::newRow("@String") << QByteArray("[federation]\na=@String( y )\n") << "federation/a";
        QTest::newRow("empty value") << QByteArray("[federation]\nmotDePasseFtp=\n")
                                     << "federation/motDePasseFtp";
        QTest::newRow("no =") << QByteArray("[federation]\nmotDePasseFtp\n") << "federation/motDePasseFtp";
        QTest::newRow("unclosed section")
            << QByteArray("[federation\nmotDePasseFtp=1\n") << "federation/motDePasseFtp";
        QTest::newRow("empty file") << QByteArray() << "federation/motDePasseFtp";
    }

    void reglagesLusCommeQSettings() {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, cle);
        DossierReglages dossier;
        ecrire(dossier.fichier(), contenu);
        const QString attendu =
            QSettings(dossier.fichier(), QSettings::IniFormat).value(cle, k_defaut).toString();
        QCOMPARE(reglage(cle, k_defaut), attendu);
        QCOMPARE(lireFichier(dossier.fichier()), contenu);
    }

    // Whatever QSettings writes comes back as it was.
    void reglagesEcritsParQSettings_data() {
        QTest::addColumn<QString>("valeur");
        QTest::newRow("plain") << "zedok5831";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks around") << "  a b  ";
        QTest::newRow("separators") << "a;b,c=d";
        QTest::newRow("quotes and backslashes") << "\"a\\b\"";
        QTest::newRow("control characters") << "a\tb\nc\rd\x01e\x7f";
        QTest::newRow("accents") << "Éric Müller — œ";
        QTest::newRow("starts with @") << "@String(x)";
        QTest::newRow("URL") << "ftp://user@127.0.0.1:2121/dossier/?a=1&b=2";
    }

    void reglagesEcritsParQSettings() {
        QFETCH(QString, valeur);
        DossierReglages dossier;
        {
            QSettings fichier(dossier.fichier(), QSettings::IniFormat);
            fichier.setValue(QStringLiteral("federation/motDePasseFtp"), valeur);
        }
        QCOMPARE(reglage(QStringLiteral("federation/motDePasseFtp"), k_defaut), valeur);
    }

    void reglageDeLEnvironnement() {
        DossierReglages dossier;
        ecrire(dossier.fichier(), "[federation]\nmotDePasseFtp=fichier\n");
        qputenv("VOREN_FEDERATION_MOTDEPASSEFTP", "environnement");
        QCOMPARE(reglage(QStringLiteral("federation/motDePasseFtp"), k_defaut),
                 QStringLiteral("environnement"));
        qunsetenv("VOREN_FEDERATION_MOTDEPASSEFTP");
        QCOMPARE(reglage(QStringLiteral("federation/motDePasseFtp"), k_defaut), QStringLiteral("fichier"));
    }

    // Read once: a setting asked again does not read the file again unless its size, date or
    // inode changed.
    void reglagesLusUneFois() {
        DossierReglages dossier;
        const QString cle = QStringLiteral("federation/motDePasseFtp");
        const QByteArray chemin = QFile::encodeName(dossier.fichier());
        ecrire(dossier.fichier(), "[federation]\nmotDePasseFtp=avant\n");
        QCOMPARE(reglage(cle, k_defaut), QStringLiteral("avant"));
        struct stat avant {};
        QCOMPARE(::stat(chemin.constData(), &avant), 0);
        {
            QFile fichier(dossier.fichier());
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            QCOMPARE(fichier.write("[federation]\nmotDePasseFtp=apres\n"), qint64(avant.st_size));
        }
        const timespec dates[2] = {avant.st_atim, avant.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, chemin.constData(), dates, 0), 0);
        QCOMPARE(reglage(cle, k_defaut), QStringLiteral("avant"));
        ecrire(dossier.fichier(), "[federation]\nmotDePasseFtp=autre valeur\n");
        QCOMPARE(reglage(cle, k_defaut), QStringLiteral("autre valeur"));
        // A file that was read says nothing at start.
        DialoguesScriptes script;
        avertirReglagesNonLus();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // QSettings reads the file where it lies: with no temporary folder to use (a file in its place,
    // which even the superuser cannot write into) it is read all the same, and nothing is said at
    // start.
    void reglagesSansDossierTemporaire() {
        DossierReglages dossier;
        ecrire(dossier.fichier(), "[federation]\nmotDePasseFtp=fichier\n");
        const QString pasUnDossier = QFileInfo(dossier.fichier()).path() + QStringLiteral("/temporaire");
        ecrire(pasUnDossier, "un fichier");
        const std::optional<QByteArray> avant =
            qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
        const auto remettre = qScopeGuard([&avant] {
            if (avant)
                qputenv("TMPDIR", *avant);
            else
                qunsetenv("TMPDIR");
        });
        qputenv("TMPDIR", QFile::encodeName(pasUnDossier));
        QVERIFY(QFileInfo(QDir::tempPath()).isFile());
        QCOMPARE(reglage(QStringLiteral("federation/motDePasseFtp"), k_defaut), QStringLiteral("fichier"));
        DialoguesScriptes script;
        avertirReglagesNonLus();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void reglagesIllisibles_data() {
        lignesCheminsSansFichier();
        QTest::newRow("larger than a megabyte") << QStringLiteral("grand");
    }

    // A settings file that is no regular file or is too large gives the defaults at once and stays
    // as it was; the start says that it was not read, and why.
    void reglagesIllisibles() {
        QFETCH(QString, genre);
        DossierReglages dossier;
        const QByteArray grand = "[federation]\nmotDePasseFtp=x\n" + QByteArray(1024 * 1024, ';');
        if (genre == QLatin1String("grand"))
            ecrire(dossier.fichier(), grand);
        else
            QVERIFY(creerCheminSansFichier(genre, dossier.fichier()));
        const QFileInfo avant(dossier.fichier());
        {
            GardeBlocage garde;
            QCOMPARE(reglage(QStringLiteral("federation/motDePasseFtp"), k_defaut), k_defaut);
        }
        const QFileInfo apres(dossier.fichier());
        QCOMPARE(apres.isFile(), avant.isFile());
        QCOMPARE(apres.isDir(), avant.isDir());
        QCOMPARE(apres.isSymLink(), avant.isSymLink());
        QCOMPARE(apres.lastModified(), avant.lastModified());
        if (genre == QLatin1String("grand"))
            QCOMPARE(lireFichier(dossier.fichier()), grand);
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Le fichier de réglages\r%1\rn'a pas été lu : %2.\r"
                           "Chaque réglage garde sa valeur par défaut.")
                .arg(dossier.fichier(),
                     genre == QLatin1String("grand")
                         ? QStringLiteral("il dépasse 1 Mo (1 048 576 octets)")
                         : QStringLiteral(
                               "ce n'est pas un fichier ordinaire (dossier, tube ou périphérique)")));
        avertirReglagesNonLus();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void scriptedDialogsAnswerInOrder() {
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
        script.attendreMessage(QStringLiteral("Est-ce normal?"), Reponse::Non);
        script.attendreSaisie(QStringLiteral("3"));
        avertir(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
        QVERIFY(!demanderOuiNon(QStringLiteral("Est-ce normal?")));
        QCOMPARE(dialogues().saisie(QString(), QStringLiteral("Copies"), QString()).value(),
                 QStringLiteral("3"));
        QVERIFY(script.termine());
    }

    void scriptedDialogsReportWrongText() {
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Recommencez."));
        script.attendreSaisie(QStringLiteral("1"));
        informer(QStringLiteral("Recommencez"));
        avertir(QStringLiteral("not announced"));
        QVERIFY(!script.termine());
        QVERIFY(script.rapport().contains(QStringLiteral("message text differs")));
        QVERIFY(script.rapport().contains(QStringLiteral("unexpected prompt")));
        QVERIFY(script.rapport().contains(QStringLiteral("never shown")));
        script.reinitialiser(); // this test wanted those failures
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
