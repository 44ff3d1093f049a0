#include "config/Configuration.h"
#include "data/BasesClubs.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/FichierBorne.h"
#include "platform/Programme.h"
#include "platform/Windows1252.h"
#include "support/CheminsSansFichier.h"
#include "support/ConfigurationDeTest.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"
#include "support/RemplacementApresRenommage.h"
#include "support/SupportReduit.h"
#include "support/TraceFichiers.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

void ecrire(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// The lengths of the file's blocks, in order.
QList<quint32> longueursBlocs(const QByteArray& image) {
    QList<quint32> longueurs;
    qsizetype position = 0;
    while (position + 4 <= image.size()) {
        const quint32 l = qFromLittleEndian<quint32>(image.constData() + position);
        longueurs << l;
        position += 4 + l;
    }
    return longueurs;
}

QByteArray bloc(const Table& t) {
    const QByteArray flux = t.enregistrer();
    char longueur[4];
    qToLittleEndian<quint32>(quint32(flux.size()), longueur);
    return QByteArray(longueur, 4) + flux;
}

void ajouterLigne(Table& t, const QString& colonne, int id) {
    t.ajouter();
    t.fixer(colonne, id);
    t.poster();
}

QString messageEndommage(const QString& chemin) {
    return QStringLiteral(
               "Le fichier de configuration\r%1\rest endommagé ou illisible : il n'est pas chargé et "
               "n'est pas modifié.\rAbandon")
        .arg(chemin);
}

// The question before a save over a refused file, whose copy is kept as copie.
QString questionRepartirAVide(const QString& chemin, const QString& copie) {
    return QStringLiteral("Le fichier de configuration\r%1\rest endommagé ou illisible : il n'a pas été "
                          "chargé.\rVoulez-vous repartir d'une configuration vide ?\rLe fichier endommagé "
                          "sera conservé tel quel sous le nom\r%2\rNon : rien n'est enregistré.")
        .arg(chemin, copie);
}

QString messageNonConverti(const QString& chemin, const QString& raison) {
    return QStringLiteral("L'ancien fichier de configuration\r%1\rn'a pas pu être converti : %2\rIl est "
                          "conservé.\rAbandon")
        .arg(chemin, raison);
}

// The configuration file as another copy of the program writes it from the tables in memory with
// the umpires given in place of this copy's.
QByteArray imageAvecArbitres(const Table& arbitres) {
    Tdata& d = data();
    return bloc(*d.CDScfgTableGenerale) + bloc(*d.CDScfgEquipe) + bloc(*d.CDScfgJournee) + bloc(arbitres) +
           bloc(*d.CDScfgJA) + bloc(*d.CDScfgEcranSecondaire);
}

// The index of the first call from debut on that holds every part and succeeded; -1 when none.
qsizetype appel(const QStringList& appels, qsizetype debut, const QStringList& parties) {
    for (qsizetype i = std::max<qsizetype>(debut, 0); i < appels.size(); ++i) {
        bool tout = appels[i].endsWith(QLatin1String("= 0"));
        for (const QString& partie : parties)
            tout = tout && appels[i].contains(partie);
        if (tout)
            return i;
    }
    return -1;
}

int lignes(Table* t) {
    t->effacerFiltre();
    return t->nombreLignes();
}

} // namespace

class TestConfiguration : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

    QString ini() const { return m_dossier->chemin("VORENini"); }

    // An older file copied from the fixtures into "VORENini" and listed as the start-up scan does.
    QString ancien(const QString& fixture) {
        const QString chemin = ini() + "/" + fixture;
        QFile::copy(QStringLiteral(VOREN_TEST_DATA "/") + fixture, chemin);
        fichiersConfigurationAnciens << chemin;
        return chemin;
    }

private Q_SLOTS:
    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QDir().mkpath(ini());
        creerTablesConfiguration();
        creerTamponsConfiguration();
        fichiersConfigurationAnciens.clear();
        basesClubs.clear();
        cheminConfiguration = cheminFichierConfiguration();
    }

    void cleanup() { m_dossier.reset(); }

    void fichierVideSixBlocs() {
        QVERIFY(initialiserConfiguration());
        const QByteArray image = lireFichier(cheminConfiguration);
        Tdata& d = data();
        const QByteArray attendu = bloc(*d.CDScfgTableGenerale) + bloc(*d.CDScfgEquipe) +
                                   bloc(*d.CDScfgJournee) + bloc(*d.CDScfgArbitres) + bloc(*d.CDScfgJA) +
                                   bloc(*d.CDScfgEcranSecondaire);
        QCOMPARE(image, attendu);
        QCOMPARE(longueursBlocs(image).size(), 6);
        QVERIFY(chargerConfiguration());
        for (Table* t : {d.CDScfgTableGenerale, d.CDScfgEquipe, d.CDScfgJournee, d.CDScfgArbitres, d.CDScfgJA,
                         d.CDScfgEcranSecondaire})
            QCOMPARE(lignes(t), 0);
        QCOMPARE(dernierIdTable(), 0);
        QCOMPARE(dernierIdJournee(), 0);
        QCOMPARE(dernierIdEquipeCfg(), 0);
        QCOMPARE(dernierIdArbitres(), 0);
        QCOMPARE(dernierIdJAIndexe(), 0);
    }

    // A file of three or five blocks loads what it has; the other tables keep their rows.
    void fichiersCourts_data() {
        QTest::addColumn<int>("blocs");
        QTest::addColumn<int>("arbitres");
        QTest::addColumn<int>("ecran");
        QTest::newRow("three blocks") << 3 << 2 << 1;
        QTest::newRow("five blocks") << 5 << 1 << 1;
        QTest::newRow("six blocks") << 6 << 1 << 0;
    }

    void fichiersCourts() {
        QFETCH(int, blocs);
        QFETCH(int, arbitres);
        QFETCH(int, ecran);
        Tdata& d = data();
        ajouterEntree(1, 2, "Equipe");
        ajouterLigne(*d.CDScfgEquipe, "IDEQUIPE", 1);
        ajouterLigne(*d.CDScfgArbitres, "IDARBITRES", 1);
        QVERIFY(enregistrerConfiguration());
        const QByteArray complet = lireFichier(cheminConfiguration);
        qsizetype fin = 0;
        const QList<quint32> longueurs = longueursBlocs(complet);
        for (int k = 0; k < blocs; ++k)
            fin += 4 + longueurs[k];
        ecrire(cheminConfiguration, complet.left(fin));

        // Rows in memory that the file does not have.
        ajouterLigne(*d.CDScfgArbitres, "IDARBITRES", 2);
        ajouterLigne(*d.CDScfgEcranSecondaire, "idFicheEcranSecondaire", 1);
        ajouterEntree(2, 1, "Journees");
        QVERIFY(chargerConfiguration());
        QCOMPARE(lignes(d.CDScfgTableGenerale), 1);
        QCOMPARE(lignes(d.CDScfgEquipe), 1);
        QCOMPARE(lignes(d.CDScfgArbitres), arbitres);
        QCOMPARE(lignes(d.CDScfgEcranSecondaire), ecran);
    }

    // A damaged file is said, loads nothing and is left as it is.
    void fichierEndommage_data() {
        QTest::addColumn<int>("coupe"); // bytes kept of a good file; -1 for garbage
        QTest::newRow("cut inside the required blocks") << 40;
        QTest::newRow("cut inside a length") << 2;
        QTest::newRow("not a table stream") << -1;
    }

    void fichierEndommage() {
        QFETCH(int, coupe);
        ajouterEntree(1, 2, "Equipe");
        QVERIFY(enregistrerConfiguration());
        const QByteArray abime = coupe >= 0 ? lireFichier(cheminConfiguration).left(coupe)
                                            : QByteArray("\x10\0\0\0pas une table du tout", 24);
        ecrire(cheminConfiguration, abime);
        Tdata& d = data();
        ajouterEntree(7, 1, "en memoire");
        DialoguesScriptes script;
        script.attendreMessage(messageEndommage(cheminConfiguration));
        QVERIFY(!chargerConfiguration());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lignes(d.CDScfgTableGenerale), 2);
        QCOMPARE(lireFichier(cheminConfiguration), abime);
    }

    // The new file survives a power cut right after the save: its folder is synced after the rename.
    void sauvegardeDurable() {
        TraceFichiers trace;
        QVERIFY2(trace.demarrer(), qPrintable(trace.erreur()));
        QVERIFY(enregistrerConfiguration());
        const QStringList appels = trace.arreter();
        QVERIFY2(dossierSynchroniseApres(appels, cheminConfiguration), qPrintable(appels.join('\n')));
    }

    // The configuration on a USB key that is full: the save says why, the previous file stays, and
    // the tables keep what was changed, which the next save writes once there is room again.
    void configurationSurSupportPlein() {
        SupportReduit cle(256 * 1024);
        if (!cle.monte())
            QSKIP(qPrintable(cle.raison()));
        fixerDossierProgramme(cle.chemin());
        cheminConfiguration = cheminFichierConfiguration();
        QVERIFY(QDir().mkpath(cle.chemin("VORENini")));
        ajouterLigne(*data().CDScfgArbitres, "IDARBITRES", 1);
        QVERIFY(enregistrerConfiguration());
        const QByteArray avant = lireFichier(cheminConfiguration);
        QVERIFY(cle.remplir(0));
        ajouterLigne(*data().CDScfgArbitres, "IDARBITRES", 2);
        DialoguesScriptes script;
        script.attendreMessage(
            configurationNonEnregistree(QStringLiteral("plus de place sur le disque"), true));
        QVERIFY(!enregistrerConfiguration());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(cheminConfiguration), avant);
        QCOMPARE(lignes(data().CDScfgArbitres), 2);

        QVERIFY(QFile::remove(cle.chemin("remplissage")));
        QVERIFY(enregistrerConfiguration());
        creerTablesConfiguration();
        QVERIFY(chargerConfiguration());
        QCOMPARE(lignes(data().CDScfgArbitres), 2);
        fixerDossierProgramme(m_dossier->chemin());
    }

    void ecritureRateeSurFichierRefuse_data() {
        // The calls that fail (every rename; the syncs of the configuration's folder, from the one
        // numbered depuis on) and what comes of the save.
        QTest::addColumn<QString>("appels");
        QTest::addColumn<int>("depuis");
        QTest::addColumn<QString>("issue"); // "non écrit", "en place", "copie non conservée"
        QTest::newRow("rename refused") << "rename,renameat,renameat2" << 1 << "non écrit";
        QTest::newRow("folder not synced after the rename") << "fsync" << 2 << "en place";
        QTest::newRow("folder not synced after the copy") << "fsync" << 1 << "copie non conservée";
    }

    // Yes to starting again over a refused file, then the write fails. Not in place: the refused
    // file is still there and still guarded, its copy goes. Only the folder's sync after the rename
    // failed: the new file is in place and said so, the copy of the refused one stays, byte for
    // byte. The copy's folder not synced: the copy may not survive a power cut, so nothing is
    // written and the copy goes.
    void ecritureRateeSurFichierRefuse() {
        QFETCH(QString, appels);
        QFETCH(int, depuis);
        QFETCH(QString, issue);
        const bool enPlace = issue == "en place";
        const QByteArray abime("abîmé");
        ecrire(cheminConfiguration, abime);
        ajouterLigne(*data().CDScfgArbitres, "IDARBITRES", 1);
        const QString copie = ini() + "/VorenConfig endommagé.vcfg";
        DialoguesScriptes script;
        script.attendreMessage(messageEndommage(cheminConfiguration));
        QVERIFY(!chargerConfiguration());
        script.attendreMessage(questionRepartirAVide(cheminConfiguration, copie), Reponse::Oui);
        if (issue == "en place")
            script.attendreMessage(
                QStringLiteral("Le fichier de configuration\r%1\ra été écrit, mais son dossier n'a pas pu "
                               "être synchronisé : il pourrait ne pas survivre à une coupure de courant.\r"
                               "Enregistrez à nouveau avant de retirer le support ou d'éteindre "
                               "l'ordinateur.")
                    .arg(cheminConfiguration));
        else if (issue == "non écrit")
            script.attendreMessage(
                configurationNonEnregistree(QStringLiteral("erreur d'entrée-sortie du disque"), true));
        else
            script.attendreMessage(
                QStringLiteral(
                    "Le fichier de configuration endommagé n'a pas pu être conservé sous le nom\r%1\r"
                    "(erreur d'entrée-sortie du disque)\rRien n'est enregistré.")
                    .arg(copie));
        TraceFichiers panne;
        const QString dossier = appels == "fsync" ? QFileInfo(ini()).canonicalFilePath() : QString();
        QVERIFY2(panne.demarrerEnPanne(appels, dossier, depuis), qPrintable(panne.erreur()));
        QCOMPARE(enregistrerConfiguration(), enPlace);
        panne.arreter();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(configurationRefusee(), !enPlace);
        QCOMPARE(QFileInfo::exists(copie), enPlace);
        if (enPlace) {
            QCOMPARE(lireFichier(copie), abime);
            creerTablesConfiguration();
            QVERIFY(chargerConfiguration());
            QCOMPARE(lignes(data().CDScfgArbitres), 1);
        } else {
            QCOMPARE(lireFichier(cheminConfiguration), abime);
        }
    }

    // Another copy of the program sharing the folder writes the file (an umpire added) after this
    // one read it. A save with nothing changed here writes nothing, the other's file kept; a change
    // made here is written over the other's version only once the user says so (No by default); a
    // file this run never read counts as another's; a deleted file is simply written again.
    void autreCopie_data() {
        QTest::addColumn<bool>("lu");
        QTest::addColumn<QString>("ailleurs"); // what the other copy did to the file
        QTest::addColumn<bool>("changeIci");
        QTest::addColumn<int>("reponse");   // to the question; -1 when none is asked
        QTest::addColumn<QString>("reste"); // the file after the save: "lu", "ici" or "ailleurs"
        const int pas = -1;
        const int oui = int(Reponse::Oui);
        const int non = int(Reponse::Non);
        QTest::newRow("nothing anywhere") << true << "" << false << pas << "lu";
        QTest::newRow("changed here only") << true << "" << true << pas << "ici";
        QTest::newRow("changed there only") << true << "remplacé" << false << pas << "ailleurs";
        QTest::newRow("both, No") << true << "remplacé" << true << non << "ailleurs";
        QTest::newRow("both, Yes") << true << "remplacé" << true << oui << "ici";
        QTest::newRow("rewritten in place, No") << true << "réécrit" << true << non << "ailleurs";
        QTest::newRow("deleted there") << true << "supprimé" << true << pas << "ici";
        QTest::newRow("never read here, No") << false << "remplacé" << true << non << "ailleurs";
        QTest::newRow("never read here, unchanged, No") << false << "remplacé" << false << non << "ailleurs";
    }
    void autreCopie() {
        QFETCH(bool, lu);
        QFETCH(QString, ailleurs);
        QFETCH(bool, changeIci);
        QFETCH(int, reponse);
        QFETCH(QString, reste);
        Tdata& d = data();
        ajouterLigne(*d.CDScfgArbitres, "IDARBITRES", 1);
        QVERIFY(enregistrerConfiguration());
        if (!lu)
            creerTablesConfiguration();
        else
            QVERIFY(chargerConfiguration());
        const QByteArray fichierLu = lireFichier(cheminConfiguration);
        Table arbitresAilleurs = *d.CDScfgArbitres;
        ajouterLigne(arbitresAilleurs, "IDARBITRES", 2);
        const QByteArray fichierAilleurs = imageAvecArbitres(arbitresAilleurs);
        if (ailleurs == "remplacé")
            QVERIFY(enregistrerFichierAtomique(cheminConfiguration, fichierAilleurs));
        else if (ailleurs == "réécrit")
            QVERIFY(ecrireFichier(cheminConfiguration, fichierAilleurs));
        else if (ailleurs == "supprimé")
            QVERIFY(QFile::remove(cheminConfiguration));
        if (changeIci)
            ajouterEntree(9, 1, "ici");
        const QByteArray fichierIci = imageAvecArbitres(*d.CDScfgArbitres);
        const std::optional<IdentiteFichier> avant = identiteFichier(cheminConfiguration);

        DialoguesScriptes script;
        if (reponse >= 0)
            script.attendreMessage(questionConfigurationModifiee(cheminConfiguration), Reponse(reponse));
        QCOMPARE(enregistrerConfiguration(), reponse != int(Reponse::Non));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(script.boutonsVus(),
                 reponse >= 0 ? QList<Boutons>{Boutons::OuiNonDefautNon} : QList<Boutons>{});
        const QByteArray attendu = reste == "lu" ? fichierLu : reste == "ici" ? fichierIci : fichierAilleurs;
        QCOMPARE(lireFichier(cheminConfiguration), attendu);
        // Not written again at all when it would not change.
        if (reste != "ici")
            QVERIFY(identiteFichier(cheminConfiguration) == avant);
        // Once this copy wrote the file, or kept the other's, its next save asks only when needed.
        if (reste == "ici") {
            ajouterEntree(10, 1, "encore");
            QVERIFY(enregistrerConfiguration());
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
    }

    // Another program puts its file in place right after a save's rename, while the folder is being
    // synced: the version remembered is the file this copy wrote, so the next save asks before
    // writing over the one put there.
    void remplaceApresEnregistrement() {
        ajouterLigne(*data().CDScfgArbitres, "IDARBITRES", 1);
        QVERIFY(enregistrerConfiguration());
        const QString remplacant = ini() + "/autre.vcfg";
        const QByteArray autre("la configuration d'un autre programme");
        ecrire(remplacant, autre);
        ajouterEntree(9, 1, "ici");
        TraceFichiers lente;
        QVERIFY2(lente.demarrerRalenti("fsync", QFileInfo(ini()).canonicalFilePath(), 1000000),
                 qPrintable(lente.erreur()));
        RemplacementApresRenommage remplacement(cheminConfiguration, remplacant);
        const bool enregistre = enregistrerConfiguration();
        QVERIFY(remplacement.fait());
        lente.arreter();
        QVERIFY(enregistre);

        ajouterEntree(10, 1, "encore");
        DialoguesScriptes script;
        script.attendreMessage(questionConfigurationModifiee(cheminConfiguration), Reponse::Non);
        QVERIFY(!enregistrerConfiguration());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(cheminConfiguration), autre);
    }

    // The copy kept of a refused file is on the disk, its folder synced, before the refused file is
    // written over: a power cut in between leaves one or the other.
    void copieDuFichierRefuseSynchronisee() {
        ecrire(cheminConfiguration, "abîmé");
        const QString copie = ini() + "/VorenConfig endommagé.vcfg";
        DialoguesScriptes script;
        script.attendreMessage(messageEndommage(cheminConfiguration));
        QVERIFY(!chargerConfiguration());
        script.attendreMessage(questionRepartirAVide(cheminConfiguration, copie), Reponse::Oui);
        TraceFichiers trace;
        QVERIFY2(trace.demarrer(), qPrintable(trace.erreur()));
        QVERIFY(enregistrerConfiguration());
        const QStringList appels = trace.arreter();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(copie), QByteArray("abîmé"));
        const QFileInfo info(cheminConfiguration);
        const qsizetype copieSynchronisee =
            appel(appels, 0, {"sync(", "<" + commeStrace(QFileInfo(copie).canonicalFilePath()) + ">"});
        const qsizetype dossierSynchronise =
            appel(appels, copieSynchronisee + 1, {"sync(", "<" + commeStrace(info.canonicalPath()) + ">)"});
        const qsizetype remplace =
            appel(appels, 0, {"rename", "\"" + commeStrace(info.canonicalFilePath()) + "\""});
        QVERIFY2(copieSynchronisee >= 0 && dossierSynchronise > copieSynchronisee &&
                     remplace > dossierSynchronise,
                 qPrintable(appels.join('\n')));
    }

    // The configuration file brought from a USB key replaces this one only once it loads as this
    // one does at start, and the one it replaces is kept beside it, never over an earlier copy.
    void remplacementParUneAutre_data() {
        QTest::addColumn<QString>("surCle");       // "entier", "tronqué", "absent"
        QTest::addColumn<bool>("ici");             // a configuration file here to replace
        QTest::addColumn<bool>("copieAnterieure"); // an earlier kept copy the user has
        QTest::newRow("whole") << "entier" << true << false;
        QTest::newRow("whole, an earlier copy kept") << "entier" << true << true;
        QTest::newRow("whole, none here") << "entier" << false << false;
        QTest::newRow("cut") << "tronqué" << true << false;
        QTest::newRow("missing") << "absent" << true << false;
    }
    void remplacementParUneAutre() {
        QFETCH(QString, surCle);
        QFETCH(bool, ici);
        QFETCH(bool, copieAnterieure);
        Tdata& d = data();
        ajouterLigne(*d.CDScfgArbitres, "IDARBITRES", 1);
        QVERIFY(enregistrerConfiguration());
        const QByteArray actuel = lireFichier(cheminConfiguration);
        Table arbitresCle = *d.CDScfgArbitres;
        for (int id : {2, 3})
            ajouterLigne(arbitresCle, "IDARBITRES", id);
        const QByteArray entier = imageAvecArbitres(arbitresCle);
        const QString cle = m_dossier->chemin("cle/VorenConfig.vcfg");
        if (surCle != "absent")
            ecrire(cle, surCle == "entier" ? entier : entier.left(entier.size() - 3));
        if (!ici)
            QVERIFY(QFile::remove(cheminConfiguration));
        const QString anterieure = ini() + "/VorenConfig remplacé.vcfg";
        if (copieAnterieure)
            ecrire(anterieure, "copie gardée");
        const QString copie = copieAnterieure ? ini() + "/VorenConfig remplacé 2.vcfg" : anterieure;

        DialoguesScriptes script;
        if (surCle == "entier")
            script.attendreMessage(
                ici ? QStringLiteral("Le fichier de configuration a été copié.\rLe précédent est "
                                     "conservé sous le nom\r%1")
                          .arg(copie)
                    : QStringLiteral("Le fichier de configuration a été copié."));
        else
            script.attendreMessage(
                QStringLiteral("Le fichier de configuration\r%1\rn'est pas copié : %2.\rVotre "
                               "fichier de configuration n'est pas modifié.")
                    .arg(cle, surCle == "absent" ? QStringLiteral("il n'existe pas")
                                                 : QStringLiteral("il est endommagé ou n'est pas un "
                                                                  "fichier de configuration")));
        QCOMPARE(remplacerConfigurationPar(cle), surCle == "entier");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        if (copieAnterieure)
            QCOMPARE(lireFichier(anterieure), QByteArray("copie gardée"));
        if (surCle != "entier") {
            QCOMPARE(lireFichier(cheminConfiguration), actuel);
            QVERIFY(!QFileInfo::exists(copie));
            QCOMPARE(lignes(d.CDScfgArbitres), 1);
            return;
        }
        QCOMPARE(lireFichier(cheminConfiguration), entier);
        QCOMPARE(QFileInfo::exists(copie), ici);
        if (ici)
            QCOMPARE(lireFichier(copie), actuel);
        // Loaded: memory and file agree, and the next save writes over its own version unasked.
        QCOMPARE(lignes(d.CDScfgArbitres), 3);
        ajouterEntree(4, 1, "après");
        QVERIFY(enregistrerConfiguration());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void cheminSansFichier_data() { lignesCheminsSansFichier(); }

    // The configuration file, a second one opened for maintenance, or an older file to convert,
    // that names no regular file: said at once, nothing read or written, the tables as they were.
    void cheminSansFichier() {
        QFETCH(QString, genre);
        ajouterEntree(7, 1, "en memoire");
        QVERIFY(creerCheminSansFichier(genre, cheminConfiguration));
        const QString autre = m_dossier->chemin("autre.vcfg");
        QVERIFY(creerCheminSansFichier(genre, autre));
        const QString ancienFichier = ini() + "/journees.cfg";
        QVERIFY(creerCheminSansFichier(genre, ancienFichier));
        fichiersConfigurationAnciens << ancienFichier;
        GardeBlocage garde;
        DialoguesScriptes script;
        for (const QString& chemin : {cheminConfiguration, autre})
            script.attendreMessage(messageEndommage(chemin));
        QVERIFY(!chargerConfiguration());
        QVERIFY(!chargerConfigurationMaintenance(autre));
        QCOMPARE(lignes(data().CDScfgTableGenerale), 1);
        QCOMPARE(premierNombreFichier(ancienFichier), -1);

        QFile::remove(cheminConfiguration);
        QDir(cheminConfiguration).removeRecursively();
        script.attendreMessage(messageNonConverti(
            ancienFichier,
            QStringLiteral("ce n'est pas un fichier ordinaire (dossier, tube ou périphérique)")));
        QVERIFY(!initialiserConfiguration());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(QFileInfo(ancienFichier).isSymLink() || QFileInfo::exists(ancienFichier));
        QVERIFY(!QFileInfo::exists(cheminConfiguration));
    }

    void conversionJournees() {
        const QString cfg = ancien("journees8.cfg");
        QVERIFY(initialiserConfiguration());
        QVERIFY(!QFile::exists(cfg));
        QVERIFY(QFile::exists(cheminConfiguration));
        creerTablesConfiguration();
        QVERIFY(chargerConfiguration());

        Table& entrees = *data().CDScfgTableGenerale;
        QCOMPARE(lignes(&entrees), 1);
        entrees.premier();
        QCOMPARE(entrees.entier("IDTABLE"), 1);
        QCOMPARE(entrees.entier("TYPEFICHIER"), 1);
        QCOMPARE(entrees.texte("DESCRIPTIF"), QStringLiteral("journees8"));

        Table& j = *data().CDScfgJournee;
        QCOMPARE(dernierIdJournee(), 7);
        QList<int> numeros;
        for (bool l = j.premier(); l; l = j.suivant())
            numeros << j.entier("NUMEROJOURNEE");
        QCOMPARE(numeros, (QList<int>{8, 9, 10, 11, 12, 13, 14}));

        QVERIFY(j.localiser("NUMEROJOURNEE", 8));
        QCOMPARE(j.entier("IDTABLE"), 1);
        QCOMPARE(j.texte("LIEURENCONTRE"), QStringLiteral("Salle Jean Moulin"));
        QCOMPARE(j.texte("LIGUERENCONTRE"), QStringLiteral("BRETAGNE"));
        QCOMPARE(j.texte("PHASE"), QStringLiteral("1"));
        QCOMPARE(j.entier("POINTSRENCONTRE"), 14);
        QCOMPARE(j.entier("MANCHESGAGNANTES"), 2);
        QCOMPARE(j.texte("NIVEAURENCONTRE"), QStringLiteral("1"));
        QCOMPARE(j.texte("GENRERENCONTRE"), QStringLiteral("0"));
        QCOMPARE(j.texte("HEURERENCONTRE"), QStringLiteral("20H00"));
        QCOMPARE(j.texte("NOMCLUBLOCAL"), QStringLiteral("PING CLUB"));
        QCOMPARE(j.texte("NUMEROCLUBLOCAL"), QStringLiteral("01234567"));
        QCOMPARE(j.texte("NOMCLUBVISITEUR"), QStringLiteral("TT VILLE"));
        QCOMPARE(j.texte("NUMEROCLUBVISITEUR"), QStringLiteral("03500012"));
        QCOMPARE(j.texte("NOMENTENTEVISITEUR"), QString()); // no "/" in the value
        QCOMPARE(j.entier("NUMEROEQUIPELOCAL"), 2);
        QCOMPARE(j.texte("VILLEJA"), QStringLiteral("3 rue des Lilas"));
        QCOMPARE(j.texte("CODEPOSTALJA"), QStringLiteral("35000 Rennes"));
        QCOMPARE(j.texte("NOMCLUBJA"), QStringLiteral("TT VILLE"));

        // A day without its section: defaults.
        QVERIFY(j.localiser("NUMEROJOURNEE", 14));
        QCOMPARE(j.texte("PHASE"), QStringLiteral("-1"));
        QCOMPARE(j.entier("COMPTAGE"), -1);
        QCOMPARE(j.texte("HEURERENCONTRE"), QStringLiteral("H"));
    }

    void conversionEquipesTypes() {
        basesClubs.push_back({"PING CLUB", "01234567", "01/01/2025 10:00:00", 3,
                              ini() + "/../VORENbasesClubs/baseClub_PINGCLUB.cds", "D"});
        ancien("equipe_une.eqt");
        ancien("equipe_deux.eqt");
        QVERIFY(initialiserConfiguration());
        QVERIFY(QDir(ini()).entryList({"*.eqt"}).isEmpty());

        Table& e = *data().CDScfgEquipe;
        QCOMPARE(dernierIdEquipeCfg(), 2);
        QVERIFY(e.localiser("IDEQUIPE", 1));
        QCOMPARE(e.entier("IDTABLE"), 1);
        QCOMPARE(e.texte("NUMEROCLUB"), QStringLiteral("01234567"));
        QCOMPARE(e.texte("NOMCLUB"), QStringLiteral("PING CLUB"));
        QCOMPARE(e.entier("CAPITAINE"), 1001);
        QCOMPARE(e.entier("JOUEUR2"), 1002);
        QCOMPARE(e.entier("JOUEUR3"), -1);
        QVERIFY(e.localiser("IDEQUIPE", 2));
        QCOMPARE(e.entier("IDTABLE"), 2);
        QCOMPARE(e.texte("NUMEROCLUB"), QString());
        QCOMPARE(e.texte("NOMCLUB"), QString());
        QCOMPARE(e.entier("JOUEUR8"), 2008);

        Table& t = *data().CDScfgTableGenerale;
        QVERIFY(t.localiser("IDTABLE", 2));
        QCOMPARE(t.entier("TYPEFICHIER"), 2);
        QCOMPARE(t.texte("DESCRIPTIF"), QStringLiteral("equipe_deux"));
    }

    // The entry takes the older file's name as the configuration file can hold it: letters the
    // code page lacks folded, other characters left out and the first one named, never a "?".
    void conversionNomHorsWindows1252_data() {
        QTest::addColumn<QString>("nomFichier");
        QTest::addColumn<QString>("descriptif");
        QTest::addColumn<QString>("refuse");
        QTest::newRow("lettres du code") << "Équipe d'été Œ"
                                         << "Équipe d'été Œ"
                                         << "";
        QTest::newRow("lettres accentuées hors du code") << "Łódź équipe"
                                                         << "Lódz équipe"
                                                         << "";
        QTest::newRow("grec") << "Équipe Ομάδα 2"
                              << "Équipe  2"
                              << "Ομάδα";
        QTest::newRow("emoji") << "Équipe 🏓 une"
                               << "Équipe  une"
                               << "🏓";
    }
    void conversionNomHorsWindows1252() {
        QFETCH(QString, nomFichier);
        QFETCH(QString, descriptif);
        QFETCH(QString, refuse);
        const QString chemin = ini() + "/" + nomFichier + ".eqt";
        QVERIFY(QFile::copy(QStringLiteral(VOREN_TEST_DATA "/equipe_une.eqt"), chemin));
        fichiersConfigurationAnciens << chemin;
        DialoguesScriptes script;
        if (!refuse.isEmpty())
            script.attendreMessage(Windows1252::messageCaractereRefuse(refuse));
        QVERIFY(initialiserConfiguration());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!QFile::exists(chemin));

        // Read back from the file written.
        viderConfiguration();
        QVERIFY(chargerConfiguration());
        Table& t = *data().CDScfgTableGenerale;
        QVERIFY(t.localiser("IDTABLE", 1));
        QCOMPARE(t.texte("DESCRIPTIF"), descriptif);
    }

    // A conversion that fails writes nothing and keeps every older file, converted or not.
    void conversionEnErreur() {
        const QString bon = ancien("equipe_une.eqt");
        const QString faux = ancien("points_faux.cfg");
        DialoguesScriptes script;
        script.attendreMessage(messageNonConverti(
            faux, QStringLiteral("« douze » n'est pas un nombre entier (champPointsRencontre)")));
        QVERIFY(!initialiserConfiguration());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(QFile::exists(bon));
        QVERIFY(QFile::exists(faux));
        QVERIFY(!QFile::exists(cheminConfiguration));
        QCOMPARE(lignes(data().CDScfgTableGenerale), 0);
        QCOMPARE(lignes(data().CDScfgEquipe), 0);
    }

    // Converted files whose new file cannot be written are kept, and the write failure is said.
    void conversionNonEcrite() {
        const QString cfg = m_dossier->chemin("journees8.cfg");
        QVERIFY(QFile::copy(QStringLiteral(VOREN_TEST_DATA "/journees8.cfg"), cfg));
        fichiersConfigurationAnciens << cfg;
        QVERIFY(QDir(ini()).removeRecursively());
        DialoguesScriptes script;
        script.attendreMessage(configurationNonEnregistree(QStringLiteral("fichier ou dossier introuvable")));
        QVERIFY(!initialiserConfiguration());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(QFile::exists(cfg));
    }

    void fichierExistantNonConverti() {
        QVERIFY(enregistrerConfiguration());
        const QString cfg = ancien("journees8.cfg");
        QVERIFY(initialiserConfiguration());
        QVERIFY(QFile::exists(cfg));
        QCOMPARE(lignes(data().CDScfgJournee), 0);
    }

    void maintenance() {
        ajouterEntree(1, 2, "Equipe");
        ajouterLigne(*data().CDScfgJA, "IDJA", 4);
        ajouterLigne(*data().CDScfgEcranSecondaire, "idFicheEcranSecondaire", 1);
        QVERIFY(enregistrerConfiguration());
        ajouterLigne(*data().CDScfgJA1, "IDJA", 9);
        QVERIFY(chargerConfigurationMaintenance(cheminConfiguration));
        QCOMPARE(lignes(data().CDScfgTableGenerale1), 1);
        Table& ja = *data().CDScfgJA1;
        QCOMPARE(lignes(&ja), 1);
        ja.premier();
        QCOMPARE(ja.entier("IDJA"), 4);
    }

    void ecranSecondaireAllerRetour() {
        lireEcranSecondaire();
        QCOMPARE(reglagesEcranSecondaire, typeEcranSecondaire{});
        typeEcranSecondaire r{1, 30, 40, 12, 14, 2, 1, 10, 20, 800, 600, "bandeau.jpg", 90, "salle"};
        reglagesEcranSecondaire = r;
        ecrireEcranSecondaire();
        QVERIFY(enregistrerConfiguration());
        creerTablesConfiguration();
        QVERIFY(chargerConfiguration());
        reglagesEcranSecondaire = {};
        lireEcranSecondaire();
        QCOMPARE(reglagesEcranSecondaire, r);
    }

    void licenceEtIdentifiants() {
        Table& ja = *data().CDScfgJA;
        for (int id : {3, 1, 2}) {
            ja.ajouter();
            ja.fixer("IDJA", id);
            ja.fixer("NUMEROLICENCEJA", QStringLiteral("35%1").arg(id));
            ja.poster();
        }
        QVERIFY(licenceJAConfiguree("352"));
        QVERIFY(!licenceJAConfiguree("352 "));
        QCOMPARE(dernierIdJAIndexe(), 3);
        QCOMPARE(dernierIdJA(), 3);
    }

    void premierNombre_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("nombre");
        QTest::newRow("section") << QByteArray("[JOURNEE_8]\r\nx=12\r\n") << 8;
        QTest::newRow("negative") << QByteArray("debut -4 fin\n") << -4;
        QTest::newRow("no digit on the first line") << QByteArray("[JOURNEE]\n12\n") << -1;
    }

    void premierNombre() {
        QFETCH(QByteArray, contenu);
        QFETCH(int, nombre);
        const QString chemin = ini() + "/n.cfg";
        ecrire(chemin, contenu);
        QCOMPARE(premierNombreFichier(chemin), nombre);
        QCOMPARE(premierNombreFichier(ini() + "/absent.cfg"), -1);
    }
};

QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
