#pragma once

#include "editor/controles/EntreesEnregistrees.h"
#include "sheets/RapportJA.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QShowEvent;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TApPreview;
class TRadioGroup;

// "Rapport de Juge-Arbitrage": the referee's report on the venue of the current sheet, entered in
// the first tab and seen as its printed page in the second, saved in the workbook and its file,
// printed, and written in PDF alone or with the sheet. The page and the PDF show the entries as they
// stand, saved or not. Closed with entries not saved, it asks "Voulez-vous effectuer une sauvegarde ?"
// (Oui saves them, Non leaves them, Annuler keeps the window open), as the other back-page windows do;
// untouched, it closes without asking.
class TFrapportJugeArbitrageSaisie : public QDialog {
    Q_OBJECT

public:
    explicit TFrapportJugeArbitrageSaisie(QWidget* parent = nullptr);

    QToolButton* BTNsauver;
    QToolButton* BTNimprimer;
    QToolButton* BTNpdf;
    QAction* RapportPDF1;
    QAction* RapportPDF2;
    QToolButton* ToolButton1; // zoom in
    QToolButton* ToolButton2; // zoom out
    QToolButton* BTNfermer;
    QTabWidget* classeurRapportRencontre;
    TApPreview* ApPreview1;

    QLineEdit *Esol, *Emurs, *Etemperature, *Eballes;
    QLineEdit *Etable1, *Etable2, *Efilet1, *Efilet2, *Eeclairage1, *Eeclairage2;
    QLineEdit *Emaillot_couleur0, *Emaillot_conformite0, *Eshort_couleur0, *Eshort_conformite0;
    QLineEdit *Emaillot_couleur1, *Emaillot_conformite1, *Eshort_couleur1, *Eshort_conformite1;
    QLineEdit *Etel_domicile, *Etel_travail, *Edistance_ar, *Emontant;
    QPlainTextEdit* Memo_qualite;
    QTableWidget* grille;
    TRadioGroup *RG_vestiaires, *RG_douches, *RG_public, *RG_arbitres;
    TRadioGroup *RG_arbitrage_non_joueurs, *RG_arbitrage_joueurs, *RG_arbitrage_partage, *RG_frais_regles;

    // The controls as they stand, and the controls filled from a report.
    typeRapportJA rapport() const;
    void afficher(const typeRapportJA& rapport);

    // Opening: entry tab, print and PDF hidden, the sheet's report, or a new one whose officials are
    // the umpires of the back page.
    void FormShow();
    void effacerRapportJA();
    // False when the entries were refused, nothing written.
    bool BTNsauverClick();
    void classeurRapportRencontreChange(int index);
    // The page drawn on the preview from the entries and the sheet.
    void dessinerRapportJA();
    void BTNimprimerClick();
    void ToolButton1Click();
    void ToolButton2Click();
    void RapportPDF1Click();
    void RapportPDF2Click();
    void BTNfermerClick();

protected:
    void showEvent(QShowEvent* event) override;
    // "Fermer", Escape and the title bar's close all end here.
    void reject() override;

private:
    void editerPDF(int mode);
    void montrerImpressionEtPDF(bool visibles);
    QLineEdit* champ(const QString& nom, const QString& colonne);
    TRadioGroup* groupe(const QString& nom);
    QWidget* construireSaisie();
    QList<QPair<QString, QLineEdit*>> champsTextes() const;
    QList<QPair<QString, TRadioGroup*>> groupes() const;

    QList<QAction*> m_actionsApercu;
    // The entries as the file last took them (or as they were loaded): closing asks only when the
    // controls differ.
    EntreesEnregistrees m_entrees;
};
