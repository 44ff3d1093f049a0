#include "DocumentsHostiles.h"
#include "ServeurFederation.h"
#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/InstantaneClasseur.h"
#include "data/Tdata.h"
#include "exchange/BasesLicencies.h"
#include "exchange/RechercheLicence.h"
#include "exchange/ReponsesBases.h"
#include "exchange/ServiceWeb.h"
#include "platform/Horloge.h"
#include "platform/Programme.h"
#include "platform/Reseau.h"
#include "platform/Windows1252.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"
#include "support/PicMemoire.h"
#include "support/SupportReduit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {

const QString routeLicences = QStringLiteral("/recherchelicence/recup_licence.php");
const QString routeClubs = QStringLiteral("/rechercheclub/recup_club.php");
const QDateTime instantFixe(QDate(2024, 3, 15), QTime(9, 30, 5), Qt::LocalTime);
const QString majFixe = QStringLiteral("15/03/2024 09:30:05");
const QString baseIndisponible = QStringLiteral("Cette base n'est pas disponible.\rou ce club n'existe "
                                                "plus.\rAvez-vous effectué correctement la saisie?");
const QString nomClub12 = QStringLiteral("A.S. Saint-Œuvre (Pont-l’Évêque)");

QStringList ligne(Table& table) {
    QStringList valeurs;
    for (int k = 0; k < table.nombreColonnes(); ++k)
        valeurs << table.texte(k);
    return valeurs;
}

QStringList champs(const QJsonObject& requete) {
    QStringList paires;
    for (const QJsonValue& p : requete.value("champs").toArray())
        paires << p.toArray().at(0).toString() + '=' + p.toArray().at(1).toString();
    return paires;
}

void ajouterInscrit(const QString& club, const QString& nomClub, const QString& licence, const QString& nom,
                    const QString& maj, std::optional<double> mensuels) {
    Table& inscrits = *data().CDSinscrits;
    inscrits.ajouter();
    inscrits.fixer("IDLICENCIE", licence.toInt());
    inscrits.fixer("NOM", nom);
    inscrits.fixer("NUMEROLICENCE", licence);
    inscrits.fixer("NUMEROCLUB", club);
    inscrits.fixer("NOMCLUB", nomClub);
    inscrits.fixer("MAJ", maj);
    inscrits.poster();
    if (mensuels)
        ecrirePointsMensuels(licence, *mensuels);
}

// Licence number -> surname of a club's registered players, and licence -> monthly points.
QMap<QString, QString> inscritsClub(const QString& club) {
    QMap<QString, QString> noms;
    Table& inscrits = *data().CDSinscrits;
    inscrits.effacerFiltre();
    for (bool l = inscrits.premier(); l; l = inscrits.suivant())
        if (inscrits.texte("NUMEROCLUB") == club)
            noms.insert(inscrits.texte("NUMEROLICENCE"), inscrits.texte("NOM"));
    return noms;
}

QMap<QString, double> pointsMensuels() {
    QMap<QString, double> points;
    Table& t = *data().CDSpointsMensuels;
    t.effacerFiltre();
    for (bool l = t.premier(); l; l = t.suivant())
        points.insert(t.texte("NUMEROLICENCEJOUEUR"), t.reel("POINTSMENSUELS"));
    return points;
}

// The server's answer for a club of one licensee, its name as given.
QJsonObject pageUnLicencie(const QString& numero, const QString& licence, const QString& nomClub) {
    const QString page = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<liste><licence>"
                                        "<idlicence>%1</idlicence><nom>MARTIN</nom><nolicence>%1</nolicence>"
                                        "<numclub>%2</numclub><nomclub>%3</nomclub></licence></liste>")
                             .arg(licence, numero, nomClub);
    return QJsonObject{{"corps", QString::fromLatin1(Windows1252::encoder(page))}};
}

} // namespace

class TestBasesLicencies : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFederation> m_serveur;
    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

    QString cheminBase(const QString& nom) const {
        return m_dossier->chemin(QStringLiteral("VORENbasesClubs/baseClub_") + nom + ".cds");
    }

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        m_serveur = std::make_unique<ServeurFederation>();
    }
    void cleanupTestCase() { m_serveur.reset(); }

    void init() {
        m_serveur->oublier();
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        oublierSessionWeb();
        viderClasseur();
        basesClubs.clear();
        fixerHorloge([] { return instantFixe; });
        fixerSondeReseau([] { return true; });
    }

    void cleanup() {
        fixerHorloge({});
        fixerSondeReseau({});
        cheminClasseur.clear();
        m_dossier.reset();
    }

    void telechargementEcritLaBase() {
        DialoguesScriptes script;
        // A file read before that is no base leaves its columns in CDSjoueurs: a download keeps its own.
        Table autre;
        autre.definir({colEntier("X")});
        const QString cheminAutre = m_dossier->chemin("autre.cds");
        QVERIFY(autre.enregistrerFichier(cheminAutre));
        script.attendreMessage(cheminAutre + " n'est pas une base de licenciés.\rAbandon\r");
        QVERIFY(!chargerBaseClub(cheminAutre));

        const std::optional<QString> chemin = telechargerBaseClub(QStringLiteral("08950012"));
        QCOMPARE(chemin, cheminBase(QStringLiteral("ASSaintŒuvrePontlÉvêque")));

        const QJsonArray journal = m_serveur->journal();
        QCOMPARE(journal.size(), 1);
        const QJsonObject requete = journal.at(0).toObject();
        QCOMPARE(requete.value("methode").toString(), QStringLiteral("POST"));
        QCOMPARE(requete.value("chemin").toString(), routeLicences);
        QCOMPARE(champs(requete), QStringList({"club=08950012", "rmode=XML"}));
        QCOMPARE(ServeurFederation::entete(requete, "Content-Type"),
                 QStringLiteral("application/x-www-form-urlencoded"));

        Table base;
        QVERIFY(base.chargerFichier(*chemin, 1 << 20));
        QCOMPARE(base.colonnes(), colonnesBaseClub());
        // The licence listed twice is one row, with its later values.
        QCOMPARE(base.nombreLignes(), 4);
        QVERIFY(base.localiser("NUMEROLICENCE", "9512348"));
        QCOMPARE(ligne(base), QStringList({"104", "MARTIN", "Albert", "9512348", "P", "V1", "S2", "M",
                                           "08950012", nomClub12, "01/09/2024", "700", "E", "02/02/2024",
                                           majFixe, "R", "345", "abc"}));
        QVERIFY(base.localiser("NUMEROLICENCE", "9512346"));
        QCOMPARE(base.entier("IDLICENCIE"), 105);
        QCOMPARE(base.texte("POINTSCLASSEMENTS"), QStringLiteral("845"));
        QCOMPARE(base.texte("MENSUELS"), QStringLiteral("850,25"));
        QVERIFY(base.localiser("NUMEROLICENCE", "9512345"));
        QCOMPARE(base.texte("NOM"), QStringLiteral("D''Artagnan"));
        QCOMPARE(base.texte("PRENOM"), QStringLiteral("Jean-Élie"));
        // Doubled apostrophes, and a first name cut to its 15 characters.
        QVERIFY(base.localiser("NUMEROLICENCE", "9512347"));
        QCOMPARE(base.texte("NOM"), QStringLiteral("L''HÔTE D''ŒUVRE"));
        QCOMPARE(base.texte("PRENOM"), QStringLiteral("François-Xavier"));

        listeBasesClubs();
        QCOMPARE(basesClubs.size(), size_t(1));
        QCOMPARE(basesClubs[0].NUMEROCLUB, QStringLiteral("08950012"));
        QCOMPARE(basesClubs[0].NOMCLUB, nomClub12);
        QCOMPARE(basesClubs[0].MAJ, majFixe);
        QCOMPARE(basesClubs[0].NOMBRELICENCIES, 4);
        QCOMPARE(basesClubs[0].ORIGINE, QStringLiteral("D"));
        QCOMPARE(QDir(m_dossier->chemin("VORENbasesClubs")).entryList(QDir::Files).size(), 1);
    }

    void echecGardeLaBasePrecedente_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("panne");
        // The fault's settings; "delaiTotal" is the program's overall deadline in seconds instead, and
        // "renonceAvant" the seconds within which the client must have given up.
        QTest::addColumn<QJsonObject>("reglages");
        QTest::addColumn<QStringList>("messages"); // the start of each message shown
        QTest::newRow("erreur4") << "erreur4.txt"
                                 << "" << QJsonObject{}
                                 << QStringList{"Erreur de lecture de la base\rclub n° 08950012"};
        QTest::newRow("4 caractères") << "reponse_courte.txt"
                                      << "" << QJsonObject{} << QStringList{baseIndisponible};
        QTest::newRow("aucun licencié") << "licences_sans_licencie.xml"
                                        << "" << QJsonObject{} << QStringList{baseIndisponible};
        QTest::newRow("idlicence non entier")
            << "licences_id_invalide.xml"
            << "" << QJsonObject{} << QStringList{"'12a' n'est pas une valeur entière correcte"};
        QTest::newRow("pas du XML") << ""
                                    << "non_xml" << QJsonObject{}
                                    << QStringList{"La réponse du serveur n'est pas un document XML valable"};
        // A failed request: its one box says why, and no club or typing is blamed after it.
        QTest::newRow("erreur HTTP") << ""
                                     << "statut" << QJsonObject{{"statut", 500}}
                                     << QStringList{"Erreur Indy : 500 Internal Server Error"};
        QTest::newRow("tronquée") << ""
                                  << "tronquee" << QJsonObject{}
                                  << QStringList{
                                         "Erreur Indy : la réponse du serveur a été coupée avant sa fin"};
        QTest::newRow("fermée") << ""
                                << "fermee" << QJsonObject{}
                                << QStringList{"Erreur Indy : le serveur a fermé la connexion sans répondre"};
        // Silent far past the client's one-second limit: libcurl averages the speed over several
        // seconds, the request's own bytes included, so it gives up some five seconds in (seven on a
        // loaded machine), but well before the server would answer (bound: half its silence).
        QTest::newRow("silence") << ""
                                 << "attente" << QJsonObject{{"secondes", 30}, {"renonceAvant", 15}}
                                 << QStringList{"Erreur Indy : le serveur n'a rien envoyé pendant 1 seconde"};
        QTest::newRow("sans fin") << ""
                                  << "sans_fin" << QJsonObject{}
                                  << QStringList{"Autre type d'erreur : la réponse du serveur dépasse 64 Mo"};
        // Never silent for long, never done: left at the overall deadline.
        QTest::newRow("goutte à goutte")
            << ""
            << "goutte" << QJsonObject{{"secondes", 30}, {"delaiTotal", 2}, {"renonceAvant", 6}}
            << QStringList{"Erreur Indy : le serveur n'a pas achevé l'échange en 2 secondes"};
        for (const DocumentHostile& d : documentsHostiles())
            QTest::newRow(d.nom) << ""
                                 << "corps" << QJsonObject{{"corps", QString::fromLatin1(d.document)}}
                                 << QStringList{"La réponse du serveur n'est pas un document XML valable : " +
                                                d.raison};
    }

    void echecGardeLaBasePrecedente() {
        QFETCH(QString, fixture);
        QFETCH(QString, panne);
        QFETCH(QJsonObject, reglages);
        QFETCH(QStringList, messages);
        const std::optional<QString> chemin = [] {
            DialoguesScriptes script;
            return telechargerBaseClub(QStringLiteral("08950012"));
        }();
        QVERIFY(chemin);
        const QByteArray avant = lireFichier(*chemin);
        QVERIFY(!avant.isEmpty());

        if (!fixture.isEmpty())
            m_serveur->fixture(routeLicences, fixture);
        if (!panne.isEmpty())
            m_serveur->panne(routeLicences, panne, reglages);
        if (reglages.contains("delaiTotal"))
            qputenv("VOREN_RESEAU_DELAITOTAL", QByteArray::number(reglages.value("delaiTotal").toInt()));
        DialoguesScriptes script;
        QElapsedTimer duree;
        duree.start();
        QCOMPARE(telechargerBaseClub(QStringLiteral("08950012"), *chemin), std::nullopt);
        if (reglages.contains("renonceAvant"))
            QVERIFY2(duree.elapsed() < reglages.value("renonceAvant").toInt() * 1000,
                     qPrintable(QString::number(duree.elapsed())));
        const QStringList vus = script.messagesVus();
        script.reinitialiser();
        QCOMPARE(vus.size(), messages.size());
        for (int k = 0; k < vus.size(); ++k)
            QVERIFY2(vus.at(k).startsWith(messages.at(k)), qPrintable(vus.at(k)));
        QCOMPARE(lireFichier(*chemin), avant);
        QCOMPARE(QDir(m_dossier->chemin("VORENbasesClubs")).entryList(QDir::Files),
                 {QFileInfo(*chemin).fileName()});
    }

    // A licence looked up: a failed request says why in its one box, without blaming the typing
    // after it; an answer that says the player is not there says so.
    void rechercheLicenceUnMessage_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("panne");
        QTest::addColumn<QJsonObject>("reglages");
        QTest::addColumn<QString>("message"); // its start
        QTest::newRow("4 caractères")
            << "reponse_courte.txt"
            << "" << QJsonObject{}
            << "Ce joueur n'est pas disponible.\rAvez-vous effectué correctement la "
               "saisie?";
        QTest::newRow("erreur HTTP") << ""
                                     << "statut" << QJsonObject{{"statut", 500}}
                                     << "Erreur Indy : 500 Internal Server Error";
        QTest::newRow("fermée") << ""
                                << "fermee" << QJsonObject{}
                                << "Erreur Indy : le serveur a fermé la connexion sans répondre";
    }
    void rechercheLicenceUnMessage() {
        QFETCH(QString, fixture);
        QFETCH(QString, panne);
        QFETCH(QJsonObject, reglages);
        QFETCH(QString, message);
        if (!fixture.isEmpty())
            m_serveur->fixture(routeLicences, fixture);
        if (!panne.isEmpty())
            m_serveur->panne(routeLicences, panne, reglages);
        DialoguesScriptes script;
        QVERIFY(rechercherLicenceWeb(QStringLiteral("9512345")).etat != LicencieWeb::Etat::Trouve);
        const QStringList vus = script.messagesVus();
        script.reinitialiser();
        QCOMPARE(vus.size(), 1);
        QVERIFY2(vus.first().startsWith(message), qPrintable(vus.first()));
    }

    // A page in UTF-8: what the workbook's code page lacks is folded into the base and into the
    // licensee looked up by licence, as the workbook keeps it, the first character left out named
    // each time; never a "?" in its place.
    void textesHorsWindows1252_data() {
        QTest::addColumn<QString>("envoye");
        QTest::addColumn<QString>("garde");
        QTest::addColumn<QString>("refuse");
        QTest::newRow("lettres du code") << "ÉLODIE Œ ß"
                                         << "ÉLODIE Œ ß"
                                         << "";
        QTest::newRow("lettres accentuées hors du code") << "ŁUKASZ DVOŘÁK"
                                                         << "LUKASZ DVORÁK"
                                                         << "";
        QTest::newRow("grec") << "PAPADOPOULOS (Παπαδόπουλος)"
                              << "PAPADOPOULOS ()"
                              << "Παπδόουλς";
        QTest::newRow("emoji") << "MARTIN 🏓 JR"
                               << "MARTIN  JR"
                               << "🏓";
    }
    void textesHorsWindows1252() {
        QFETCH(QString, envoye);
        QFETCH(QString, garde);
        QFETCH(QString, refuse);
        const QString licencie =
            QStringLiteral("<licence><idlicence>201</idlicence><nom>%1</nom><prenom>Zoé</prenom>"
                           "<nolicence>9512350</nolicence><numclub>08950012</numclub>"
                           "<nomclub>CLUB TEST</nomclub></licence>")
                .arg(envoye);
        const QByteArray page =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<liste>" + licencie.toUtf8() + "</liste>";
        m_serveur->panne(routeLicences, "corps", {{"corps", QString::fromLatin1(page)}});
        DialoguesScriptes script;
        if (!refuse.isEmpty())
            script.attendreMessage(Windows1252::messageCaractereRefuse(refuse));
        const std::optional<QString> chemin = telechargerBaseClub(QStringLiteral("08950012"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(chemin, cheminBase(QStringLiteral("CLUBTEST")));
        Table base;
        QVERIFY(base.chargerFichier(*chemin, 1 << 20));
        QVERIFY(base.premier());
        QCOMPARE(base.texte("NOM"), garde);
        QCOMPARE(base.texte("PRENOM"), QStringLiteral("Zoé"));

        if (!refuse.isEmpty())
            script.attendreMessage(Windows1252::messageCaractereRefuse(refuse));
        const LicencieWeb trouve = rechercherLicenceWeb(QStringLiteral("9512350"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(trouve.etat, LicencieWeb::Etat::Trouve);
        QCOMPARE(trouve.inscrit.NOM, garde);
        QCOMPARE(trouve.inscrit.PRENOM, QStringLiteral("Zoé"));
    }

    void licencieIllisibleRefuseToutLaReponse() {
        // A good licensee before a bad one: the answer is refused whole, nothing of it kept.
        const QByteArray reponse = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<liste>"
                                   "<licence><idlicence>101</idlicence><nom>A</nom></licence>"
                                   "<licence><idlicence>1x2</idlicence><nom>B</nom></licence></liste>";
        const ReponseLicences lue = lireReponseLicences(reponse);
        QVERIFY(lue.etat != ReponseLicences::Etat::Licencies);
        QVERIFY(lue.licencies.isEmpty());
        QCOMPARE(lue.raison, QStringLiteral("'1x2' n'est pas une valeur entière correcte"));
    }

    void nomsDeFichierSurs() {
        DialoguesScriptes script;
        const std::optional<QString> premier = telechargerBaseClub(QStringLiteral("08950012"));
        QVERIFY(premier);
        const QByteArray octets = lireFichier(*premier);
        // Another club whose cleaned name is the same keeps the first club's base.
        QCOMPARE(telechargerBaseClub(QStringLiteral("08950099")),
                 cheminBase(QStringLiteral("ASSaintŒuvrePontlÉvêque08950099")));
        QCOMPARE(lireFichier(*premier), octets);
        // A name that would climb out of the folder, with a tab in it, keeps its letters only.
        QCOMPARE(telechargerBaseClub(QStringLiteral("08950077")), cheminBase(QStringLiteral("etcxyz")));

        listeBasesClubs();
        QCOMPARE(basesClubs.size(), size_t(3));
        QVERIFY(clubABase("08950012") && clubABase("08950099") && clubABase("08950077"));
        QCOMPARE(cheminBaseClub("08950012"), *premier);
    }

    // A club name far longer than a file name can be (the federation's page gives it as it is): the
    // base is saved under its name's beginning, as much as the disk takes, accented letters whole; a
    // second club of the same long name gets its own file beside it, its number added within the
    // same bound.
    void nomDeClubTresLong() {
        const QString nomClub = QStringLiteral("Association sportive ") + QString(150, QChar(0xE9)) +
                                QString(150, QLatin1Char('z'));
        const auto reponse = [&nomClub](const QString& numero, const QString& licence) {
            return pageUnLicencie(numero, licence, nomClub);
        };
        DialoguesScriptes script;
        QStringList chemins;
        for (const QString& numero : {QStringLiteral("08950012"), QStringLiteral("08950013")}) {
            m_serveur->panne(routeLicences, "corps",
                             reponse(numero, numero == "08950012" ? "9512001" : "9512002"));
            const std::optional<QString> chemin = telechargerBaseClub(numero);
            QVERIFY2(chemin, qPrintable(script.messagesVus().join('|')));
            chemins << *chemin;
            const QString nom = QFileInfo(*chemin).fileName();
            QVERIFY2(QFile::encodeName(nom).size() <= 240, qPrintable(nom));
            QVERIFY(
                nom.startsWith(QStringLiteral("baseClub_Associationsportive") + QString(100, QChar(0xE9))));
            QVERIFY(nom.endsWith(QChar(0xE9) + (numero == "08950012" ? QStringLiteral(".cds")
                                                                     : QStringLiteral("08950013.cds"))));
        }
        QVERIFY2(script.messagesVus().isEmpty(), qPrintable(script.messagesVus().join('|')));
        QVERIFY(chemins.at(0) != chemins.at(1));
        listeBasesClubs();
        QCOMPARE(basesClubs.size(), size_t(2));
        QCOMPARE(cheminBaseClub("08950012"), chemins.at(0));
        QCOMPARE(cheminBaseClub("08950013"), chemins.at(1));
        // Downloaded again, the base replaces its file under the same name.
        m_serveur->panne(routeLicences, "corps", reponse("08950012", "9512003"));
        QCOMPARE(telechargerBaseClub(QStringLiteral("08950012"), chemins.at(0)), chemins.at(0));
        QCOMPARE(QDir(m_dossier->chemin("VORENbasesClubs")).entryList(QDir::Files).size(), 2);
    }

    // A club name of 60,000 characters is cut in one pass, not one character at a time (over a
    // second): the whole download is over well within that, and the file keeps as much of the name
    // as the disk takes.
    void nomDeClubDeSoixanteMilleCaracteres() {
        m_serveur->panne(routeLicences, "corps",
                         pageUnLicencie("08950012", "9512001", QStringLiteral("éa").repeated(30000)));
        DialoguesScriptes script;
        QElapsedTimer chrono;
        chrono.start();
        const std::optional<QString> chemin = telechargerBaseClub(QStringLiteral("08950012"));
        const qint64 duree = chrono.elapsed();
        QVERIFY2(chemin, qPrintable(script.messagesVus().join('|')));
        const QString nom = QFileInfo(*chemin).fileName();
        // 240 bytes, or 239 where the next letter would take two.
        QVERIFY2(QFile::encodeName(nom).size() >= 239 && QFile::encodeName(nom).size() <= 240,
                 qPrintable(nom));
        QVERIFY(nom.startsWith(QStringLiteral("baseClub_") + QStringLiteral("éa").repeated(50)));
        QVERIFY2(duree < 700, qPrintable(QStringLiteral("%1 ms").arg(duree)));
    }

    // A base that the system refuses to save is said in French, the system's reason included, and
    // what stood at its name stays.
    void raisonDuSystemeEnFrancais() {
        const QString chemin = cheminBase(QStringLiteral("ASSaintŒuvrePontlÉvêque"));
        QVERIFY(QDir().mkpath(chemin + QStringLiteral("/dedans")));
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("La base du club 08950012 n'a pas pu être enregistrée : un dossier porte ce nom"));
        QCOMPARE(telechargerBaseClub(QStringLiteral("08950012")), std::nullopt);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(QFileInfo(chemin + QStringLiteral("/dedans")).isDir());
        QCOMPARE(QDir(m_dossier->chemin("VORENbasesClubs")).entryList(QDir::Files), QStringList());
    }

    // A base downloaded onto a full USB key: the reason is the system's, in French, where Qt's
    // text would have been empty or English, and nothing is left on the key.
    void baseSurSupportPlein() {
        SupportReduit cle(256 * 1024);
        if (!cle.monte())
            QSKIP(qPrintable(cle.raison()));
        fixerDossierProgramme(cle.chemin());
        QVERIFY(QDir().mkpath(cle.chemin("VORENbasesClubs")));
        QVERIFY(cle.remplir(0));
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral(
            "La base du club 08950012 n'a pas pu être enregistrée : plus de place sur le disque"));
        QCOMPARE(telechargerBaseClub(QStringLiteral("08950012")), std::nullopt);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(QDir(cle.chemin("VORENbasesClubs")).entryList(QDir::Files | QDir::Hidden), QStringList());
        fixerDossierProgramme(m_dossier->chemin());
    }

    void rechercheClubSaisie_data() {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("champ"); // the form field sent, empty when refused
        QTest::addColumn<QString>("message");
        QTest::newRow("département") << "75"
                                     << "dep=75"
                                     << "";
        QTest::newRow("numéro de club") << " 12345678 "
                                        << "numero=12345678"
                                        << "";
        QTest::newRow("4 chiffres")
            << "1234"
            << ""
            << "Il ne peut y avoir que 2 caractères (département) ou 8 caractères (n° club)";
        QTest::newRow("deux lettres") << "ab"
                                      << ""
                                      << "Il faut au moins 3 caractères pour rechercher un club!";
        QTest::newRow("trois lettres") << "l'é"
                                       << "nom=l'é"
                                       << "";
        QTest::newRow("vide") << "   "
                              << ""
                              << "Champ de recherche vide!\rAbandon";
    }

    void rechercheClubSaisie() {
        QFETCH(QString, saisie);
        QFETCH(QString, champ);
        QFETCH(QString, message);
        DialoguesScriptes script;
        if (!message.isEmpty())
            script.attendreMessage(message);
        const std::optional<QList<ClubTrouve>> clubs = rechercherClubs(saisie);
        const QJsonArray journal = m_serveur->journal();
        if (champ.isEmpty()) {
            QVERIFY(!clubs);
            QCOMPARE(journal.size(), 0);
            return;
        }
        QVERIFY(clubs);
        QCOMPARE(journal.size(), 1);
        QCOMPARE(journal.at(0).toObject().value("chemin").toString(), routeClubs);
        QCOMPARE(champs(journal.at(0).toObject()), QStringList({champ, "rmode=XML"}));
        QCOMPARE(clubs->size(), 3);
        QCOMPARE(clubs->at(0).numero, QStringLiteral("08950012"));
        QCOMPARE(clubs->at(0).nom, nomClub12);
        QCOMPARE(clubs->at(2).nom, QStringLiteral("L'Étoile d'Argenteuil"));
    }

    void rechercheClubReponses_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");
        QTest::newRow("erreur2") << "erreur2.txt"
                                 << "trop de résultat.\rModifiez votre saisie";
        QTest::newRow("réponse vide") << "reponse_vide.txt"
                                      << "Aucune réponse trouvée";
        QTest::newRow("aucun club") << "clubs_sans_club.xml"
                                    << "Aucune réponse trouvée";
    }

    void rechercheClubReponses() {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        m_serveur->fixture(routeClubs, fixture);
        DialoguesScriptes script;
        script.attendreMessage(message);
        QVERIFY(!rechercherClubs(QStringLiteral("Saint")));
    }

    void majInscritsClubEnEchec() {
        cheminClasseur = m_dossier->chemin("classeur.ren");
        // A workbook of this version, so that its file, written by the update, reads back.
        ouvrirLigne(*data().CDSversion, QStringLiteral("IDVERSION"), 1);
        data().CDSversion->fixer("VERSION", versionProgramme());
        data().CDSversion->poster();
        const QString majCourante = QStringLiteral("10/02/2024 10:00:00");
        ajouterInscrit("08950012", nomClub12, "9599999", "ANCIEN", majCourante, 1000);
        ajouterInscrit("08950012", nomClub12, "9512345", "DARTAGNAN", majCourante, 1400);
        // No page for this club: its download fails.
        ajouterInscrit("08950050", "TT Absent", "9550001", "RESTE", majCourante, 1200);
        // A base of the previous half-year, kept when the user says No.
        ajouterInscrit("08950013", "TT Club des Deux-Rives", "9520001", "GARDE", "10/11/2023 10:00:00", 1300);
        listeBasesClubs();
        QCOMPARE(basesClubs.size(), size_t(3));

        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("la base TT Club des Deux-Rivesincluse dans le classeur n'est pas de "
                           "cette phase.\rAttention : vous risquez de modifier le nombre de "
                           "points des joueurs.\rConfirmez-vous la mise à jour de cette base?"),
            Reponse::Non);
        script.attendreMessage(QStringLiteral("Erreur de lecture de la base\rclub n° 08950050"));
        QList<int> avancement;
        QVERIFY(mettreAJourInscritsClasseur([&](int index) { avancement << index; }));
        QCOMPARE(avancement, QList<int>({0, 1}));

        QCOMPARE(inscritsClub("08950012").keys(), QStringList({"9512345", "9512346", "9512347", "9512348"}));
        QCOMPARE(inscritsClub("08950012").value("9512345"), QStringLiteral("D''Artagnan"));
        QCOMPARE(inscritsClub("08950050"), (QMap<QString, QString>{{"9550001", "RESTE"}}));
        QCOMPARE(inscritsClub("08950013"), (QMap<QString, QString>{{"9520001", "GARDE"}}));
        // "abc" and an empty value are no monthly points; the old player's went with him.
        QCOMPARE(pointsMensuels(),
                 (QMap<QString, double>{
                     {"9512345", 1510.5}, {"9512346", 850.25}, {"9550001", 1200}, {"9520001", 1300}}));
        QVERIFY(QFile::exists(cheminBase(QStringLiteral("ASSaintŒuvrePontlÉvêque"))));
        // The workbook's file holds them at once.
        const QList<QList<QByteArray>> memoire = lignesTriees();
        const QList<QList<QByteArray>> fichier = lignesDuFichier(cheminClasseur);
        deverrouillerClasseur();
        QVERIFY2(fichier == memoire, qPrintable(tableDifferente(fichier, memoire)));
    }

    // A licence answer of 99,000 licensees (40.6 MB) through the real download, made into a base,
    // written, checked and taken into the registered players: the answer's bytes, its licensees,
    // the table and the file's bytes are each held only while needed, so that the peak stays under
    // three times the answer (five times while each outlived its use).
    void memoireTelechargement() {
#ifdef SOUS_ASAN
        QSKIP("the sanitizer's own memory would be counted");
#endif
        constexpr int nombre = 99000;
        const qint64 taille = m_serveur->licenciesGeneres(nombre);
        DialoguesScriptes script;
        PicMemoire pic;
        if (!pic.demarrer())
            QSKIP("the peak of the resident memory cannot be set back here");
        const std::optional<QString> chemin = telechargerBaseClub(QStringLiteral("08950012"));
        QVERIFY(chemin);
        QVERIFY(remplacerInscritsClub(*chemin));
        const qint64 cout = pic.croissance();
        QCOMPARE(data().CDSinscrits->nombreLignes(), nombre);
        QCOMPARE(data().CDSpointsMensuels->nombreLignes(), nombre);
        const QString figures = QStringLiteral("%1 MB at the peak for an answer of %2 MB")
                                    .arg(cout / 1e6, 0, 'f', 1)
                                    .arg(taille / 1e6, 0, 'f', 1);
        qInfo("%s", qPrintable(figures));
        QVERIFY2(cout < 3 * taille, qPrintable(figures));
    }

    void majInscritsSansClasseur() {
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
        QVERIFY(!mettreAJourInscritsClasseur({}));
        QCOMPARE(m_serveur->journal().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBasesLicencies)
#include "tst_baseslicencies.moc"
