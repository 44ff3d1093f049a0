#include "data/Table.h"

#include "data/Uchaines.h"
#include "platform/FichierBorne.h"
#include "platform/Windows1252.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>

Colonne colEntier(const QString& nom) {
    return {nom, TypeColonne::Entier, 0};
}
Colonne colTexte(const QString& nom, int taille) {
    return {nom, TypeColonne::Texte, taille};
}
Colonne colMemo(const QString& nom) {
    return {nom, TypeColonne::Memo, 0};
}
Colonne colImage(const QString& nom) {
    return {nom, TypeColonne::Image, 0};
}
Colonne colReel(const QString& nom) {
    return {nom, TypeColonne::Reel, 0};
}

namespace {

// The stream: magic, format version, columns (type, size, name), rows (cells in column order:
// integer 4 bytes, real 8 bytes, bytes as a 4-byte length and the bytes). Little-endian.
constexpr char k_magie[4] = {'V', 'R', 'T', 'B'};
constexpr quint16 k_versionFlux = 1;
constexpr int k_tailleTexteMax = 1 << 16;
constexpr int k_longueurNomMax = 255;

// The heap of a table is compacted when more than this much of it is dead and dead bytes are the
// larger part; below it the waste is not worth a copy.
constexpr qsizetype k_mortTolere = 64 * 1024;

// Reads a stream checking every length against what remains.
class Lecteur {
public:
    Lecteur(const char* debut, qsizetype longueur) : m_p(debut), m_reste(longueur) {}
    qsizetype reste() const { return m_reste; }
    const char* position() const { return m_p; }

    bool octets(void* sortie, qsizetype n) {
        if (n > m_reste)
            return false;
        std::memcpy(sortie, m_p, size_t(n));
        sauter(n);
        return true;
    }
    void sauter(qsizetype n) {
        m_p += n;
        m_reste -= n;
    }
    template <typename T> bool nombre(T& valeur) {
        if (m_reste < qsizetype(sizeof(T)))
            return false;
        valeur = qFromLittleEndian<T>(m_p);
        sauter(sizeof(T));
        return true;
    }

private:
    const char* m_p;
    qsizetype m_reste;
};

template <typename T> void ecrireNombre(QByteArray& sortie, T valeur) {
    char octets[sizeof(T)];
    qToLittleEndian<T>(valeur, octets);
    sortie.append(octets, sizeof(T));
}

// Smallest number of bytes one cell of that type takes in the stream.
qsizetype tailleMinimale(TypeColonne type) {
    return type == TypeColonne::Reel ? 8 : 4;
}

bool typeConnu(quint8 type) {
    return type >= quint8(TypeColonne::Entier) && type <= quint8(TypeColonne::Reel);
}

} // namespace

// ---- filter expressions ----

class FiltreTable {
public:
    enum class Genre { Et, Ou, Non, Comparaison };
    enum class Operateur { Egal, Different, Inferieur, InferieurEgal, Superieur, SuperieurEgal };
    struct Noeud {
        Genre genre = Genre::Comparaison;
        QString nomColonne;
        int colonne = -1;
        Operateur op = Operateur::Egal;
        QVariant litteral;
        std::unique_ptr<Noeud> gauche, droite;
    };

    // Parses the expression; nothing (and the reason) when it does not parse.
    static std::unique_ptr<FiltreTable> compiler(const QString& texte, QString* erreur) {
        auto filtre = std::make_unique<FiltreTable>();
        filtre->m_texte = texte;
        filtre->m_i = 0;
        filtre->m_racine = filtre->expression();
        filtre->espaces();
        if (!filtre->m_racine || filtre->m_i < texte.size()) {
            if (erreur)
                *erreur = QStringLiteral("Filtre incorrect : ") + texte;
            return nullptr;
        }
        return filtre;
    }

    // Column positions for the table's current columns; false when one is missing.
    bool resoudre(const Table& table) { return resoudre(table, m_racine.get()); }
    bool accepte(const Table& table, int ligne) const { return evaluer(table, ligne, m_racine.get()); }

private:
    void espaces() {
        while (m_i < m_texte.size() && m_texte[m_i].isSpace())
            ++m_i;
    }
    bool motCle(const char* mot) {
        espaces();
        const QString m = QString::fromLatin1(mot);
        if (m_texte.mid(m_i, m.size()).compare(m, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype apres = m_i + m.size();
        if (apres < m_texte.size() && (m_texte[apres].isLetterOrNumber() || m_texte[apres] == u'_'))
            return false;
        m_i = apres;
        return true;
    }
    bool signe(QChar c) {
        espaces();
        if (m_i < m_texte.size() && m_texte[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    std::unique_ptr<Noeud> binaire(Genre genre, std::unique_ptr<Noeud> g, std::unique_ptr<Noeud> d) {
        if (!g || !d)
            return nullptr;
        auto n = std::make_unique<Noeud>();
        n->genre = genre;
        n->gauche = std::move(g);
        n->droite = std::move(d);
        return n;
    }
    std::unique_ptr<Noeud> expression() {
        auto n = terme();
        while (n && motCle("or"))
            n = binaire(Genre::Ou, std::move(n), terme());
        return n;
    }
    std::unique_ptr<Noeud> terme() {
        auto n = facteur();
        while (n && motCle("and"))
            n = binaire(Genre::Et, std::move(n), facteur());
        return n;
    }
    std::unique_ptr<Noeud> facteur() {
        if (motCle("not")) {
            auto dedans = facteur();
            if (!dedans)
                return nullptr;
            auto n = std::make_unique<Noeud>();
            n->genre = Genre::Non;
            n->gauche = std::move(dedans);
            return n;
        }
        if (signe(u'(')) {
            auto n = expression();
            return n && signe(u')') ? std::move(n) : nullptr;
        }
        return comparaison();
    }
    std::unique_ptr<Noeud> comparaison() {
        espaces();
        const qsizetype debut = m_i;
        while (m_i < m_texte.size() && (m_texte[m_i].isLetterOrNumber() || m_texte[m_i] == u'_'))
            ++m_i;
        if (m_i == debut)
            return nullptr;
        auto n = std::make_unique<Noeud>();
        n->nomColonne = m_texte.mid(debut, m_i - debut);
        espaces();
        // Two-character operators first, so that "<=" is not read as "<".
        static const std::pair<const char*, Operateur> operateurs[] = {
            {"<>", Operateur::Different}, {"<=", Operateur::InferieurEgal}, {">=", Operateur::SuperieurEgal},
            {"<", Operateur::Inferieur},  {">", Operateur::Superieur},      {"=", Operateur::Egal}};
        bool trouve = false;
        for (const auto& [signe, op] : operateurs) {
            const QString s = QString::fromLatin1(signe);
            if (m_texte.mid(m_i, s.size()) == s) {
                n->op = op;
                m_i += s.size();
                trouve = true;
                break;
            }
        }
        if (!trouve)
            return nullptr;
        return litteral(n->litteral) ? std::move(n) : nullptr;
    }
    // A text in single quotes (a quote inside doubled), or a number.
    bool litteral(QVariant& valeur) {
        espaces();
        if (signe(u'\'')) {
            QString texte;
            while (m_i < m_texte.size()) {
                const QChar c = m_texte[m_i++];
                if (c != u'\'') {
                    texte += c;
                } else if (m_i < m_texte.size() && m_texte[m_i] == u'\'') {
                    texte += c;
                    ++m_i;
                } else {
                    valeur = texte;
                    return true;
                }
            }
            return false;
        }
        const qsizetype debut = m_i;
        if (m_i < m_texte.size() && (m_texte[m_i] == u'-' || m_texte[m_i] == u'+'))
            ++m_i;
        while (m_i < m_texte.size() && (m_texte[m_i].isDigit() || m_texte[m_i] == u'.'))
            ++m_i;
        bool ok = false;
        const double nombre = m_texte.mid(debut, m_i - debut).toDouble(&ok);
        if (ok)
            valeur = nombre;
        return ok;
    }

    static bool resoudre(const Table& table, Noeud* n) {
        if (n->genre != Genre::Comparaison)
            return resoudre(table, n->gauche.get()) && (!n->droite || resoudre(table, n->droite.get()));
        n->colonne = table.positionColonne(n->nomColonne);
        return n->colonne >= 0;
    }

    static bool evaluer(const Table& table, int ligne, const Noeud* n) {
        switch (n->genre) {
        case Genre::Et:
            return evaluer(table, ligne, n->gauche.get()) && evaluer(table, ligne, n->droite.get());
        case Genre::Ou:
            return evaluer(table, ligne, n->gauche.get()) || evaluer(table, ligne, n->droite.get());
        case Genre::Non:
            return !evaluer(table, ligne, n->gauche.get());
        case Genre::Comparaison:
            break;
        }
        return verifie(n->op, comparer(table, ligne, n));
    }

    static int comparer(const Table& table, int ligne, const Noeud* n) {
        const Table::Cellule& c =
            table.m_cellules[size_t(ligne) * table.m_colonnes.size() + size_t(n->colonne)];
        switch (table.m_colonnes[n->colonne].type) {
        case TypeColonne::Entier:
        case TypeColonne::Reel: {
            const double v = table.m_colonnes[n->colonne].type == TypeColonne::Entier ? c.entier : c.reel;
            const double l = n->litteral.toDouble();
            return v < l ? -1 : (v > l ? 1 : 0);
        }
        default: {
            // A number compared with a text column is compared as its decimal text.
            const QString litteral = n->litteral.typeId() == QMetaType::Double
                                         ? QString::number(n->litteral.toDouble(), 'g', 17)
                                         : n->litteral.toString();
            return Windows1252::decoder(table.tranche(c)).compare(litteral);
        }
        }
    }

    static bool verifie(Operateur op, int ordre) {
        switch (op) {
        case Operateur::Egal:
            return ordre == 0;
        case Operateur::Different:
            return ordre != 0;
        case Operateur::Inferieur:
            return ordre < 0;
        case Operateur::InferieurEgal:
            return ordre <= 0;
        case Operateur::Superieur:
            return ordre > 0;
        case Operateur::SuperieurEgal:
            return ordre >= 0;
        }
        return false;
    }

    QString m_texte;
    qsizetype m_i = 0;
    std::unique_ptr<Noeud> m_racine;
};

// ---- the table ----

Table::Table(const QString& nom) : m_nom(nom) {}

Table::Table(const Table& autre)
    : m_nom(autre.m_nom), m_colonnes(autre.m_colonnes), m_colonnesLues(autre.m_colonnesLues),
      m_cellules(autre.m_cellules), m_nbLignes(autre.m_nbLignes), m_tas(autre.m_tas),
      m_tasMort(autre.m_tasMort), m_index(autre.m_index), m_indexChoisi(autre.m_indexChoisi),
      m_indexActif(autre.m_indexActif), m_filtreTexte(autre.m_filtreTexte),
      m_filtrageActif(autre.m_filtrageActif), m_ligne(autre.m_ligne), m_fin(autre.m_fin) {
    if (!m_filtreTexte.isEmpty()) {
        m_filtre = FiltreTable::compiler(m_filtreTexte, nullptr);
        m_filtre->resoudre(*this);
    }
    toucher();
}

Table& Table::operator=(const Table& autre) {
    if (this != &autre) {
        Table copie(autre);
        *this = std::move(copie);
    }
    return *this;
}

Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

void Table::definir(const QList<Colonne>& colonnes) {
    m_colonnes = colonnes;
    m_colonnesLues = false;
    vider();
    resoudre();
}

int Table::positionColonne(const QString& nom) const {
    for (int i = 0; i < m_colonnes.size(); ++i)
        if (m_colonnes[i].nom == nom)
            return i;
    for (int i = 0; i < m_colonnes.size(); ++i)
        if (m_colonnes[i].nom.compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

ColonneInconnue::ColonneInconnue(const QString& table, const QString& colonne)
    : std::logic_error(QStringLiteral("table %1 has no column %2").arg(table, colonne).toStdString()),
      m_table(table), m_colonne(colonne) {}

int Table::exigerColonne(const QString& nom) const {
    const int position = positionColonne(nom);
    if (position >= 0 || m_colonnesLues)
        return position;
#if defined(VOREN_STRICT_COLUMNS) || !defined(NDEBUG)
    throw ColonneInconnue(m_nom, nom);
#else
    qWarning("table %s has no column %s", qPrintable(m_nom), qPrintable(nom));
    return -1;
#endif
}

Table Table::structure() const {
    Table vide(m_nom);
    vide.m_colonnes = m_colonnes;
    vide.m_colonnesLues = m_colonnesLues;
    vide.m_index = m_index;
    return vide;
}

void Table::definirIndex(const QString& nom, const QString& champs) {
    auto existant = std::find_if(m_index.begin(), m_index.end(), [&](const Index& i) {
        return i.nom.compare(nom, Qt::CaseInsensitive) == 0;
    });
    if (existant == m_index.end())
        existant = m_index.insert(m_index.end(), Index{nom, QString(), {}});
    existant->champs = champs;
    resoudre();
}

bool Table::choisirIndex(const QString& nom) {
    int choisi = -1;
    for (size_t i = 0; i < m_index.size(); ++i)
        if (m_index[i].nom.compare(nom, Qt::CaseInsensitive) == 0)
            choisi = int(i);
    if (!nom.isEmpty() && choisi < 0)
        return false;
    m_indexChoisi = nom;
    m_indexActif = choisi;
    toucher();
    return true;
}

bool Table::fixerFiltre(const QString& expression, QString* erreur) {
    if (expression.trimmed().isEmpty()) {
        m_filtreTexte.clear();
        m_filtre.reset();
        toucher();
        return true;
    }
    auto filtre = FiltreTable::compiler(expression, erreur);
    if (!filtre)
        return false;
    if (!filtre->resoudre(*this)) {
        if (erreur)
            *erreur = QStringLiteral("Filtre sur une colonne absente : ") + expression;
        return false;
    }
    m_filtreTexte = expression;
    m_filtre = std::move(filtre);
    toucher();
    return true;
}

void Table::filtrer(bool actif) {
    m_filtrageActif = actif;
    toucher();
}

void Table::effacerFiltre() {
    filtrer(false);
    fixerFiltre(QString());
    filtrer(true);
}

void Table::resoudre() {
    for (Index& index : m_index) {
        index.positions.clear();
        for (const QString& champ : index.champs.split(u';', Qt::SkipEmptyParts))
            index.positions.push_back(positionColonne(champ.trimmed()));
    }
    if (m_filtre && !m_filtre->resoudre(*this)) {
        m_filtre.reset();
        m_filtreTexte.clear();
    }
    toucher();
}

// ---- moving ----

void Table::toucher() {
    m_vueSale = true;
}

int Table::comparerLignes(int a, int b, const std::vector<int>& champs) const {
    const size_t largeur = m_colonnes.size();
    for (const int champ : champs) {
        if (champ < 0)
            continue;
        const Cellule& x = m_cellules[size_t(a) * largeur + size_t(champ)];
        const Cellule& y = m_cellules[size_t(b) * largeur + size_t(champ)];
        int ordre = 0;
        switch (m_colonnes[champ].type) {
        case TypeColonne::Entier:
            ordre = x.entier < y.entier ? -1 : (x.entier > y.entier ? 1 : 0);
            break;
        case TypeColonne::Reel:
            ordre = x.reel < y.reel ? -1 : (x.reel > y.reel ? 1 : 0);
            break;
        default:
            ordre = Windows1252::decoder(tranche(x)).compare(Windows1252::decoder(tranche(y)));
            break;
        }
        if (ordre != 0)
            return ordre;
    }
    return 0;
}

void Table::preparerVue() {
    if (!m_vueSale)
        return;
    m_vueSale = false;
    const bool filtre = m_filtrageActif && m_filtre;
    m_vueIdentite = !filtre && m_indexActif < 0;
    m_vue.clear();
    if (!m_vueIdentite) {
        m_vue.reserve(size_t(m_nbLignes));
        for (int ligne = 0; ligne < m_nbLignes; ++ligne)
            if (!filtre || m_filtre->accepte(*this, ligne))
                m_vue.push_back(ligne);
        if (m_indexActif >= 0) {
            const std::vector<int>& champs = m_index[size_t(m_indexActif)].positions;
            std::stable_sort(m_vue.begin(), m_vue.end(),
                             [&](int a, int b) { return comparerLignes(a, b, champs) < 0; });
        }
    }
    // The current row keeps its place when it is still seen, otherwise its neighbour takes it.
    if (m_ligne >= 0) {
        const int position = positionVue(m_ligne);
        if (position >= 0) {
            m_position = position;
        } else if (tailleVue() == 0) {
            m_ligne = m_position = -1;
        } else {
            m_position = std::clamp(m_position, 0, tailleVue() - 1);
            m_ligne = ligneVue(m_position);
        }
    }
}

int Table::positionVue(int ligne) const {
    if (m_vueIdentite)
        return ligne < m_nbLignes ? ligne : -1;
    const auto trouve = std::find(m_vue.begin(), m_vue.end(), ligne);
    return trouve == m_vue.end() ? -1 : int(trouve - m_vue.begin());
}

bool Table::allerA(int position) {
    preparerVue();
    if (position < 0 || position >= tailleVue()) {
        if (tailleVue() == 0)
            m_ligne = m_position = -1;
        m_fin = true;
        return false;
    }
    m_position = position;
    m_ligne = ligneVue(position);
    m_fin = false;
    return true;
}

int Table::position() {
    preparerVue();
    return m_ligne >= 0 ? m_position : -1;
}

bool Table::premier() {
    return allerA(0);
}

bool Table::dernier() {
    preparerVue();
    return allerA(tailleVue() - 1);
}

bool Table::suivant() {
    preparerVue();
    if (m_ligne < 0 || m_position + 1 >= tailleVue()) {
        m_fin = true;
        return false;
    }
    return allerA(m_position + 1);
}

bool Table::precedent() {
    preparerVue();
    if (m_ligne < 0 || m_position == 0)
        return false;
    return allerA(m_position - 1);
}

bool Table::estVide() {
    return nombreLignes() == 0;
}

int Table::nombreLignes() {
    preparerVue();
    return tailleVue();
}

bool Table::correspond(int ligne, int colonne, const QVariant& cle) const {
    const Cellule& c = m_cellules[size_t(ligne) * m_colonnes.size() + size_t(colonne)];
    switch (m_colonnes[colonne].type) {
    case TypeColonne::Entier:
        return c.entier == cle.toInt();
    case TypeColonne::Reel:
        return c.reel == cle.toDouble();
    default:
        return false; // bytes are compared by the caller
    }
}

bool Table::localiser(const QString& colonne, const QVariant& cle) {
    return localiser(exigerColonne(colonne), cle);
}

bool Table::localiser(int colonne, const QVariant& cle) {
    if (colonne < 0 || colonne >= m_colonnes.size())
        return false;
    preparerVue();
    const TypeColonne type = m_colonnes[colonne].type;
    if (!estOctets(type)) {
        bool ok = false;
        type == TypeColonne::Entier ? void(cle.toInt(&ok)) : void(cle.toDouble(&ok));
        if (!ok && !cle.toString().isEmpty())
            return false;
        for (int position = 0; position < tailleVue(); ++position)
            if (correspond(ligneVue(position), colonne, cle))
                return allerA(position);
        return false;
    }
    const QByteArray cherche =
        type == TypeColonne::Image ? cle.toByteArray() : Windows1252::encoder(cle.toString());
    const size_t largeur = m_colonnes.size();
    for (int position = 0; position < tailleVue(); ++position) {
        const Cellule& c = m_cellules[size_t(ligneVue(position)) * largeur + size_t(colonne)];
        if (c.tranche.longueur == quint32(cherche.size()) &&
            std::memcmp(m_tas.constData() + c.tranche.debut, cherche.constData(), cherche.size()) == 0)
            return allerA(position);
    }
    return false;
}

// ---- rows ----

void Table::ajouter() {
    m_cellules.resize(m_cellules.size() + m_colonnes.size(), Cellule{});
    m_ligne = m_nbLignes++;
    m_fin = false;
    toucher();
}

void Table::inserer() {
    if (m_ligne < 0) {
        ajouter();
        return;
    }
    const size_t largeur = m_colonnes.size();
    m_cellules.insert(m_cellules.begin() + ptrdiff_t(size_t(m_ligne) * largeur), largeur, Cellule{});
    ++m_nbLignes;
    m_fin = false;
    toucher();
}

void Table::poster() {
    toucher();
}

bool Table::supprimer() {
    preparerVue();
    if (m_ligne < 0)
        return false;
    const size_t largeur = m_colonnes.size();
    const auto debut = m_cellules.begin() + ptrdiff_t(size_t(m_ligne) * largeur);
    for (int colonne = 0; colonne < m_colonnes.size(); ++colonne)
        if (estOctets(m_colonnes[colonne].type))
            m_tasMort += (debut + colonne)->tranche.longueur;
    m_cellules.erase(debut, debut + ptrdiff_t(largeur));
    --m_nbLignes;
    const int position = m_position;
    m_ligne = -1;
    toucher();
    allerA(std::min(position, nombreLignes() - 1));
    return true;
}

void Table::vider() {
    m_cellules.clear();
    m_nbLignes = 0;
    m_tas.clear();
    m_tasMort = 0;
    m_ligne = m_position = -1;
    m_fin = true;
    toucher();
}

// ---- values ----

const Table::Cellule* Table::cellule(int colonne) const {
    if (m_ligne < 0 || colonne < 0 || colonne >= m_colonnes.size())
        return nullptr;
    return &m_cellules[size_t(m_ligne) * m_colonnes.size() + size_t(colonne)];
}

QByteArray Table::tranche(const Cellule& c) const {
    return QByteArray::fromRawData(m_tas.constData() + c.tranche.debut, c.tranche.longueur);
}

QVariant Table::valeur(int colonne) const {
    if (colonne < 0 || colonne >= m_colonnes.size())
        return QVariant();
    switch (m_colonnes[colonne].type) {
    case TypeColonne::Entier:
        return entier(colonne);
    case TypeColonne::Reel:
        return reel(colonne);
    case TypeColonne::Image:
        return octets(colonne);
    default:
        return texte(colonne);
    }
}

int Table::entier(int colonne) const {
    const Cellule* c = cellule(colonne);
    if (!c)
        return 0;
    switch (m_colonnes[colonne].type) {
    case TypeColonne::Entier:
        return c->entier;
    case TypeColonne::Reel:
        return qRound(c->reel);
    default:
        return texte(colonne).trimmed().toInt();
    }
}

double Table::reel(int colonne) const {
    const Cellule* c = cellule(colonne);
    if (!c)
        return 0.0;
    switch (m_colonnes[colonne].type) {
    case TypeColonne::Entier:
        return c->entier;
    case TypeColonne::Reel:
        return c->reel;
    default:
        return texte(colonne).trimmed().toDouble();
    }
}

QString Table::texte(int colonne) const {
    const Cellule* c = cellule(colonne);
    if (!c)
        return QString();
    switch (m_colonnes[colonne].type) {
    case TypeColonne::Entier:
        return QString::number(c->entier);
    case TypeColonne::Reel:
        return QString::number(c->reel, 'g', 15);
    default:
        return Windows1252::decoder(tranche(*c));
    }
}

QByteArray Table::octets(int colonne) const {
    const Cellule* c = cellule(colonne);
    if (!c || !estOctets(m_colonnes[colonne].type))
        return QByteArray();
    return QByteArray(m_tas.constData() + c->tranche.debut, c->tranche.longueur);
}

bool Table::fixer(int colonne, const QVariant& valeur) {
    if (m_ligne < 0 || colonne < 0 || colonne >= m_colonnes.size())
        return false;
    Cellule& c = m_cellules[size_t(m_ligne) * m_colonnes.size() + size_t(colonne)];
    const Colonne& definition = m_colonnes[colonne];
    bool ok = true;
    switch (definition.type) {
    case TypeColonne::Entier: {
        const bool vide =
            valeur.isNull() || (valeur.typeId() == QMetaType::QString && valeur.toString().isEmpty());
        const int v = vide ? 0 : valeur.toInt(&ok);
        if (ok)
            c.entier = v;
        break;
    }
    case TypeColonne::Reel: {
        const bool vide =
            valeur.isNull() || (valeur.typeId() == QMetaType::QString && valeur.toString().isEmpty());
        const double v = vide ? 0.0 : valeur.toDouble(&ok);
        if (ok)
            c.reel = v;
        break;
    }
    case TypeColonne::Image:
        ecrireOctets(m_ligne, colonne, valeur.toByteArray());
        break;
    case TypeColonne::Texte:
        ecrireOctets(m_ligne, colonne, Windows1252::encoder(valeur.toString()).left(definition.taille));
        break;
    case TypeColonne::Memo:
        ecrireOctets(m_ligne, colonne, Windows1252::encoder(valeur.toString()));
        break;
    }
    if (ok)
        toucher();
    return ok;
}

void Table::ecrireOctets(int ligne, int colonne, const QByteArray& octets) {
    compacterSiUtile(octets.size());
    Cellule& c = m_cellules[size_t(ligne) * m_colonnes.size() + size_t(colonne)];
    m_tasMort += c.tranche.longueur;
    c.tranche.debut = quint32(m_tas.size());
    c.tranche.longueur = quint32(octets.size());
    m_tas.append(octets);
}

void Table::compacterSiUtile(qsizetype aAjouter) {
    const bool gaspille = m_tasMort > k_mortTolere && m_tasMort * 2 > m_tas.size();
    const bool plein = m_tas.size() + aAjouter > qsizetype(std::numeric_limits<quint32>::max());
    if (gaspille || plein)
        compacter();
}

void Table::compacter() {
    QByteArray neuf;
    neuf.reserve(m_tas.size() - m_tasMort);
    const size_t largeur = m_colonnes.size();
    for (int colonne = 0; colonne < m_colonnes.size(); ++colonne) {
        if (!estOctets(m_colonnes[colonne].type))
            continue;
        for (int ligne = 0; ligne < m_nbLignes; ++ligne) {
            Cellule& c = m_cellules[size_t(ligne) * largeur + size_t(colonne)];
            const quint32 debut = quint32(neuf.size());
            neuf.append(m_tas.constData() + c.tranche.debut, c.tranche.longueur);
            c.tranche.debut = debut;
        }
    }
    m_tas = neuf;
    m_tasMort = 0;
}

// ---- stream ----

void Table::enregistrer(QByteArray& sortie) const {
    sortie.append(k_magie, 4);
    ecrireNombre<quint16>(sortie, k_versionFlux);
    ecrireNombre<quint32>(sortie, quint32(m_colonnes.size()));
    std::vector<TypeColonne> types;
    for (const Colonne& c : m_colonnes) {
        const QByteArray nom = Windows1252::encoder(c.nom).left(k_longueurNomMax);
        ecrireNombre<quint8>(sortie, quint8(c.type));
        ecrireNombre<quint32>(sortie, quint32(c.taille));
        ecrireNombre<quint8>(sortie, quint8(nom.size()));
        sortie.append(nom);
        types.push_back(c.type);
    }
    ecrireNombre<quint32>(sortie, quint32(m_nbLignes));

    // The rows are sized first and then copied in place: appending cell by cell costs more
    // than the copy itself.
    qsizetype tailleLignes = 0;
    const Cellule* c = m_cellules.data();
    for (int ligne = 0; ligne < m_nbLignes; ++ligne)
        for (const TypeColonne type : types) {
            tailleLignes +=
                type == TypeColonne::Reel ? 8 : (type == TypeColonne::Entier ? 4 : 4 + c->tranche.longueur);
            ++c;
        }
    const qsizetype debut = sortie.size();
    sortie.resize(debut + tailleLignes);
    char* p = sortie.data() + debut;
    c = m_cellules.data();
    for (int ligne = 0; ligne < m_nbLignes; ++ligne) {
        for (const TypeColonne type : types) {
            switch (type) {
            case TypeColonne::Entier:
                qToLittleEndian<qint32>(c->entier, p);
                p += 4;
                break;
            case TypeColonne::Reel:
                qToLittleEndian<double>(c->reel, p);
                p += 8;
                break;
            default:
                qToLittleEndian<quint32>(c->tranche.longueur, p);
                std::memcpy(p + 4, m_tas.constData() + c->tranche.debut, c->tranche.longueur);
                p += 4 + c->tranche.longueur;
                break;
            }
            ++c;
        }
    }
}

QByteArray Table::enregistrer() const {
    QByteArray sortie;
    enregistrer(sortie);
    return sortie;
}

bool Table::charger(const QByteArray& flux, QString* erreur) {
    return charger(flux, 0, flux.size(), erreur);
}

bool Table::charger(const QByteArray& source, qsizetype debut, qsizetype longueur, QString* erreur) {
    auto refuser = [&](const QString& raison) {
        if (erreur)
            *erreur = raison;
        return false;
    };
    if (debut < 0 || longueur < 0 || debut > source.size() || longueur > source.size() - debut)
        return refuser(QStringLiteral("flux hors des limites"));
    Lecteur lecteur(source.constData() + debut, longueur);

    char magie[4];
    quint16 version = 0;
    if (!lecteur.octets(magie, 4) || std::memcmp(magie, k_magie, 4) != 0)
        return refuser(QStringLiteral("ce n'est pas une table"));
    if (!lecteur.nombre(version) || version != k_versionFlux)
        return refuser(QStringLiteral("format de table inconnu"));

    quint32 nbColonnes = 0;
    if (!lecteur.nombre(nbColonnes) || nbColonnes > quint32(lecteur.reste() / 6))
        return refuser(QStringLiteral("nombre de colonnes incorrect"));
    Table lue(m_nom);
    qsizetype tailleLigne = 0;
    std::set<QString> noms;
    for (quint32 i = 0; i < nbColonnes; ++i) {
        quint8 type = 0, longueurNom = 0;
        quint32 taille = 0;
        if (!lecteur.nombre(type) || !lecteur.nombre(taille) || !lecteur.nombre(longueurNom) ||
            longueurNom == 0 || longueurNom > lecteur.reste())
            return refuser(QStringLiteral("colonne tronquée"));
        const QString nom = Windows1252::decoder(QByteArray(lecteur.position(), longueurNom));
        lecteur.sauter(longueurNom);
        if (!typeConnu(type))
            return refuser(QStringLiteral("type de colonne inconnu"));
        const auto genre = TypeColonne(type);
        if ((genre == TypeColonne::Texte) != (taille > 0) || taille > quint32(k_tailleTexteMax))
            return refuser(QStringLiteral("taille de colonne incorrecte"));
        if (!noms.insert(nom.toUpper()).second)
            return refuser(QStringLiteral("colonne en double"));
        lue.m_colonnes.append(Colonne{nom, genre, int(taille)});
        tailleLigne += tailleMinimale(genre);
    }

    quint32 nbLignes = 0;
    if (!lecteur.nombre(nbLignes))
        return refuser(QStringLiteral("nombre de lignes absent"));
    // Every row takes at least tailleLigne bytes, so the count cannot ask for more than the
    // stream could hold; a table without columns has no rows.
    if ((tailleLigne == 0 && nbLignes > 0) ||
        (tailleLigne > 0 && qsizetype(nbLignes) > lecteur.reste() / tailleLigne) ||
        nbLignes > quint32(std::numeric_limits<int>::max()))
        return refuser(QStringLiteral("nombre de lignes incorrect"));

    // Offsets into the source are kept in 32 bits.
    if (source.size() > qsizetype(std::numeric_limits<quint32>::max()))
        return refuser(QStringLiteral("table trop grande"));
    // What each cell may hold, read once rather than per row.
    struct Plan {
        TypeColonne type;
        quint32 maximum;
    };
    std::vector<Plan> plan;
    for (const Colonne& colonne : std::as_const(lue.m_colonnes))
        plan.push_back({colonne.type, colonne.type == TypeColonne::Texte
                                          ? quint32(colonne.taille)
                                          : std::numeric_limits<quint32>::max()});

    lue.m_cellules.resize(size_t(nbLignes) * nbColonnes);
    Cellule* c = lue.m_cellules.data();
    const char* base = source.constData();
    qsizetype vivant = 0;
    for (quint32 ligne = 0; ligne < nbLignes; ++ligne) {
        for (const Plan& colonne : plan) {
            bool lu = true;
            switch (colonne.type) {
            case TypeColonne::Entier:
                lu = lecteur.nombre(c->entier);
                break;
            case TypeColonne::Reel:
                lu = lecteur.nombre(c->reel);
                break;
            default: {
                quint32 n = 0;
                lu = lecteur.nombre(n) && n <= lecteur.reste() && n <= colonne.maximum;
                if (lu) {
                    c->tranche.debut = n ? quint32(lecteur.position() - base) : 0;
                    c->tranche.longueur = n;
                    vivant += n;
                    lecteur.sauter(n);
                }
                break;
            }
            }
            if (!lu)
                return refuser(QStringLiteral("ligne %1 tronquée ou trop longue").arg(ligne + 1));
            ++c;
        }
    }
    if (lecteur.reste() != 0)
        return refuser(QStringLiteral("octets en trop après la table"));

    // The cells point into the source, which the table now shares.
    lue.m_nbLignes = int(nbLignes);
    // A table loaded from a whole workbook shares that buffer with the other tables until it
    // is first written to (see compacterSiUtile).
    if (vivant > 0) {
        lue.m_tas = source;
        lue.m_tasMort = source.size() - vivant;
    }
    remplacerPar(std::move(lue));
    m_colonnesLues = true;
    return true;
}

void Table::remplacerPar(Table&& autre) {
    m_colonnes = std::move(autre.m_colonnes);
    m_cellules = std::move(autre.m_cellules);
    m_nbLignes = autre.m_nbLignes;
    m_tas = std::move(autre.m_tas);
    m_tasMort = autre.m_tasMort;
    autre.vider();
    m_ligne = m_position = -1;
    resoudre();
    premier();
}

bool Table::chargerFichier(const QString& chemin, qint64 limite, QString* erreur) {
    const FichierLu fichier = lireFichierBorne(chemin, limite);
    if (fichier.etat != EtatLecture::Lu) {
        if (erreur)
            *erreur = raisonLecture(fichier.etat);
        return false;
    }
    return charger(fichier.octets, erreur);
}

bool Table::enregistrerFichier(const QString& chemin, QString* erreur) const {
    EchecEcriture echec;
    if (enregistrerFichierAtomique(chemin, enregistrer(), &echec))
        return true;
    if (erreur)
        *erreur = echec.raison();
    return false;
}

qsizetype longueurBloc(const QByteArray& image, qsizetype position) {
    if (image.size() - position < 4)
        return -1;
    const quint32 longueur = qFromLittleEndian<quint32>(image.constData() + position);
    if (qsizetype(longueur) > image.size() - position - 4)
        return -1;
    return qsizetype(longueur);
}
