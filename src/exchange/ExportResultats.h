#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <bitset>

// The results export for the federation's central licence system: the single games of chosen
// workbooks as a worksheet of label records (for checking) and a CSV file of winner licence, loser
// licence and date (for integration). No window here: TFexportResultats asks and calls these.

// The columns the user may export, as the window's check list numbers them: 0 winner licence,
// 1 loser licence, 2 date (always exported), 3 winner name, 4 loser name, 5 the two clubs,
// 6 general title, 7 division, 8 pool, 9 phase, 10 day, 11 time, 12 place, 13 league.
using ColonnesExport = std::bitset<14>;

// One LABEL record of the worksheet: the text in Windows-1252, cut to what its length field holds.
void ecrireLabelBIFF(QByteArray& flux, int colonne, int ligne, const QString& texte);

// The two files built in memory, the games added sheet by sheet; row 0 holds the headings.
class ResultatsExportes {
public:
    explicit ResultatsExportes(ColonnesExport colonnes);

    // The games of the current sheet, loaded with its letters, by the rule of its format: the
    // single games won and lost, or for the cup relay the single relays up to the last one played.
    void ajouterFeuilleCourante();

    // The worksheet, closed by its end-of-file record.
    QByteArray feuilleDeCalcul() const;
    QByteArray csv() const;
    // Games exported so far.
    int nombreParties() const { return m_ligne; }

private:
    void ajouterPartiesStandard();
    void ajouterRelais();
    // One exported game on the next row; licences left empty take no column when omettreVides.
    void ajouterPartie(const QString& licenceGagnant, const QString& licencePerdant,
                       const QString& nomGagnant, const QString& nomPerdant, bool omettreVides);

    ColonnesExport m_colonnes;
    QByteArray m_labels;
    QByteArray m_csv;
    int m_ligne = 0;
};

// The CSV file beside the worksheet: its path with the extension replaced by ".csv".
QString cheminCSV(const QString& cheminFeuilleDeCalcul);
// The worksheet's path for the name chosen in the save dialog: ".xls" added to a name without
// extension and put in place of ".csv" (any case), so that the CSV file never takes its path.
QString cheminFeuilleDeCalcul(const QString& choisi);
// True when the worksheet and the CSV file of the name chosen may be written. A name that would put
// either over a workbook or its lock file (the rule of exporterResultats) is refused first, said,
// before any question; then each of the two files that exists is replaced only once the user says
// so, asked No by default (the file dialog asks nothing).
bool nomExportAccepte(const QString& choisi);

// Exports the workbooks (full paths, in that order) into the worksheet at chemin and the CSV file
// beside it. Each workbook is loaded in place of the open one, which is loaded back however the
// export ends (with none open, the tables are left empty); a workbook that does not load is said by
// the data core and skipped. Each file is written whole or not at all, the worksheet first, the CSV
// file only beside it; written with a folder not synced, true and said; false, said to the user, when
// one could not be written (the worksheet written and the CSV file not, the message says what each
// holds: the new results, and the previous export's or no CSV file), or, before anything is read,
// when either would go over a workbook: a file named as one (".ren", the file a link points to included), the
// open workbook or one another copy of the program has open, whatever its name.
bool exporterResultats(const QStringList& classeurs, ColonnesExport colonnes, const QString& chemin);
