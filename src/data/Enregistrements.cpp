#include "data/Enregistrements.h"

#include "data/BasesClubs.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"
#include "platform/Programme.h"

#include <charconv>
#include <limits>
#include <type_traits>
#include <vector>

typeFeuille feuilleCourante;
typeRencontre rencontreCourante;
std::array<typeEquipe, 2> equipesFeuille;
std::array<typeJoueurEquipe, 12> joueursFeuille;
std::array<typeScore, 20> scoresFeuille;
std::array<typePAP, 20> fichesParties;
std::array<typeParties, 20> lettresParties;

namespace {

// One column of a record's table and the field that holds it; the two have the same name.
template <class R> struct Champ {
    QString nom;
    QString R::*texte = nullptr;
    int R::*entier = nullptr;

    Champ(const char* n, QString R::*m) : nom(QString::fromLatin1(n)), texte(m) {}
    Champ(const char* n, int R::*m) : nom(QString::fromLatin1(n)), entier(m) {}
};

template <class R> using Champs = std::vector<Champ<R>>;

template <class R> void copierChamps(const Table& t, R& r, const Champs<R>& champs) {
    for (const Champ<R>& c : champs) {
        if (c.texte)
            r.*c.texte = t.texte(c.nom);
        else
            r.*c.entier = t.entier(c.nom);
    }
}

template <class R> void fixerChamps(Table& t, const R& r, const Champs<R>& champs) {
    for (const Champ<R>& c : champs) {
        if (c.texte)
            t.fixer(c.nom, r.*c.texte);
        else
            t.fixer(c.nom, r.*c.entier);
    }
}

// Which sheet a record's key belongs to: none, the sheet F of a key F × 100 + n, or the sheet F
// of a key F itself.
enum class Appartenance { Aucune, Centaine, Directe };

// A record's table: its key column, the field the key goes in, the stored columns. Reading and
// writing go through the same list, so that what is written is what is read back.
template <class R> struct Enregistrement {
    Table* Tdata::*table;
    QString cle;
    int R::*id;
    Champs<R> champs;
    bool cleTexte = false; // the key column holds the number as text
    Appartenance appartenance = Appartenance::Centaine;
    // The columns that a locked sheet's record still takes.
    QStringList libres = {};

    Table& lignes() const { return *(data().*table); }
    QVariant valeurCle(int n) const { return cleTexte ? QVariant(QString::number(n)) : QVariant(n); }
    // The row of key n becomes the current one.
    bool chercher(int n) const { return ::chercher(lignes(), cle, valeurCle(n)); }

    void copier(const Table& t, R& r) const {
        if constexpr (std::is_same_v<R, typeScore>) // the sets are SCORE0 ... SCORE4
            for (int m = 0; m < 5; ++m)
                r.SCORE[size_t(m)] = t.texte(QString("SCORE%1").arg(m));
        copierChamps(t, r, champs);
    }
    // The row of key n into r, which keeps what it holds when there is none.
    bool charger(int n, R& r) const {
        if (!chercher(n))
            return false;
        r.*id = n;
        copier(lignes(), r);
        return true;
    }
    R lire(int n) const {
        R r;
        charger(n, r);
        return r;
    }

    Table& ouvrir(int n) const {
        Table& t = lignes();
        ouvrirLigne(t, cle, valeurCle(n));
        return t;
    }
    // The record belongs to a signed or blocked sheet, as that sheet's row says.
    bool figee(int n) const {
        if (appartenance == Appartenance::Aucune)
            return false;
        return verrouEnregistre(appartenance == Appartenance::Centaine ? n / 100 : n) > k_feuilleModifiable;
    }
    // The stored columns of a and b hold the same, those named in sauf aside.
    bool memeContenu(const R& a, const R& b, const QStringList& sauf = {}) const {
        if constexpr (std::is_same_v<R, typeScore>)
            if (a.SCORE != b.SCORE)
                return false;
        for (const Champ<R>& c : champs) {
            if (sauf.contains(c.nom))
                continue;
            if (c.texte ? a.*c.texte != b.*c.texte : a.*c.entier != b.*c.entier)
                return false;
        }
        return true;
    }
    // A locked sheet's record takes no change but to its free columns, and a write of what it
    // already holds (a missing row holds the empty record) is left undone.
    void ecrire(const R& r, int n) const {
        if (figee(n)) {
            R stocke;
            charger(n, stocke);
            if (!memeContenu(stocke, r, libres) || memeContenu(stocke, r))
                return;
        }
        Table& t = ouvrir(n);
        if constexpr (std::is_same_v<R, typeScore>)
            for (int m = 0; m < 5; ++m)
                t.fixer(QString("SCORE%1").arg(m), r.SCORE[size_t(m)]);
        fixerChamps(t, r, champs);
        t.poster();
    }
};

const Enregistrement<typeEquipe>& equipes() {
    using E = typeEquipe;
    static const Enregistrement<E> e{&Tdata::CDSequipes,
                                     "IDEQUIPE",
                                     &E::IDEQUIPE,
                                     {{"LETTRE", &E::LETTRE},
                                      {"NUMEROCLUB", &E::NUMEROCLUB},
                                      {"NOMCLUB", &E::NOMCLUB},
                                      {"NUMEROENTENTE", &E::NUMEROENTENTE},
                                      {"NOMENTENTE", &E::NOMENTENTE},
                                      {"NUMEROEQUIPE", &E::NUMEROEQUIPE},
                                      {"TOTALPOINTS", &E::TOTALPOINTS},
                                      {"NOMCAPITAINE", &E::NOMCAPITAINE},
                                      {"PRENOMCAPITAINE", &E::PRENOMCAPITAINE},
                                      {"NUMEROLICENCECAPITAINE", &E::NUMEROLICENCECAPITAINE},
                                      {"DOUBLE1", &E::DOUBLE1},
                                      {"DOUBLE2", &E::DOUBLE2},
                                      {"SETS", &E::SETS},
                                      {"DETAILPOINTS", &E::DETAILPOINTS},
                                      {"FORFAIT", &E::FORFAIT}}};
    return e;
}

// ECHELON and PLACE are read but never written: the rank in the points text decides them.
const Enregistrement<typeJoueurEquipe>& joueursEquipe() {
    using J = typeJoueurEquipe;
    static const Enregistrement<J> e{&Tdata::CDSjoueurEquipe,
                                     "IDJOUEUREQUIPE",
                                     &J::IDJOUEUREQUIPE,
                                     {{"NUMEROLICENCEJOUEUR", &J::NUMEROLICENCEJOUEUR},
                                      {"NOMJOUEUR", &J::NOMJOUEUR},
                                      {"PRENOMJOUEUR", &J::PRENOMJOUEUR},
                                      {"POINTSCLASSEMENTSJOUEUR", &J::POINTSCLASSEMENTSJOUEUR},
                                      {"DATEMUTATIONJOUEUR", &J::DATEMUTATIONJOUEUR},
                                      {"NATIONALITEJOUEUR", &J::NATIONALITEJOUEUR},
                                      {"CATEGORIESPORTIVE", &J::CATEGORIESPORTIVE},
                                      {"CATEGORIEADMINISTRATIVE", &J::CATEGORIEADMINISTRATIVE},
                                      {"DATEVALIDATIONLICENCE", &J::DATEVALIDATIONLICENCE},
                                      {"TYPELICENCE", &J::TYPELICENCE},
                                      {"SEXE", &J::SEXE}}};
    return e;
}

const Enregistrement<typeScore>& scores() {
    using S = typeScore;
    static const Enregistrement<S> e{
        &Tdata::CDSscores,
        "IDSCORE",
        &S::IDSCORE,
        {{"POINTSA", &S::POINTSA}, {"POINTSX", &S::POINTSX}, {"PARTIEJOUEE", &S::PARTIEJOUEE}},
        true};
    return e;
}

const Enregistrement<typePAP>& paps() {
    using P = typePAP;
    static const Enregistrement<P> e{
        &Tdata::CDSpap,
        "IDPAP",
        &P::IDPAP,
        {{"JOUEUR1", &P::JOUEUR1}, {"JOUEUR2", &P::JOUEUR2}, {"ARBITRE", &P::ARBITRE}}};
    return e;
}

const Enregistrement<typeCarton>& cartons() {
    using C = typeCarton;
    static const Enregistrement<C> e{&Tdata::CDScartons,
                                     "IDCARTON",
                                     &C::IDCARTON,
                                     {{"NOMPRENOM", &C::NOMPRENOM},
                                      {"ASSOCIATION", &C::ASSOCIATION},
                                      {"JAUNE", &C::JAUNE},
                                      {"JAUNEROUGE1", &C::JAUNEROUGE1},
                                      {"JAUNEROUGE2", &C::JAUNEROUGE2},
                                      {"ROUGE", &C::ROUGE},
                                      {"MOTIF", &C::MOTIF},
                                      {"NROEQUIPE", &C::NROEQUIPE},
                                      {"NROJOUEUR", &C::NROJOUEUR}}};
    return e;
}

const Enregistrement<typeArbitre>& arbitres() {
    using A = typeArbitre;
    static const Enregistrement<A> e{
        &Tdata::CDSarbitres,
        "IDARBITRE",
        &A::IDARBITRE,
        {{"NOM", &A::NOM}, {"PRENOM", &A::PRENOM}, {"NUMLICENCE", &A::NUMLICENCE}}};
    return e;
}

const Enregistrement<typeReserve>& reserves() {
    using R = typeReserve;
    static const Enregistrement<R> e{&Tdata::CDSreserves,
                                     "IDRESERVE",
                                     &R::IDRESERVE,
                                     {{"HEURE", &R::HEURE},
                                      {"MINUTE", &R::MINUTE},
                                      {"SCOREA", &R::SCOREA},
                                      {"SCOREX", &R::SCOREX},
                                      {"NOTERESERVE", &R::NOTERESERVE},
                                      {"GENRERESERVE", &R::GENRERESERVE}}};
    return e;
}

const Enregistrement<typeVerso>& versos() {
    using V = typeVerso;
    static const Enregistrement<V> e{
        &Tdata::CDSverso,     "IDVERSO", &V::IDVERSO, {{"RAPPORTJA", &V::RAPPORTJA}}, false,
        Appartenance::Directe};
    return e;
}

// CDSinscrits; the club licence bases (CDSjoueurs) have the same columns.
const Enregistrement<typeInscrit>& inscrits() {
    using I = typeInscrit;
    static const Enregistrement<I> e{&Tdata::CDSinscrits,
                                     "IDLICENCIE",
                                     &I::IDLICENCIE,
                                     {{"NUMEROLICENCE", &I::NUMEROLICENCE},
                                      {"NOM", &I::NOM},
                                      {"PRENOM", &I::PRENOM},
                                      {"POINTSCLASSEMENTS", &I::POINTSCLASSEMENTS},
                                      {"DATEMUTATION", &I::DATEMUTATION},
                                      {"NATIONALITE", &I::NATIONALITE},
                                      {"CATEGORIESPORTIVE", &I::CATEGORIESPORTIVE},
                                      {"CATEGORIEADMINISTRATIVE", &I::CATEGORIEADMINISTRATIVE},
                                      {"DATEVALIDATIONLICENCE", &I::DATEVALIDATIONLICENCE},
                                      {"TYPELICENCE", &I::TYPELICENCE},
                                      {"ECHELON", &I::ECHELON},
                                      {"PLACE", &I::PLACE},
                                      {"SEXE", &I::SEXE},
                                      {"NUMEROCLUB", &I::NUMEROCLUB}},
                                     false,
                                     Appartenance::Aucune};
    return e;
}

// The found row of a table with the columns of CDSinscrits.
typeInscrit inscritTrouve(const Table& t, int id) {
    typeInscrit inscrit;
    inscrit.IDLICENCIE = id;
    inscrits().copier(t, inscrit);
    return inscrit;
}

const Enregistrement<typeFeuille>& feuilles() {
    using F = typeFeuille;
    static const Enregistrement<F> e{&Tdata::CDSfeuilles,
                                     "IDFEUILLE",
                                     &F::IDFEUILLE,
                                     {{"ONGLET", &F::ONGLET},
                                      {"NUMEROJOURNEE", &F::NUMEROJOURNEE},
                                      {"LETTRECLUBRECEVANT", &F::LETTRECLUBRECEVANT},
                                      {"ARBITRAGEPARTAGE", &F::ARBITRAGEPARTAGE},
                                      {"GENREFEUILLE", &F::GENREFEUILLE},
                                      {"BASE_CHARGEE", &F::BASE_CHARGEE},
                                      {"SCOREACQUIS", &F::SCOREACQUIS},
                                      {"PARTIENONCOMPTABILISEE", &F::PARTIENONCOMPTABILISEE},
                                      {"NOMJA", &F::NOMJA},
                                      {"PRENOMJA", &F::PRENOMJA},
                                      {"VILLEJA", &F::VILLEJA},
                                      {"CODEPOSTALJA", &F::CODEPOSTALJA},
                                      {"NUMEROLICENCEJA", &F::NUMEROLICENCEJA},
                                      {"NUMEROCLUBJA", &F::NUMEROCLUBJA},
                                      {"NOMCLUBJA", &F::NOMCLUBJA},
                                      {"LIEURENCONTRE", &F::LIEURENCONTRE},
                                      {"LIGUERENCONTRE", &F::LIGUERENCONTRE},
                                      {"DATERENCONTRE", &F::DATERENCONTRE},
                                      {"HEURERENCONTRE", &F::HEURERENCONTRE},
                                      {"DIVISIONRENCONTRE", &F::DIVISIONRENCONTRE},
                                      {"POULERENCONTRE", &F::POULERENCONTRE},
                                      {"NIVEAURENCONTRE", &F::NIVEAURENCONTRE},
                                      {"GENRERENCONTRE", &F::GENRERENCONTRE},
                                      {"PHASE", &F::PHASE},
                                      {"PRESENTATION", &F::PRESENTATION},
                                      {"COMPTAGE", &F::COMPTAGE},
                                      {"POINTSRENCONTRE", &F::POINTSRENCONTRE},
                                      {"TITREGENERAL", &F::TITREGENERAL},
                                      {"PAP", &F::PAP},
                                      {"VERROU", &F::VERROU},
                                      {"MANCHESGAGNANTES", &F::MANCHESGAGNANTES}},
                                     false,
                                     Appartenance::Directe,
                                     // The tab commands rename a tab in every state.
                                     {"VERROU", "ONGLET"}};
    return e;
}

const Enregistrement<typeRencontre>& rencontres() {
    using R = typeRencontre;
    static const Enregistrement<R> e{&Tdata::CDSrencontre,
                                     "IDficheRencontre",
                                     &R::IDficheRencontre,
                                     {{"IDrencontre", &R::IDrencontre},
                                      {"IDequipe1", &R::IDequipe1},
                                      {"IDequipe2", &R::IDequipe2},
                                      {"MD5str", &R::MD5str},
                                      {"IDorganisme", &R::IDorganisme},
                                      {"IDepreuve", &R::IDepreuve},
                                      {"IDdivision", &R::IDdivision},
                                      {"IDpoule", &R::IDpoule},
                                      {"tour", &R::tour},
                                      {"phase", &R::phase}},
                                     false,
                                     Appartenance::Directe};
    return e;
}

// The rows of a sheet's games, keyed F × 100 + index, into the records that have one.
template <class R, size_t N>
void chargerLignes(const Enregistrement<R>& e, std::array<R, N>& lignes, int idFeuille) {
    for (int i = 0; i < int(N); ++i)
        e.charger(idFeuille * 100 + i, lignes[size_t(i)]);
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
    return inscritTrouve(t, t.entier("IDLICENCIE"));
}

} // namespace

// ---- readers ----

int verrouEnregistre(int idFeuille) {
    // Read from a copy of the sheets' table: a caller may be changing one of its rows, or going
    // through them under a filter, and the check must leave its current row and filter alone.
    Table feuilles = *data().CDSfeuilles;
    return chercher(feuilles, "IDFEUILLE", idFeuille) ? feuilles.entier("VERROU") : k_feuilleModifiable;
}

typeEquipe lireEquipe(int id) {
    return equipes().lire(id);
}

typeJoueurEquipe lireJoueurEquipe(int id) {
    const auto& e = joueursEquipe();
    typeJoueurEquipe j;
    if (!e.charger(id, j))
        return j;
    const Table& t = e.lignes();
    j.ECHELON = t.texte("ECHELON");
    j.PLACE = t.texte("PLACE");
    lireRang(j);
    j.POINTSMENSUELS = texteAvant("/", j.POINTSCLASSEMENTSJOUEUR).trimmed();
    lirePointsMensuels(j);
    return j;
}

typeScore lireScore(int id) {
    const typeScore s = scores().lire(id);
    // A game whose first set is not entered is no game entered.
    return s.SCORE[0] == "-1" ? typeScore{} : s;
}

typePAP lirePAP(int id) {
    return paps().lire(id);
}

typeCarton lireCarton(int id) {
    return cartons().lire(id);
}

typeArbitre lireArbitre(int id) {
    return arbitres().lire(id);
}

typeReserve lireReserve(int id) {
    return reserves().lire(id);
}

typeVerso lireVerso(int id) {
    return versos().lire(id);
}

typeInscrit lireInscrit(int id) {
    return inscrits().lire(id);
}

typeInscrit lireInscritParLicence(const QString& numeroClub, const QString& numeroLicence) {
    // No licence names nobody, even a row whose licence was left empty.
    if (numeroLicence.trimmed().isEmpty())
        return {};
    Table& t = *data().CDSinscrits;
    if (chercher(t, "NUMEROLICENCE", numeroLicence))
        return inscritTrouve(t, t.entier("IDLICENCIE"));
    return lireInscritDansBase(numeroClub, "NUMEROLICENCE", numeroLicence);
}

typeInscrit lireInscritParId(const QString& numeroClub, int id) {
    const typeInscrit inscrit = lireInscrit(id);
    return inscrit.IDLICENCIE != 0 ? inscrit : lireInscritDansBase(numeroClub, "IDLICENCIE", id);
}

// ---- writers ----

void ecrireEquipe(const typeEquipe& e, int id) {
    equipes().ecrire(e, id);
}

void ecrireEquipeCourante(int id, int cote) {
    ecrireEquipe(equipesFeuille[cote == 0 ? 0 : 1], id);
}

void ecrireJoueurEquipe(const typeJoueurEquipe& j, int id) {
    joueursEquipe().ecrire(j, id);
}

void ecrireLigneScore(const typeScore& s, int id) {
    scores().ecrire(s, id);
}

void ecrireScore(const typeScore& s, int id) {
    if (s.PARTIEJOUEE > 0) {
        ecrireLigneScore(s, id);
        return;
    }
    // A game neither played nor given keeps what its row holds; a new row holds only its key.
    if (!scores().figee(id))
        scores().ouvrir(id).poster();
}

void ecrirePAP(const typePAP& p, int id) {
    paps().ecrire(p, id);
}

void ecrireCarton(const typeCarton& c, int id) {
    cartons().ecrire(c, id);
}

void ecrireArbitre(const typeArbitre& a, int id) {
    arbitres().ecrire(a, id);
}

void ecrireReserve(const typeReserve& r, int id) {
    reserves().ecrire(r, id);
}

void ecrireVerso(const typeVerso& v, int id) {
    versos().ecrire(v, id);
}

void ecrirePointsMensuels(const QString& numeroLicence, double points) {
    Table& t = *data().CDSpointsMensuels;
    ouvrirLigne(t, "NUMEROLICENCEJOUEUR", numeroLicence);
    t.fixer("POINTSMENSUELS", points);
    t.poster();
}

void ecrireLigneFeuille(const typeFeuille& f, int id) {
    // No command leaves the blocked state.
    if (verrouEnregistre(id) >= k_feuilleBloquee && f.VERROU < k_feuilleBloquee)
        return;
    feuilles().ecrire(f, id);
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
    for (int cote = 0; cote < 2; ++cote) {
        typeEquipe& e = equipesFeuille[cote];
        if (!equipes().charger(idFeuille * 100 + cote, e))
            continue;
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
    chargerLignes(scores(), scoresFeuille, idFeuille);
}

void chargerFichesParties(int idFeuille) {
    chargerLignes(paps(), fichesParties, idFeuille);
}

void chargerFeuille(int idFeuille) {
    reinitialiserFeuilleCourante();
    rencontres().charger(idFeuille, rencontreCourante);
    if (!feuilles().charger(idFeuille, feuilleCourante))
        return;
    chargerEquipes(idFeuille);
    chargerScores(idFeuille);
    chargerFichesParties(idFeuille);
}

EtatClasseur::EtatClasseur()
    : m_feuille(feuilleCourante), m_rencontre(rencontreCourante), m_equipes(equipesFeuille),
      m_joueurs(joueursFeuille), m_scores(scoresFeuille), m_fiches(fichesParties) {
    for (const Table* t : data().tablesClasseur())
        m_tables.push_back(*t);
}

void EtatClasseur::remettre() const {
    const auto& tables = data().tablesClasseur();
    for (size_t i = 0; i < tables.size(); ++i)
        *tables[i] = m_tables[i];
    feuilleCourante = m_feuille;
    rencontreCourante = m_rencontre;
    equipesFeuille = m_equipes;
    joueursFeuille = m_joueurs;
    scoresFeuille = m_scores;
    fichesParties = m_fiches;
}

void enregistrerFeuille(int idFeuille) {
    Table& versions = *data().CDSversion;
    ouvrirLigne(versions, "IDVERSION", 1);
    versions.fixer("VERSION", versionProgramme());
    versions.poster();

    // The link first: the row written may be the one that locks the sheet.
    rencontres().ecrire(rencontreCourante, idFeuille);
    ecrireLigneFeuille(feuilleCourante, idFeuille);
}
