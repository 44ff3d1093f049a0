#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

// The in-memory tables of the program: typed columns, one current row, named indexes, a row
// filter, exact locate, and a byte stream of our own that carries the column definitions.
//
//   Table& t = *data().CDSscores;
//   t.effacerFiltre();
//   t.premier();
//   if (!t.localiser("IDSCORE", 1203)) t.ajouter(); else t.editer();
//   t.fixer("IDSCORE", 1203);
//   t.poster();

enum class TypeColonne : quint8 { Entier = 1, Texte = 2, Memo = 3, Image = 4, Reel = 5 };

struct Colonne {
    QString nom;
    TypeColonne type = TypeColonne::Entier;
    int taille = 0; // characters of a text column; 0 for the other types

    bool operator==(const Colonne&) const = default;
};

// Shorthands for the column lists of the data module.
Colonne colEntier(const QString& nom);
Colonne colTexte(const QString& nom, int taille);
Colonne colMemo(const QString& nom);
Colonne colImage(const QString& nom);
Colonne colReel(const QString& nom);

class FiltreTable;

// A column name that a table of the program's own columns does not have: a programming error,
// which stops the operation in development and test builds (VOREN_STRICT_COLUMNS) rather than read
// as 0 or "": a test fails, the program says it (ApplicationVoren). A table whose columns were read
// from a stream (a club's base file) has the file's columns: there a missing one reads as nothing.
class ColonneInconnue : public std::logic_error {
public:
    ColonneInconnue(const QString& table, const QString& colonne);
    QString table() const { return m_table; }
    QString colonne() const { return m_colonne; }

private:
    QString m_table;
    QString m_colonne;
};

class Table {
public:
    explicit Table(const QString& nom = QString());
    Table(const Table& autre);
    Table& operator=(const Table& autre);
    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    ~Table();

    QString nom() const { return m_nom; }

    // Columns. Defining them empties the table; names are matched without regard to case.
    void definir(const QList<Colonne>& colonnes);
    const QList<Colonne>& colonnes() const { return m_colonnes; }
    int nombreColonnes() const { return int(m_colonnes.size()); }
    int positionColonne(const QString& nom) const; // -1 when the table has no such column
    bool aColonne(const QString& nom) const { return positionColonne(nom) >= 0; }
    // An empty table with the same columns and index definitions.
    Table structure() const;

    // Indexes: fields joined by ";". The selected index orders the rows; "" is the order of entry.
    void definirIndex(const QString& nom, const QString& champs);
    bool choisirIndex(const QString& nom);
    QString indexChoisi() const { return m_indexChoisi; }

    // Filter: "COL = 3", "NUMEROCLUB = '0123'", "A >= 1 and A <= 9", "not (B <> 'x') or C < 2.5".
    // A text that does not parse is refused and the filter stays as it was.
    bool fixerFiltre(const QString& expression, QString* erreur = nullptr);
    QString filtre() const { return m_filtreTexte; }
    void filtrer(bool actif);
    bool filtrageActif() const { return m_filtrageActif; }
    // What every search does first: filter off, emptied, on again.
    void effacerFiltre();

    // Moving: rows are seen in the order of the selected index, through the filter.
    bool premier();
    bool dernier();
    bool suivant(); // false and fin() at the last row
    bool precedent();
    bool fin() const { return m_fin; }
    bool estVide();
    int nombreLignes();
    // The row at that place of the ordered, filtered view becomes current; false past the rows.
    bool allerALaPosition(int position) { return allerA(position); }
    // The place of the current row in that view, -1 when there is none. A current row the filter
    // no longer lets through has given its place to its neighbour.
    int position();
    // The first row whose column equals the key exactly (a number is compared with a text
    // column as its decimal text). Found: it becomes the current row.
    bool localiser(const QString& colonne, const QVariant& cle);
    bool localiser(int colonne, const QVariant& cle);

    // Rows. A new row (appended, or inserted before the current one) becomes the current row with
    // every cell unset; values are written to the current row at once, poster() ends the change.
    void ajouter();
    void inserer();
    bool editer() const { return m_ligne >= 0; }
    void poster();
    bool supprimer(); // the current row; the next one becomes current
    void vider();

    // Values of the current row: an unset cell, a position off the columns or no current row
    // read as 0, 0.0, "" or empty bytes. A name the table does not have is a ColonneInconnue.
    // Texts are held as Windows-1252.
    QVariant valeur(int colonne) const;
    QVariant valeur(const QString& colonne) const { return valeur(exigerColonne(colonne)); }
    int entier(int colonne) const;
    int entier(const QString& colonne) const { return entier(exigerColonne(colonne)); }
    double reel(int colonne) const;
    double reel(const QString& colonne) const { return reel(exigerColonne(colonne)); }
    QString texte(int colonne) const;
    QString texte(const QString& colonne) const { return texte(exigerColonne(colonne)); }
    QByteArray octets(int colonne) const; // a text's bytes, a memo's, or a picture's file bytes
    QByteArray octets(const QString& colonne) const { return octets(exigerColonne(colonne)); }
    // False (and nothing written) without a current row, for a position off the columns, or for
    // a value that the column's type cannot hold. A text column keeps its first n characters.
    bool fixer(int colonne, const QVariant& valeur);
    bool fixer(const QString& colonne, const QVariant& valeur) {
        return fixer(exigerColonne(colonne), valeur);
    }

    // Stream: the column definitions and every row (filter and index ignored), appended to sortie.
    void enregistrer(QByteArray& sortie) const;
    QByteArray enregistrer() const;
    // Replaces the columns and rows with the stream's; on error the table is unchanged. The
    // stream may be a slice of a larger buffer, which the table then shares instead of copying.
    // The table then has the stream's columns: a name it lacks reads as nothing.
    bool charger(const QByteArray& flux, QString* erreur = nullptr);
    bool charger(const QByteArray& source, qsizetype debut, qsizetype longueur, QString* erreur = nullptr);
    // A file of at most limite bytes, written by enregistrerFichier; erreur gets the reason.
    bool chargerFichier(const QString& chemin, qint64 limite, QString* erreur = nullptr);
    bool enregistrerFichier(const QString& chemin, QString* erreur = nullptr) const;
    // Takes the columns and rows of another table (read by charger); keeps this table's name,
    // index definitions, selected index, filter and its rule on missing column names; the first
    // row becomes current.
    void remplacerPar(Table&& autre);

private:
    friend class FiltreTable;
    // A cell is a number, or a slice of the byte heap m_tas. The slice comes first so that a
    // new cell is all zero bytes: 0, 0.0 or empty.
    union Cellule {
        struct {
            quint32 debut;
            quint32 longueur;
        } tranche;
        qint32 entier;
        double reel;
    };
    // Cells are made without zeroing them (the reader writes every one); new rows pass Cellule{}.
    template <typename T> struct SansZero : std::allocator<T> {
        template <typename U> struct rebind { using other = SansZero<U>; };
        template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
        template <typename U, typename... A> void construct(U* p, A&&... a) {
            ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
        }
    };
    struct Index {
        QString nom;
        QString champs;
        std::vector<int> positions; // -1 for a field the columns lack
    };

    static bool estOctets(TypeColonne type) {
        return type != TypeColonne::Entier && type != TypeColonne::Reel;
    }
    // The position of a column named by the program; a name the table lacks is a ColonneInconnue,
    // or -1 where the columns are a stream's.
    int exigerColonne(const QString& nom) const;
    const Cellule* cellule(int colonne) const;
    QByteArray tranche(const Cellule& c) const;
    void ecrireOctets(int ligne, int colonne, const QByteArray& octets);
    void compacterSiUtile(qsizetype aAjouter);
    void compacter();
    void toucher(); // rows or values changed: the ordered, filtered view is rebuilt when next used
    void preparerVue();
    int positionVue(int ligne) const;
    int ligneVue(int position) const { return m_vueIdentite ? position : m_vue[size_t(position)]; }
    int tailleVue() const { return m_vueIdentite ? m_nbLignes : int(m_vue.size()); }
    bool allerA(int position);
    int comparerLignes(int a, int b, const std::vector<int>& champs) const;
    bool correspond(int ligne, int colonne, const QVariant& cle) const;
    void resoudre(); // column positions of the indexes and the filter after the columns changed

    QString m_nom;
    QList<Colonne> m_colonnes;
    bool m_colonnesLues = false; // the columns are those of a stream read by charger
    std::vector<Cellule, SansZero<Cellule>>
        m_cellules; // rows one after the other, m_colonnes.size() cells each
    int m_nbLignes = 0;
    QByteArray m_tas;
    qsizetype m_tasMort = 0; // bytes of m_tas no cell points to any more

    std::vector<Index> m_index;
    QString m_indexChoisi;
    int m_indexActif = -1;
    QString m_filtreTexte;
    std::unique_ptr<FiltreTable> m_filtre;
    bool m_filtrageActif = false;

    std::vector<int> m_vue; // rows in index order that pass the filter
    bool m_vueIdentite = true;
    bool m_vueSale = false;
    int m_ligne = -1;    // current row, -1 when none
    int m_position = -1; // its place in the view
    bool m_fin = true;
};

// The workbook and the configuration file hold tables one after the other, each block the 4-byte
// little-endian length of a table's stream followed by the stream. The length of the block at
// position, or -1 when the image ends before the block does.
qsizetype longueurBloc(const QByteArray& image, qsizetype position);
