#include "FeuillesDeTest.h"
#include "InstantaneClasseur.h"

#include "data/BasesClubs.h"
#include "data/SaisieEquipe.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QTest>

#include <functional>

namespace {

constexpr int k_quatre = 405;
const QString k_dateRencontre = "14/03/2026";

// A registered player of a club, its data updated in the match's half-year unless told.
void inscrire(int id, const QString& numeroClub, const QString& licence,
              const QString& miseAJour = "02/02/2026 10:00:00") {
    Table& t = *data().CDSinscrits;
    t.ajouter();
    t.fixer("IDLICENCIE", id);
    t.fixer("NOM", QString("N%1").arg(id));
    t.fixer("PRENOM", "p");
    t.fixer("NUMEROLICENCE", licence);
    t.fixer("NUMEROCLUB", numeroClub);
    t.fixer("NOMCLUB", "Club " + numeroClub);
    t.fixer("MAJ", miseAJour);
    t.poster();
}

// A sheet of the format whose clubs both have registered players, so that a save asks nothing
// about their bases (unless side A's update date is made another).
int feuille(int code, const QString& miseAJourA = "02/02/2026 10:00:00") {
    viderClasseur();
    inscrire(1, "01750001", "100", miseAJourA);
    inscrire(2, "01750002", "200");
    listeBasesClubs();
    const int id = creerFeuilleDeTest(code);
    feuilleCourante.DATERENCONTRE = k_dateRencontre;
    enregistrerFeuille(id);
    return id;
}

// Side A's line-up as typed: club 01750001 team 1, receiving, a captain and the format's lines.
typeSaisieEquipe saisieValide(int lignes) {
    typeSaisieEquipe s;
    s.NUMEROCLUB = " 01750001 ";
    s.NOMCLUB = "Club A";
    s.NUMEROEQUIPE = "1";
    s.recevante = 0;
    s.NOMCAPITAINE = "dupont";
    s.PRENOMCAPITAINE = "jean";
    s.NUMEROLICENCECAPITAINE = " 7500001 ";
    for (int n = 0; n < lignes; ++n) {
        typeJoueurEquipe& j = s.joueurs[n];
        j.NUMEROLICENCEJOUEUR = QString(" 75%1 ").arg(n + 1);
        j.NOMJOUEUR = QString("nom%1").arg(n + 1);
        j.PRENOMJOUEUR = "jean-pierre";
        j.POINTSCLASSEMENTSJOUEUR = "1500 / 15";
    }
    return s;
}

struct Cas {
    QString nom;
    int code = k_quatre;
    std::function<void(typeSaisieEquipe&)> modifier;
    // Each prompt and the answer given.
    QList<std::pair<QString, Reponse>> messages;
    bool enregistre = false;
};

const QString k_memeEquipe =
    "L'équipe qui reçoit ne peut pas être la même que l'équipe visiteuse.\rRecommencez.";

QList<Cas> cas() {
    return {
        {"valide", k_quatre, [](typeSaisieEquipe&) {}, {}, true},
        {"club vide, non",
         k_quatre,
         [](typeSaisieEquipe& s) { s.NUMEROCLUB = " "; },
         {{"Le champ N° Club est vide, est-ce normal.", Reponse::Non}}},
        {"nom club vide",
         k_quatre,
         [](typeSaisieEquipe& s) { s.NOMCLUB = " "; },
         {{"Le champ Nom Club ne peut pas être vide.\rRecommencez.", Reponse::Ok}}},
        {"nom entente vide",
         k_quatre,
         [](typeSaisieEquipe& s) { s.NUMEROENTENTE = "0175"; },
         {{"Le champ Nom Entente est vide alors que Numéro Entente n'est pas vide.\rRecommencez.",
           Reponse::Ok}}},
        {"numéro entente vide, non",
         k_quatre,
         [](typeSaisieEquipe& s) { s.NOMENTENTE = "E"; },
         {{"Le champ N° Entente est vide, est-ce normal.", Reponse::Non}}},
        {"équipe non entière",
         k_quatre,
         [](typeSaisieEquipe& s) { s.NUMEROEQUIPE = "1a"; },
         {{"Le numéro de l'équipe doit être un nombre entier.\rrecommencez", Reponse::Ok}}},
        {"équipe 0",
         k_quatre,
         [](typeSaisieEquipe& s) { s.NUMEROEQUIPE = "0"; },
         {{"Le numéro de l'équipe doit être un nombre entier supérieur à 0.\rrecommencez", Reponse::Ok}}},
        {"sans capitaine",
         k_quatre,
         [](typeSaisieEquipe& s) { s.NOMCAPITAINE.clear(); },
         {{"Le champ Nom du Capitaine ne peut pas être vide.\rRecommencez.", Reponse::Ok}}},
        {"capitaine sans prénom",
         k_quatre,
         [](typeSaisieEquipe& s) { s.PRENOMCAPITAINE = " "; },
         {{"Le champ Prénom du Capitaine ne peut pas être vide.\rRecommencez.", Reponse::Ok}}},
        {"capitaine sans licence",
         k_quatre,
         [](typeSaisieEquipe& s) { s.NUMEROLICENCECAPITAINE.clear(); },
         {{"Le champ N° de licence du Capitaine ne peut pas être vide.\rRecommencez.", Reponse::Ok}}},
        {"absent confirmé",
         k_quatre,
         [](typeSaisieEquipe& s) { s.joueurs[2].NOMJOUEUR.clear(); },
         {{"Joueur n°3 absent\rConfirmez-vous?", Reponse::Oui}},
         true},
        {"absent refusé",
         k_quatre,
         [](typeSaisieEquipe& s) { s.joueurs[2].NOMJOUEUR.clear(); },
         {{"Joueur n°3 absent\rConfirmez-vous?", Reponse::Non}}},
        {"joueur en double",
         k_quatre,
         [](typeSaisieEquipe& s) { s.joueurs[3].NUMEROLICENCEJOUEUR = "751"; },
         {{"Joueur en double dans l'équipe\rRecommencez.", Reponse::Ok}}},
        {"mutation 2012",
         k_quatre,
         [](typeSaisieEquipe& s) { s.joueurs[1].DATEMUTATIONJOUEUR = " 31/12/2012 "; },
         {{"31/12/2012 n'est pas une date correcte.\rRecommencez.", Reponse::Ok}}},
        {"sans équipe recevante",
         k_quatre,
         [](typeSaisieEquipe& s) { s.recevante = -1; },
         {{"L'équipe recevante n' pas été sélectionnée.\rRecommencez.", Reponse::Ok}}},
        {"même équipe",
         k_quatre,
         [](typeSaisieEquipe& s) {
             s.NUMEROCLUB = "01750002";
             s.NUMEROEQUIPE = "2";
         },
         {{k_memeEquipe, Reponse::Ok}}},
        {"même club et numéro, autre entente",
         k_quatre,
         [](typeSaisieEquipe& s) {
             s.NUMEROCLUB = "01750002";
             s.NUMEROEQUIPE = "2";
             s.NUMEROENTENTE = "01750001";
             s.NOMENTENTE = "E";
         },
         {},
         true},
        // The cup's composition refused: nothing of the line-up reaches the tables.
        {"coupe refusée",
         k_genreCoupe,
         [](typeSaisieEquipe&) {},
         {{"SD/VD : 0\rJF/CF : 0\rMF/BF/PF : 0\rSM/VM : 0\rJG/CG : 0\rMG/BG/PG : 0\r\rComposition incorrecte",
           Reponse::Ok}}},
    };
}

} // namespace

class TestSaisieEquipe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }

    void texteClassement_data() {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("echelon");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("texte");
        QTest::newRow("sans rang") << "1234"
                                   << ""
                                   << ""
                                   << "1234 / 12";
        QTest::newRow("rang") << "1234"
                              << "N"
                              << "150"
                              << "1234 / N150";
        QTest::newRow("rang 0") << "1234"
                                << ""
                                << "0"
                                << "1234 / 12";
        QTest::newRow("rang en blancs") << "987"
                                        << " "
                                        << " "
                                        << "987 / 9";
        QTest::newRow("sans chiffre") << "nc"
                                      << ""
                                      << ""
                                      << "nc / -1";
        QTest::newRow("vide") << ""
                              << ""
                              << ""
                              << " / -1";
    }

    void texteClassement() {
        QFETCH(QString, points);
        QFETCH(QString, echelon);
        QFETCH(QString, place);
        QFETCH(QString, texte);
        QCOMPARE(::texteClassement(points, echelon, place), texte);
    }

    // Each case of the save on side A of a four-player sheet: its prompts in order with their
    // answers; a refusal leaves every table and the current records as they were.
    void chaine_data() {
        QTest::addColumn<int>("index");
        const QList<Cas> tous = cas();
        for (int i = 0; i < tous.size(); ++i)
            QTest::newRow(qPrintable(tous[i].nom)) << i;
    }

    void chaine() {
        QFETCH(int, index);
        const Cas c = cas()[index];
        DossierProgrammeTemporaire dossier;
        const int id = feuille(c.code);
        typeSaisieEquipe s = saisieValide(joueursParEquipe(c.code));
        c.modifier(s);
        const Instantane avant = instantane();
        const auto equipes = equipesFeuille;
        const auto joueurs = joueursFeuille;
        const typeFeuille feuilleAvant = feuilleCourante;
        DialoguesScriptes script;
        for (const auto& [texte, reponse] : c.messages)
            script.attendreMessage(texte, reponse);
        QCOMPARE(enregistrerSaisieEquipe(0, s), c.enregistre);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        if (!c.enregistre) {
            QVERIFY(instantane() == avant);
            QVERIFY(equipesFeuille == equipes);
            QVERIFY(joueursFeuille == joueurs);
            QVERIFY(feuilleCourante == feuilleAvant);
            return;
        }
        const typeEquipe e = lireEquipe(idEquipe(id, 0));
        QCOMPARE(e.NUMEROCLUB, s.NUMEROCLUB.trimmed());
        QCOMPARE(e.NOMCAPITAINE, QString("DUPONT"));
        QCOMPARE(e.PRENOMCAPITAINE, QString("Jean"));
        QCOMPARE(e.NUMEROLICENCECAPITAINE, QString("7500001"));
        QCOMPARE(e.LETTRE, QString("A"));
        QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, 1)).NOMJOUEUR, QString("NOM1"));
        QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, 1)).NUMEROLICENCEJOUEUR, QString("751"));
        QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, 1)).PRENOMJOUEUR, QString("Jean-pierre"));
        QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, 3)).NOMJOUEUR,
                 index == 10 ? QString("Absent") : QString("NOM3"));
        QCOMPARE(equipesFeuille[0], e);
        QCOMPARE(feuilleCourante.LETTRECLUBRECEVANT, QString("A"));
    }

    // Without any licence only the club part is saved: no captain, no player is asked for or
    // written.
    void sansLicence() {
        DossierProgrammeTemporaire dossier;
        const int id = feuille(k_quatre);
        typeSaisieEquipe s;
        s.NUMEROCLUB = "01750001";
        s.NOMCLUB = "Autre nom";
        s.NUMEROEQUIPE = "3";
        s.joueurs[0].NOMJOUEUR = "sans licence";
        DialoguesScriptes script;
        QVERIFY(enregistrerSaisieEquipe(0, s));
        const typeEquipe e = lireEquipe(idEquipe(id, 0));
        QCOMPARE(e.NOMCLUB, QString("Autre nom"));
        QCOMPARE(e.NUMEROEQUIPE, 3);
        QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, 1)).NOMJOUEUR, QString("jA"));
        // Nothing chosen: the other side receives.
        QCOMPARE(feuilleCourante.LETTRECLUBRECEVANT, QString("X"));
    }

    // A forfeit team needs no captain; its lines are stored "Absent".
    void forfait() {
        DossierProgrammeTemporaire dossier;
        const int id = feuille(k_quatre);
        typeSaisieEquipe s = saisieValide(4);
        s.forfait = true;
        DialoguesScriptes script;
        QVERIFY(enregistrerSaisieEquipe(0, s));
        const typeEquipe e = lireEquipe(idEquipe(id, 0));
        QCOMPARE(e.FORFAIT, 1);
        QCOMPARE(e.NOMCAPITAINE, QString());
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, n)).NOMJOUEUR, QString("Absent"));
    }

    // "abs" and "ABSENTE" are stored "Absent".
    void absents() {
        DossierProgrammeTemporaire dossier;
        const int id = feuille(k_quatre);
        typeSaisieEquipe s = saisieValide(4);
        s.joueurs[0].NOMJOUEUR = " abs ";
        s.joueurs[1].NOMJOUEUR = "ABSENTE";
        DialoguesScriptes script;
        QVERIFY(enregistrerSaisieEquipe(0, s));
        for (int n = 1; n <= 2; ++n)
            QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, n)).NOMJOUEUR, QString("Absent"));
        QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, 3)).NOMJOUEUR, QString("NOM3"));
    }

    // The professional league shows its substitute's line from game 3 on: an empty one asks
    // "Pas de remplaçant" and stays empty.
    void remplacantPro() {
        DossierProgrammeTemporaire dossier;
        const int id = feuille(k_genrePro);
        QCOMPARE(lignesSaisieEquipe(feuilleCourante), 3);
        typeSaisieEquipe s = saisieValide(3);
        {
            DialoguesScriptes script;
            QVERIFY(enregistrerSaisieEquipe(0, s));
        }
        typeScore joue;
        joue.PARTIEJOUEE = 1;
        joue.SCORE = {"05", "05", "05", "-1", "-1"};
        ecrireScore(joue, idPartie(id, 3));
        QCOMPARE(lignesSaisieEquipe(feuilleCourante), 4);
        DialoguesScriptes script;
        script.attendreMessage("Pas de remplaçant\rConfirmez-vous?", Reponse::Oui);
        QVERIFY(enregistrerSaisieEquipe(0, s));
        QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, 4)).NOMJOUEUR, QString());
    }

    // Club, joint team and team number are compared one by one: "123" + "4" is not "12" + "34".
    void memeEquipeChampParChamp() {
        DossierProgrammeTemporaire dossier;
        feuille(k_quatre);
        equipesFeuille[1].NUMEROCLUB = "12";
        equipesFeuille[1].NUMEROENTENTE = "34";
        equipesFeuille[1].NUMEROEQUIPE = 1;
        typeSaisieEquipe s = saisieValide(4);
        s.NUMEROCLUB = "123";
        s.NUMEROENTENTE = "4";
        s.NOMENTENTE = "E";
        DialoguesScriptes script;
        // Neither club has a base here: both are said after the save.
        script.attendreMessage(
            "la base du club 123 n'a pas pu être chargée dans le classeur.\relle n'est pas "
            "présente dans le dossier VORENbasesClubs.\r\rVous devez la télécharger pour "
            "qu'elle soit incluse automatiquement dans le classeur.");
        script.attendreMessage(
            "la base du club 4 n'a pas pu être chargée dans le classeur.\relle n'est pas "
            "présente dans le dossier VORENbasesClubs.\r\r1 - vous devez la télécharger\r2 "
            "- recharger ce classeur pour qu'elle y soit incluse automatiquement.");
        QVERIFY(enregistrerSaisieEquipe(0, s));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // One letter names the receiving side: choosing side X makes side A not receiving.
    void uneSeuleRecevante() {
        DossierProgrammeTemporaire dossier;
        feuille(k_quatre);
        DialoguesScriptes script;
        QVERIFY(enregistrerSaisieEquipe(0, saisieValide(4)));
        QCOMPARE(feuilleCourante.LETTRECLUBRECEVANT, QString("A"));
        typeSaisieEquipe x = saisieValide(4);
        x.NUMEROCLUB = "01750002";
        x.NOMCLUB = "Club X";
        for (int n = 0; n < 4; ++n)
            x.joueurs[n].NUMEROLICENCEJOUEUR += "0";
        QVERIFY(enregistrerSaisieEquipe(1, x));
        QCOMPARE(feuilleCourante.LETTRECLUBRECEVANT, QString("X"));
        QCOMPARE(lireEquipe(idEquipe(feuilleCourante.IDFEUILLE, 1)).LETTRE, QString("X"));
    }

    // The format 4015 fixes its doubles.
    void doubles4015() {
        DossierProgrammeTemporaire dossier;
        const int id = feuille(4015);
        DialoguesScriptes script;
        QVERIFY(enregistrerSaisieEquipe(0, saisieValide(4)));
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE1, QString("CD"));
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE2, QString("AB"));
        typeSaisieEquipe x = saisieValide(4);
        x.NUMEROCLUB = "01750002";
        QVERIFY(enregistrerSaisieEquipe(1, x));
        QCOMPARE(lireEquipe(idEquipe(id, 1)).DOUBLE1, QString("YZ"));
        QCOMPARE(lireEquipe(idEquipe(id, 1)).DOUBLE2, QString("WX"));
    }

    // The match date, or the update date of the club's registered players, that is no valid date
    // refuses before anything is written.
    void dateBaseInvalide_data() {
        QTest::addColumn<QString>("dateRencontre");
        QTest::addColumn<QString>("miseAJour");
        QTest::addColumn<QString>("refus");
        QTest::newRow("date de la rencontre") << "32/13/2026"
                                              << "02/02/2026 10:00:00"
                                              << "32/13/2026 n'est pas une date valide\rAbandon";
        QTest::newRow("mise à jour de la base") << k_dateRencontre << "15/15/2026 10:00:00"
                                                << "15/15/2026 10:00:00 n'est pas une date valide\rAbandon";
    }
    void dateBaseInvalide() {
        QFETCH(QString, dateRencontre);
        QFETCH(QString, miseAJour);
        QFETCH(QString, refus);
        DossierProgrammeTemporaire dossier;
        feuille(k_quatre, miseAJour);
        feuilleCourante.DATERENCONTRE = dateRencontre;
        const Instantane avant = instantane();
        DialoguesScriptes script;
        script.attendreMessage(refus);
        QVERIFY(!enregistrerSaisieEquipe(0, saisieValide(4)));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(instantane() == avant);
    }

    // The base of another half-year is only said, after the save.
    void baseAutrePhase() {
        DossierProgrammeTemporaire dossier;
        const int id = feuille(k_quatre);
        feuilleCourante.DATERENCONTRE = "14/09/2026";
        DialoguesScriptes script;
        script.attendreMessage(
            "ATTENTION : la date de mise à jour de la base 01750001 incluse dans le classeur "
            "n'est pas de la même phase que la date de la rencontre\rVeuillez vérifier et "
            "mettre à jour si nécessaire");
        QVERIFY(enregistrerSaisieEquipe(0, saisieValide(4)));
        QCOMPARE(lireEquipe(idEquipe(id, 0)).NOMCAPITAINE, QString("DUPONT"));
    }

    // The cup rules with the documented examples.
    void coupe_data() {
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("sexes");
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<QStringList>("mutations");
        QTest::addColumn<QStringList>("nationalites");
        QTest::addColumn<QString>("refus");
        const QStringList categories = {"S", "J1", "M2", "V1", "C2", "B1"};
        const QStringList sexes = {"F", "F", "F", "M", "M", "M"};
        const QStringList points = {"900 / 9", "800 / 8", "700 / 7", "1500 / 15", "1400 / 14", "500 / 5"};
        const QStringList aucun = {"", "", "", "", "", ""};
        QTest::newRow("correcte") << categories << sexes << points << aucun << aucun << "";
        QTest::newRow("homme en D2")
            << categories << QStringList{"F", "m", "F", "M", "M", "M"} << points << aucun << aucun
            << "Erreur de composition :\r les dames doivent être en D1, D2, D3\ret les "
               "messieurs en M1, M2, M3";
        QTest::newRow("deux seniors dames")
            << QStringList{"S", "V1", "M2", "V1", "C2", "B1"} << sexes << points << aucun << aucun
            << "SD/VD : 2\rJF/CF : 0\rMF/BF/PF : 1\rSM/VM : 1\rJG/CG : 1\rMG/BG/PG : 1\r\rComposition "
               "incorrecte";
        QTest::newRow("catégorie en minuscules")
            << QStringList{"s", "J1", "M2", "V1", "C2", "B1"} << sexes << points << aucun << aucun
            << "SD/VD : 0\rJF/CF : 1\rMF/BF/PF : 1\rSM/VM : 1\rJG/CG : 1\rMG/BG/PG : 1\r\rComposition "
               "incorrecte";
        QTest::newRow("D2 devant D1")
            << categories << sexes << QStringList{"800", "900", "700", "1500", "1400", "500"} << aucun
            << aucun << "les joueurs ne sont pas placés, par sexe,  dans l'ordre décroissant des points";
        QTest::newRow("M2 devant M1")
            << categories << sexes << QStringList{"900", "800", "700", "1400", "1500", "500"} << aucun
            << aucun << "les joueurs ne sont pas placés, par sexe,  dans l'ordre décroissant des points";
        QTest::newRow("M3 devant M2")
            << categories << sexes << QStringList{"900", "800", "700", "1500", "400", "500"} << aucun << aucun
            << "les joueurs ne sont pas placés, par sexe,  dans l'ordre décroissant des points";
        QTest::newRow("un muté") << categories << sexes << points
                                 << QStringList{"13/03/2026", "", "", "", "", ""} << aucun << "";
        QTest::newRow("mutés 100 et 200 jours")
            << categories << sexes << points << QStringList{"04/12/2025", "", "", "26/08/2025", "", ""}
            << aucun << "Un seul muté par équipe est autorisé";
        // Only a transfer dated before the match (its day included) counts.
        QTest::newRow("mutation après la rencontre")
            << categories << sexes << points << QStringList{"04/12/2025", "", "", "15/03/2026", "", ""}
            << aucun << "";
        QTest::newRow("mutés 100 jours et le jour même")
            << categories << sexes << points << QStringList{"04/12/2025", "", "", "14/03/2026", "", ""}
            << aucun << "Un seul muté par équipe est autorisé";
        QTest::newRow("mutation ancienne")
            << categories << sexes << points << QStringList{"04/12/2025", "", "", "01/01/2025", "", ""}
            << aucun << "";
        QTest::newRow("deux étrangers")
            << categories << sexes << points << aucun << QStringList{"E", "", "", "", "ALL", ""}
            << "Un seul étranger par équipe est autorisé";
        QTest::newRow("C et F pas étrangers")
            << categories << sexes << points << aucun << QStringList{"C", "f", "CEE", "E", "", ""} << "";
    }

    void coupe() {
        QFETCH(QStringList, categories);
        QFETCH(QStringList, sexes);
        QFETCH(QStringList, points);
        QFETCH(QStringList, mutations);
        QFETCH(QStringList, nationalites);
        QFETCH(QString, refus);
        std::array<typeJoueurEquipe, 6> joueurs;
        for (int n = 0; n < 6; ++n) {
            joueurs[n].CATEGORIEADMINISTRATIVE = categories[n];
            joueurs[n].SEXE = sexes[n];
            joueurs[n].POINTSCLASSEMENTSJOUEUR = points[n];
            joueurs[n].DATEMUTATIONJOUEUR = mutations[n];
            joueurs[n].NATIONALITEJOUEUR = nationalites[n];
        }
        QCOMPARE(refusCompositionCoupe(joueurs, "14/03/2026 15:00:00"), refus);
    }

    // A licensee as a line: apostrophes single again, first name in proper case.
    void joueurInscrit() {
        typeInscrit i;
        i.NOM = "d''artagnan";
        i.PRENOM = "charles  ogier";
        i.POINTSCLASSEMENTS = "1234";
        i.ECHELON = "N";
        i.PLACE = "150";
        i.SEXE = "M";
        const typeJoueurEquipe j = joueurDepuisInscrit(i);
        QCOMPARE(j.NOMJOUEUR, QString("D'ARTAGNAN"));
        QCOMPARE(j.PRENOMJOUEUR, QString("Charles Ogier"));
        QCOMPARE(j.POINTSCLASSEMENTSJOUEUR, QString("1234 / N150"));
        QCOMPARE(j.SEXE, QString("M"));
    }

    // An empty licence finds nobody, even a registered row left without licence.
    void licenceVide() {
        viderClasseur();
        inscrire(5, "01750001", "");
        QCOMPARE(lireInscritParLicence("01750001", "").IDLICENCIE, 0);
        QCOMPARE(lireInscritParLicence("01750001", "  ").IDLICENCIE, 0);
        inscrire(6, "01750001", "42");
        QCOMPARE(lireInscritParLicence("", "42").IDLICENCIE, 6);
    }
};

QTEST_GUILESS_MAIN(TestSaisieEquipe)
#include "tst_saisieequipe.moc"
