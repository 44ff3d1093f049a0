#include "ServeurFederation.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/LiguesDepartements.h"
#include "data/Tdata.h"
#include "exchange/ChoixRencontreChampionnat.h"
#include "exchange/ServiceWeb.h"
#include "platform/Reseau.h"
#include "platform/Windows1252.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QRegularExpression>

using namespace championnat;

namespace {

const QString routeEntente = QStringLiteral("/rechercheclub/recup_club.php");
const QString routeDetails = QStringLiteral("/sportif/apirencontre/info_rencontre.php");

// The path and query of a request, the signature's values left out of the signed ones: what the
// program chose to ask.
QString demande(const QJsonObject& requete) {
    const QString chemin = requete.value("chemin").toString();
    QString texte = requete.value("requete").toString();
    const qsizetype id = texte.indexOf(QLatin1String("&id=KQ774"));
    if (chemin.startsWith(QLatin1String("/mobile/pxml/"))) {
        if (requete.value("signature").toString() != QLatin1String("ok") || id < 0)
            return QStringLiteral("mal signée : ") + chemin + u'?' + texte;
        texte = texte.mid(id + 9);
    }
    return chemin + u'?' + texte;
}

// The requests since the initialisation.
QStringList demandes(ServeurFederation& serveur) {
    QStringList liste;
    for (const QJsonValue& r : serveur.journal()) {
        if (r.toObject().value("chemin").toString() != QLatin1String(ServeurFederation::routeInitialisation))
            liste << demande(r.toObject());
    }
    return liste;
}

int lignesEquipes() {
    Table& t = *data().CDSequipes;
    t.effacerFiltre();
    return t.nombreLignes();
}

} // namespace

class TestChoixRencontreChampionnat : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFederation> m_serveur;
    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

    // Down to the match list of round 1 of pool A: National, "ligue de Bretagne", the team
    // championship, "Régionale 1", "Poule A", round 1.
    void jusquAuxRencontres(ChoixRencontreChampionnat& choix, int poule = 0, int tour = 0) {
        QVERIFY(choix.choisirNiveau(0).suivante);
        QVERIFY(choix.choisirOrganisme(6).suivante);
        QVERIFY(choix.choisirEpreuve(0).suivante);
        QVERIFY(choix.choisirDivision(0).suivante);
        QVERIFY(choix.choisirPoule(poule).suivante);
        QVERIFY(choix.choisirTour(tour).suivante);
    }

private Q_SLOTS:
    void initTestCase() {
        m_serveur = std::make_unique<ServeurFederation>();
        creerTablesClasseur();
        remplirLigues();
    }
    void cleanupTestCase() { m_serveur.reset(); }

    void init() {
        m_serveur->oublier();
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        oublierSessionWeb();
        fixerSondeReseau([] { return true; });
        viderClasseur();
        reinitialiserFeuilleCourante();
    }

    void cleanup() {
        fixerSondeReseau({});
        m_dossier.reset();
    }

    // The whole cascade against the stand-in: each step's exact request, the lists it fills (the
    // organisations sorted in French whatever their case and accents, the links that are not plain
    // query text left out, rounds 1, 1, 2, 2, 1 listed as 1, 2, 1), then the chosen match in the
    // records and the team table.
    void cascade() {
        ServeurFederation& serveur = *m_serveur;
        DialoguesScriptes script;
        ChoixRencontreChampionnat choix;
        choix.recommencer();

        const ChoixRencontreChampionnat::Etape niveau = choix.choisirNiveau(0);
        QVERIFY(niveau.commencee);
        QCOMPARE(*niveau.suivante, (QStringList{"comité de l'Ain", "Comité du Var", "Drôme", "Essonne",
                                                "Fédération", "Île-de-France", "ligue de Bretagne"}));
        QList<int> ids;
        for (const Organisme& o : choix.organismes())
            ids << o.id;
        QCOMPARE(ids, (QList<int>{1, 83, 26, 91, -1, 12, 7}));

        QCOMPARE(*choix.choisirOrganisme(6).suivante, (QStringList{"Championnat par équipes", "Coupe"}));
        QCOMPARE(choix.epreuves(), (QList<int>{1234, -1}));
        QCOMPARE(*choix.choisirEpreuve(0).suivante, (QStringList{"Régionale 1", "Régionale 2"}));
        QCOMPARE(choix.divisions(), (QList<int>{5555, -1}));
        QCOMPARE(*choix.choisirDivision(0).suivante, (QStringList{"Poule A", "Poule B"}));
        QCOMPARE(choix.liensPoules(), (QStringList{"cx_poule=101&D1=5555&organisme_pere=7",
                                                   "cx_poule=102&D1=5555&organisme_pere=7"}));
        QCOMPARE(*choix.choisirPoule(0).suivante, (QStringList{"1", "2", "1"}));
        QCOMPARE(*choix.choisirTour(0).suivante,
                 (QStringList{"Poule A - tour n°1 du 15/09/2026   CLUB 3    X 99 2",
                              "Poule A - tour n°1 du 15/09/2026   ENTENTE NORD 2    PAYS",
                              "Poule A - tour n°1 du 15/09/2026   CLUB 3    REPORT 1"}));
        QCOMPARE(*choix.choisirTour(1).suivante,
                 (QStringList{"Poule A - tour n°2 du 15/09/2026   CLUB 3    PAYS",
                              "Poule A - tour n°2 du 15/09/2026   X 99 2    ENTENTE NORD 2"}));
        QCOMPARE(choix.choisirTour(0).suivante.value().size(), 3);

        const std::optional<ChoixRencontreChampionnat::Rencontre> rencontre = choix.lireRencontre(0, 4);
        QVERIFY(rencontre);
        QCOMPARE(demandes(serveur),
                 (QStringList{
                     "/mobile/pxml/xml_organisme.php?&type=F",
                     "/mobile/pxml/xml_epreuve.php?&organisme=7&type=E",
                     "/mobile/pxml/xml_division.php?&organisme=7&epreuve=1234&type=E",
                     "/mobile/pxml/xml_result_equ.php?&action=poule&auto=1&D1=5555",
                     "/mobile/pxml/xml_result_equ.php?&action=&auto=1&cx_poule=101&D1=5555&organisme_pere=7",
                     "/mobile/pxml/xml_result_equ.php?&action=&auto=1&cx_poule=101&D1=5555&organisme_pere=7",
                     "/mobile/pxml/xml_result_equ.php?&action=&auto=1&cx_poule=101&D1=5555&organisme_pere=7",
                     "/mobile/pxml/xml_result_equ.php?&action=&auto=1&cx_poule=101&D1=5555&organisme_pere=7",
                     "/sportif/apirencontre/info_rencontre.php?idrencontre=5001",
                     "/mobile/pxml/xml_club_detail.php?&club=07350001",
                 }));
        // Reading the match wrote nothing.
        QCOMPARE(feuilleCourante, typeFeuille{});
        QCOMPARE(rencontreCourante, typeRencontre{});
        QCOMPARE(lignesEquipes(), 0);

        QCOMPARE(ChoixRencontreChampionnat::resume(*rencontre),
                 QStringLiteral("Les renseignements recueillis :\r\r"
                                "rencontre  : 5001\r\r"
                                "division   : Régionale 1\r"
                                "poule      : A\r"
                                "date       : 20/09/2026\r"
                                "journée    : 1\r"
                                "phase      : 2\r"
                                "ligue      : BRETAGNE\r"
                                "lieu       : Salle Colette Besson, RENNES\r\r"
                                "club local \r"
                                "nom club   : CLUB \r"
                                "numéro     : 07350001\r"
                                "équipe     : 3\r"
                                "nom entente: \r"
                                "n° entente : \r\r"
                                "club visiteur\r"
                                "nom club   : X 99 \r"
                                "numéro     : 12750002\r"
                                "équipe     : 2\r"
                                "nom entente: \r"
                                "n° entente : \r\r"));

        feuilleCourante.GENREFEUILLE = 405; // the caller's, kept
        ChoixRencontreChampionnat::ecrire(*rencontre);
        QCOMPARE(feuilleCourante.IDFEUILLE, 4);
        QCOMPARE(feuilleCourante.GENREFEUILLE, 405);
        QCOMPARE(feuilleCourante.ONGLET, QStringLiteral("CLUB  3 / X 99  2"));
        QCOMPARE(feuilleCourante.NUMEROJOURNEE, QStringLiteral("1"));
        QCOMPARE(feuilleCourante.LETTRECLUBRECEVANT, QStringLiteral("A"));
        QCOMPARE(feuilleCourante.LIEURENCONTRE, QStringLiteral("Salle Colette Besson, RENNES"));
        QCOMPARE(feuilleCourante.LIGUERENCONTRE, QStringLiteral("BRETAGNE"));
        QCOMPARE(feuilleCourante.DATERENCONTRE, QStringLiteral("20/09/2026"));
        QCOMPARE(feuilleCourante.DIVISIONRENCONTRE, QStringLiteral("Régionale 1"));
        QCOMPARE(feuilleCourante.POULERENCONTRE, QStringLiteral("A"));
        QCOMPARE(feuilleCourante.NIVEAURENCONTRE, QStringLiteral("National"));
        QCOMPARE(feuilleCourante.PHASE, QStringLiteral("2"));
        const typeRencontre attendu{.IDficheRencontre = 4,
                                    .IDrencontre = 5001,
                                    .IDequipe1 = 301,
                                    .IDequipe2 = 302,
                                    .MD5str = {},
                                    .IDorganisme = 7,
                                    .IDepreuve = 1234,
                                    .IDdivision = 5555,
                                    .IDpoule = QStringLiteral("Poule A"),
                                    .tour = 1,
                                    .phase = 2};
        QCOMPARE(rencontreCourante, attendu);
        const typeEquipe a = lireEquipe(400);
        const typeEquipe x = lireEquipe(401);
        QCOMPARE(lignesEquipes(), 2);
        QCOMPARE(a.LETTRE, QStringLiteral("A"));
        QCOMPARE(a.NUMEROCLUB, QStringLiteral("07350001"));
        QCOMPARE(a.NOMCLUB, QStringLiteral("CLUB "));
        QCOMPARE(a.NUMEROEQUIPE, 3);
        QCOMPARE(x.LETTRE, QStringLiteral("X"));
        QCOMPARE(x.NOMCLUB, QStringLiteral("X 99 "));
        QCOMPARE(x.NUMEROEQUIPE, 2);
        QCOMPARE(equipesFeuille[1], x);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Each level sends its letter; choosing again discards what lay below.
    void niveaux_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("lettre");
        QTest::newRow("National") << 0 << "F";
        QTest::newRow("Zone") << 1 << "Z";
        QTest::newRow("Régional") << 2 << "L";
        QTest::newRow("Départemental") << 3 << "D";
    }

    void niveaux() {
        QFETCH(int, position);
        QFETCH(QString, lettre);
        DialoguesScriptes script;
        ChoixRencontreChampionnat choix;
        jusquAuxRencontres(choix);
        m_serveur->oublier();
        oublierSessionWeb();
        const ChoixRencontreChampionnat::Etape etape = choix.choisirNiveau(position);
        QVERIFY(etape.commencee);
        QCOMPARE(etape.suivante->size(), position == 0 ? 7 : 0);
        QCOMPARE(demandes(*m_serveur), QStringList{"/mobile/pxml/xml_organisme.php?&type=" + lettre});
        QVERIFY(choix.epreuves().isEmpty() && choix.liensPoules().isEmpty() &&
                choix.liensRencontres().isEmpty());
    }

    // The matches: the place from side A's club, the joint team's name from its club number, the
    // date with its century, the team numbers and club names of the labels.
    void rencontres_data() {
        QTest::addColumn<int>("tour");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("demandesRencontre");
        QTest::addColumn<QString>("onglet");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("lieu");
        QTest::addColumn<QString>("entente");
        QTest::newRow("CLUB 3 against X 99 2")
            << 0 << 0
            << QStringList{"/sportif/apirencontre/info_rencontre.php?idrencontre=5001",
                           "/mobile/pxml/xml_club_detail.php?&club=07350001"}
            << "CLUB  3 / X 99  2"
            << "20/09/2026"
            << "Salle Colette Besson, RENNES"
            << "";
        QTest::newRow("joint team, four-digit year")
            << 0 << 1
            << QStringList{"/sportif/apirencontre/info_rencontre.php?idrencontre=5002",
                           "/mobile/pxml/xml_club_detail.php?&club=07290003",
                           "/rechercheclub/recup_club.php?rmode=XML&numero=07290009"}
            << "ENTENTE NORD  1 / PAYS 99"
            << "04/10/2026"
            << "Gymnase du Bourg, BREST"
            << "ENT. NORD FINISTERE";
    }

    void rencontres() {
        QFETCH(int, tour);
        QFETCH(int, position);
        QFETCH(QStringList, demandesRencontre);
        QFETCH(QString, onglet);
        QFETCH(QString, date);
        QFETCH(QString, lieu);
        QFETCH(QString, entente);
        m_serveur->fixture(routeEntente, QStringLiteral("championnat_entente_07290009.xml"));
        DialoguesScriptes script;
        ChoixRencontreChampionnat choix;
        jusquAuxRencontres(choix, 0, tour);
        const qsizetype avant = demandes(*m_serveur).size();
        const std::optional<ChoixRencontreChampionnat::Rencontre> r = choix.lireRencontre(position, 2);
        QVERIFY(r);
        QCOMPARE(demandes(*m_serveur).mid(avant), demandesRencontre);
        QCOMPARE(r->feuille.ONGLET, onglet);
        QCOMPARE(r->feuille.DATERENCONTRE, date);
        QCOMPARE(r->feuille.LIEURENCONTRE, lieu);
        QCOMPARE(r->equipes[0].NOMENTENTE, entente);
        QCOMPARE(r->equipes[1].NOMENTENTE, QString());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The pages declare ISO-8859-1 and send Windows-1252: its letters reach the sheet as such.
    void reponsesWindows1252() {
        m_serveur->fixture(routeDetails, QStringLiteral("championnat_rencontre_windows1252.xml"));
        m_serveur->fixture(QStringLiteral("/mobile/pxml/xml_club_detail.php"),
                           QStringLiteral("championnat_club_windows1252.xml"));
        DialoguesScriptes script;
        ChoixRencontreChampionnat choix;
        jusquAuxRencontres(choix);
        const std::optional<ChoixRencontreChampionnat::Rencontre> r = choix.lireRencontre(0, 2);
        QVERIFY(r);
        QCOMPARE(r->feuille.ONGLET, QStringLiteral("SAINT-ŒUVRE L’ÉTOILE  1 / X 99  2"));
        QCOMPARE(r->equipes[0].NOMCLUB, QStringLiteral("SAINT-ŒUVRE L’ÉTOILE "));
        QCOMPARE(r->feuille.LIEURENCONTRE, QStringLiteral("Salle de l’Étoile – SAINT-ŒUVRE"));
        QCOMPARE(r->feuille.DIVISIONRENCONTRE, QStringLiteral("Régionale 1"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Pages in UTF-8: the letters the workbook lacks reach the sheet as their base letters, the
    // other characters are left out and the first one is named, before the summary shows what the
    // sheet keeps.
    void reponsesHorsWindows1252() {
        m_serveur->fixture(routeDetails, QStringLiteral("championnat_rencontre_utf8.xml"));
        m_serveur->fixture(QStringLiteral("/mobile/pxml/xml_club_detail.php"),
                           QStringLiteral("championnat_club_utf8.xml"));
        DialoguesScriptes script;
        script.attendreMessage(Windows1252::messageCaractereRefuse(QStringLiteral("★")));
        ChoixRencontreChampionnat choix;
        jusquAuxRencontres(choix);
        const std::optional<ChoixRencontreChampionnat::Rencontre> r = choix.lireRencontre(0, 2);
        QVERIFY(r);
        QCOMPARE(r->feuille.DIVISIONRENCONTRE, QStringLiteral("Régionale 1 "));
        QCOMPARE(r->equipes[0].NOMCLUB, QStringLiteral("LKS LÓDZ "));
        QCOMPARE(r->feuille.ONGLET, QStringLiteral("LKS LÓDZ  1 / X 99  2"));
        QCOMPARE(r->feuille.LIEURENCONTRE, QStringLiteral("Hala  Lódz"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // A failure at any step: its one box, the next list not given, and for the match nothing read
    // into the records or the team table.
    void echecs_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("panne");
        QTest::addColumn<QJsonObject>("reglages");
        QTest::addColumn<int>("etape"); // 0 level ... 5 round, 6 match
        QTest::addColumn<int>("rencontre");
        QTest::addColumn<QString>("boite");
        QTest::newRow("serie refused")
            << QString::fromLatin1(ServeurFederation::routeInitialisation) << "" << QJsonObject{} << 0 << 0
            << "^Connexion aux API ZOLK impossible\rAbandon$";
        QTest::newRow("HTTP 500 on the events") << "/mobile/pxml/xml_epreuve.php"
                                                << "statut" << QJsonObject{{"statut", 500}} << 1 << 0
                                                << "^Erreur Indy : 500 Internal Server Error$";
        QTest::newRow("divisions not XML")
            << "/mobile/pxml/xml_division.php"
            << "non_xml" << QJsonObject{} << 2 << 0
            << "^La réponse du serveur n'est pas un document XML valable .*\rAbandon$";
        QTest::newRow("pools cut short") << "/mobile/pxml/xml_result_equ.php"
                                         << "tronquee" << QJsonObject{} << 3 << 0
                                         << "^Erreur Indy : la réponse du serveur a été coupée avant sa fin$";
        QTest::newRow("HTTP 500 on the match details")
            << routeDetails << "statut" << QJsonObject{{"statut", 500}} << 6 << 0
            << "^Erreur Indy : 500 Internal Server Error$";
        QTest::newRow("place not XML") << "/mobile/pxml/xml_club_detail.php"
                                       << "non_xml" << QJsonObject{} << 6 << 0
                                       << "^La réponse du serveur n'est pas un document XML valable";
        QTest::newRow("joint club lookup dropped")
            << routeEntente << "fermee" << QJsonObject{} << 6 << 1
            << "^Erreur Indy : le serveur a fermé la connexion sans répondre$";
        QTest::newRow("round (journee) not a number")
            << ""
            << "" << QJsonObject{} << 6 << 2
            << "^La journée de la rencontre \\(\"J1\"\\) n'est pas un nombre entier.\rChoisissez une autre "
               "rencontre ou abandonnez.$";
    }

    void echecs() {
        QFETCH(QString, route);
        QFETCH(QString, panne);
        QFETCH(QJsonObject, reglages);
        QFETCH(int, etape);
        QFETCH(int, rencontre);
        QFETCH(QString, boite);
        ServeurFederation& serveur = *m_serveur;
        serveur.fixture(routeEntente, QStringLiteral("championnat_entente_07290009.xml"));
        if (panne.isEmpty() && !route.isEmpty())
            serveur.fixture(route, QStringLiteral("initialisation_refusee.xml"));
        else if (!panne.isEmpty())
            serveur.panne(route, panne, reglages);

        DialoguesScriptes script;
        ChoixRencontreChampionnat choix;
        const std::function<ChoixRencontreChampionnat::Etape()> etapes[] = {
            [&] { return choix.choisirNiveau(0); },  [&] { return choix.choisirOrganisme(6); },
            [&] { return choix.choisirEpreuve(0); }, [&] { return choix.choisirDivision(0); },
            [&] { return choix.choisirPoule(0); },   [&] { return choix.choisirTour(0); },
        };
        for (int i = 0; i < etape; ++i)
            QVERIFY(etapes[i]().suivante);
        QVERIFY(script.messagesVus().isEmpty());
        if (etape < 6) {
            const ChoixRencontreChampionnat::Etape e = etapes[etape]();
            QVERIFY(!e.suivante);
            QCOMPARE(e.commencee, etape > 0 || !panne.isEmpty());
        } else {
            QVERIFY(!choix.lireRencontre(rencontre, 3));
        }
        const QStringList vus = script.messagesVus();
        script.reinitialiser();
        QCOMPARE(vus.size(), 1);
        QVERIFY2(QRegularExpression(boite).match(vus.at(0)).hasMatch(), qPrintable(vus.at(0)));
        QCOMPARE(feuilleCourante, typeFeuille{});
        QCOMPARE(rencontreCourante, typeRencontre{});
        QCOMPARE(lignesEquipes(), 0);
    }

    // A phase that is missing or not a whole number stops the match before any request for it.
    void phases_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("phase");
        QTest::newRow("no \"&res_1\" after the phase") << 0 << "";
        QTest::newRow("not a number") << 1 << "x";
    }

    void phases() {
        QFETCH(int, position);
        QFETCH(QString, phase);
        DialoguesScriptes script;
        ChoixRencontreChampionnat choix;
        jusquAuxRencontres(choix, 0, 1);
        const qsizetype avant = demandes(*m_serveur).size();
        script.attendreMessage(
            QStringLiteral("La phase de la rencontre (\"%1\") n'est pas un nombre entier.\r"
                           "Choisissez une autre rencontre ou abandonnez.")
                .arg(phase));
        QVERIFY(!choix.lireRencontre(position, 3));
        QCOMPARE(demandes(*m_serveur).size(), avant);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Links that are not plain query text stay out of the pool and match lists.
    void liensRefuses() {
        DialoguesScriptes script;
        ChoixRencontreChampionnat choix;
        jusquAuxRencontres(choix, 1, 0);
        QCOMPARE(choix.liensRencontres(),
                 QStringList{"phase=1&res_1=&renc_id=6002&equip_1=C&equip_id1=3&equip_id2=4"});
    }

    void lienAdmis_data() {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<bool>("admis");
        QTest::newRow("query text") << "cx_poule=101&D1=5555&x.y-z=%20" << true;
        QTest::newRow("space") << "renc_id=1&equip_1=A 1" << false;
        QTest::newRow("path") << "../admin?x=1" << false;
        QTest::newRow("fragment") << "a=1#b" << false;
        QTest::newRow("plus") << "a=b+c" << false;
        QTest::newRow("accent") << "a=é" << false;
        QTest::newRow("new line") << "a=1\r\nHost: x" << false;
    }

    void lienAdmis() {
        QFETCH(QString, lien);
        QFETCH(bool, admis);
        QCOMPARE(championnat::lienAdmis(lien), admis);
    }

    void lienRencontre_data() {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<int>("rencontre");
        QTest::addColumn<int>("equipe1");
        QTest::addColumn<int>("equipe2");
        QTest::addColumn<QString>("phase");
        QTest::newRow("all")
            << "is_retour=&phase=2&res_1=&res_2=&renc_id=815&equip_1=A&equip_2=B&equip_id1=41&equip_id2=42"
            << 815 << 41 << 42 << "2";
        QTest::newRow("no &res_1") << "phase=2&renc_id=815&equip_1=A&equip_id1=41&equip_id2=42" << 815 << 41
                                   << 42 << "";
        QTest::newRow("phase not a number") << "phase=x&res_1=" << 0 << 0 << 0 << "x";
        QTest::newRow("no equip_1 after renc_id")
            << "renc_id=815&equip_id1=41&equip_id2=42" << 0 << 41 << 42 << "";
        QTest::newRow("no equip_id2") << "renc_id=815&equip_1=A&equip_id1=41" << 815 << 0 << 0 << "";
        QTest::newRow("empty") << "" << 0 << 0 << 0 << "";
    }

    void lienRencontre() {
        QFETCH(QString, lien);
        QFETCH(int, rencontre);
        QFETCH(int, equipe1);
        QFETCH(int, equipe2);
        QFETCH(QString, phase);
        const LienRencontre l = lireLienRencontre(lien);
        QCOMPARE(l.IDrencontre, rencontre);
        QCOMPARE(l.IDequipe1, equipe1);
        QCOMPARE(l.IDequipe2, equipe2);
        QCOMPARE(l.phase, phase);
    }

    void dates_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("two-digit year") << "07/03/25"
                                        << "07/03/2025";
        QTest::newRow("four-digit year") << "07/03/2025"
                                         << "07/03/2025";
    }

    void dates() {
        QFETCH(QString, date);
        QFETCH(QString, attendue);
        QCOMPARE(dateRencontre(date), attendue);
    }

    void libellesEquipes_data() {
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nomClub");
        QTest::newRow("name and number") << "CLUB 3" << 3 << "CLUB ";
        QTest::newRow("99 passed over") << "X 99 2" << 2 << "X 99 ";
        QTest::newRow("no digit") << "PAYS" << 99 << "PAYS";
        QTest::newRow("number inside") << "PARIS 13 TT" << 13 << "PARIS 13 TT";
        QTest::newRow("two numbers") << "ASPTT 2000 4" << 2000 << "ASPTT 2000 4";
    }

    void libellesEquipes() {
        QFETCH(QString, libelle);
        QFETCH(int, numero);
        QFETCH(QString, nomClub);
        const LibelleEquipe l = lireLibelleEquipe(libelle);
        QCOMPARE(l.numero, numero);
        QCOMPARE(l.nomClub, nomClub);
    }
};

QTEST_GUILESS_MAIN(TestChoixRencontreChampionnat)
#include "tst_choixrencontrechampionnat.moc"
