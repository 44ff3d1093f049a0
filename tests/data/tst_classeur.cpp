#include "InstantaneClasseur.h"

#include "data/Classeur.h"
#include "data/Tdata.h"
#include "data/VerrouClasseur.h"
#include "support/CheminsSansFichier.h"
#include "support/DialoguesScriptes.h"
#include "support/LireFichier.h"
#include "support/RemplacementApresRenommage.h"
#include "support/SupportReduit.h"
#include "support/TraceFichiers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QVariant valeurEssai(const Colonne& colonne, int ligne, int position) {
    switch (colonne.type) {
    case TypeColonne::Entier:
        return ligne * 100 + position - 1;
    case TypeColonne::Reel:
        return 1523.5 + ligne;
    case TypeColonne::Image:
        return QByteArray("BM\x00\x01", 4) + QByteArray(300 + ligne, char(0xA5));
    case TypeColonne::Memo:
        return QStringLiteral("Réserve n°%1 :\rle filet « trop haut », 15 € payés, cœur").arg(ligne);
    case TypeColonne::Texte:
        return (QStringLiteral("€œéàç %1 ").arg(ligne) + colonne.nom).left(colonne.taille);
    }
    return QVariant();
}

// Two rows in every table, every column of every type filled, Windows-1252 texts included.
void remplirClasseur() {
    for (Table* t : data().tablesClasseur()) {
        for (int ligne = 1; ligne <= 2; ++ligne) {
            t->ajouter();
            for (int c = 0; c < t->nombreColonnes(); ++c)
                QVERIFY(t->fixer(c, valeurEssai(t->colonnes().at(c), ligne, c)));
            t->poster();
        }
    }
    Table& versions = *data().CDSversion; // one row, as in every workbook
    versions.vider();
    ouvrirLigne(versions, "IDVERSION", 1);
    versions.fixer("VERSION", "2.0");
    versions.poster();
}

void ajouterFeuille(int id) {
    ouvrirLigne(*data().CDSfeuilles, "IDFEUILLE", id);
    data().CDSfeuilles->fixer("ONGLET", QStringLiteral("Équipe %1").arg(id));
    data().CDSfeuilles->poster();
}

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

// Where each block of a workbook file ends.
QList<qsizetype> finsDeBlocs(const QByteArray& image) {
    QList<qsizetype> fins;
    for (qsizetype p = 0; p + 4 <= image.size();) {
        p += 4 + qFromLittleEndian<quint32>(image.constData() + p);
        fins << p;
    }
    return fins;
}

QString messageEndommage(const QString& chemin) {
    return "Le fichier\r" + chemin +
           "\rest endommagé ou n'est pas un classeur de feuilles de rencontres.\rAbandon";
}

QString messageNonOuvert(const QString& chemin) {
    return "Le classeur\r" + chemin +
           "\rn'a pas pu être ouvert : il n'est pas remplacé par les feuilles affichées.\rAbandon";
}

// The previous file is spoken of only where there was one.
QString messageEcriture(const QString& chemin, const QString& raison, bool precedent) {
    return "Le classeur\r" + chemin + "\rn'a pas pu être enregistré : " + raison + "." +
           (precedent ? QStringLiteral("\rLe fichier précédent n'a pas été modifié.") : QString());
}

QString questionRemplace(const QString& chemin) {
    return "Le classeur\r" + chemin +
           "\ra été remplacé ou modifié par un autre programme depuis son dernier enregistrement ici.\r\r"
           "Oui : il est remplacé par les feuilles affichées.\rNon : il est gardé tel quel et les feuilles "
           "affichées ne sont pas enregistrées ; « Enregistrer le classeur sous ... » les garde dans un "
           "autre fichier.\r\rVoulez-vous le remplacer ?";
}

// The file at chemin as another program leaves it: these bytes and that modification time, in a
// new file renamed into place (a new inode) or written in place.
void remettre(const QString& chemin, const QByteArray& octets, const timespec& date, bool nouvelInode) {
    const QString ecrit = nouvelInode ? chemin + ".autre" : chemin;
    ecrire(ecrit, octets);
    const timespec dates[2] = {date, date};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(ecrit).constData(), dates, 0), 0);
    if (nouvelInode)
        QCOMPARE(::rename(QFile::encodeName(ecrit).constData(), QFile::encodeName(chemin).constData()), 0);
}

// Waits, on a thread of its own, until this process has the file at chemin open, then puts the
// file remplacant in its place, as another program would while this one reads it.
class RemplacementPendantLecture {
public:
    RemplacementPendantLecture(const QString& chemin, const QString& remplacant)
        : m_fil([this, chemin, remplacant] {
              const QByteArray cible = QFile::encodeName(QFileInfo(chemin).canonicalFilePath());
              const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
              while (!ouvert(cible) && std::chrono::steady_clock::now() < limite)
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              m_fait = ouvert(cible) &&
                       ::rename(QFile::encodeName(remplacant).constData(), cible.constData()) == 0;
          }) {}
    // True once the file was replaced while it was open here.
    bool fait() {
        if (m_fil.joinable())
            m_fil.join();
        return m_fait;
    }
    ~RemplacementPendantLecture() { fait(); }

private:
    static bool ouvert(const QByteArray& cible) {
        const QDir descripteurs(QStringLiteral("/proc/self/fd"));
        for (const QString& fd :
             descripteurs.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char lien[4096];
            const ssize_t n =
                ::readlink(QFile::encodeName(descripteurs.filePath(fd)).constData(), lien, sizeof lien);
            if (n > 0 && QByteArray(lien, n) == cible)
                return true;
        }
        return false;
    }
    bool m_fait = false;
    std::thread m_fil;
};

} // namespace

// Every descriptor this process may open taken while it lives: a copy that has run out of them.
class SansDescripteur {
public:
    SansDescripteur() {
        ::getrlimit(RLIMIT_NOFILE, &m_limite);
        rlimit basse = m_limite;
        basse.rlim_cur = std::min<rlim_t>(m_limite.rlim_cur, 1024);
        ::setrlimit(RLIMIT_NOFILE, &basse);
        m_pris.reserve(basse.rlim_cur);
        for (int fd = 0; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_pris.push_back(fd);
    }
    ~SansDescripteur() {
        for (const int fd : m_pris)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &m_limite);
    }
    SansDescripteur(const SansDescripteur&) = delete;
    SansDescripteur& operator=(const SansDescripteur&) = delete;

private:
    rlimit m_limite{};
    std::vector<int> m_pris;
};

class TestClasseur : public QObject {
    Q_OBJECT

    QTemporaryDir m_dossier;
    QString m_chemin;
    std::unique_ptr<DialoguesScriptes> m_script; // every test: no message but the announced ones

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        creerTamponsClasseur();
    }

    void init() {
        viderClasseur();
        dossierSauvegarde.clear();
        m_chemin =
            m_dossier.filePath(QStringLiteral("journée %1.ren").arg(QRandomGenerator::global()->generate()));
        cheminClasseur = m_chemin;
        ouvrirLigne(*data().CDSversion, "IDVERSION", 1);
        data().CDSversion->fixer("VERSION", "3.5");
        data().CDSversion->poster();
        m_script = std::make_unique<DialoguesScriptes>();
    }

    void cleanup() {
        QVERIFY2(m_script->termine(), qPrintable(m_script->rapport()));
        m_script.reset();
    }

    void allerRetour() {
        remplirClasseur();
        Instantane attendu = instantane();
        QVERIFY(enregistrerClasseur());
        viderClasseur();
        QVERIFY(chargerClasseur());
        attendu[0][0][1] = QStringLiteral("3.5"); // the version record is now this program's
        QCOMPARE(instantane(), attendu);
        QVERIFY(versionClasseurCompatible());

        // Saved again, the same tables give the same file but for the version.
        const QByteArray premier = lireFichier(m_chemin);
        QVERIFY(enregistrerClasseur());
        QCOMPARE(lireFichier(m_chemin).size(), premier.size());
        QCOMPARE(finsDeBlocs(lireFichier(m_chemin)).size(), 16);
    }

    void version_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("acceptee");
        QTest::newRow("2.0") << "2.0" << true;
        QTest::newRow("3.5") << "3.5" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("1.9") << "1.9" << false;
        QTest::newRow("1.10") << "1.10" << true;
        QTest::newRow("vide") << "" << false;
        QTest::newRow("Version Inconnue") << "Version Inconnue" << false;
        QTest::newRow("-3.5") << "-3.5" << false;
        QTest::newRow("grand majeur") << "30000.0" << true; // 30000 x 100000 passes 32 bits
        QTest::newRow("grand mineur") << "1.2147483647" << true;
        QTest::newRow("mineur négatif") << "2.-1" << false;
    }

    void version() {
        QFETCH(QString, version);
        QFETCH(bool, acceptee);
        QCOMPARE(versionCompatible(version), acceptee);
    }

    void versionRefusee() {
        ajouterFeuille(1);
        ouvrirLigne(*data().CDSversion, "IDVERSION", 1);
        data().CDSversion->fixer("VERSION", "1.9");
        data().CDSversion->poster();
        QVERIFY(enregistrerClasseur());
        viderClasseur();
        ajouterFeuille(8);
        const Instantane avant = instantane();

        m_script->attendreMessage(
            "Cette version de classeur n'est pas compatible avec la version du logiciel\rAbandon");
        QVERIFY(!chargerClasseur());
        QCOMPARE(cheminClasseur, QString());
        QCOMPARE(instantane(), avant);
    }

    // Another file named by its path is written and read without touching the open workbook's
    // path or file; a refused version in that file does not close the open workbook.
    void autreFichierParSonChemin() {
        ajouterFeuille(1);
        QVERIFY(enregistrerClasseur());
        const QByteArray ouvert = lireFichier(m_chemin);
        const QString autre = m_dossier.filePath("autre.ren");
        ajouterFeuille(2);
        QVERIFY(enregistrerClasseur(autre, EcritureClasseur::Copie));
        QCOMPARE(cheminClasseur, m_chemin);
        QCOMPARE(lireFichier(m_chemin), ouvert);

        viderClasseur();
        QVERIFY(chargerClasseur(autre));
        QCOMPARE(cheminClasseur, m_chemin);
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 2);

        ouvrirLigne(*data().CDSversion, "IDVERSION", 1);
        data().CDSversion->fixer("VERSION", "1.9");
        data().CDSversion->poster();
        QVERIFY(enregistrerClasseur(autre, EcritureClasseur::Copie));
        QVERIFY(chargerClasseur());
        m_script->attendreMessage(
            "Cette version de classeur n'est pas compatible avec la version du logiciel\rAbandon");
        QVERIFY(!chargerClasseur(autre));
        QCOMPARE(cheminClasseur, m_chemin);
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 1);
        QCOMPARE(lireFichier(m_chemin), ouvert);

        // The open workbook's own file, by a link to it, takes no copy of other tables.
        const QString lien = m_dossier.filePath("lien.ren");
        QVERIFY(QFile::link(m_chemin, lien));
        ajouterFeuille(2);
        m_script->attendreMessage(messageCopieSurClasseurOuvert(lien, feuilleExportee()));
        QVERIFY(!enregistrerClasseur(lien, EcritureClasseur::Copie));
        QCOMPARE(lireFichier(m_chemin), ouvert);
    }

    // A workbook reached through a linked folder, its file a relative link with "..": a/ld/l.ren,
    // a/ld -> x/reel, x/reel/l.ren -> ../archives/j.ren. Its saves go into x/archives/j.ren, the file
    // the system reads there, never into a/archives/j.ren; the links stay, and the next save finds
    // the file as it left it.
    void parUnDossierLie() {
        const QDir racine(m_dossier.filePath("lie"));
        for (const char* dossier : {"x/reel", "x/archives", "a/archives"})
            QVERIFY(racine.mkpath(dossier));
        QVERIFY(QFile::link("../archives/j.ren", racine.filePath("x/reel/l.ren")));
        QVERIFY(QFile::link("../x/reel", racine.filePath("a/ld")));
        cheminClasseur = racine.filePath("a/ld/l.ren");
        remplirClasseur();
        QVERIFY(enregistrerClasseur());
        const QByteArray ecrit = lireFichier(racine.filePath("x/archives/j.ren"));
        QVERIFY(!ecrit.isEmpty());
        QVERIFY(!QFileInfo::exists(racine.filePath("a/archives/j.ren")));
        viderClasseur();
        QVERIFY(chargerClasseur());
        ajouterFeuille(3);
        QVERIFY(enregistrerClasseur());
        QVERIFY(lireFichier(racine.filePath("x/archives/j.ren")) != ecrit);
        QCOMPARE(QFileInfo(racine.filePath("x/reel/l.ren")).symLinkTarget(),
                 racine.filePath("x/archives/j.ren"));
        QVERIFY(QFileInfo(racine.filePath("a/ld")).isSymLink());
        QVERIFY(!QFileInfo::exists(racine.filePath("a/archives/j.ren")));
    }

    // A file that stops after block 12 gets one tab per sheet; the optional tables do not keep
    // the rows of the workbook open before.
    void ongletsReconstruits() {
        for (const int id : {7, 1, 3})
            ajouterFeuille(id);
        QVERIFY(enregistrerClasseur());
        const QByteArray complet = lireFichier(m_chemin);
        ecrire(m_chemin, complet.left(finsDeBlocs(complet).at(11)));

        remplirClasseur(); // another workbook in memory
        QVERIFY(chargerClasseur());
        Table& onglets = *data().CDSonglets;
        onglets.choisirIndex("idxONGLET");
        QList<QVariantList> lus;
        for (bool l = onglets.premier(); l; l = onglets.suivant())
            lus << QVariantList{onglets.entier("IDONGLET"),         onglets.entier("PLACE"),
                                onglets.texte("LIBELLE"),           onglets.entier("ECRANSECONDAIREG"),
                                onglets.entier("ECRANSECONDAIRED"), onglets.entier("COULEUR")};
        QCOMPARE(lus, (QList<QVariantList>{{1, 0, "Équipe 1", 1, 0, 16777215},
                                           {3, 1, "Équipe 3", 1, 0, 16777215},
                                           {7, 2, "Équipe 7", 1, 0, 16777215}}));
        QCOMPARE(data().CDSrapportRencontre->nombreLignes(), 0);
        QCOMPARE(data().CDSpointsMensuels->nombreLignes(), 0);
        QCOMPARE(data().CDSrencontre->nombreLignes(), 0);
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 3);
    }

    void blocsOptionnels_data() {
        QTest::addColumn<int>("blocs");
        for (int blocs = 12; blocs <= 16; ++blocs)
            QTest::addRow("%d blocs", blocs) << blocs;
    }

    // Files of older versions stop after block 12, 13, 14 or 15: they load, the blocks they lack
    // leave their tables empty, and only a file without the tab block gets its tabs rebuilt.
    void blocsOptionnels() {
        QFETCH(int, blocs);
        remplirClasseur();
        QVERIFY(enregistrerClasseur());
        const QByteArray complet = lireFichier(m_chemin);
        ecrire(m_chemin, complet.left(finsDeBlocs(complet).at(blocs - 1)));
        remplirClasseur(); // another workbook in memory

        QVERIFY(chargerClasseur());
        const auto& tables = data().tablesClasseur();
        for (int bloc = 13; bloc <= 16; ++bloc) {
            const int attendues = bloc <= blocs ? 2 : (bloc == 15 ? data().CDSfeuilles->nombreLignes() : 0);
            QCOMPARE(tables[size_t(bloc - 1)]->nombreLignes(), attendues);
        }
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 2);
    }

    void copieDeSauvegarde() {
        remplirClasseur();
        QVERIFY(QDir().mkpath(m_dossier.filePath("clé/VORENclasseur")));
        dossierSauvegarde = m_dossier.filePath("clé/");
        QVERIFY(enregistrerClasseur());
        const QString copie = dossierSauvegarde + "VORENclasseur/" + QFileInfo(m_chemin).fileName();
        QCOMPARE(lireFichier(copie), lireFichier(m_chemin));
        QVERIFY(!lireFichier(m_chemin).isEmpty());
    }

    // Both files survive a power cut right after the save: each folder is synced after the rename.
    void sauvegardeDurable() {
        remplirClasseur();
        QVERIFY(QDir().mkpath(m_dossier.filePath("clé/VORENclasseur")));
        dossierSauvegarde = m_dossier.filePath("clé/");
        TraceFichiers trace;
        QVERIFY2(trace.demarrer(), qPrintable(trace.erreur()));
        QVERIFY(enregistrerClasseur());
        const QStringList appels = trace.arreter();
        QVERIFY2(dossierSynchroniseApres(appels, m_chemin), qPrintable(appels.join('\n')));
        const QString copie = dossierSauvegarde + "VORENclasseur/" + QFileInfo(m_chemin).fileName();
        QVERIFY2(dossierSynchroniseApres(appels, copie), qPrintable(appels.join('\n')));
    }

    // The file is renamed into place but its folder cannot be synced: said, and the save goes on as
    // a save (the tables are this file's, the backup copy is made), since the file holds them.
    void dossierNonSynchronise() {
        remplirClasseur();
        QVERIFY(QDir().mkpath(m_dossier.filePath("clé/VORENclasseur")));
        dossierSauvegarde = m_dossier.filePath("clé/");
        m_script->attendreMessage(
            "Le classeur\r" + m_chemin +
            "\ra été écrit, mais son dossier n'a pas pu être synchronisé : il pourrait ne "
            "pas survivre à une coupure de courant.\rEnregistrez à nouveau avant de "
            "retirer le support ou d'éteindre l'ordinateur.");
        TraceFichiers panne;
        QVERIFY2(panne.demarrerEnPanne("fsync", QFileInfo(m_dossier.path()).canonicalFilePath()),
                 qPrintable(panne.erreur()));
        const bool enregistre = enregistrerClasseur();
        panne.arreter();
        QVERIFY(enregistre);
        QVERIFY(tablesDuClasseur(m_chemin));
        const QString copie = dossierSauvegarde + "VORENclasseur/" + QFileInfo(m_chemin).fileName();
        QCOMPARE(lireFichier(copie), lireFichier(m_chemin));
        QVERIFY(!lireFichier(m_chemin).isEmpty());
    }

    // A backup folder without its "VORENclasseur": the copy fails and says so, the main file is written.
    void copieImpossible() {
        remplirClasseur();
        dossierSauvegarde = m_dossier.filePath("absent/");
        const QString copie = dossierSauvegarde + "VORENclasseur/" + QFileInfo(m_chemin).fileName();
        m_script->attendreMessage("La copie de sauvegarde\r" + copie +
                                  "\rn'a pas pu être enregistré : fichier ou dossier introuvable.");
        QVERIFY(enregistrerClasseur());
        QVERIFY(!lireFichier(m_chemin).isEmpty());
    }

    // Another running copy of the program has the backup copy open: it is not written over that
    // copy's sheets, which is said once, while the saves go on writing the workbook. Once that copy
    // has let it go, the next save writes it again.
    void copieDeSauvegardeOuverteAilleurs() {
        remplirClasseur();
        QVERIFY(QDir().mkpath(m_dossier.filePath("clé/VORENclasseur")));
        dossierSauvegarde = m_dossier.filePath("clé/");
        const QString copie = dossierSauvegarde + "VORENclasseur/" + QFileInfo(m_chemin).fileName();
        const QByteArray siennes("les feuilles de l'autre exemplaire");
        ecrire(copie, siennes);
        QProcess autre;
        autre.start(QStringLiteral(TENIR_CLASSEUR), {copie});
        QVERIFY(autre.waitForReadyRead(10000));
        QCOMPARE(autre.readLine(), QByteArray("tenu\n"));
        m_script->attendreMessage(
            "La copie de sauvegarde\r" + copie +
            QStringLiteral("\rest ouverte par un autre exemplaire du logiciel (ordinateur %1, processus "
                           "tenir_classeur n° %2) : elle n'est pas remplacée par les feuilles affichées tant "
                           "qu'il l'a ouverte.\rLe classeur lui-même est enregistré.")
                .arg(QSysInfo::machineHostName())
                .arg(autre.processId()));
        QVERIFY(enregistrerClasseur());
        const QByteArray premier = lireFichier(m_chemin);
        ajouterFeuille(9);
        QVERIFY(enregistrerClasseur());
        QVERIFY(lireFichier(m_chemin) != premier);
        QCOMPARE(lireFichier(copie), siennes);

        autre.closeWriteChannel();
        QVERIFY(autre.waitForFinished(10000));
        QCOMPARE(autre.exitCode(), 0);
        QVERIFY(enregistrerClasseur());
        QCOMPARE(lireFichier(copie), lireFichier(m_chemin));
    }

    // A copy that opened its workbook without a lock (none could be made in its folder then, as on
    // a full medium: here a folder nothing can be made in) takes it before it saves: once another
    // copy has taken it meanwhile, the save is refused by that copy's name and writes nothing, the
    // sheets kept in memory; once that copy has let it go, the save takes the lock and writes.
    void enregistrementSansVerrouPrendLeVerrou() {
        const QString dossier = m_dossier.filePath(QStringLiteral("figé"));
        QVERIFY(QDir().mkpath(dossier));
        const QString chemin = dossier + QStringLiteral("/classeur.ren");
        cheminClasseur = chemin;
        remplirClasseur();
        QVERIFY(enregistrerClasseur());
        deverrouillerClasseur();
        const auto figer = [&dossier](bool fige) {
            QProcess chattr;
            chattr.start(QStringLiteral("chattr"),
                         {fige ? QStringLiteral("+i") : QStringLiteral("-i"), dossier});
            return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit &&
                   chattr.exitCode() == 0;
        };
        if (!figer(true))
            QSKIP("no folder can be made immutable here (chattr +i)");
        const bool ouvert = verrouillerClasseur(chemin);
        QVERIFY(figer(false));
        QVERIFY(ouvert);
        QVERIFY(!QFileInfo::exists(VerrouClasseur::cheminVerrou(chemin)));

        QProcess autre;
        autre.start(QStringLiteral(TENIR_CLASSEUR), {chemin});
        QVERIFY(autre.waitForReadyRead(10000));
        QCOMPARE(autre.readLine(), QByteArray("tenu\n"));
        const QByteArray avant = lireFichier(chemin);
        ajouterFeuille(9);
        const Instantane affiche = instantane();
        m_script->attendreMessage(
            messageClasseurOccupe(chemin,
                                  QStringLiteral("ordinateur %1, processus tenir_classeur n° %2")
                                      .arg(QSysInfo::machineHostName())
                                      .arg(autre.processId()),
                                  QStringLiteral("il n'est pas remplacé par les feuilles affichées.")));
        QVERIFY(!enregistrerClasseur());
        QCOMPARE(lireFichier(chemin), avant);
        QCOMPARE(instantane(), affiche);

        autre.closeWriteChannel();
        QVERIFY(autre.waitForFinished(10000));
        QVERIFY(enregistrerClasseur());
        QVERIFY(lireFichier(chemin) != avant);
        QVERIFY(!VerrouClasseur().libre(chemin));
        deverrouillerClasseur();
    }

    // A copy that has run out of descriptors cannot read the lock of a workbook another copy has
    // open: opening it is refused with that reason, asking nothing, and that lock is left as it is.
    void ouvertureSansDescripteur() {
        QProcess autre;
        autre.start(QStringLiteral(TENIR_CLASSEUR), {m_chemin});
        QVERIFY(autre.waitForReadyRead(10000));
        QCOMPARE(autre.readLine(), QByteArray("tenu\n"));
        const QString verrou = VerrouClasseur::cheminVerrou(m_chemin);
        const QByteArray sien = lireFichier(verrou);
        const VerrouClasseur::Refus refus{
            VerrouClasseur::Refus::Manque, QString(),
            QStringLiteral("ce logiciel a déjà ouvert autant de fichiers que le système le lui permet")};
        m_script->attendreMessage(
            messageVerrouRefuse(m_chemin, refus, QStringLiteral("il n'est pas ouvert ici.")));
        bool ouvert = true;
        {
            const SansDescripteur sans;
            ouvert = verrouillerClasseur(m_chemin);
        }
        QVERIFY(!ouvert);
        QCOMPARE(lireFichier(verrou), sien);
        QVERIFY(!VerrouClasseur().libre(m_chemin));
        autre.closeWriteChannel();
        QVERIFY(autre.waitForFinished(10000));
    }

    // A save checks that the open workbook's lock is still this copy's, not only that it was taken:
    // replaced by an empty file (a USB key pulled out before its bytes reached it) and taken over by
    // another copy, the save is refused by that copy's name and writes nothing, the sheets kept in
    // memory; once that copy has let it go, the save takes the lock again and writes.
    void enregistrementVerrouRemplace() {
        remplirClasseur();
        QVERIFY(enregistrerClasseur());
        const QString vide = m_dossier.filePath(QStringLiteral("verrou vide"));
        ecrire(vide, QByteArray());
        QVERIFY(::rename(QFile::encodeName(vide).constData(),
                         QFile::encodeName(VerrouClasseur::cheminVerrou(m_chemin)).constData()) == 0);
        QProcess autre;
        autre.start(QStringLiteral(TENIR_CLASSEUR), {m_chemin});
        QVERIFY(autre.waitForReadyRead(10000));
        QCOMPARE(autre.readLine(), QByteArray("tenu\n"));
        const QByteArray avant = lireFichier(m_chemin);
        ajouterFeuille(9);
        const Instantane affiche = instantane();
        m_script->attendreMessage(
            messageClasseurOccupe(m_chemin,
                                  QStringLiteral("ordinateur %1, processus tenir_classeur n° %2")
                                      .arg(QSysInfo::machineHostName())
                                      .arg(autre.processId()),
                                  QStringLiteral("il n'est pas remplacé par les feuilles affichées.")));
        QVERIFY(!enregistrerClasseur());
        QCOMPARE(lireFichier(m_chemin), avant);
        QCOMPARE(instantane(), affiche);

        autre.closeWriteChannel();
        QVERIFY(autre.waitForFinished(10000));
        QVERIFY(enregistrerClasseur());
        QVERIFY(lireFichier(m_chemin) != avant);
        QVERIFY(!VerrouClasseur().libre(m_chemin));
        deverrouillerClasseur();
    }

    // A backup copy not written is said once while the same failure lasts, the workbook itself
    // written at every save: said again once a copy has been written in between, and when the cause
    // changes (another copy of the program holding it, another holder, its folder gone or a file in
    // the folder's place, a link to a lock file). Each step is a save; "!" marks those that say it.
    void copieNonEcriteParPanne_data() {
        QTest::addColumn<QString>("etapes");
        QTest::newRow("the same failure") << QStringLiteral("tenu! tenu tenu");
        QTest::newRow("a copy written in between") << QStringLiteral("tenu! libre tenu! tenu");
        QTest::newRow("folder gone, written, gone") << QStringLiteral("absent! absent libre absent!");
        QTest::newRow("the cause changes") << QStringLiteral("absent! tenu! absent! fichier! verrou! verrou");
        QTest::newRow("another holder") << QStringLiteral("tenu! autre! autre");
    }
    void copieNonEcriteParPanne() {
        QFETCH(QString, etapes);
        remplirClasseur();
        dossierSauvegarde = m_dossier.filePath("clé/");
        const QString dossierCopie = dossierSauvegarde + "VORENclasseur";
        const QString copie = dossierCopie + "/" + QFileInfo(m_chemin).fileName();
        const QString verrou = dossierCopie + "/.autre.ren.verrou";
        QProcess autre;
        const auto lacher = [&autre] {
            if (autre.state() == QProcess::NotRunning)
                return;
            autre.closeWriteChannel();
            QVERIFY(autre.waitForFinished(10000));
        };
        QString etat;
        for (QString etape : etapes.split(QLatin1Char(' '))) {
            const bool dit = etape.endsWith(QLatin1Char('!'));
            if (dit)
                etape.chop(1);
            if (etape != etat) {
                lacher();
                QFile::remove(dossierCopie);
                QVERIFY(QDir(dossierCopie).removeRecursively());
                if (etape == QLatin1String("fichier"))
                    ecrire(dossierCopie, "un fichier à la place du dossier");
                else if (etape != QLatin1String("absent"))
                    QVERIFY(QDir().mkpath(dossierCopie));
                if (etape == QLatin1String("verrou"))
                    QVERIFY(QFile::link(verrou, copie));
                if (etape == QLatin1String("tenu") || etape == QLatin1String("autre")) {
                    autre.start(QStringLiteral(TENIR_CLASSEUR), {copie});
                    QVERIFY(autre.waitForReadyRead(10000));
                    QCOMPARE(autre.readLine(), QByteArray("tenu\n"));
                }
                etat = etape;
            }
            if (dit && (etape == QLatin1String("tenu") || etape == QLatin1String("autre")))
                m_script->attendreMessage(
                    "La copie de sauvegarde\r" + copie +
                    QStringLiteral("\rest ouverte par un autre exemplaire du logiciel (ordinateur %1, "
                                   "processus tenir_classeur n° %2) : elle n'est pas remplacée par les "
                                   "feuilles affichées tant qu'il l'a ouverte.\rLe classeur lui-même est "
                                   "enregistré.")
                        .arg(QSysInfo::machineHostName())
                        .arg(autre.processId()));
            else if (dit && etape == QLatin1String("verrou"))
                m_script->attendreMessage("La copie de sauvegarde\r" + copie +
                                          "\rest le fichier de verrou d'un classeur : elle n'y est pas "
                                          "écrite.\rRenommez ou déplacez ce fichier du dossier de "
                                          "sauvegarde.\rLe classeur lui-même est enregistré.");
            else if (dit)
                m_script->attendreMessage(
                    "La copie de sauvegarde\r" + copie + "\rn'a pas pu être enregistré : " +
                    (etape == QLatin1String("fichier") ? "un élément du chemin n'est pas un dossier."
                                                       : "fichier ou dossier introuvable."));
            QVERIFY(enregistrerClasseur());
            QVERIFY2(m_script->termine(), qPrintable(etape + "\n" + m_script->rapport()));
            if (etape == QLatin1String("libre"))
                QCOMPARE(lireFichier(copie), lireFichier(m_chemin));
        }
        lacher();
        QVERIFY(!QFileInfo::exists(verrou));
    }

    void sansClasseurRienNEstEcrit() {
        remplirClasseur();
        cheminClasseur.clear();
        const QStringList avant = QDir(m_dossier.path()).entryList(QDir::Files);
        QVERIFY(!enregistrerClasseur());
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files), avant);
    }

    void fichierDisparu() {
        ajouterFeuille(4);
        const Instantane avant = instantane();
        m_script->attendreMessage("Le fichier de sauvegarde n'existe plus\rClé USB enlevée?\rAbandon");
        QVERIFY(!chargerClasseur());
        QCOMPARE(cheminClasseur, m_chemin);
        QCOMPARE(instantane(), avant);
    }

    void pasUnFichier_data() { lignesCheminsSansFichier(); }

    // A path that is there but names no file: said at once, nothing read, and no later save
    // puts a file in its place.
    void pasUnFichier() {
        QFETCH(QString, genre);
        QVERIFY(creerCheminSansFichier(genre, m_chemin));
        ajouterFeuille(3);
        const Instantane avant = instantane();
        GardeBlocage garde;
        m_script->attendreMessage(
            "Le chemin\r" + m_chemin +
            "\rne désigne pas un fichier de classeur de feuilles de rencontres.\rAbandon");
        QVERIFY(!chargerClasseur());
        QCOMPARE(cheminClasseur, m_chemin);
        QCOMPARE(instantane(), avant);
        m_script->attendreMessage(messageNonOuvert(m_chemin));
        QVERIFY(!enregistrerClasseur());
        QVERIFY(!QFileInfo(m_chemin).isFile());
    }

    void fichierAbime_data() {
        QTest::addColumn<QByteArray>("octets");
        DialoguesScriptes script;
        cheminClasseur = m_dossier.filePath("modèle.ren");
        remplirClasseur();
        QVERIFY(enregistrerClasseur());
        const QByteArray bon = lireFichier(cheminClasseur);
        const QList<qsizetype> fins = finsDeBlocs(bon);
        QCOMPARE(fins.size(), 16);
        for (int bloc = 1; bloc < 12; ++bloc)
            QTest::addRow("coupé après le bloc %d", bloc) << bon.left(fins.at(bloc - 1));
        QTest::newRow("coupé dans le bloc 3") << bon.left(fins.at(1) + 40);
        QTest::newRow("coupé dans le bloc 16") << bon.left(bon.size() - 1);
        QTest::newRow("longueur du bloc 13 coupée") << bon.left(fins.at(11) + 2);
        QByteArray longue = bon;
        qToLittleEndian<quint32>(0x7FFFFFF0u, longue.data() + fins.at(3));
        QTest::newRow("longueur au-delà de la fin") << longue;
        QByteArray echanges = bon.left(fins.at(0)) + bon.mid(fins.at(1), fins.at(2) - fins.at(1)) +
                              bon.mid(fins.at(0), fins.at(1) - fins.at(0)) + bon.mid(fins.at(2));
        QTest::newRow("blocs 2 et 3 échangés") << echanges;
        QByteArray abime = bon;
        abime[fins.at(4) + 4] = 'X';
        QTest::newRow("flux illisible") << abime;
        QTest::newRow("octets en trop") << bon + QByteArray("\0\0\0\0", 4);
        QByteArray hasard(5000, Qt::Uninitialized);
        QRandomGenerator graine(1234);
        for (char& o : hasard)
            o = char(graine.bounded(256));
        QTest::newRow("octets au hasard") << hasard;
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("autre fichier") << QByteArray("[Configuration]\r\nVersion=3.5\r\n");
        viderClasseur();
    }

    // A damaged or foreign file: a message, the tables, cheminClasseur and the file as they were,
    // and no later save may write other tables into it.
    void fichierAbime() {
        QFETCH(QByteArray, octets);
        ecrire(m_chemin, octets);
        ajouterFeuille(2);
        const Instantane avant = instantane();

        m_script->attendreMessage(messageEndommage(m_chemin));
        QVERIFY(!chargerClasseur());
        QCOMPARE(cheminClasseur, m_chemin);
        QCOMPARE(instantane(), avant);

        m_script->attendreMessage(messageNonOuvert(m_chemin));
        QVERIFY(!enregistrerClasseur());
        QCOMPARE(lireFichier(m_chemin), octets);

        // Saved under another name the tables are written; a good load lifts the guard.
        cheminClasseur = m_chemin + ".autre";
        QVERIFY(enregistrerClasseur());
        QFile::remove(m_chemin);
        QVERIFY(QFile::copy(cheminClasseur, m_chemin));
        cheminClasseur = m_chemin;
        QVERIFY(chargerClasseur());
        QVERIFY(enregistrerClasseur());
    }

    // The check of a file replaced by another program compares what stays the file's own, its size
    // and date: the same file given a new inode (a USB key's FAT once the kernel has dropped it
    // from its cache) is written without a question; rewritten with the same size, it is asked
    // about and kept on No.
    void fichierRemplace_data() {
        QTest::addColumn<bool>("nouvelInode");
        QTest::addColumn<bool>("memeDate");
        QTest::newRow("nouvel inode, même taille et date") << true << true;
        QTest::newRow("réécrit, même taille, autre date") << false << false;
    }
    void fichierRemplace() {
        QFETCH(bool, nouvelInode);
        QFETCH(bool, memeDate);
        ajouterFeuille(1);
        QVERIFY(enregistrerClasseur());
        struct stat avant {};
        QCOMPARE(::stat(QFile::encodeName(m_chemin).constData(), &avant), 0);
        QByteArray octets = lireFichier(m_chemin);
        if (!memeDate)
            octets[octets.size() - 1] = char(octets.back() ^ 1);
        timespec date = avant.st_mtim;
        date.tv_sec -= memeDate ? 0 : 10;
        remettre(m_chemin, octets, date, nouvelInode);
        struct stat apres {};
        QCOMPARE(::stat(QFile::encodeName(m_chemin).constData(), &apres), 0);
        QCOMPARE(apres.st_ino != avant.st_ino, nouvelInode);

        if (!memeDate)
            m_script->attendreMessage(questionRemplace(m_chemin), Reponse::Non);
        QCOMPARE(enregistrerClasseur(), memeDate);
        if (!memeDate)
            QCOMPARE(lireFichier(m_chemin), octets);
    }

    // Another program puts its file in the workbook's place while it is being read: the tables
    // hold the file read, so the next save asks before writing over the one put there.
    void remplaceEnCoursDeLecture() {
        ajouterFeuille(1);
        QVERIFY(enregistrerClasseur());
        const QByteArray autre("un classeur mis là par un autre programme");
        const QString remplacant = m_dossier.filePath("remplaçant.ren");
        ecrire(remplacant, autre);
        viderClasseur();
        TraceFichiers lente;
        QVERIFY2(lente.demarrerRalenti("close", QFileInfo(m_chemin).canonicalFilePath(), 1000000),
                 qPrintable(lente.erreur()));
        RemplacementPendantLecture remplacement(m_chemin, remplacant);
        const bool charge = chargerClasseur();
        QVERIFY(remplacement.fait());
        lente.arreter();
        QVERIFY(charge);
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 1);

        m_script->attendreMessage(questionRemplace(m_chemin), Reponse::Non);
        QVERIFY(!enregistrerClasseur());
        QCOMPARE(lireFichier(m_chemin), autre);
    }

    // Another program puts its file in the workbook's place right after a save's rename, while the
    // folder is being synced: the file the save wrote is the one remembered, so the next save asks
    // before writing over the one put there.
    void remplaceApresEnregistrement() {
        ajouterFeuille(1);
        QVERIFY(enregistrerClasseur());
        const QByteArray autre("un classeur mis là par un autre programme");
        const QString remplacant = m_dossier.filePath("remplaçant.ren");
        ecrire(remplacant, autre);
        ajouterFeuille(2);
        TraceFichiers lente;
        QVERIFY2(lente.demarrerRalenti("fsync", QFileInfo(m_dossier.path()).canonicalFilePath(), 1000000),
                 qPrintable(lente.erreur()));
        RemplacementApresRenommage remplacement(m_chemin, remplacant);
        const bool enregistre = enregistrerClasseur();
        QVERIFY(remplacement.fait());
        lente.arreter();
        QVERIFY(enregistre);

        m_script->attendreMessage(questionRemplace(m_chemin), Reponse::Non);
        QVERIFY(!enregistrerClasseur());
        QCOMPARE(lireFichier(m_chemin), autre);
    }

    void dossierAbsent() {
        ajouterFeuille(1);
        cheminClasseur = m_dossier.filePath("absent/classeur.ren");
        m_script->attendreMessage(messageEcriture(cheminClasseur, "fichier ou dossier introuvable", false));
        QVERIFY(!enregistrerClasseur());
        QVERIFY(!QFileInfo::exists(cheminClasseur));
    }

    void fichierEnLectureSeule() {
        ajouterFeuille(1);
        QVERIFY(enregistrerClasseur());
        const QByteArray avant = lireFichier(m_chemin);
        QFile::setPermissions(m_chemin, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        ajouterFeuille(2);
        m_script->attendreMessage("Le classeur a été mis en lecture seule\r"
                                  "impossible d'enregistrer les modifications s'il y en a eu");
        QVERIFY(!enregistrerClasseur());
        QCOMPARE(lireFichier(m_chemin), avant);
        QFile::setPermissions(m_chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void classeurSurSupportReduit_data() {
        QTest::addColumn<QString>("support");
        QTest::addColumn<bool>("dejaEnregistre");
        QTest::addColumn<QString>("raison");
        QTest::newRow("full") << "plein" << true << "plus de place sur le disque";
        QTest::newRow("full, never saved") << "plein" << false << "plus de place sur le disque";
        QTest::newRow("filled during the write") << "presque plein" << true << "plus de place sur le disque";
        QTest::newRow("read-only") << "lecture seule" << true << "le disque est en lecture seule";
        QTest::newRow("folder removed") << "dossier retiré" << true << "fichier ou dossier introuvable";
    }

    // A workbook on a USB key that fills, is put read-only or loses its folder: the save says the
    // system's reason, speaks of the previous file only where there was one, and loses nothing of
    // the sheets shown, which a save elsewhere then writes whole.
    void classeurSurSupportReduit() {
        QFETCH(QString, support);
        QFETCH(bool, dejaEnregistre);
        QFETCH(QString, raison);
        SupportReduit cle(1024 * 1024);
        if (!cle.monte())
            QSKIP(qPrintable(cle.raison()));
        const QString dossier = cle.chemin("VORENclasseur");
        QVERIFY(QDir().mkpath(dossier));
        cheminClasseur = dossier + "/journee.ren";
        remplirClasseur();
        if (dejaEnregistre)
            QVERIFY(enregistrerClasseur());
        else
            QVERIFY(verrouillerClasseur(cheminClasseur));
        const QByteArray avant = lireFichier(cheminClasseur);
        QVERIFY(cle.mettreDansEtat(support, dossier));
        ajouterFeuille(7);
        const Instantane affiche = instantane();

        const bool precedent = dejaEnregistre && support != QStringLiteral("dossier retiré");
        m_script->attendreMessage(messageEcriture(cheminClasseur, raison, precedent));
        QVERIFY(!enregistrerClasseur());
        if (precedent)
            QCOMPARE(lireFichier(cheminClasseur), avant);
        else
            QVERIFY(!QFileInfo::exists(cheminClasseur));
        QCOMPARE(instantane(), affiche);

        QTemporaryDir ailleurs;
        const QString sauve = ailleurs.filePath("journee.ren");
        QVERIFY(enregistrerClasseur(sauve, EcritureClasseur::ClasseurOuvert));
        // More than the key had left: its write was cut short.
        QVERIFY(lireFichier(sauve).size() > 8 * 1024);
        viderClasseur();
        QVERIFY(chargerClasseur(sauve));
        Instantane attendu = affiche;
        attendu[0][0][1] = QStringLiteral("3.5"); // the version record is now this program's
        QCOMPARE(instantane(), attendu);
        deverrouillerClasseur();
    }

    void ecritureInterrompue_data() {
        QTest::addColumn<int>("octets");
        QTest::newRow("aucun") << 0;
        QTest::newRow("quelques-uns") << 10;
        QTest::newRow("un bloc") << 5000;
    }

    // The file system refuses the write after n bytes: the previous file stays whole.
    void ecritureInterrompue() {
        QFETCH(int, octets);
        remplirClasseur();
        QVERIFY(enregistrerClasseur());
        const QByteArray avant = lireFichier(m_chemin);
        ajouterFeuille(50);

        m_script->attendreMessage(messageEcriture(m_chemin, "fichier trop grand", true));
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit ancienne{};
        getrlimit(RLIMIT_FSIZE, &ancienne);
        rlimit limite = ancienne;
        limite.rlim_cur = rlim_t(octets);
        setrlimit(RLIMIT_FSIZE, &limite);
        const bool ecrit = enregistrerClasseur();
        setrlimit(RLIMIT_FSIZE, &ancienne);

        QVERIFY(!ecrit);
        QCOMPARE(lireFichier(m_chemin), avant);
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files).filter(QFileInfo(m_chemin).fileName()).size(),
                 1);
    }
};

QTEST_GUILESS_MAIN(TestClasseur)
#include "tst_classeur.moc"
