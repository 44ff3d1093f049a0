#pragma once

#include <QString>

#include <optional>

class AffichageFeuille;
class FenetresEditeur;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class TApPreview;
class TUpDown;

// The score boxes over the preview, as the display commands reach them.
class CasesScore {
public:
    virtual ~CasesScore() = default;
    virtual void masquerCasesScore() = 0;
    virtual bool casesScoreVisibles() const = 0;
    // Placed again over their game row after the zoom changed.
    virtual void replacerCasesScore() = 0;
};

// The front and back display, the zoom and every command of "Les éditions": the prints of the
// sheet (front, back, both sides, blank, without scores) with their copies question, the
// documents of the print window, the expense sheet, the printer set-up, the sheet font and the
// print scale; and the print progress on the main window's bar. Each print mode it switches on is
// off again when the command ends, however it ends.
class CommandesEditions {
public:
    // The window's progress bar shows the printing; its empty print-scale panel is filled here,
    // the first time the print scale is asked for (ReglageEchelleClick), and placed against the
    // tool button BTNeditions. The print, expense and scoreboard windows come from the owner.
    CommandesEditions(AffichageFeuille& affichage, QProgressBar& PB, QFrame& PNreglageEchelle,
                      QWidget& BTNeditions, FenetresEditeur& fenetres, CasesScore& casesScore);

    // Display and zoom.
    void Afficherlerecto1Click();
    void Afficherleverso1Click();
    void BTNzoomPlusClick();
    void BTNzoomMoinsClick();

    // Prints of the sheet.
    void Rectodelafeuille1Click();
    void Versodelafeuille1Click();
    void Rectoversodelafeuille1Click();
    void Feuillesansscores1Click();
    void Feuillevierge1Click();
    void Feuilleviergeverso1Click();
    void FeuilleviergeRectoverso1Click();

    // Documents and settings.
    void Fichedecompositiondesquipes1Click();
    void Fichesdeparties1Click();
    void Fichesdepartiesdesdoubles1Click();
    void Feuilledefrais1Click();
    void propritsdelimprimante1Click();
    void changerdepolice1Click();
    void ReglageEchelleClick();
    void BTNReglageEchelleOKClick();

    // The scoreboard on a second screen.
    void affichage1Click();
    void rglages1Click();

    QFrame* PNreglageEchelle;
    // Made with the panel, by the first ReglageEchelleClick.
    QLineEdit* EreglageEchelle = nullptr;
    TUpDown* UpDown1 = nullptr;
    QPushButton* BTNReglageEchelleOK = nullptr;

private:
    void remplirPanneauEchelle();
    // The print-scale panel hidden, the keyboard back to the preview.
    void fermerPanneauEchelle();
    // One zoom step in or out; the score boxes shown follow the page.
    void zoomer(bool plus);
    void montrerEditions(int tag);
    void brancherProgression();
    void APVBeforePrint();
    void APVAfterPrint();
    void APVPrintProgress(int imprimees, int total);

    // The printer's dialog over the paper as the preview's sheet prints (its orientation, its
    // paper); answers whether it was accepted.
    bool configurerImprimante();
    // One job of n copies of every page of the preview.
    void imprimerExemplaires(int copies);
    // The printer's dialog first ("Annuler" prints nothing), then n jobs of the front and back as
    // pages 1 and 2, two-sided; the printer's duplex comes back to what it was.
    void imprimerRectoVerso(int fois);
    // The blank front, or the front without scores, printed n times as n jobs.
    void imprimerRectoMode(bool& mode, const QString& titre);
    bool feuilleAImprimerComplete() const;
    bool doubleComplet(int code, int n) const;

    AffichageFeuille& m_affichage;
    TApPreview& m_APV;
    QProgressBar& m_PB;
    QWidget& m_BTNeditions;
    FenetresEditeur& m_fenetres;
    CasesScore& m_casesScore;
    bool m_curseurAttente = false;
};

// Whether a workbook is open; otherwise the user is told that no sheet is loaded.
bool classeurOuvertSinonAvertir();
// The copies question of a print command: asked again while the answer is out of 0..maximum;
// a cancelled question or an answer that is not a whole number reads as 0.
int demanderExemplaires(const QString& titre, int maximum, const QString& propose);
// The text of the print-scale edit as a scale, nothing when it is not a whole number within the
// panel's limits.
std::optional<int> echelleSaisie(const QString& texte);
