#pragma once

#include <QDialog>
#include <QHash>
#include <QList>

class QAction;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;
class ServicesPrincipale;
class TApPreview;
class TFfeuilleDeFrais;

// The expense claim of the expense window's line n is the document premierDocumentFrais + n.
constexpr int premierDocumentFrais = 10000;

// The window in which every printed document other than the match sheet is built, previewed and
// printed. The caller puts a document code in its Tag and shows it modally; each showing empties
// the preview and builds that document anew from the current sheet:
//   3             the per-game sheets of the current sheet,
//   5             the per-game sheets of its doubles,
//   a format code the composition sheet of both teams,
//   10000 + n     the expense claim of the expense window's line n,
//   anything else nothing (one blank page).

class TFeditions : public QDialog {
    Q_OBJECT

public:
    explicit TFeditions(ServicesPrincipale& services, QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // The expense window whose lines the expense claims are drawn from.
    void setFeuilleDeFrais(const TFfeuilleDeFrais* feuilleDeFrais) { m_feuilleDeFrais = feuilleDeFrais; }
    TApPreview& preview() { return *ApPreview1; }

    // Empties the preview and builds the document of the Tag; runs each time the window is shown.
    void FormShow();
    void editerFichesDeParties();
    void editerFichesDoubles();
    void editerComposition(int code, int nbJoueurs);
    // Navigation and the single print button when the document has one page; the drop-down print
    // button and the navigation when it has more.
    void afficherNavigation();

    void outeslespages1Click();
    void Lapagecourante1Click();
    void BTNimprimerPageUniqueClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* bouton(const QString& nom, const QString& aide, const QIcon& icone);
    // The window's caption and its print job bear the name of the document's tab.
    void nommerDocument();

    ServicesPrincipale& m_services;
    int m_tag = 0;
    const TFfeuilleDeFrais* m_feuilleDeFrais = nullptr;
    QHash<QToolButton*, QAction*> m_actions;
    QToolBar* myToolBar;
    QToolButton* BTNfirst;
    QToolButton* BTNprecedent;
    QToolButton* BTNsuivant;
    QToolButton* BTNlast;
    QToolButton* BTNzoomMoins;
    QToolButton* BTNzoomPlus;
    QToolButton* BTNimprimer;
    QToolButton* BTNimprimerPageUnique;
    QToolButton* BTNfermer;
    QMenu* PopupMenuImprimer;
    QProgressBar* PB;
    TApPreview* ApPreview1;
};

// The clubs of the current sheet for a printed document: the receiving side's caption, " / ", the
// other side's, with every "Association : " removed.
QString texteRencontre();

// Where the per-game sheets go: for each game of the format that gets a sheet, its page (from 1)
// and its quarter (1 to 4). With singlesOnly the doubles get none.
struct PlacementFiche {
    int partie = 0;
    int page = 0;
    int quart = 0;
    bool operator==(const PlacementFiche&) const = default;
};
QList<PlacementFiche> placementFichesParties(int code, bool simplesUniquement);
