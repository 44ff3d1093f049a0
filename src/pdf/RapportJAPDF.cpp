#include "pdf/RapportJAPDF.h"

#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "pdf/CanevasPDF.h"
#include "pdf/CommunPDF.h"
#include "sheets/RapportJA.h"

namespace {

constexpr int k_normal = 36;
constexpr int k_titre = 48;
constexpr int k_petit = 30;
constexpr int k_gauche = dtCentreVertical;
constexpr int k_centre = dtCentre | dtCentreVertical;
constexpr int k_droite = dtDroite | dtCentreVertical;

void texte(CanevasPDF& c, const QString& t, long double x, long double y, long double w, long double h,
           int drapeaux = k_gauche) {
    c.ecrireTextePDF(t, drapeaux, x, y, w, h);
}

void croix(CanevasPDF& c, long double gauche, long double haut, long double droite, long double bas) {
    c.tracerLignePDF(gauche, haut, droite, bas);
    c.tracerLignePDF(gauche, bas, droite, haut);
}

// The answer crosses the cell of the answer not given: "oui" the right one, "non" the left one.
void croiserReponse(CanevasPDF& c, int reponse, long double x, long double haut, long double ecart,
                    long double bas) {
    if (reponse == k_reponseOui)
        croix(c, x + ecart, haut, x + ecart + 8, bas);
    else if (reponse == k_reponseNon)
        croix(c, x, haut, x + 8, bas);
}

// Two 8 × 4 boxes at x and x + 10, their labels over them from y.
void ouiNonSepares(CanevasPDF& c, long double x, long double y, int reponse) {
    c.tracerCadrePDF(x, y + 0.5L, x + 8, y + 4.5L);
    c.tracerCadrePDF(x + 10, y + 0.5L, x + 18, y + 4.5L);
    texte(c, QStringLiteral("OUI"), x, y, 8, 6, k_centre);
    texte(c, QStringLiteral("NON"), x + 10, y, 8, 6, k_centre);
    croiserReponse(c, reponse, x, y + 0.5L, 10, y + 4.5L);
}

// One 16 × 4 box divided at its middle, its labels of height hauteurTextes from y.
void ouiNonJoint(CanevasPDF& c, long double x, long double y, long double hauteurTextes, int reponse) {
    c.tracerCadrePDF(x, y + 0.5L, x + 16, y + 4.5L);
    c.tracerLignePDF(x + 8, y + 0.5L, x + 8, y + 4.5L);
    texte(c, QStringLiteral("OUI"), x, y, 8, hauteurTextes, k_centre);
    texte(c, QStringLiteral("NON"), x + 8, y, 8, hauteurTextes, k_centre);
    croiserReponse(c, reponse, x, y + 0.5L, 8, y + 4.5L);
}

void entete(CanevasPDF& c) {
    const typeFeuille& f = feuilleCourante;
    c.Brush = {true, grisPDF};
    c.tracerCadrePDF(8, 8, 144, 20);
    c.Brush = {false, blancPDF};
    c.police(52, true);
    texte(c, QStringLiteral("RAPPORT DE JUGE-ARBITRAGE\rD'UNE EPREUVE PAR EQUIPES"), 8, 8, 136, 12, k_centre);
    c.police(k_normal, false);
    texte(c, QStringLiteral("Nature de l'épreuve :"), 8, 20, 32, 6);
    texte(c, f.TITREGENERAL, 40, 20, 80, 6);
    texte(c, QStringLiteral("Niveau : ") + f.NIVEAURENCONTRE, 8, 26, 30, 6);
    texte(c, QStringLiteral("Division : ") + f.DIVISIONRENCONTRE, 40, 26, 30, 6);
    texte(c, QStringLiteral("Sexe : ") + f.GENRERENCONTRE, 72, 26, 30, 6);
    texte(c, QStringLiteral("Poule : ") + f.POULERENCONTRE, 106, 26, 12, 6);
    texte(c, QStringLiteral("Journée : ") + f.NUMEROJOURNEE, 120, 26, 12, 6);
    texte(c, QStringLiteral("Phase : ") + f.PHASE, 134, 26, 12, 6);
    texte(c, QStringLiteral("Lieu :"), 8, 32, 9, 6);
    texte(c, f.LIEURENCONTRE, 18, 32, 56, 6);
    texte(c, QStringLiteral("Date :"), 75, 32, 10, 6);
    texte(c, f.DATERENCONTRE, 86, 32, 25, 6);
    texte(c, QStringLiteral("Heure :"), 112, 32, 13, 6, k_droite);
    texte(c, f.HEURERENCONTRE, 126, 32, 19, 6);
    const int recevant = f.LETTRECLUBRECEVANT == QLatin1String("A") ? 0 : 1;
    texte(c, QStringLiteral("L'équipe :"), 8, 38, 14, 6);
    texte(c, libelleEquipe(recevant, 1), 23, 38, 47, 6);
    texte(c, QStringLiteral("recevait l'équipe :"), 73, 38, 24, 6);
    texte(c, libelleEquipe(1 - recevant, 1), 98, 38, 47, 6);
}

void controles(CanevasPDF& c, const typeRapportJA& r) {
    c.police(k_normal, true);
    texte(c, QStringLiteral("CONTROLES :"), 8, 44, 30, 6);
    c.police(k_normal, false);
    texte(c, QStringLiteral("Salle :"), 8, 50, 10, 6);
    texte(c, QStringLiteral("Sol :"), 20, 50, 10, 6);
    texte(c, r.SOL.trimmed(), 30, 50, 110, 6);
    texte(c, QStringLiteral("Murs :"), 20, 54, 10, 6);
    texte(c, r.MURS.trimmed(), 30, 54, 110, 6);
    texte(c, QStringLiteral("Installations :"), 8, 60, 20, 6);
    texte(c, QStringLiteral("Vestiaires pour chaque équipe :"), 27, 60, 43, 6);
    ouiNonSepares(c, 72, 60, r.RG_VESTIAIRES);
    texte(c, QStringLiteral("Douches :"), 97, 60, 15, 6);
    ouiNonSepares(c, 112, 60, r.RG_DOUCHES);
    texte(c, QStringLiteral("Conditions de jeu :"), 8, 66, 25, 6);
    texte(c, QStringLiteral("Température : ") + r.TEMPERATURE + QStringLiteral(" °C"), 35, 66, 35, 6);
    texte(c, QStringLiteral("Emplacement pour public :"), 35, 70, 36, 6);
    ouiNonSepares(c, 72, 70, r.RG_PUBLIC);
    texte(c, QStringLiteral("Matériel :    Balles (marque, type, couleur): ") + r.BALLES, 8, 76, 136, 6);

    c.tracerLignePDF(42, 82, 142, 82);
    for (const long double y : {88.0L, 92.0L, 96.0L, 100.0L})
        c.tracerLignePDF(8, y, 142, y);
    c.tracerLignePDF(8, 88, 8, 100);
    for (const long double x : {42.0L, 92.0L, 142.0L})
        c.tracerLignePDF(x, 82, x, 100);
    texte(c, QStringLiteral("TABLE 1"), 42, 82, 50, 6, k_centre);
    texte(c, QStringLiteral("TABLE 2"), 92, 82, 50, 6, k_centre);
    const QString lignes[3][3] = {{QStringLiteral("Tables (marque et état)"), r.TABLE1, r.TABLE2},
                                  {QStringLiteral("Filets (marque et état)"), r.FILET1, r.FILET2},
                                  {QStringLiteral("Eclairage (espace de jeu)"), r.ECLAIRAGE1, r.ECLAIRAGE2}};
    for (int i = 0; i < 3; ++i) {
        const long double y = 88 + 4 * i;
        texte(c, lignes[i][0], 8, y, 34, 4);
        texte(c, lignes[i][1], 42, y, 50, 4);
        texte(c, lignes[i][2], 92, y, 50, 4);
    }
}

void tenues(CanevasPDF& c, const typeRapportJA& r) {
    c.police(k_titre, true);
    texte(c, QStringLiteral("TENUE SPORTIVE :"), 8, 102, 40, 6);
    c.police(k_normal, false);
    for (const long double y : {104.0L, 110.0L})
        c.tracerLignePDF(42, y, 142, y);
    for (const long double y : {114.0L, 118.0L, 122.0L})
        c.tracerLignePDF(8, y, 142, y);
    c.tracerLignePDF(8, 114, 8, 122);
    for (const long double x : {42.0L, 92.0L, 142.0L})
        c.tracerLignePDF(x, 104, x, 122);
    for (const long double x : {117.0L, 67.0L})
        c.tracerLignePDF(x, 110, x, 122);
    texte(c, QStringLiteral("MAILLOT"), 42, 104, 50, 6, k_centre);
    texte(c, QStringLiteral("SHORT OU JUPETTE"), 92, 104, 50, 6, k_centre);
    const QString titres[4] = {QStringLiteral("Couleur"), QStringLiteral("Conformité"),
                               QStringLiteral("Couleur"), QStringLiteral("Conformité")};
    for (int k = 0; k < 4; ++k)
        texte(c, titres[k], 42 + 25 * k, 110, 25, 4, k_centre);
    texte(c, QStringLiteral("Equipe recevante"), 8, 114, 34, 4);
    texte(c, QStringLiteral("Equipe visiteuse"), 8, 118, 34, 4);
    for (size_t e = 0; e < 2; ++e) {
        const long double y = 114 + 4 * long(e);
        const QString valeurs[4] = {r.MAILLOT_COULEUR[e], r.MAILLOT_CONFORMITE[e], r.SHORT_COULEUR[e],
                                    r.SHORT_CONFORMITE[e]};
        for (int k = 0; k < 4; ++k)
            texte(c, valeurs[k], 42 + 25 * k, y, 25, 4, k_centre);
    }
}

void arbitrage(CanevasPDF& c, const typeRapportJA& r) {
    c.police(k_titre, true);
    texte(c, QStringLiteral("ARBITRAGE DES PARTIES"), 8, 124, 60, 6);
    c.police(k_normal, false);
    texte(c, QStringLiteral("Arbitres officiels :"), 11, 130, 34, 6);
    ouiNonJoint(c, 42, 130, 6, r.RG_ARBITRES);
    texte(c, QStringLiteral("Si Oui compléter le cadre ci-dessous"), 67, 130, 60, 6, k_centre);
    for (int k = 0; k <= 5; ++k)
        c.tracerLignePDF(12, 138 + 4 * k, 92, 138 + 4 * k);
    for (const long double x : {12.0L, 67.0L, 82.0L, 92.0L})
        c.tracerLignePDF(x, 138, x, 158);
    c.police(k_normal, true);
    texte(c, QStringLiteral("Nom et Prénom"), 12, 138, 55, 4, k_centre);
    c.police(k_petit, true);
    texte(c, QStringLiteral("N° de licence"), 67, 138, 15, 4, k_centre);
    c.police(k_normal, true);
    texte(c, QStringLiteral("Grade"), 82, 138, 10, 4, k_centre);
    c.police(k_normal, false);
    for (size_t ligne = 0; ligne < size_t(k_lignesArbitresRapport); ++ligne) {
        const long double y = 142 + 4 * long(ligne);
        texte(c, r.arbitres[ligne][0], 12, y, 55, 4, k_centre);
        texte(c, r.arbitres[ligne][1], 67, y, 15, 4, k_centre);
        texte(c, r.arbitres[ligne][2], 82, y, 10, 4, k_centre);
    }

    c.tracerCadrePDF(74, 160, 90, 172);
    c.tracerLignePDF(82, 160, 82, 172);
    c.tracerLignePDF(74, 164, 90, 164);
    c.tracerLignePDF(74, 168, 90, 168);
    texte(c, QStringLiteral("Arbitrage par non joueurs de l'équipe recevante"), 11, 159, 52, 6);
    texte(c, QStringLiteral("Arbitrage par joueurs de l'équipe recevante"), 11, 163, 52, 6);
    texte(c, QStringLiteral("Arbitrage partagé"), 11, 167, 52, 6);
    const int reponses[3] = {r.RG_ARBITRAGE_NON_JOUEURS, r.RG_ARBITRAGE_JOUEURS, r.RG_ARBITRAGE_PARTAGE};
    for (int k = 0; k < 3; ++k) {
        const long double y = 160 + 4 * k;
        texte(c, QStringLiteral("Oui"), 74, y, 8, 4, k_centre);
        texte(c, QStringLiteral("Non"), 82, y, 8, 4, k_centre);
        croiserReponse(c, reponses[k], 74, y, 8, y + 4);
    }
}

void organisationEtResultat(CanevasPDF& c, const typeRapportJA& r) {
    c.police(k_titre, true);
    texte(c, QStringLiteral("QUALITE DE L'ORGANISATION ET DE L'ACCUEIL"), 8, 172, 80, 6);
    c.police(k_normal, false);
    texte(c, r.MEMO_QUALITE, 8, 176, 134, 18, dtCoupureMots);
    c.police(k_normal, true);
    texte(c, QStringLiteral("Résultat de la rencontre :"), 8, 195, 50, 4);
    c.police(k_normal, false);
    texte(c, phraseResultatRapportJA(), 8, 199, 134, 4);
}

void cartons(CanevasPDF& c) {
    c.tracerCadrePDF(148, 8, 282, 56);
    c.tracerLignePDF(175, 12, 175, 56);
    for (const long double x : {196.0L, 204.0L})
        c.tracerLignePDF(x, 8, x, 56);
    c.tracerLignePDF(212, 12, 212, 56);
    for (const long double x : {220.0L, 228.0L})
        c.tracerLignePDF(x, 8, x, 56);
    c.tracerLignePDF(148, 12, 228, 12);
    for (int k = 1; k <= 10; ++k)
        c.tracerLignePDF(148, 12 + 4 * k, 282, 12 + 4 * k);
    c.police(k_normal, true);
    texte(c, QStringLiteral("CARTONS"), 148, 8, 48, 4, k_centre);
    c.police(k_normal, false);
    texte(c, QStringLiteral("Jaune"), 196, 8, 8, 4, k_centre);
    texte(c, QStringLiteral("Jaune-Rouge"), 204, 8, 16, 4, k_centre);
    texte(c, QStringLiteral("Rouge"), 220, 8, 8, 4, k_centre);
    texte(c, QStringLiteral("Nom Prénom"), 148, 12, 27, 4, k_centre);
    texte(c, QStringLiteral("N° licence"), 175, 12, 21, 4, k_centre);
    texte(c, QStringLiteral("1 pt"), 204, 12, 8, 4, k_centre);
    texte(c, QStringLiteral("2 pt"), 212, 12, 8, 4, k_centre);
    texte(c, QStringLiteral("J.A."), 220, 12, 8, 4, k_centre);
    texte(c, QStringLiteral("MOTIF"), 228, 10, 54, 8);
    const int id = feuilleCourante.IDFEUILLE;
    if (!feuilleAvecCartons(id))
        return;
    for (int f = 1; f <= 10; ++f) {
        const typeCarton carton = lireCarton(id * 100 + f - 1);
        if (carton.IDCARTON == 0)
            continue;
        const long double y = 12 + 4 * f;
        texte(c, carton.NOMPRENOM, 148, y, 27, 4);
        texte(c, licenceCartonRapportJA(carton.NROEQUIPE, carton.NROJOUEUR), 175, y, 21, 4, k_centre);
        const std::pair<int, long double> croix[] = {
            {carton.JAUNE, 196}, {carton.JAUNEROUGE1, 204}, {carton.JAUNEROUGE2, 212}, {carton.ROUGE, 220}};
        for (const auto& [donne, x] : croix)
            if (donne == 1)
                texte(c, QStringLiteral("X"), x, y, 8, 4, k_centre);
        texte(c, carton.MOTIF, 228, y, 54, 4);
    }
}

void reservesEtRemarques(CanevasPDF& c) {
    c.police(k_normal, true);
    texte(c, QStringLiteral("Copie des réserves et des réclamations :"), 148, 58, 60, 5);
    c.police(k_normal, false);
    const QString reserves = texteReservesRapportJA();
    if (!reserves.isEmpty())
        texte(c, reserves, 148, 62, 134, 40, dtCoupureMots);
    c.police(k_normal, true);
    texte(c, QStringLiteral("Votre rapport de Juge Arbitre : observations et remarques :"), 148, 102, 120, 5);
    c.police(k_petit, false);
    texte(c,
          QStringLiteral(
              "(vous pouvez déborder de ce cadre et effectuer un rapport complet sur une feuille annexe)"),
          148, 106, 120, 4);
    c.police(k_normal, false);
    const int id = feuilleCourante.IDFEUILLE;
    if (feuilleAvecRapport(id))
        texte(c, lireVerso(id).RAPPORTJA, 148, 110, 134, 50, dtCoupureMots);
}

void jugeEtFrais(CanevasPDF& c, const typeRapportJA& r) {
    const typeFeuille& f = feuilleCourante;
    c.police(k_normal, true);
    texte(c, QStringLiteral("Rapport effectué par M. ") + f.NOMJA + QStringLiteral(" ") + f.PRENOMJA, 148,
          159, 130, 5, 0);
    c.police(k_normal, false);
    texte(c,
          QStringLiteral("N° de licence ") + f.NUMEROLICENCEJA + QStringLiteral("   ") +
              QStringLiteral("Association : ") + f.NOMCLUBJA,
          148, 164, 130, 5, 0);
    texte(c, QStringLiteral("Adresse complète : ") + f.VILLEJA + QStringLiteral("   ") + f.CODEPOSTALJA, 148,
          169, 130, 5, 0);
    texte(c,
          QStringLiteral("Tél. (domicile) ") + telephoneRapportJA(r.TEL_DOMICILE) +
              QStringLiteral("   Tél. (portable) : ") + telephoneRapportJA(r.TEL_TRAVAIL),
          148, 174, 130, 5, 0);
    texte(c, QStringLiteral("Signature : "), 148, 179, 20, 5, 0);
    dessinerSignaturePDF(c, f.IDFEUILLE * 100 + 1, ImageSignature::BitmapUnBit, 170, 180);

    // To the column's right edge at 282.
    texte(c, QStringLiteral("Distance aller et retour : ") + r.DISTANCE_AR + QStringLiteral(" km"), 215, 179,
          67, 5, 0);
    texte(c, QStringLiteral("(Domicile => salle)"), 215, 184, 67, 5, 0);
    texte(c, QStringLiteral("Frais réglés"), 215, 189, 20, 5, 0);
    ouiNonJoint(c, 230, 189, 4, r.RG_FRAIS_REGLES);
    texte(c, QStringLiteral("Montant : ") + r.MONTANT + QStringLiteral(" €"), 250, 189, 30, 5, 0);

    texte(c, QStringLiteral("Envoyer le rapport : "), 148, 191, 60, 5, 0);
    c.police(k_petit, false);
    texte(c, QStringLiteral("- pour les rencontres de nationale 1, 2 ou 3 à la ZOLK"), 148, 195, 47, 4, 0);
    // To the column's right edge at 282, inside the paper.
    texte(c, QStringLiteral("soit par mail à  ") + mailEnvoiRapportJA(), 190, 195, 92, 4, 0);
    texte(c, QStringLiteral("soit par courrier à ") + adresseEnvoiRapportJA(), 190, 198, 92, 4, 0);
    texte(c,
          QStringLiteral(
              "- pour les autres rencontres voir les instructions données par la commission sportive "
              "concernée"),
          148, 201, 134, 4, 0);
    c.police(k_normal, false);
}

} // namespace

void rapportJAPDF(CanevasPDF& canevasPDF, const typeRapportJA& rapport) {
    CanevasPDF& c = canevasPDF;
    c.styloPlein(1);
    c.Pen.couleur = noirPDF;
    c.Font.couleur = noirPDF;
    entete(c);
    controles(c, rapport);
    tenues(c, rapport);
    arbitrage(c, rapport);
    organisationEtResultat(c, rapport);
    cartons(c);
    reservesEtRemarques(c);
    jugeEtFrais(c, rapport);
}
