#include "data/Arbitrage.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"
#include "platform/Windows1252.h"

#include <QHash>

#include <array>

namespace {

// The four plans of a format, one umpire per game separated by blanks; "." for no letter.
using Plans = std::array<const char*, 4>;

const QHash<int, Plans>& plansArbitrage() {
    static const Plans plans205 = {"B A Double X Y", "B A Double B A", "Y X Double B A", "Y X Double X Y"};
    static const Plans plans6020 = {
        "Z T A D Y R C DEF X S B E XYZ R A D Z T C F", "C F A D B E C FDE B F A E ABC D A F B D C E",
        "C F X R A E Y RST B F Z R ABC D Y S B E X T", "Z T X R Y S Z RST Y S X R XYZ T Y S Z T X R"};
    static const char* partage4014 = "D Z B W C Y X A DOUBLE1 DOUBLE2 Z B W C";
    static const char* partage4017 = "D Z B W C Y X A B Y X D A Z W C DOUBLE1";
    static const char* partage4018 = "D Z B W C Y X A DOUBLE1 DOUBLE2 B Y X D A Z W C";
    static const char* plan4015 = "B X A W C Y D Z B X D Z C Y";
    static const QHash<int, Plans> plans = {
        {205, plans205},
        {405, plans205},
        {304, {"C Z A Y B", "B C A B A", "Z A X B Y", "Z Y X Y X"}},
        {305, {"C Y B Z A", "C A B C A", "Z A Y C X", "Z Y X Z X"}},
        {306, {"C Y B Z A X", "C A B B A C", "Z A Y B X C", "Z Y X Z X Y"}},
        {307, {"C Y B . Z A X", "C A B . B A C", "Z A Y . B X C", "Z Y X . Z X Y"}},
        {309, {"C Z A Y B X A Y B", "C A A C B A A B C", "Z C Y A X B Y A Z", "Z X Y Z X X Y Z X"}},
        {3010, {"C Z A Y . B X A Y B", "C A A C . B A A B C", "Z C Y A . X B Y A Z", "Z X Y Z . X X Y Z X"}},
        {409, {"B D A C W Y X Z .", "B D A C B D A C .", "X Z W Y B D A C .", "X Z W Y W Y X Z ."}},
        {4010, {"X D W C . B Y A Z .", "B D A C . B D A C .", "X D W C . B Y A Z .", "X Z W Y . W Y X Z ."}},
        {4011, {"X D W C . . B Y A Z", "B D A C . . B D A C", "X D W C . . B Y A Z", "X Z W Y . . W Y X Z"}},
        {4014,
         {partage4014, "C D A B D C A B DOUBLE1 DOUBLE2 D B A C", partage4014,
          "Y Z X W Y Z X W DOUBLE1 DOUBLE2 X Z W Y"}},
        {4015, {plan4015, plan4015, plan4015, plan4015}},
        {4017,
         {partage4017, "C D A B D C A B A B C D A B C D DOUBLE1", partage4017,
          "Y Z X W Y Z X W Z Y W X Y Z W X DOUBLE1"}},
        {4018,
         {partage4018, "C D A B D C A B DOUBLE1 DOUBLE2 A B C D A B C D", partage4018,
          "Y Z X W Y Z X W DOUBLE1 DOUBLE2 Z Y W X Y Z W X"}},
        {6020, plans6020},
        {6021, plans6020},
    };
    return plans;
}

bool estDouble(const QString& lettre) {
    return lettre.toLower().startsWith("double");
}

// Players of a game as the per-game sheet names them, "Double 1"/"Double 2" while a double is
// not entered.
void nommerJoueurs(typePAP& fiche, int idFeuille, int code, int partie) {
    const typeFormatFeuille format = formatFeuille(code);
    auto texte = [&](int cote) {
        QString joueurs = texteJoueursPartieFiche(idFeuille, code, partie, cote);
        if (joueurs.trimmed().isEmpty()) {
            if (partie == format.partieDouble1)
                joueurs = "Double 1";
            else if (partie == format.partieDouble2)
                joueurs = "Double 2";
        }
        return joueurs;
    };
    fiche.JOUEUR1 = texte(0);
    fiche.JOUEUR2 = texte(1);
}

} // namespace

int varianteArbitrage(int typeArbitrage, const QString& lettreClubRecevant) {
    const bool recoitA = lettreClubRecevant == "A";
    switch (typeArbitrage) {
    case 0:
    case 2:
        return recoitA ? 1 : 3;
    case 1:
    case 3:
        return recoitA ? 2 : 4;
    default:
        return 0;
    }
}

QStringList lettresArbitrage(int code, int variante) {
    const auto plans = plansArbitrage().constFind(code);
    if (plans == plansArbitrage().constEnd() || variante < 1 || variante > 4)
        return {};
    QStringList lettres = QString::fromLatin1((*plans)[variante - 1]).split(' ');
    for (QString& lettre : lettres)
        if (lettre == ".")
            lettre.clear();
    return lettres;
}

void construireFichesParties(int idFeuille, int typeArbitrage, int code, const QString& lettreClubRecevant,
                             int nbParties) {
    nbParties = qBound(0, nbParties, int(fichesParties.size()));
    for (int i = nbParties; i < int(fichesParties.size()); ++i)
        fichesParties[i] = {idFeuille * 100 + i, {}, {}, {}};

    // The plan is built for this sheet each time: a format without a plan gives no umpire letter,
    // whatever the previous sheet left.
    const QStringList arbitres = lettresArbitrage(code, varianteArbitrage(typeArbitrage, lettreClubRecevant));
    for (int g = 1; g <= nbParties; ++g) {
        typePAP& fiche = fichesParties[g - 1];
        const QString lettre = arbitres.value(g - 1);
        switch (typeArbitrage) {
        case 0:
        case 1:
            fiche.IDPAP = idFeuille * 100 + g - 1;
            nommerJoueurs(fiche, idFeuille, code, g);
            fiche.ARBITRE = estDouble(lettre) || arbitres.isEmpty()
                                ? QString()
                                : nomJoueurLettre(idFeuille, code, lettre);
            break;
        case 2:
        case 3:
            fiche.IDPAP = idFeuille * 100 + g - 1;
            fiche.JOUEUR1 = lettresJoueursPartie(0, g, code);
            fiche.JOUEUR2 = lettresJoueursPartie(1, g, code);
            fiche.ARBITRE = estDouble(lettre) ? QString() : lettre;
            break;
        case 4:
            fiche.IDPAP = idFeuille * 100 + g - 1;
            nommerJoueurs(fiche, idFeuille, code, g);
            fiche.ARBITRE.clear();
            break;
        default:
            break; // the umpire-plan window places the back page's umpires itself
        }
    }
}

namespace {

bool estArbitreDeFeuille(int idFeuille, int id) {
    return id >= idArbitre(idFeuille, 0) && id <= idArbitre(idFeuille, 99);
}

// An umpire record without a name is nobody: it is not listed, and its place is free for the next
// umpire added. It is left as it is: the list is read for any sheet, locked ones too.
bool arbitreSansNom(const Table& arbitres) {
    return arbitres.texte("NOM").trimmed().isEmpty();
}

typeArbitre entree(int id, const QString& nom, const QString& prenom, const QString& licence, int verso,
                   const QString& origine) {
    return {id, nom, prenom, licence, verso, origine};
}

} // namespace

QString texteArbitre(const typeArbitre& arbitre) {
    return arbitre.NOM + QStringLiteral("  ") + arbitre.PRENOM;
}

void trierListeArbitres(QList<typeArbitre>& liste) {
    QList<QByteArray> cles;
    for (const typeArbitre& a : liste)
        cles << Windows1252::encoder(a.NOM + a.PRENOM);
    const qsizetype n = liste.size();
    for (qsizetype passe = 0; passe < n; ++passe) {
        for (qsizetype i = 0; i + 1 < n; ++i) {
            if (cles[i] > cles[i + 1] || liste[i].NOM.trimmed().isEmpty()) {
                liste.swapItemsAt(i, i + 1);
                cles.swapItemsAt(i, i + 1);
            }
        }
    }
}

QList<typeArbitre> construireListeArbitres(int idFeuille, int code) {
    QList<typeArbitre> liste;

    Table& arbitres = *data().CDSarbitres;
    arbitres.effacerFiltre();
    for (bool ligne = arbitres.premier(); ligne; ligne = arbitres.suivant()) {
        const int id = arbitres.entier("IDARBITRE");
        if (estArbitreDeFeuille(idFeuille, id) && !arbitreSansNom(arbitres))
            liste << entree(id, arbitres.texte("NOM"), arbitres.texte("PRENOM"), arbitres.texte("NUMLICENCE"),
                            id < idArbitre(idFeuille, 3) ? 1 : 0, k_origineFeuille);
    }

    Table& habituels = *data().CDScfgArbitres;
    habituels.effacerFiltre();
    for (bool ligne = habituels.premier(); ligne; ligne = habituels.suivant())
        liste << entree(habituels.entier("IDARBITRES"), habituels.texte("NOM"), habituels.texte("PRENOM"),
                        habituels.texte("NUMEROLICENCE"), 0, k_origineConfiguration);

    const int joueurs = formatFeuille(code).nbJoueurs;
    for (int cote = 0; cote < 2; ++cote) {
        for (int p = 1; p <= joueurs; ++p) {
            const int id = idJoueurEquipe(idFeuille, cote, p);
            const typeJoueurEquipe j = lireJoueurEquipe(id);
            liste << entree(id, Windows1252::majuscules(j.NOMJOUEUR), nomPropre(j.PRENOMJOUEUR),
                            j.NUMEROLICENCEJOUEUR, 0, k_origineJoueur);
        }
    }
    trierListeArbitres(liste);
    return liste;
}

AjoutArbitre ajouterArbitre(int idFeuille, bool verso, const QString& nom, const QString& prenom,
                            const QString& licence) {
    if (const QString refus = refusModification(); !refus.isEmpty())
        return {-1, refus};
    if (nom.trimmed().isEmpty() || prenom.trimmed().isEmpty())
        return {-1, QStringLiteral("Les champs Nom et Prénom sont obligatoires\rRecommencez.")};
    if (verso && licence.trimmed().isEmpty())
        return {-1,
                QStringLiteral("Pour un arbitre du verso le champ Licence est obligatoire\rRecommencez.")};
    const int premier = verso ? 0 : 3;
    const int dernier = verso ? 2 : 99;
    int id = -1;
    for (int k = premier; k <= dernier && id < 0; ++k)
        if (!chercher(*data().CDSarbitres, QStringLiteral("IDARBITRE"), idArbitre(idFeuille, k)) ||
            arbitreSansNom(*data().CDSarbitres))
            id = idArbitre(idFeuille, k);
    if (id < 0)
        return {-1, verso ? QStringLiteral("Les 3 arbitres du verso sont déjà placés\rAbandon.")
                          : QStringLiteral("Vous avez dépassé le nombre maximum d'abitres\rAbandon.")};
    typeArbitre a;
    a.NOM = Windows1252::majuscules(nom.trimmed());
    a.PRENOM = nomPropre(prenom.trimmed());
    a.NUMLICENCE = licence.trimmed();
    ecrireArbitre(a, id);
    return {id, {}};
}

bool supprimerArbitre(int idFeuille, int id) {
    if (!estArbitreDeFeuille(idFeuille, id) || !modificationAcceptee())
        return false;
    return supprimerCle(*data().CDSarbitres, QStringLiteral("IDARBITRE"), id);
}

bool placerArbitresVerso(const QList<typeArbitre>& liste, int nbParties) {
    QList<typeArbitre> verso;
    for (const typeArbitre& a : liste)
        if (a.indexListe == 1)
            verso << a;
    if (verso.isEmpty())
        return false;
    nbParties = qBound(0, nbParties, int(fichesParties.size()));
    for (int g = 1; g <= nbParties; ++g)
        fichesParties[g - 1].ARBITRE = texteArbitre(verso[(g - 1) % verso.size()]);
    return true;
}

namespace {

bool ligneDePartie(int ligne, int nbParties) {
    return ligne >= 1 && ligne <= qMin(nbParties, int(fichesParties.size()));
}

} // namespace

bool deposerArbitre(int ligne, int colonne, int nbParties, const typeArbitre& arbitre) {
    if (colonne != k_colonneArbitrePlan || !ligneDePartie(ligne, nbParties))
        return false;
    fichesParties[ligne - 1].ARBITRE = texteArbitre(arbitre);
    return true;
}

bool effacerArbitrePartie(int ligne, int colonne, int nbParties) {
    if (colonne != k_colonneEffacerPlan || !ligneDePartie(ligne, nbParties))
        return false;
    fichesParties[ligne - 1].ARBITRE.clear();
    return true;
}

bool enregistrerPlanArbitrage(int idFeuille, int typeArbitrage, int nbParties) {
    if (!modificationAcceptee())
        return false;
    nbParties = qBound(0, nbParties, int(fichesParties.size()));
    for (int g = 1; g <= nbParties; ++g) {
        typePAP fiche = fichesParties[g - 1];
        fiche.IDPAP = idPartie(idFeuille, g);
        ecrirePAP(fiche, fiche.IDPAP);
    }
    feuilleCourante.PAP = typeArbitrage;
    enregistrerFeuille(idFeuille);
    return true;
}
