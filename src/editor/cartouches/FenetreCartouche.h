#pragma once

#include "data/TypesFeuille.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <optional>

class QFormLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TChampDate;
class TRadioGroup;

// What the three match-block windows (standard, cup relay, professional league) share: the place,
// league, date and time fields, the league completion, the time checks, the writing of the block
// into the sheet's row and the choice of the workbook file of a new workbook.

// The time text of the block: hour and minutes on at least two digits joined by "H" (09H05).
QString texteHeureRencontre(int heure, int minutes);
// Where new workbooks are proposed: the program folder's "VORENclasseur" when it exists, else the
// program folder itself; ends with "/".
QString dossierClasseurs();
// The path of that name in the folder, or, when a file has it already, the first name with
// "_n1", "_n2", ... before its extension that names no file: a proposal never replaces a workbook.
QString cheminClasseurLibre(const QString& dossier, const QString& nom);
// The path with its extension (the part of the file name from its last dot) replaced by ".ren".
QString avecExtensionRen(const QString& chemin);

// Proposed workbook names (already cleaned for a file name).
QString nomClasseurStandard(const QString& titre, const QString& division, const QString& poule,
                            const QDate& date, const QString& phase, const QString& journee);
QString nomClasseurCoupe(const QDate& date, const QString& poule, const QString& rencontre);
QString nomClasseurPro(const QString& titre, bool proA, const QDate& date, const QString& phase,
                       const QString& journee);

// The edit turns what is typed into capitals, as the block's upper-case fields do.
void forcerMajuscules(QLineEdit* champ);
// A key that changes the text of a field: a character typed, or Delete. Escape, Tab, the arrows,
// Home and End and the modifiers only move or leave, and would bring back a proposal just
// dismissed.
bool toucheDeTexte(const QKeyEvent& touche);

// The columns that the match block owns in a CDSfeuilles row.
void copierCartouche(const typeFeuille& source, typeFeuille& cible);
// Writes those columns of the block into the sheet's CDSfeuilles row (edited, or inserted when the
// sheet has none yet) and posts it; false, nothing written, when the sheet's state refuses it.
bool ecrireLigneCartouche(const typeFeuille& cartouche);

class FenetreCartouche : public QDialog {
    Q_OBJECT

public:
    // Set to 0 by the caller before showing; 1 once the block was saved during this showing.
    int Tag = 0;

    QLineEdit* champLieuRencontre;
    QLineEdit* champLigueRencontre;
    TChampDate* champDateRencontre;
    QLineEdit* champHeure;
    QLineEdit* champMinutes;
    QPushButton* BTNsauvegarderRencontre;
    QPushButton* BTNabandonRencontre;

    virtual void BTNsauvegarderRencontreClick() = 0;
    void BTNabandonRencontreClick();
    // Escape and the window manager's close button abandon, as "   abandonner" does.
    void reject() override { BTNabandonRencontreClick(); }
    // League completion, run on the release of each key that changes the league field's text but
    // Backspace (not on Escape, Tab, arrows, Home/End or modifiers).
    void champLigueRencontreKeyUp(int touche);
    bool proposerLigue();

protected:
    FenetreCartouche(const QString& nom, QWidget* parent);

    // Each showing starts from the current-sheet records.
    virtual void FormShow() = 0;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

    // Puts the window's rows in the form, between the place, league, date, time and the buttons;
    // terminerDisposition then lays the form out in a scrolling body above the buttons.
    QFormLayout* formulaire() const { return m_formulaire; }
    void terminerDisposition();

    // The date of a stored "dd/mm/yyyy" text (its characters as numbers), today when blank.
    void afficherDate(const QString& dateStockee);
    // The hour and minutes of a stored "hhHmm"; blank (or, when hSeulVide, just "H") shows no hour
    // and "00" minutes.
    void afficherHeure(const QString& heureStockee, bool hSeulVide);
    // A refused check: its warning, then the focus back to the field at fault; answers false.
    bool refuser(QWidget* champ, const QString& message) const;
    // A question on the field; answered No, the focus goes to the field as for a refused check.
    bool confirme(QWidget* champ, const QString& question) const;
    // The focus on the field, scrolled into view.
    void montrerChamp(QWidget* champ) const;
    // Checks on the text as typed (a text of blanks passes), each with its warning.
    bool champRempli(QLineEdit* champ, const QString& message) const;
    bool lieuEtLigueRemplis() const;
    // A choice made in the group; otherwise its warning.
    bool choixFait(TRadioGroup* groupe, const QString& message) const;
    bool dateRemplie() const;
    // The hour and minutes checks in order, each with its warning; the time text when they pass.
    std::optional<QString> heureSaisie() const;
    // The checks that end the standard and professional blocks, in order: the match type, the
    // date, the time and the day number, each with its warning; the time text when they pass.
    std::optional<QString> typeDateHeureJournee(TRadioGroup* typeRencontre, QLineEdit* numeroJournee) const;
    // The block written into the sheet's row and the current sheet, the workbook saved, the sheet
    // loaded again, and the window ended as saved.
    void enregistrerEtFermer(const typeFeuille& cartouche);
    // The workbook path of a new workbook: the proposal (never an existing file), then the save
    // dialog; cancelling keeps the proposal.
    QString choisirClasseur(const QString& nomPropose) const;

private:
    // Sized to its whole form, within the screen.
    void ajusterAEcran();

    QFormLayout* m_formulaire;
    QScrollArea* m_defilement = nullptr;
};
