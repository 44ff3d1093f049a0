#pragma once

#include "editor/principale/CommandesEditions.h"
#include "editor/principale/ServicesPrincipale.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class AffichageFeuille;
class CommandesEditions;
class FenetresEditeur;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QToolBar;
class QToolButton;
class SaisieScores;
class TApPreview;
class TSheetTabSet;

// The program's main window: tool bar, pop-up menus, the workbook's tab strip and the preview of the
// sheet shown. The other windows reach it through ServicesPrincipale, given to them by its window
// owner (fenetres()); its controls and command handlers are its own, connected as it is made, and
// the tests find them by their names.
class TFprincipale : public QMainWindow, public ServicesPrincipale, private CasesScore {
    Q_OBJECT

public:
    // The command line: its first argument names the workbook opened at start-up.
    explicit TFprincipale(const QStringList& arguments = QCoreApplication::arguments(),
                          QWidget* parent = nullptr);
    ~TFprincipale() override;

    // The owner of every other window of the editor.
    FenetresEditeur& fenetres() { return *m_fenetres; }

    // Loads the workbook at chemin and shows its tabs; it is then the open workbook. A file that
    // does not load leaves the workbook precedent (whose tables are still those in memory) open
    // again, or no workbook at all.
    bool ouvrirClasseur(const QString& chemin, const QString& precedent = QString());

    // ---- ServicesPrincipale ----------------------------------------------------------------------
    int nombreOnglets() const override;
    QString libelleOnglet(int index) const override;
    int ongletActif() const override;
    void selectionnerOnglet(int index) override;
    void ajouterOngletFeuille(const QString& libelle) override;
    void afficherFeuilleActive() override;
    void dessinerRecto() override;
    void dessinerVerso() override;
    bool rectoAffiche() const override;
    void rafraichirEcranSecondaire() override;
    bool sauverClasseur() override;
    void majEtatCommandes() override;
    void fermerBandeau() override;
    void fermerRecapitulation() override;
    void afficherPlanArbitrage() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private Q_SLOTS:
    // Help, thanks, task bar and quit (TFprincipale.cpp).
    void BTNaideClick();
    void BTNfermerClick();
    void BTNthanksClick();
    void MontrerCacherlabarredestaches1Click();
    // Commands that open another window (TFprincipaleCommandes.cpp).
    void BTNbasesClick();
    void CartoucheJugeArbitre1Click();
    void CartoucheRencontre1Click();
    void CartouchequipeA1Click();
    void CartouchequipeX1Click();
    void Arbitrage1Click();
    void Saisiedesdoubles1Click();
    void Saisiecartons1Click();
    void Rclamationsrserves1Click();
    void RapportJA1Click();
    void JugeArbitre1Click();
    void CapitaineA1Click();
    void CapitaineX1Click();
    // The signature command of the referee (1), captain A (2) or captain X (3).
    void signer(int signataire);
    void BTNverrouClick();
    void Bloquerlafeuille1Click();
    void ProABgestiondesremplaants1Click();
    void Tableaupointsgagnsperdus1Click();
    void RapportdeJugeArbitrage1Click();
    void Analysedesbases1Click();
    void ExporterlesrsultatsauformatCSV1Click();
    void ExporterResultatsAutreCompetitionClick();
    void exporterResultatsClasseurs();
    // The line-up window of a side (0 A, 1 X), then the forfeit, the save and the redisplay.
    void saisirEquipe(int cote);
    void rencontreparjourne1Click();
    void quipetype1Click();
    void arbitres1Click();
    void JugeArbitre2Click();
    void Maintenancedufichierdeconfiguration1Click();
    // Zoom (TFprincipaleAffichage.cpp).
    void BTNzoomPlusClick();
    void BTNzoomMoinsClick();
    // Workbook, sheet and tab commands (TFprincipaleClasseur.cpp).
    void choisirNouvelleFeuille(QAction* element);
    void Crerunnouveauclasseur1Click();
    void Ouvrirunclasseur1Click();
    void Enregistrerleclasseursous1Click();
    void envoyerleclasseurverslaclUSB1Click();
    void chargerleclasseurdepuislaclUSB1Click();
    void doubleSauvegardeClick();
    void Inverserles2quipes1Click();
    void Dtruirelafeuille1Click();
    void ExporterFeuilleActiveClick();
    void Renommerlesonglets1Click();
    void Ordonnerlesonglets1Click();
    void Changerlacouleurdelafeuille1Click();
    // The sheet XML file: the shown sheet written to "VORENxml", a file brought back as a new sheet.
    void exportXML1Click();
    void ImporterunefeuilleauformatXML1Click();
    // The sheet's PDF.
    void ditionauformatPDF1Click();
    void ditionauformatHTML1Click();

private:
    // ---- Tool bar, left to right --------------------------------------------------------------
    QToolBar* ToolBar1;
    QToolButton* BTNaide;
    QToolButton* BTNbases;
    QToolButton* BTNclasseur;
    QToolButton* BTNnouvelleFeuille;
    QToolButton* BTNparametrage;
    QToolButton* BTNeditions;
    QToolButton* BTNeffacerPartie;
    QToolButton* BTNzoomPlus;
    QToolButton* BTNzoomMoins;
    QToolButton* BTNscoreAcquis;
    QToolButton* BTNverrou;
    QToolButton* BTNconfigurer;
    QToolButton* BTNthanks;
    QToolButton* BTNfermer;

    // ---- Window body ---------------------------------------------------------------------------
    QProgressBar* PB;       // shown while printing
    TSheetTabSet* classeur; // one tab per sheet
    QScrollArea* SB;
    TApPreview* APV;
    // Laid over the preview, with the score boxes, which the score entry makes (SaisieScores).
    // The thanks panel is made the first time its button is pressed (creerPanneauMerci).
    QFrame* PNthanks = nullptr;
    QLabel* LBthanks1 = nullptr;
    QLabel* LBthanks2 = nullptr;
    QLabel* LBthanks3 = nullptr;
    QLabel* LBthanks4 = nullptr;
    QFrame* PNreglageEchelle; // print-scale panel, filled by the print commands

    // ---- Pop-up menus --------------------------------------------------------------------------
    // Their entries are actions from the start; the menus lay them in, with their sub-menus, when
    // they first show (EntreesMenu). The new-sheet menu's two sub-menus get the formats of the
    // configuration when either first shows (remplirMenuNouvelleFeuille).
    QMenu* PopupMenuParametrage;
    QMenu* PopupMenuEditions;
    QMenu* PopupMenuNouvelleFeuille;
    QMenu* PopupMenuCFG;
    QMenu* PopupMenuClasseur;

    // "Outils divers"
    QAction* CartoucheJugeArbitre1;
    QAction* CartoucheRencontre1;
    QAction* CartouchequipeA1;
    QAction* CartouchequipeX1;
    QAction* Arbitrage1;
    QAction* Saisiedesdoubles1;
    QAction* ProABgestiondesremplaants1;
    QAction* Inverserles2quipes1;
    QAction* Afficherlerecto1;
    QAction* Afficherleverso1;
    QAction* Saisiecartons1;
    QAction* Rclamationsrserves1;
    QAction* RapportJA1;
    QAction* JugeArbitre1;
    QAction* CapitaineA1;
    QAction* CapitaineX1;
    QAction* Bloquerlafeuille1;
    QAction* Dtruirelafeuille1;
    QAction* affichage1;
    QAction* rglages1;
    QAction* ExporterlafeuilleactiveauformatclasseurVOREN1;
    QAction* ExporterlafeuilleauformatPDF1;
    QAction* ExporterlafeuilleauformatHTML1;
    QAction* exportXML1;
    QAction* ExporterlesrsultatsauformatCSV1;
    QAction* ImporterunefeuilleauformatXML1;
    QAction* Tableaupointsgagnsperdus1;
    QAction* oui1;
    QAction* Non1;
    QAction* Renommerlongletcourant1;
    QAction* Ordonnerlesonglets1;
    QAction* Changerlacouleurdesfeuilles1;
    QAction* MontrerCacherlabarredestaches1;
    QAction* Effectuerunedoublesauvegarde1;
    QAction* Analysedesbases1;
    QAction* RapportdeJugeArbitrage1;
    QAction* ExporterResultats;

    // "Les éditions"
    QAction* Fichedecompositiondesquipes1;
    QAction* Fichesdepartie1;
    QAction* Fichesdepartiedesdoubles1;
    QAction* Rectodelafeuille1;
    QAction* Versodelafeuille1;
    QAction* Rectoversodelafeuille1;
    QAction* Feuilledefrais1;
    QAction* Feuillesansscores1;
    QAction* Feuilleviergerecto1;
    QAction* Feuilleviergeverso1;
    QAction* Feuilleviergerectoverso1;
    QAction* Rglagechelleimpression1;
    QAction* propritsdelimprimante1;
    QAction* changerdepolice1;

    // "Configurer le logiciel"
    QAction* rencontreparjourne1;
    QAction* quipetype1;
    QAction* arbitres1;
    QAction* JugeArbitre2;
    QAction* Maintenancedufichierdeconfiguration1;

    // "Gestion des classeurs"
    QAction* Ouvrirunclasseur1;
    QAction* Enregistrerleclasseursous1;
    QAction* envoyerleclasseurverslaclUSB1;
    QAction* chargerleclasseurdepuislaclUSB1;
    QAction* ExporterResultatsAutreCompetition;
    QAction* Crerunnouveauclasseur1;

    // "Créer une nouvelle feuille": the formats, filled at start-up; each action's data is its
    // GENREFEUILLE, its name "Feuille" + position.
    QMenu* Feuillesnationales1;
    QMenu* Feuilleslocales1;

    // ---- Start-up, command states and shortcuts (TFprincipale.cpp) ------------------------------
    void creerBarreOutils();
    void creerCorps();
    void creerPanneauMerci();
    void creerMenus();
    void brancherCommandes();
    // The start-up sequence, run the first time the window is shown.
    void FormShow();
    void construireMenuNouvelleFeuille();
    void remplirMenuNouvelleFeuille();
    void ouvrirClasseurLigneCommande();
    void placerSurPremierEcran();
    // The application-wide shortcuts, seen before any window; true when the key was handled. The
    // key is Qt's (Qt::Key_F12): Windows' numbers for the keys are other keys' there (123, F12's,
    // is Qt's "{").
    bool ApplicationEvents1ShortCut(int touche, Qt::KeyboardModifiers modificateurs);
    // Ctrl+F11 (the configuration's tables) or Ctrl+F12 (the workbook's): the login, then the
    // viewer, opened once the key's handling is over; true when the key opens them.
    bool prevoirAdministration(int touche);
    void ouvrirAdministration(int touche);
    // Once the workbook's viewer has closed.
    void enregistrerApresVerification();
    // Shows or hides a tool button (through its tool-bar action).
    void montrerBouton(QToolButton* b, bool visible);
    // The no-workbook warning when no workbook is open; true when one is.
    bool classeurOuvert();

    // ---- Sheet display and print commands (TFprincipaleAffichage.cpp) --------------------------
    // Makes the units that draw and print the sheet and wires the commands to them.
    void brancherCommandesAffichage();

    // ---- Workbook and tab commands (TFprincipaleClasseur.cpp) ----------------------------------
    void brancherCommandesClasseur();
    void ajouterFeuille(int genre);
    // The match block of the current sheet's format, shown modally (its Tag: 1 saved).
    int saisirCartouche();
    // The new sheet's match taken from the federation's championship; false when there is no
    // connection or the user abandons (nothing is then written).
    bool choisirRencontreChampionnat(int idFeuille);

    // ---- Results sent to the federation (TFprincipaleVexo.cpp) --------------------------------
    void ExporterResultatsClick();
    // The questions before a sheet is blocked for the upload, then the block; false when refused.
    bool bloquerPourVexo();
    // The sheet shown is about to be left: its workbook closed, written to be left, replaced by
    // another, or its tab strip rebuilt, cleared or set on another tab; or to change under the
    // boxes: its teams, players, doubles, forfeits or match rules. What is being typed for it ends
    // first: the game in the score boxes is given up and written nowhere, as Escape gives it up (a
    // game is stored only once validated), and the page picture kept beneath the boxes is let go.
    // Every such path goes through here, so that nothing typed for one sheet, or for a game as it
    // was, reaches another sheet's records, another game or another workbook's file.
    void terminerSaisie();
    // The tab strip rebuilt from CDSonglets in PLACE order, and a tab made active with its colour,
    // neither of them showing a sheet; each ends the entry first.
    void reconstruireOnglets();
    void activerOnglet(int index);
    void classeurChanged(int onglet);
    // The tabs of the tables just loaded, the club bases of a new opening, and the first sheet.
    void afficherClasseurCharge(bool reconcilierBases);
    void fermerClasseur();
    // Before the open workbook is left (another opened, a new one, the program closed): the entry
    // ends, then true once it is written, or when its file cannot be written and the user chooses
    // to leave it anyway.
    bool laisserClasseur();
    void viderOngletsEtApercu();

    // ---- The score boxes over the preview (CasesScore), the score entry (TFprincipaleSaisie.cpp) --
    void brancherSaisie();
    void masquerCasesScore() override;
    bool casesScoreVisibles() const override;
    void replacerCasesScore() override;

    QStringList m_arguments;
    FenetresEditeur* m_fenetres;
    std::unique_ptr<AffichageFeuille> m_affichage;
    std::unique_ptr<CommandesEditions> m_editions;
    SaisieScores* m_saisie = nullptr; // child of the preview
    bool m_formShowFait = false;
    // The workbook of the command line waits until the window is on the screen: its messages
    // must not show over an empty screen.
    bool m_ouvertureEnAttente = false;
    bool m_menuNouvelleFeuilleRempli = false;
    // Until the user zooms, the page is fitted again whenever the preview changes size (the
    // window reaches its maximised size after its first showing).
    bool m_zoomChoisi = false;
    bool m_reconstructionOnglets = false; // the tab strip's changes are ours: no sheet shown for them
    // The administrator's login or one of his viewers is open or about to: its keys open no
    // second one.
    bool m_administrationOuverte = false;
};
