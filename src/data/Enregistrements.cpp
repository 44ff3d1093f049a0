#include "data/Enregistrements.h"

#include "data/BasesClubs.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/Programme.h"

#include <charconv>
#include <limits>

typeFeuille feuilleCourante;
typeRencontre rencontreCourante;
std::array<typeEquipe, 2> equipesFeuille;
std::array<typeJoueurEquipe, 12> joueursFeuille;
std::array<typeScore, 20> scoresFeuille;
std::array<typePAP, 20> fichesParties;
std::array<typeParties, 20> lettresParties;

namespace {

QString texte(Table& table, const QString& colonne) {
    return table.texte(colonne);
}

int entier(Table& table, const QString& colonne) {
    return table.entier(colonne);
}

// ---- one record per table ----

void copierEquipe(Table& t, typeEquipe& e) {
    e.LETTRE = texte(t, "LETTRE");
    e.NUMEROCLUB = texte(t, "NUMEROCLUB");
    e.NOMCLUB = texte(t, "NOMCLUB");
    e.NUMEROENTENTE = texte(t, "NUMEROENTENTE");
    e.NOMENTENTE = texte(t, "NOMENTENTE");
    e.NUMEROEQUIPE = entier(t, "NUMEROEQUIPE");
    e.TOTALPOINTS = entier(t, "TOTALPOINTS");
    e.NOMCAPITAINE = texte(t, "NOMCAPITAINE");
    e.PRENOMCAPITAINE = texte(t, "PRENOMCAPITAINE");
    e.NUMEROLICENCECAPITAINE = texte(t, "NUMEROLICENCECAPITAINE");
    e.DOUBLE1 = texte(t, "DOUBLE1");
    e.DOUBLE2 = texte(t, "DOUBLE2");
    e.SETS = entier(t, "SETS");
    e.DETAILPOINTS = entier(t, "DETAILPOINTS");
    e.FORFAIT = entier(t, "FORFAIT");
}

void copierScore(Table& t, typeScore& s) {
    for (int m = 0; m < 5; ++m)
        s.SCORE[m] = texte(t, QString("SCORE%1").arg(m));
    s.POINTSA = entier(t, "POINTSA");
    s.POINTSX = entier(t, "POINTSX");
    s.PARTIEJOUEE = entier(t, "PARTIEJOUEE");
}

void copierPAP(Table& t, typePAP& p) {
    p.JOUEUR1 = texte(t, "JOUEUR1");
    p.JOUEUR2 = texte(t, "JOUEUR2");
    p.ARBITRE = texte(t, "ARBITRE");
}

void copierInscrit(Table& t, typeInscrit& i) {
    i.NUMEROLICENCE = texte(t, "NUMEROLICENCE");
    i.NOM = texte(t, "NOM");
    i.PRENOM = texte(t, "PRENOM");
    i.POINTSCLASSEMENTS = texte(t, "POINTSCLASSEMENTS");
    i.DATEMUTATION = texte(t, "DATEMUTATION");
    i.NATIONALITE = texte(t, "NATIONALITE");
    i.CATEGORIESPORTIVE = texte(t, "CATEGORIESPORTIVE");
    i.CATEGORIEADMINISTRATIVE = texte(t, "CATEGORIEADMINISTRATIVE");
    i.DATEVALIDATIONLICENCE = texte(t, "DATEVALIDATIONLICENCE");
    i.TYPELICENCE = texte(t, "TYPELICENCE");
    i.ECHELON = texte(t, "ECHELON");
    i.PLACE = texte(t, "PLACE");
    i.SEXE = texte(t, "SEXE");
    i.NUMEROCLUB = texte(t, "NUMEROCLUB");
}

typeInscrit inscritTrouve(Table& t, int id) {
    typeInscrit inscrit;
    inscrit.IDLICENCIE = id;
    copierInscrit(t, inscrit);
    return inscrit;
}

void copierFeuille(Table& t, typeFeuille& f) {
    f.ONGLET = texte(t, "ONGLET");
    f.NUMEROJOURNEE = texte(t, "NUMEROJOURNEE");
    f.LETTRECLUBRECEVANT = texte(t, "LETTRECLUBRECEVANT");
    f.ARBITRAGEPARTAGE = entier(t, "ARBITRAGEPARTAGE");
    f.GENREFEUILLE = entier(t, "GENREFEUILLE");
    f.BASE_CHARGEE = entier(t, "BASE_CHARGEE");
    f.SCOREACQUIS = entier(t, "SCOREACQUIS");
    f.PARTIENONCOMPTABILISEE = entier(t, "PARTIENONCOMPTABILISEE");
    f.NOMJA = texte(t, "NOMJA");
    f.PRENOMJA = texte(t, "PRENOMJA");
    f.VILLEJA = texte(t, "VILLEJA");
    f.CODEPOSTALJA = texte(t, "CODEPOSTALJA");
    f.NUMEROLICENCEJA = texte(t, "NUMEROLICENCEJA");
    f.NUMEROCLUBJA = texte(t, "NUMEROCLUBJA");
    f.NOMCLUBJA = texte(t, "NOMCLUBJA");
    f.LIEURENCONTRE = texte(t, "LIEURENCONTRE");
    f.LIGUERENCONTRE = texte(t, "LIGUERENCONTRE");
    f.DATERENCONTRE = texte(t, "DATERENCONTRE");
    f.HEURERENCONTRE = texte(t, "HEURERENCONTRE");
    f.DIVISIONRENCONTRE = texte(t, "DIVISIONRENCONTRE");
    f.POULERENCONTRE = texte(t, "POULERENCONTRE");
    f.NIVEAURENCONTRE = texte(t, "NIVEAURENCONTRE");
    f.GENRERENCONTRE = texte(t, "GENRERENCONTRE");
    f.PHASE = texte(t, "PHASE");
    f.PRESENTATION = entier(t, "PRESENTATION");
    f.COMPTAGE = entier(t, "COMPTAGE");
    f.POINTSRENCONTRE = entier(t, "POINTSRENCONTRE");
    f.TITREGENERAL = texte(t, "TITREGENERAL");
    f.PAP = entier(t, "PAP");
    f.VERROU = entier(t, "VERROU");
    f.MANCHESGAGNANTES = entier(t, "MANCHESGAGNANTES");
}

void copierRencontre(Table& t, typeRencontre& r) {
    r.IDrencontre = entier(t, "IDrencontre");
    r.IDequipe1 = entier(t, "IDequipe1");
    r.IDequipe2 = entier(t, "IDequipe2");
    r.MD5str = texte(t, "MD5str");
    r.IDorganisme = entier(t, "IDorganisme");
    r.IDepreuve = entier(t, "IDepreuve");
    r.IDdivision = entier(t, "IDdivision");
    r.IDpoule = texte(t, "IDpoule");
    r.tour = entier(t, "tour");
    r.phase = entier(t, "phase");
}

// The rank after the "/" of the points text: "N12" is a national rank 12.
void lireRang(typeJoueurEquipe& j) {
    const QString rang = texteApres("/", j.POINTSCLASSEMENTSJOUEUR).trimmed();
    if (!commencePar(rang, "N"))
        return;
    j.ECHELON = "N";
    constexpr int sansNombre = std::numeric_limits<int>::min();
    const int place = extraireNombre(rang, 1, sansNombre);
    if (place != sansNombre)
        j.PLACE = QString::number(place);
}

// Monthly points are written as a plain decimal number: 1523, or 1523.5 for a half. The import
// keeps them to single precision: such a value is written with the digits it was read from
// (1523.35, not 1523.34997558594).
QString textePointsMensuels(double points) {
    const float simple = float(points);
    if (double(simple) != points)
        return QString::number(points, 'g', 15);
    char texte[64];
    const auto fin = std::to_chars(texte, texte + sizeof texte, simple, std::chars_format::fixed);
    return QString::fromLatin1(texte, fin.ptr - texte);
}

void lirePointsMensuels(typeJoueurEquipe& j) {
    if (j.NUMEROLICENCEJOUEUR.isEmpty())
        return;
    Table& t = *data().CDSpointsMensuels;
    t.premier();
    if (t.localiser("NUMEROLICENCEJOUEUR", j.NUMEROLICENCEJOUEUR))
        j.POINTSMENSUELS = textePointsMensuels(t.reel("POINTSMENSUELS"));
}

// A player not registered in the workbook is looked for in the club's licence base file.
typeInscrit lireInscritDansBase(const QString& numeroClub, const QString& colonne, const QVariant& cle) {
    const QString chemin = cheminBaseClub(numeroClub);
    if (chemin.isEmpty() || !QFileInfo::exists(chemin) || !chargerBaseClub(chemin))
        return {};
    Table& t = *data().CDSjoueurs;
    if (!chercher(t, colonne, cle))
        return {};
    return inscritTrouve(t, entier(t, "IDLICENCIE"));
}

} // namespace

// ---- readers ----

typeEquipe lireEquipe(int id) {
    Table& t = *data().CDSequipes;
    typeEquipe e;
    if (chercher(t, "IDEQUIPE", id)) {
        e.IDEQUIPE = id;
        copierEquipe(t, e);
    }
    return e;
}

typeJoueurEquipe lireJoueurEquipe(int id) {
    Table& t = *data().CDSjoueurEquipe;
    typeJoueurEquipe j;
    if (!chercher(t, "IDJOUEUREQUIPE", id))
        return j;
    j.IDJOUEUREQUIPE = id;
    j.NUMEROLICENCEJOUEUR = texte(t, "NUMEROLICENCEJOUEUR");
    j.NOMJOUEUR = texte(t, "NOMJOUEUR");
    j.PRENOMJOUEUR = texte(t, "PRENOMJOUEUR");
    j.ECHELON = texte(t, "ECHELON");
    j.PLACE = texte(t, "PLACE");
    j.POINTSCLASSEMENTSJOUEUR = texte(t, "POINTSCLASSEMENTSJOUEUR");
    j.DATEMUTATIONJOUEUR = texte(t, "DATEMUTATIONJOUEUR");
    j.NATIONALITEJOUEUR = texte(t, "NATIONALITEJOUEUR");
    j.CATEGORIESPORTIVE = texte(t, "CATEGORIESPORTIVE");
    j.CATEGORIEADMINISTRATIVE = texte(t, "CATEGORIEADMINISTRATIVE");
    j.DATEVALIDATIONLICENCE = texte(t, "DATEVALIDATIONLICENCE");
    j.TYPELICENCE = texte(t, "TYPELICENCE");
    j.SEXE = texte(t, "SEXE");
    lireRang(j);
    j.POINTSMENSUELS = texteAvant("/", j.POINTSCLASSEMENTSJOUEUR).trimmed();
    lirePointsMensuels(j);
    return j;
}

typeScore lireScore(int id) {
    Table& t = *data().CDSscores;
    typeScore s;
    if (chercher(t, "IDSCORE", QString::number(id))) {
        s.IDSCORE = id;
        copierScore(t, s);
    }
    // A game whose first set is not entered is no game entered.
    return s.SCORE[0] == "-1" ? typeScore{} : s;
}

typePAP lirePAP(int id) {
    Table& t = *data().CDSpap;
    typePAP p;
    if (chercher(t, "IDPAP", id)) {
        p.IDPAP = id;
        copierPAP(t, p);
    }
    return p;
}

typeCarton lireCarton(int id) {
    Table& t = *data().CDScartons;
    typeCarton c;
    if (!chercher(t, "IDCARTON", id))
        return c;
    c.IDCARTON = id;
    c.NOMPRENOM = texte(t, "NOMPRENOM");
    c.ASSOCIATION = texte(t, "ASSOCIATION");
    c.JAUNE = entier(t, "JAUNE");
    c.JAUNEROUGE1 = entier(t, "JAUNEROUGE1");
    c.JAUNEROUGE2 = entier(t, "JAUNEROUGE2");
    c.ROUGE = entier(t, "ROUGE");
    c.MOTIF = texte(t, "MOTIF");
    c.NROEQUIPE = entier(t, "NROEQUIPE");
    c.NROJOUEUR = entier(t, "NROJOUEUR");
    return c;
}

typeArbitre lireArbitre(int id) {
    Table& t = *data().CDSarbitres;
    typeArbitre a;
    if (chercher(t, "IDARBITRE", id)) {
        a.IDARBITRE = id;
        a.NOM = texte(t, "NOM");
        a.PRENOM = texte(t, "PRENOM");
        a.NUMLICENCE = texte(t, "NUMLICENCE");
    }
    return a;
}

typeReserve lireReserve(int id) {
    Table& t = *data().CDSreserves;
    typeReserve r;
    if (!chercher(t, "IDRESERVE", id))
        return r;
    r.IDRESERVE = id;
    r.HEURE = entier(t, "HEURE");
    r.MINUTE = entier(t, "MINUTE");
    r.SCOREA = entier(t, "SCOREA");
    r.SCOREX = entier(t, "SCOREX");
    r.NOTERESERVE = texte(t, "NOTERESERVE");
    r.GENRERESERVE = entier(t, "GENRERESERVE");
    return r;
}

typeVerso lireVerso(int id) {
    Table& t = *data().CDSverso;
    typeVerso v;
    if (chercher(t, "IDVERSO", id)) {
        v.IDVERSO = id;
        v.RAPPORTJA = texte(t, "RAPPORTJA");
    }
    return v;
}

typeInscrit lireInscrit(int id) {
    Table& t = *data().CDSinscrits;
    return chercher(t, "IDLICENCIE", id) ? inscritTrouve(t, id) : typeInscrit{};
}

typeInscrit lireInscritParLicence(const QString& numeroClub, const QString& numeroLicence) {
    Table& t = *data().CDSinscrits;
    if (chercher(t, "NUMEROLICENCE", numeroLicence))
        return inscritTrouve(t, entier(t, "IDLICENCIE"));
    return lireInscritDansBase(numeroClub, "NUMEROLICENCE", numeroLicence);
}

typeInscrit lireInscritParId(const QString& numeroClub, int id) {
    const typeInscrit inscrit = lireInscrit(id);
    return inscrit.IDLICENCIE != 0 ? inscrit : lireInscritDansBase(numeroClub, "IDLICENCIE", id);
}

// ---- writers ----

void ecrireEquipe(const typeEquipe& e, int id) {
    Table& t = *data().CDSequipes;
    ouvrirLigne(t, "IDEQUIPE", id);
    t.fixer("LETTRE", e.LETTRE);
    t.fixer("NUMEROCLUB", e.NUMEROCLUB);
    t.fixer("NOMCLUB", e.NOMCLUB);
    t.fixer("NUMEROENTENTE", e.NUMEROENTENTE);
    t.fixer("NOMENTENTE", e.NOMENTENTE);
    t.fixer("NUMEROEQUIPE", e.NUMEROEQUIPE);
    t.fixer("TOTALPOINTS", e.TOTALPOINTS);
    t.fixer("NOMCAPITAINE", e.NOMCAPITAINE);
    t.fixer("PRENOMCAPITAINE", e.PRENOMCAPITAINE);
    t.fixer("NUMEROLICENCECAPITAINE", e.NUMEROLICENCECAPITAINE);
    t.fixer("DOUBLE1", e.DOUBLE1);
    t.fixer("DOUBLE2", e.DOUBLE2);
    t.fixer("SETS", e.SETS);
    t.fixer("DETAILPOINTS", e.DETAILPOINTS);
    t.fixer("FORFAIT", e.FORFAIT);
    t.poster();
}

void ecrireEquipeCourante(int id, int cote) {
    ecrireEquipe(equipesFeuille[cote == 0 ? 0 : 1], id);
}

void ecrireJoueurEquipe(const typeJoueurEquipe& j, int id) {
    Table& t = *data().CDSjoueurEquipe;
    ouvrirLigne(t, "IDJOUEUREQUIPE", id);
    t.fixer("NUMEROLICENCEJOUEUR", j.NUMEROLICENCEJOUEUR);
    t.fixer("NOMJOUEUR", j.NOMJOUEUR);
    t.fixer("PRENOMJOUEUR", j.PRENOMJOUEUR);
    t.fixer("POINTSCLASSEMENTSJOUEUR", j.POINTSCLASSEMENTSJOUEUR);
    t.fixer("DATEMUTATIONJOUEUR", j.DATEMUTATIONJOUEUR);
    t.fixer("NATIONALITEJOUEUR", j.NATIONALITEJOUEUR);
    t.fixer("CATEGORIESPORTIVE", j.CATEGORIESPORTIVE);
    t.fixer("CATEGORIEADMINISTRATIVE", j.CATEGORIEADMINISTRATIVE);
    t.fixer("DATEVALIDATIONLICENCE", j.DATEVALIDATIONLICENCE);
    t.fixer("TYPELICENCE", j.TYPELICENCE);
    t.fixer("SEXE", j.SEXE);
    t.poster();
}

void ecrireLigneScore(const typeScore& s, int id) {
    Table& t = *data().CDSscores;
    ouvrirLigne(t, "IDSCORE", QString::number(id));
    for (int m = 0; m < 5; ++m)
        t.fixer(QString("SCORE%1").arg(m), s.SCORE[m]);
    t.fixer("POINTSA", s.POINTSA);
    t.fixer("POINTSX", s.POINTSX);
    t.fixer("PARTIEJOUEE", s.PARTIEJOUEE);
    t.poster();
}

void ecrireScore(const typeScore& s, int id) {
    if (s.PARTIEJOUEE > 0) {
        ecrireLigneScore(s, id);
        return;
    }
    // A game neither played nor given keeps what its row holds; a new row holds only its key.
    Table& t = *data().CDSscores;
    ouvrirLigne(t, "IDSCORE", QString::number(id));
    t.poster();
}

void ecrirePAP(const typePAP& p, int id) {
    Table& t = *data().CDSpap;
    ouvrirLigne(t, "IDPAP", id);
    t.fixer("JOUEUR1", p.JOUEUR1);
    t.fixer("JOUEUR2", p.JOUEUR2);
    t.fixer("ARBITRE", p.ARBITRE);
    t.poster();
}

void ecrireCarton(const typeCarton& c, int id) {
    Table& t = *data().CDScartons;
    ouvrirLigne(t, "IDCARTON", id);
    t.fixer("NOMPRENOM", c.NOMPRENOM);
    t.fixer("ASSOCIATION", c.ASSOCIATION);
    t.fixer("JAUNE", c.JAUNE);
    t.fixer("JAUNEROUGE1", c.JAUNEROUGE1);
    t.fixer("JAUNEROUGE2", c.JAUNEROUGE2);
    t.fixer("ROUGE", c.ROUGE);
    t.fixer("MOTIF", c.MOTIF);
    t.fixer("NROEQUIPE", c.NROEQUIPE);
    t.fixer("NROJOUEUR", c.NROJOUEUR);
    t.poster();
}

void ecrireArbitre(const typeArbitre& a, int id) {
    Table& t = *data().CDSarbitres;
    ouvrirLigne(t, "IDARBITRE", id);
    t.fixer("NOM", a.NOM);
    t.fixer("PRENOM", a.PRENOM);
    t.fixer("NUMLICENCE", a.NUMLICENCE);
    t.poster();
}

void ecrireReserve(const typeReserve& r, int id) {
    Table& t = *data().CDSreserves;
    ouvrirLigne(t, "IDRESERVE", id);
    t.fixer("HEURE", r.HEURE);
    t.fixer("MINUTE", r.MINUTE);
    t.fixer("SCOREA", r.SCOREA);
    t.fixer("SCOREX", r.SCOREX);
    t.fixer("GENRERESERVE", r.GENRERESERVE);
    t.fixer("NOTERESERVE", r.NOTERESERVE);
    t.poster();
}

void ecrireVerso(const typeVerso& v, int id) {
    Table& t = *data().CDSverso;
    ouvrirLigne(t, "IDVERSO", id);
    t.fixer("RAPPORTJA", v.RAPPORTJA);
    t.poster();
}

void ecrirePointsMensuels(const QString& numeroLicence, double points) {
    Table& t = *data().CDSpointsMensuels;
    ouvrirLigne(t, "NUMEROLICENCEJOUEUR", numeroLicence);
    t.fixer("POINTSMENSUELS", points);
    t.poster();
}

void ecrireLigneFeuille(const typeFeuille& f, int id) {
    Table& t = *data().CDSfeuilles;
    ouvrirLigne(t, "IDFEUILLE", id);
    t.fixer("ONGLET", f.ONGLET);
    t.fixer("NUMEROJOURNEE", f.NUMEROJOURNEE);
    t.fixer("PHASE", f.PHASE);
    t.fixer("LETTRECLUBRECEVANT", f.LETTRECLUBRECEVANT);
    t.fixer("ARBITRAGEPARTAGE", f.ARBITRAGEPARTAGE);
    t.fixer("GENREFEUILLE", f.GENREFEUILLE);
    t.fixer("BASE_CHARGEE", f.BASE_CHARGEE);
    t.fixer("SCOREACQUIS", f.SCOREACQUIS);
    t.fixer("PARTIENONCOMPTABILISEE", f.PARTIENONCOMPTABILISEE);
    t.fixer("PRESENTATION", f.PRESENTATION);
    t.fixer("COMPTAGE", f.COMPTAGE);
    t.fixer("POINTSRENCONTRE", f.POINTSRENCONTRE);
    t.fixer("TITREGENERAL", f.TITREGENERAL);
    t.fixer("PAP", f.PAP);
    t.fixer("VERROU", f.VERROU);
    t.fixer("MANCHESGAGNANTES", f.MANCHESGAGNANTES);
    t.fixer("NOMJA", f.NOMJA);
    t.fixer("PRENOMJA", f.PRENOMJA);
    t.fixer("VILLEJA", f.VILLEJA);
    t.fixer("CODEPOSTALJA", f.CODEPOSTALJA);
    t.fixer("NUMEROLICENCEJA", f.NUMEROLICENCEJA);
    t.fixer("NUMEROCLUBJA", f.NUMEROCLUBJA);
    t.fixer("NOMCLUBJA", f.NOMCLUBJA);
    t.fixer("LIEURENCONTRE", f.LIEURENCONTRE);
    t.fixer("LIGUERENCONTRE", f.LIGUERENCONTRE);
    t.fixer("DATERENCONTRE", f.DATERENCONTRE);
    t.fixer("HEURERENCONTRE", f.HEURERENCONTRE);
    t.fixer("DIVISIONRENCONTRE", f.DIVISIONRENCONTRE);
    t.fixer("POULERENCONTRE", f.POULERENCONTRE);
    t.fixer("NIVEAURENCONTRE", f.NIVEAURENCONTRE);
    t.fixer("GENRERENCONTRE", f.GENRERENCONTRE);
    t.poster();
}

// ---- the current sheet ----

QString lettresDoubleFixe(int code, int cote, int n) {
    if (code == 304 && n == 1)
        return cote == 0 ? "BC" : "YZ";
    return {};
}

void reinitialiserFeuilleCourante() {
    feuilleCourante = typeFeuille{};
    for (typeEquipe& e : equipesFeuille)
        e = typeEquipe{.IDEQUIPE = e.IDEQUIPE, .LETTRE = e.LETTRE};
    for (typeJoueurEquipe& j : joueursFeuille)
        j = typeJoueurEquipe{.IDJOUEUREQUIPE = j.IDJOUEUREQUIPE};
    for (typeScore& s : scoresFeuille)
        s = typeScore{.IDSCORE = s.IDSCORE};
    for (typePAP& p : fichesParties)
        p = typePAP{.IDPAP = p.IDPAP};
    rencontreCourante = typeRencontre{};
}

void chargerEquipes(int idFeuille) {
    Table& t = *data().CDSequipes;
    for (int cote = 0; cote < 2; ++cote) {
        if (!chercher(t, "IDEQUIPE", idFeuille * 100 + cote))
            continue;
        typeEquipe& e = equipesFeuille[cote];
        copierEquipe(t, e);
        e.IDEQUIPE = idFeuille * 100 + cote;
        e.LETTRE = cote == 0 ? "A" : "X";
        for (int i = 0; i < 6; ++i)
            joueursFeuille[cote * 6 + i] = lireJoueurEquipe(idFeuille * 100 + cote * 10 + i);
    }
    // The fixed doubles of the format show on the sheet without being entered.
    for (int cote = 0; cote < 2; ++cote) {
        const QString fixe = lettresDoubleFixe(feuilleCourante.GENREFEUILLE, cote, 1);
        if (!fixe.isEmpty())
            equipesFeuille[cote].DOUBLE1 = fixe;
    }
}

void chargerScores(int idFeuille) {
    Table& t = *data().CDSscores;
    for (int i = 0; i < int(scoresFeuille.size()); ++i)
        if (chercher(t, "IDSCORE", QString::number(idFeuille * 100 + i))) {
            scoresFeuille[i].IDSCORE = idFeuille * 100 + i;
            copierScore(t, scoresFeuille[i]);
        }
}

void chargerFichesParties(int idFeuille) {
    Table& t = *data().CDSpap;
    for (int i = 0; i < int(fichesParties.size()); ++i)
        if (chercher(t, "IDPAP", idFeuille * 100 + i)) {
            fichesParties[i].IDPAP = idFeuille * 100 + i;
            copierPAP(t, fichesParties[i]);
        }
}

void chargerFeuille(int idFeuille) {
    reinitialiserFeuilleCourante();
    Table& rencontres = *data().CDSrencontre;
    if (chercher(rencontres, "IDficheRencontre", idFeuille)) {
        rencontreCourante.IDficheRencontre = idFeuille;
        copierRencontre(rencontres, rencontreCourante);
    }
    Table& feuilles = *data().CDSfeuilles;
    if (!chercher(feuilles, "IDFEUILLE", idFeuille))
        return;
    feuilleCourante.IDFEUILLE = idFeuille;
    copierFeuille(feuilles, feuilleCourante);
    chargerEquipes(idFeuille);
    chargerScores(idFeuille);
    chargerFichesParties(idFeuille);
}

void enregistrerFeuille(int idFeuille) {
    Table& versions = *data().CDSversion;
    ouvrirLigne(versions, "IDVERSION", 1);
    versions.fixer("VERSION", versionProgramme());
    versions.poster();

    ecrireLigneFeuille(feuilleCourante, idFeuille);

    Table& t = *data().CDSrencontre;
    const typeRencontre& r = rencontreCourante;
    ouvrirLigne(t, "IDficheRencontre", idFeuille);
    t.fixer("IDrencontre", r.IDrencontre);
    t.fixer("IDequipe1", r.IDequipe1);
    t.fixer("IDequipe2", r.IDequipe2);
    t.fixer("MD5str", r.MD5str);
    t.fixer("IDorganisme", r.IDorganisme);
    t.fixer("IDepreuve", r.IDepreuve);
    t.fixer("IDdivision", r.IDdivision);
    t.fixer("IDpoule", r.IDpoule);
    t.fixer("tour", r.tour);
    t.fixer("phase", r.phase);
    t.poster();
}
