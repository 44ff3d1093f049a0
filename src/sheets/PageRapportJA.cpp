#include "sheets/PageRapportJA.h"

#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "preview/ApCanvas.h"
#include "preview/Graphic.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/RapportJA.h"

#include <QImage>

namespace {

constexpr TColor k_gris = 0xDDDDDD;

void police(TApCanvas& c, int taille, bool gras = false) {
    c.Font.Size = taille;
    c.Font.Style = gras ? fsBold : 0;
}

// A text in its box (x, y, w, h), without outline or fill, fitted by the sheets' rule: on one line
// unless wrapped, drawn smaller then cut with "..." when too long; wrapped, the lines its box holds.
void texte(TApCanvas& c, const QString& t, long double x, long double y, long double w, long double h,
           TAlignment alignement = taLeftJustify, TApVertAlignment vertical = apMiddle,
           bool coupure = false) {
    c.Brush.Style = bsClear;
    c.WordBreak = coupure;
    ecrireTexte(c, t, alignement, x, y, x + w, y + h, vertical);
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
}

void cadre(TApCanvas& c, long double gauche, long double haut, long double droite, long double bas) {
    c.Rectangle(gauche, haut, droite, bas, apMillimeters);
}

void trait(TApCanvas& c, long double x1, long double y1, long double x2, long double y2) {
    c.Line(x1, y1, x2, y2, apMillimeters);
}

void croix(TApCanvas& c, long double x, long double y) {
    trait(c, x, y, x + 8, y + 4);
    trait(c, x, y + 4, x + 8, y);
}

// Two 8 × 4 boxes "OUI" at xOui and "NON" at xNon, from y; the box of the answer not given is
// crossed, nothing without an answer.
void ouiNon(TApCanvas& c, long double xOui, long double xNon, long double y, int reponse) {
    cadre(c, xOui, y, xOui + 8, y + 4);
    cadre(c, xNon, y, xNon + 8, y + 4);
    police(c, 6);
    texte(c, QStringLiteral("OUI"), xOui, y - 1, 8, 6, taCenter);
    texte(c, QStringLiteral("NON"), xNon, y - 1, 8, 6, taCenter);
    if (reponse == k_reponseOui)
        croix(c, xNon, y);
    else if (reponse == k_reponseNon)
        croix(c, xOui, y);
}

// One 16 × 4 box divided at its middle, "Oui" and "Non", crossed the same way.
void ouiNonJoint(TApCanvas& c, long double x, long double y, int reponse) {
    cadre(c, x, y, x + 16, y + 4);
    trait(c, x + 8, y, x + 8, y + 4);
    police(c, 6);
    texte(c, QStringLiteral("Oui"), x, y, 8, 4, taCenter);
    texte(c, QStringLiteral("Non"), x + 8, y, 8, 4, taCenter);
    if (reponse == k_reponseOui)
        croix(c, x + 8, y);
    else if (reponse == k_reponseNon)
        croix(c, x, y);
}

void entete(TApCanvas& c) {
    const typeFeuille& f = feuilleCourante;
    c.Pen.Width = 4;
    cadre(c, 8, 8, 144, 20);
    c.Pen.Width = 1;
    police(c, 8, true);
    texte(c, QStringLiteral("RAPPORT DE JUGE-ARBITRAGE\rD'UNE EPREUVE PAR EQUIPES"), 8, 8, 136, 12, taCenter,
          apMiddle, true);
    police(c, 6);
    texte(c, QStringLiteral("Nature de l'épreuve :"), 8, 20, 32, 6);
    texte(c, f.TITREGENERAL, 40, 20, 80, 6);
    texte(c, QStringLiteral("Niveau : ") + f.NIVEAURENCONTRE, 8, 26, 30, 6);
    texte(c, QStringLiteral("Division : ") + f.DIVISIONRENCONTRE, 40, 26, 30, 6);
    texte(c, QStringLiteral("Sexe : ") + f.GENRERENCONTRE, 72, 26, 30, 6);
    texte(c, QStringLiteral("Poule : ") + f.POULERENCONTRE, 106, 26, 12, 6);
    texte(c, QStringLiteral("Journée : ") + f.NUMEROJOURNEE, 120, 26, 13, 6);
    texte(c, QStringLiteral("Phase : ") + f.PHASE, 134, 26, 12, 6);
    texte(c, QStringLiteral("Lieu :"), 8, 32, 9, 6);
    texte(c, f.LIEURENCONTRE, 18, 32, 56, 6);
    texte(c, QStringLiteral("Date :"), 75, 32, 10, 6);
    texte(c, f.DATERENCONTRE, 86, 32, 25, 6);
    texte(c, QStringLiteral("Heure :"), 112, 32, 13, 6, taRightJustify);
    texte(c, f.HEURERENCONTRE, 126, 32, 19, 6);
    const int recevant = f.LETTRECLUBRECEVANT == QLatin1String("A") ? 0 : 1;
    texte(c, QStringLiteral("L'équipe :"), 8, 38, 14, 6);
    texte(c, libelleEquipe(recevant, 1), 23, 38, 47, 6);
    texte(c, QStringLiteral("recevait l'équipe :"), 73, 38, 24, 6);
    texte(c, libelleEquipe(1 - recevant, 1), 98, 38, 47, 6);
}

void controles(TApCanvas& c, const typeRapportJA& r) {
    police(c, 8, true);
    texte(c, QStringLiteral("CONTROLES :"), 8, 44, 30, 6);
    police(c, 6);
    texte(c, QStringLiteral("Salle :"), 8, 50, 10, 6);
    texte(c, QStringLiteral("Sol :"), 20, 50, 10, 6);
    texte(c, r.SOL.trimmed(), 30, 50, 110, 6);
    texte(c, QStringLiteral("Murs :"), 20, 54, 10, 6);
    texte(c, r.MURS.trimmed(), 30, 54, 110, 6);
    texte(c, QStringLiteral("Installations :"), 8, 60, 20, 6);
    texte(c, QStringLiteral("Vestiaires pour chaque équipe :"), 27, 60, 43, 6);
    ouiNon(c, 72, 82, 61, r.RG_VESTIAIRES);
    texte(c, QStringLiteral("Douches :"), 97, 60, 15, 6);
    ouiNon(c, 112, 122, 61, r.RG_DOUCHES);
    texte(c, QStringLiteral("Conditions de jeu :"), 8, 66, 25, 6);
    texte(c, QStringLiteral("Température : ") + r.TEMPERATURE.trimmed() + QStringLiteral(" °C"), 35, 66, 35,
          6);
    texte(c, QStringLiteral("Emplacement pour public :"), 35, 70, 36, 6);
    ouiNon(c, 72, 82, 71, r.RG_PUBLIC);
    texte(c, QStringLiteral("Matériel :    Balles (marque, type, couleur): ") + r.BALLES.trimmed(), 8, 76,
          136, 6);

    cadre(c, 42, 82, 92, 88);
    cadre(c, 92, 82, 142, 88);
    texte(c, QStringLiteral("TABLE 1"), 42, 82, 50, 6, taCenter);
    texte(c, QStringLiteral("TABLE 2"), 92, 82, 50, 6, taCenter);
    const QString lignes[3][3] = {{QStringLiteral("Tables (marque et état)"), r.TABLE1, r.TABLE2},
                                  {QStringLiteral("Filets (marque et état)"), r.FILET1, r.FILET2},
                                  {QStringLiteral("Eclairage (espace de jeu)"), r.ECLAIRAGE1, r.ECLAIRAGE2}};
    for (int i = 0; i < 3; ++i) {
        const long double y = 88 + 4 * i;
        cadre(c, 8, y, 42, y + 4);
        cadre(c, 42, y, 92, y + 4);
        cadre(c, 92, y, 142, y + 4);
        texte(c, lignes[i][0], 8, y, 34, 4);
        texte(c, lignes[i][1].trimmed(), 42, y, 50, 4);
        texte(c, lignes[i][2].trimmed(), 92, y, 50, 4);
    }
}

void tenues(TApCanvas& c, const typeRapportJA& r) {
    police(c, 8, true);
    texte(c, QStringLiteral("TENUE SPORTIVE :"), 8, 102, 40, 6);
    police(c, 6);
    cadre(c, 42, 104, 92, 110);
    cadre(c, 92, 104, 142, 110);
    texte(c, QStringLiteral("MAILLOT"), 42, 104, 50, 6, taCenter);
    texte(c, QStringLiteral("SHORT OU JUPETTE"), 92, 104, 50, 6, taCenter);
    const QString titres[4] = {QStringLiteral("Couleur"), QStringLiteral("Conformité"),
                               QStringLiteral("Couleur"), QStringLiteral("Conformité")};
    for (int k = 0; k < 4; ++k) {
        cadre(c, 42 + 25 * k, 110, 67 + 25 * k, 114);
        texte(c, titres[k], 42 + 25 * k, 110, 25, 4, taCenter);
    }
    const QString equipes[2] = {QStringLiteral("Equipe recevante"), QStringLiteral("Equipe visiteuse")};
    for (size_t e = 0; e < 2; ++e) {
        const long double y = 114 + 4 * long(e);
        cadre(c, 8, y, 42, y + 4);
        texte(c, equipes[e], 8, y, 34, 4);
        const QString valeurs[4] = {r.MAILLOT_COULEUR[e], r.MAILLOT_CONFORMITE[e], r.SHORT_COULEUR[e],
                                    r.SHORT_CONFORMITE[e]};
        for (int k = 0; k < 4; ++k) {
            cadre(c, 42 + 25 * k, y, 67 + 25 * k, y + 4);
            texte(c, valeurs[k].trimmed(), 42 + 25 * k, y, 25, 4, taCenter);
        }
    }
}

void arbitrage(TApCanvas& c, const typeRapportJA& r) {
    police(c, 8, true);
    texte(c, QStringLiteral("ARBITRAGE DES PARTIES"), 8, 124, 60, 6);
    police(c, 6);
    texte(c, QStringLiteral("Arbitres officiels :"), 11, 130, 34, 6);
    ouiNon(c, 42, 50, 131, r.RG_ARBITRES);
    texte(c, QStringLiteral("Si Oui compléter le cadre ci-dessous"), 67, 130, 60, 6, taCenter);

    struct Colonne {
        long double x, w;
        int taille;
        const char* titre;
    };
    const Colonne colonnes[3] = {
        {12, 55, 6, "Nom et Prénom"}, {67, 15, 5, "N° de licence"}, {82, 10, 6, "Grade"}};
    for (const Colonne& col : colonnes) {
        cadre(c, col.x, 138, col.x + col.w, 142);
        police(c, col.taille, true);
        texte(c, QString::fromUtf8(col.titre), col.x, 138, col.w, 4, taCenter);
    }
    police(c, 6);
    for (size_t ligne = 0; ligne < size_t(k_lignesArbitresRapport); ++ligne) {
        const long double y = 142 + 4 * long(ligne);
        for (size_t k = 0; k < 3; ++k) {
            cadre(c, colonnes[k].x, y, colonnes[k].x + colonnes[k].w, y + 4);
            texte(c, r.arbitres[ligne][k].trimmed(), colonnes[k].x, y, colonnes[k].w, 4, taCenter);
        }
    }

    texte(c, QStringLiteral("Arbitrage par non joueurs de l'équipe recevante"), 11, 159, 52, 6);
    ouiNonJoint(c, 74, 160, r.RG_ARBITRAGE_NON_JOUEURS);
    texte(c, QStringLiteral("Arbitrage par joueurs de l'équipe recevante"), 11, 163, 52, 6);
    ouiNonJoint(c, 74, 164, r.RG_ARBITRAGE_JOUEURS);
    texte(c, QStringLiteral("Arbitrage partagé"), 11, 167, 52, 6);
    ouiNonJoint(c, 74, 168, r.RG_ARBITRAGE_PARTAGE);
}

void organisationEtResultat(TApCanvas& c, const typeRapportJA& r) {
    police(c, 8, true);
    texte(c, QStringLiteral("QUALITE DE L'ORGANISATION ET DE L'ACCUEIL"), 8, 172, 80, 6, taLeftJustify,
          apMiddle, true);
    police(c, 6);
    // Wrapped as in the PDF: a line of the memo wider than the box would lose its end.
    texte(c, r.MEMO_QUALITE, 8, 176, 134, 18, taLeftJustify, apTop, true);
    police(c, 6, true);
    texte(c, QStringLiteral("Résultat de la rencontre :"), 8, 194, 50, 4);
    police(c, 6);
    texte(c, phraseResultatRapportJA(), 8, 198, 134, 4);
}

void cartons(TApCanvas& c) {
    cadre(c, 148, 8, 282, 56);
    trait(c, 175, 12, 175, 56);
    for (const long double x : {196.0L, 204.0L, 220.0L, 228.0L})
        trait(c, x, 8, x, 56);
    trait(c, 212, 12, 212, 56);
    trait(c, 148, 12, 228, 12);
    for (int k = 1; k <= 10; ++k)
        trait(c, 148, 12 + 4 * k, 282, 12 + 4 * k);
    police(c, 6, true);
    texte(c, QStringLiteral("CARTONS"), 148, 8, 48, 4, taCenter);
    police(c, 6);
    texte(c, QStringLiteral("Jaune"), 196, 8, 8, 4, taCenter);
    texte(c, QStringLiteral("Jaune-Rouge"), 204, 8, 16, 4, taCenter);
    texte(c, QStringLiteral("Rouge"), 220, 8, 8, 4, taCenter);
    texte(c, QStringLiteral("Nom Prénom"), 148, 12, 27, 4, taCenter);
    texte(c, QStringLiteral("N° licence"), 175, 12, 21, 4, taCenter);
    texte(c, QStringLiteral("1 pt"), 204, 12, 8, 4, taCenter);
    texte(c, QStringLiteral("2 pt"), 212, 12, 8, 4, taCenter);
    texte(c, QStringLiteral("J.A."), 220, 12, 8, 4, taCenter);
    texte(c, QStringLiteral("MOTIF"), 228, 8, 54, 8);
    const int id = feuilleCourante.IDFEUILLE;
    if (!feuilleAvecCartons(id))
        return;
    for (int i = 1; i <= 10; ++i) {
        const typeCarton carton = lireCarton(id * 100 + i - 1);
        if (carton.IDCARTON == 0)
            continue;
        const long double y = 12 + 4 * i;
        texte(c, carton.NOMPRENOM, 148, y, 27, 4);
        texte(c, licenceCartonRapportJA(carton.NROEQUIPE, carton.NROJOUEUR), 175, y, 21, 4);
        const std::pair<int, long double> croix[] = {
            {carton.JAUNE, 196}, {carton.JAUNEROUGE1, 204}, {carton.JAUNEROUGE2, 212}, {carton.ROUGE, 220}};
        for (const auto& [donne, x] : croix)
            if (donne == 1)
                texte(c, QStringLiteral("X"), x, y, 8, 4, taCenter);
        texte(c, carton.MOTIF, 228, y, 54, 4);
    }
}

void reservesEtRemarques(TApCanvas& c) {
    police(c, 6, true);
    texte(c, QStringLiteral("Copie des réserves et des réclamations :"), 148, 58, 60, 5);
    police(c, 6);
    const QString reserves = texteReservesRapportJA();
    if (!reserves.isEmpty())
        texte(c, reserves, 148, 62, 134, 40, taLeftJustify, apTop, true);
    police(c, 6, true);
    texte(c, QStringLiteral("Votre rapport de Juge Arbitre : observations et remarques :"), 148, 102, 120, 5);
    police(c, 5);
    texte(c,
          QStringLiteral(
              "(vous pouvez déborder de ce cadre et effectuer un rapport complet sur une feuille annexe)"),
          148, 106, 120, 4);
    const int id = feuilleCourante.IDFEUILLE;
    if (feuilleAvecRapport(id)) {
        police(c, 6);
        texte(c, lireVerso(id).RAPPORTJA, 148, 110, 134, 50, taLeftJustify, apTop, true);
    }
}

// The referee's signature at its size at 96 pixels per inch, fitted into 25 × 12 mm: the same on
// every screen.
void signatureJuge(TApCanvas& c) {
    const QByteArray octets = lireSignature(feuilleCourante.IDFEUILLE * 100 + 1);
    if (octets.isEmpty())
        return;
    const TGraphic image = TGraphic::bitmap(QImage::fromData(octets, "BMP"));
    if (image.Empty())
        return;
    const auto pixels96 = [](long double mm) { return double(mm / 25.4L * 96); };
    const double echelle = facteurEchelle(image.Width(), image.Height(), pixels96(25), pixels96(12));
    c.CopyMode = etSourceDestination;
    c.Draw(170, 176, image, echelle, apMillimeters);
    c.CopyMode = copieSource;
}

void jugeEtFrais(TApCanvas& c, const typeRapportJA& r) {
    const typeFeuille& f = feuilleCourante;
    police(c, 6, true);
    texte(c, QStringLiteral("Rapport effectué par M. ") + f.NOMJA + QStringLiteral(" ") + f.PRENOMJA, 148,
          159, 130, 5);
    police(c, 6);
    texte(c,
          QStringLiteral("N° de licence ") + f.NUMEROLICENCEJA + QStringLiteral("   ") +
              QStringLiteral("Association : ") + f.NOMCLUBJA,
          148, 163, 130, 5);
    texte(c, QStringLiteral("Adresse complète : ") + f.VILLEJA + QStringLiteral("   ") + f.CODEPOSTALJA, 148,
          167, 130, 5);
    texte(c,
          QStringLiteral("Tél. (domicile) ") + telephoneRapportJA(r.TEL_DOMICILE) +
              QStringLiteral("   Tél. (portable) : ") + telephoneRapportJA(r.TEL_TRAVAIL),
          148, 171, 130, 5);
    texte(c, QStringLiteral("Signature : "), 148, 175, 20, 5);
    signatureJuge(c);
    // To the column's right edge at 282.
    texte(c, QStringLiteral("Distance aller et retour : ") + r.DISTANCE_AR.trimmed() + QStringLiteral(" km"),
          215, 175, 67, 5);
    texte(c, QStringLiteral("(Domicile => salle)"), 215, 179, 67, 5);
    texte(c, QStringLiteral("Frais réglés"), 215, 183, 20, 5);
    ouiNon(c, 230, 238, 184, r.RG_FRAIS_REGLES);
    police(c, 6);
    texte(c, QStringLiteral("Montant : ") + r.MONTANT.trimmed() + QStringLiteral(" €"), 250, 183, 30, 5);
    texte(c, QStringLiteral("Envoyer le rapport : "), 148, 189, 134, 5);
    police(c, 5);
    texte(c, QStringLiteral("- pour les rencontres de nationale 1, 2 ou 3 à la ZOLK"), 148, 194, 47, 4);
    // To the column's right edge at 282, inside the paper.
    texte(c, QStringLiteral("soit par mail à ") + mailEnvoiRapportJA(), 196, 194, 86, 4);
    texte(c, QStringLiteral("soit par courrier à ") + adresseEnvoiRapportJA(), 196, 197, 86, 4);
    texte(c,
          QStringLiteral(
              "- pour les autres rencontres voir les instructions données par la commission sportive "
              "concernée"),
          148, 200, 134, 4);
}

} // namespace

void dessinerRapportJA(TApCanvas& canvas, const typeRapportJA& rapport) {
    // Half a millimetre inside the boxes, as in the PDF: a row of 4 mm then holds a 6-point line.
    const long double paddingAvant = canvas.TextBoxPadding.AsInches();
    canvas.TextBoxPadding.SetAsMillimeters(0.5L);
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Color = clBlack;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = k_gris;
    canvas.Brush.Style = bsSolid;
    canvas.CopyMode = copieSource;
    entete(canvas);
    controles(canvas, rapport);
    tenues(canvas, rapport);
    arbitrage(canvas, rapport);
    organisationEtResultat(canvas, rapport);
    cartons(canvas);
    reservesEtRemarques(canvas);
    jugeEtFrais(canvas, rapport);
    canvas.TextBoxPadding.setAsInches(paddingAvant);
}
