#include "data/Tdata.h"

namespace {

// The columns of the workbook tables; their order is that of the workbook file.

QList<Colonne> colonnesLicencies() {
    return {colEntier("IDLICENCIE"),
            colTexte("NOM", 64),
            colTexte("PRENOM", 15),
            colTexte("NUMEROLICENCE", 8),
            colTexte("TYPELICENCE", 5),
            colTexte("CATEGORIESPORTIVE", 5),
            colTexte("CATEGORIEADMINISTRATIVE", 5),
            colTexte("SEXE", 1),
            colTexte("NUMEROCLUB", 8),
            colTexte("NOMCLUB", 32),
            colTexte("DATEVALIDATIONLICENCE", 10),
            colTexte("POINTSCLASSEMENTS", 8),
            colTexte("NATIONALITE", 20),
            colTexte("DATEMUTATION", 10),
            colTexte("MAJ", 20),
            colTexte("ECHELON", 1),
            colTexte("PLACE", 8)};
}

QList<Colonne> colonnesFeuilles() {
    return {colEntier("IDFEUILLE"),
            colTexte("ONGLET", 30),
            colTexte("NUMEROJOURNEE", 20),
            colTexte("PHASE", 20),
            colTexte("LETTRECLUBRECEVANT", 1),
            colEntier("ARBITRAGEPARTAGE"),
            colEntier("GENREFEUILLE"),
            colEntier("BASE_CHARGEE"),
            colEntier("SCOREACQUIS"),
            colEntier("PARTIENONCOMPTABILISEE"),
            colEntier("PRESENTATION"),
            colEntier("COMPTAGE"),
            colEntier("POINTSRENCONTRE"),
            colTexte("TITREGENERAL", 50),
            colEntier("PAP"),
            colEntier("VERROU"),
            colEntier("MANCHESGAGNANTES"),
            colTexte("NOMJA", 64),
            colTexte("PRENOMJA", 15),
            colTexte("VILLEJA", 100),
            colTexte("CODEPOSTALJA", 50),
            colTexte("NUMEROLICENCEJA", 8),
            colTexte("NUMEROCLUBJA", 8),
            colTexte("NOMCLUBJA", 32),
            colTexte("LIEURENCONTRE", 64),
            colTexte("LIGUERENCONTRE", 40),
            colTexte("DATERENCONTRE", 25),
            colTexte("HEURERENCONTRE", 10),
            colTexte("DIVISIONRENCONTRE", 20),
            colTexte("POULERENCONTRE", 20),
            colTexte("NIVEAURENCONTRE", 15),
            colTexte("GENRERENCONTRE", 15)};
}

QList<Colonne> colonnesEquipes() {
    return {colEntier("IDEQUIPE"),
            colTexte("LETTRE", 1),
            colTexte("NUMEROCLUB", 20),
            colTexte("NOMCLUB", 70),
            colTexte("NUMEROENTENTE", 20),
            colTexte("NOMENTENTE", 40),
            colEntier("NUMEROEQUIPE"),
            colEntier("TOTALPOINTS"),
            colTexte("NOMCAPITAINE", 64),
            colTexte("PRENOMCAPITAINE", 15),
            colTexte("NUMEROLICENCECAPITAINE", 8),
            colTexte("DOUBLE1", 4),
            colTexte("DOUBLE2", 4),
            colEntier("SETS"),
            colEntier("DETAILPOINTS"),
            colEntier("FORFAIT")};
}

QList<Colonne> colonnesJoueurEquipe() {
    return {colEntier("IDJOUEUREQUIPE"),
            colTexte("NUMEROLICENCEJOUEUR", 8),
            colTexte("NOMJOUEUR", 64),
            colTexte("PRENOMJOUEUR", 15),
            colTexte("POINTSCLASSEMENTSJOUEUR", 16),
            colTexte("DATEMUTATIONJOUEUR", 10),
            colTexte("NATIONALITEJOUEUR", 15),
            colTexte("CATEGORIESPORTIVE", 5),
            colTexte("CATEGORIEADMINISTRATIVE", 5),
            colTexte("DATEVALIDATIONLICENCE", 10),
            colTexte("TYPELICENCE", 5),
            colTexte("NRO", 5),
            colTexte("ECHELON", 1),
            colTexte("PLACE", 8),
            colTexte("SEXE", 1)};
}

QList<Colonne> colonnesScores() {
    return {colTexte("IDSCORE", 5), colTexte("SCORE0", 5), colTexte("SCORE1", 5),
            colTexte("SCORE2", 5),  colTexte("SCORE3", 5), colTexte("SCORE4", 5),
            colEntier("POINTSA"),   colEntier("POINTSX"),  colEntier("PARTIEJOUEE")};
}

QList<Colonne> colonnesCartons() {
    return {colEntier("IDCARTON"), colTexte("NOMPRENOM", 80), colTexte("ASSOCIATION", 15),
            colEntier("JAUNE"),    colEntier("JAUNEROUGE1"),  colEntier("JAUNEROUGE2"),
            colEntier("ROUGE"),    colTexte("MOTIF", 100),    colEntier("NROEQUIPE"),
            colEntier("NROJOUEUR")};
}

QList<Colonne> colonnesReserves() {
    return {colEntier("IDRESERVE"), colEntier("HEURE"),     colEntier("MINUTE"),      colEntier("SCOREA"),
            colEntier("SCOREX"),    colMemo("NOTERESERVE"), colEntier("GENRERESERVE")};
}

QList<Colonne> colonnesRapportRencontre() {
    QList<Colonne> c{colEntier("IDrapportRencontre"), colEntier("TOUR"),          colTexte("SOL", 100),
                     colTexte("MURS", 100),           colEntier("RG_VESTIAIRES"), colEntier("RG_DOUCHES"),
                     colEntier("TEMPERATURE"),        colEntier("RG_PUBLIC"),     colTexte("BALLES", 100)};
    for (const char* aire : {"1", "2"})
        for (const char* materiel : {"TABLE", "FILET", "ECLAIRAGE"})
            c << colTexte(QString::fromLatin1(materiel) + QString::fromLatin1(aire), 50);
    for (const char* equipe : {"0", "1"})
        for (const char* tenue :
             {"MAILLOT_COULEUR", "MAILLOT_CONFORMITE", "SHORT_COULEUR", "SHORT_CONFORMITE"})
            c << colTexte(QString::fromLatin1(tenue) + QString::fromLatin1(equipe), 25);
    c << colEntier("RG_ARBITRES");
    for (int arbitre = 1; arbitre <= 4; ++arbitre)
        c << colTexte(QStringLiteral("ARBITRENOMPRENOM%1").arg(arbitre), 80)
          << colTexte(QStringLiteral("ARBITRELICENCE%1").arg(arbitre), 8)
          << colTexte(QStringLiteral("ARBITREGRADE%1").arg(arbitre), 8);
    c << colEntier("RG_ARBITRAGE_NON_JOUEURS") << colEntier("RG_ARBITRAGE_JOUEURS")
      << colEntier("RG_ARBITRAGE_PARTAGE") << colMemo("MEMO_QUALITE") << colTexte("TEL_DOMICILE", 14)
      << colTexte("TEL_TRAVAIL", 14) << colEntier("DISTANCE_AR") << colEntier("RG_FRAIS_REGLES")
      << colReel("MONTANT");
    return c;
}

QList<Colonne> colonnesRencontre() {
    return {colEntier("IDficheRencontre"),
            colEntier("IDrencontre"),
            colEntier("IDequipe1"),
            colEntier("IDequipe2"),
            colTexte("MD5str", 16),
            colEntier("IDorganisme"),
            colEntier("IDepreuve"),
            colEntier("IDdivision"),
            colTexte("IDpoule", 8),
            colEntier("tour"),
            colEntier("phase")};
}

// The columns of each table of the workbook and of CDSjoueurs, by the table's name; none for
// another name.
QList<Colonne> colonnesTable(const QString& nom) {
    if (nom == QLatin1String("CDSversion"))
        return {colEntier("IDVERSION"), colTexte("VERSION", 20)};
    if (nom == QLatin1String("CDSjoueurs"))
        return colonnesLicencies() << colTexte("MENSUELS", 8);
    if (nom == QLatin1String("CDSinscrits"))
        return colonnesLicencies();
    if (nom == QLatin1String("CDSfeuilles"))
        return colonnesFeuilles();
    if (nom == QLatin1String("CDSonglets"))
        return {colEntier("IDONGLET"),         colEntier("PLACE"),
                colTexte("LIBELLE", 30),       colEntier("ECRANSECONDAIREG"),
                colEntier("ECRANSECONDAIRED"), colEntier("COULEUR")};
    if (nom == QLatin1String("CDSequipes"))
        return colonnesEquipes();
    if (nom == QLatin1String("CDSjoueurEquipe"))
        return colonnesJoueurEquipe();
    if (nom == QLatin1String("CDSscores"))
        return colonnesScores();
    if (nom == QLatin1String("CDScartons"))
        return colonnesCartons();
    if (nom == QLatin1String("CDSarbitres"))
        return {colEntier("IDARBITRE"), colTexte("NOM", 64), colTexte("PRENOM", 15),
                colTexte("NUMLICENCE", 8)};
    if (nom == QLatin1String("CDSreserves"))
        return colonnesReserves();
    if (nom == QLatin1String("CDSverso"))
        return {colEntier("IDVERSO"), colMemo("RAPPORTJA")};
    if (nom == QLatin1String("CDSpap"))
        return {colEntier("IDPAP"), colTexte("Joueur1", 100), colTexte("Joueur2", 100),
                colTexte("Arbitre", 100)};
    if (nom == QLatin1String("CDSsignatures"))
        return {colEntier("IDsignature"), colImage("SIGNATURE")};
    if (nom == QLatin1String("CDSrapportRencontre"))
        return colonnesRapportRencontre();
    if (nom == QLatin1String("CDSpointsMensuels"))
        return {colTexte("NUMEROLICENCEJOUEUR", 8), colReel("POINTSMENSUELS")};
    if (nom == QLatin1String("CDSrencontre"))
        return colonnesRencontre();
    return {};
}

} // namespace

Tdata::Tdata()
    : CDSversion(creer("CDSversion")), CDSjoueurs(creer("CDSjoueurs")), CDSinscrits(creer("CDSinscrits")),
      CDSfeuilles(creer("CDSfeuilles")), CDSonglets(creer("CDSonglets")), CDSequipes(creer("CDSequipes")),
      CDSjoueurEquipe(creer("CDSjoueurEquipe")), CDSscores(creer("CDSscores")),
      CDScartons(creer("CDScartons")), CDSarbitres(creer("CDSarbitres")), CDSreserves(creer("CDSreserves")),
      CDSverso(creer("CDSverso")), CDSpap(creer("CDSpap")), CDSsignatures(creer("CDSsignatures")),
      CDSrapportRencontre(creer("CDSrapportRencontre")), CDSpointsMensuels(creer("CDSpointsMensuels")),
      CDSrencontre(creer("CDSrencontre")), CDScfgTableGenerale(creer("CDScfgTableGenerale")),
      CDScfgJournee(creer("CDScfgJournee")), CDScfgEquipe(creer("CDScfgEquipe")),
      CDScfgArbitres(creer("CDScfgArbitres")), CDScfgJA(creer("CDScfgJA")),
      CDScfgEcranSecondaire(creer("CDScfgEcranSecondaire")),
      CDScfgTableGenerale1(creer("CDScfgTableGenerale1")), CDScfgJournee1(creer("CDScfgJournee1")),
      CDScfgEquipe1(creer("CDScfgEquipe1")), CDScfgArbitres1(creer("CDScfgArbitres1")),
      CDScfgJA1(creer("CDScfgJA1")) {
    m_blocs = {CDSversion,          CDSfeuilles,       CDSequipes, CDSjoueurEquipe, CDSscores, CDScartons,
               CDSarbitres,         CDSreserves,       CDSverso,   CDSinscrits,     CDSpap,    CDSsignatures,
               CDSrapportRencontre, CDSpointsMensuels, CDSonglets, CDSrencontre};
    // The only index the module defines before the tables get their columns.
    CDSjoueurs->definirIndex("idxNom", "NOM");
    CDSinscrits->definirIndex("idxNom", "NOM");
}

Tdata::~Tdata() = default;

Table* Tdata::creer(const QString& nom) {
    m_tables.push_back(std::make_unique<Table>(nom));
    return m_tables.back().get();
}

Table* Tdata::table(const QString& nom) const {
    for (const auto& t : m_tables)
        if (t->nom().compare(nom, Qt::CaseInsensitive) == 0)
            return t.get();
    return nullptr;
}

QList<Colonne> colonnesBaseClub() {
    return colonnesTable(QStringLiteral("CDSjoueurs"));
}

int longueurColonne(const QString& table, const QString& colonne) {
    QList<Colonne> colonnes = colonnesTable(table);
    // The configuration's tables are defined by the configuration (creerTablesConfiguration, before
    // any window): their lengths are read from the columns it gave them.
    if (const Table* t = data().table(table); colonnes.isEmpty() && t)
        colonnes = t->colonnes();
    for (const Colonne& c : colonnes)
        if (c.type == TypeColonne::Texte && c.nom.compare(colonne, Qt::CaseInsensitive) == 0)
            return c.taille;
    throw ColonneInconnue(table, colonne);
}

Tdata& data() {
    static Tdata module;
    return module;
}

void creerTablesClasseur() {
    Tdata& d = data();
    for (Table* t : d.tablesClasseur())
        t->definir(colonnesTable(t->nom()));
    d.CDSjoueurs->definir(colonnesTable(d.CDSjoueurs->nom()));
    d.CDSfeuilles->definirIndex("idxIDFEUILLE", "IDFEUILLE");
    d.CDSonglets->definirIndex("idxONGLET", "PLACE");
    d.CDSarbitres->definirIndex("idxIDARBITRE", "IDARBITRE");
}

void creerTamponsClasseur() {
    // A workbook of a competition day is a few megabytes; the buffer grows when it must.
    data().tamponClasseur().reserve(4 * 1024 * 1024);
}

void libererTamponsClasseur() {
    data().tamponClasseur() = QByteArray();
}

void viderClasseur() {
    Tdata& d = data();
    for (Table* t :
         {d.CDSversion, d.CDSjoueurs, d.CDSinscrits, d.CDSfeuilles, d.CDSequipes, d.CDSjoueurEquipe,
          d.CDSscores, d.CDScartons, d.CDSarbitres, d.CDSreserves, d.CDSverso, d.CDSpap, d.CDSsignatures,
          d.CDSrapportRencontre, d.CDSpointsMensuels, d.CDSonglets, d.CDSrencontre}) {
        t->effacerFiltre();
        t->vider();
    }
}

int dernierIdFeuille() {
    Table& feuilles = *data().CDSfeuilles;
    feuilles.effacerFiltre();
    feuilles.choisirIndex("idxIDFEUILLE");
    return feuilles.dernier() ? feuilles.entier("IDFEUILLE") : 0;
}

std::optional<int> nouvelIdFeuille() {
    const int id = dernierIdFeuille() + 1;
    if (id > k_idFeuilleMaximum)
        return std::nullopt;
    return id;
}

QString messageClasseurComplet() {
    return QStringLiteral("Ce classeur a atteint le nombre maximum de %1 feuilles.\r"
                          "Créez un nouveau classeur pour les feuilles suivantes.\rAbandon")
        .arg(k_idFeuilleMaximum);
}

int idEquipe(int idFeuille, int cote) {
    return idFeuille * 100 + cote;
}

int idJoueurEquipe(int idFeuille, int cote, int position) {
    return idFeuille * 100 + cote * 10 + position - 1;
}

int idPartie(int idFeuille, int partie) {
    return idFeuille * 100 + partie - 1;
}

int idCarton(int idFeuille, int carton) {
    return idFeuille * 100 + carton;
}

int idReserve(int idFeuille, int reserve) {
    return idFeuille * 100 + reserve;
}

int idArbitre(int idFeuille, int arbitre) {
    return idFeuille * 100 + arbitre;
}

int idSignatureFeuille(int idFeuille, int signataire) {
    return idFeuille * 100 + signataire;
}

int idSignatureCartons(int idFeuille, int signataire) {
    return idFeuille * 100 + 30000 + signataire;
}

int idSignatureReserve(int idFeuille, int cote, int reserve) {
    return idFeuille * 100 + 10001 + cote * 10000 + reserve;
}

bool chercher(Table& table, const QString& colonne, const QVariant& cle) {
    table.effacerFiltre();
    table.premier();
    return table.localiser(colonne, cle);
}

void ouvrirLigne(Table& table, const QString& colonne, const QVariant& cle) {
    if (chercher(table, colonne, cle))
        table.editer();
    else
        table.ajouter();
    table.fixer(colonne, cle);
}

bool supprimerCle(Table& table, const QString& colonne, const QVariant& cle) {
    return chercher(table, colonne, cle) && table.supprimer();
}
