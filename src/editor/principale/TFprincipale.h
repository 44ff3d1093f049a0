#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

class AffichageFeuille;
class CommandesEditions;
class FenetreCartouche;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolBar;
class QToolButton;
class TApPreview;
class TFchoixCouleurs;
class TFordreOnglets;
class TFsaisieRencontre;
class TFsaisieRencontreCDF;
class TFsaisieRencontreProAB;
class TScruteDossier;
class TSheetTabSet;

// Values the main window keeps for the whole run. The open workbook (cheminClasseur,
// dossierSauvegarde) is in data/Classeur.h, the print modes and the sheet font in
// sheets/ModesImpression.h, the print scale (PrintScale) in preview/ApPrinter.h, the configuration's paths in
// config/Configuration.h.
extern int nombreExemplairesRecto; // copies last asked for the front print
extern int etatBarreTaches;        // 1 the task bar shown, 0 hidden
extern int equipeEnSaisie;         // side whose line-up window is open: 0 A, 1 X, -1 none
extern bool saisieEnContinu;       // continuous score entry

// The program's main window: tool bar, pop-up menus, the workbook's tab strip and the preview of the
// sheet shown. Controls are public: the units of the sheet commands work on them.
class TFprincipale : public QMainWindow {
    Q_OBJECT

public:
    explicit TFprincipale(QWidget* parent = nullptr);
    ~TFprincipale() override;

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
    // Laid over the preview.
    QLineEdit* EditScore1;
    QLineEdit* EditScore2;
    QLineEdit* EditScore3;
    QLineEdit* EditScore4;
    QLineEdit* EditScore5;
    QLineEdit* EditPoint1;
    QLineEdit* EditPoint2;
    QPushButton* BTNsauverSaisie;
    QFrame* PNthanks;
    QLabel* LBthanks1;
    QLabel* LBthanks2;
    QLabel* LBthanks3;
    QLabel* LBthanks4;
    QFrame* PNreglageEchelle; // print-scale panel, filled by the print commands
    QTimer* Timer1;           // 50 ms, keeps the score boxes over their row
    TScruteDossier* ScruteDossier1;

    // ---- Pop-up menus --------------------------------------------------------------------------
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
    QMenu* Signatures1;
    QAction* JugeArbitre1;
    QAction* CapitaineA1;
    QAction* CapitaineX1;
    QAction* Bloquerlafeuille1;
    QAction* Dtruirelafeuille1;
    QMenu* Afficherlesscoressurunecransecondaire1;
    QAction* affichage1;
    QAction* rglages1;
    QMenu* ExportImport1;
    QAction* ExporterlafeuilleactiveauformatclasseurVOREN1;
    QAction* ExporterlafeuilleauformatPDF1;
    QAction* ExporterlafeuilleauformatHTML1;
    QAction* exportXML1;
    QAction* ExporterlesrsultatsauformatCSV1;
    QAction* ImporterunefeuilleauformatXML1;
    QMenu* Divers1;
    QAction* Tableaupointsgagnsperdus1;
    QMenu* Saisiedesscoresencontinu1;
    QAction* oui1;
    QAction* Non1;
    QMenu* Gestiondesonglets1;
    QAction* Renommerlongletcourant1;
    QAction* Ordonnerlesonglets1;
    QAction* Changerlacouleurdesfeuilles1;
    QAction* MontrerCacherlabarredestaches1;
    QAction* Effectuerunedoublesauvegarde1;
    QAction* Analysedesbases1;
    QAction* RapportdeJugeArbitrage1;
    QAction* ExporterlesrsultatsversVEXO1;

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
    QMenu* Echangerleclasseurentredeuxordinateurs1;
    QAction* envoyerleclasseurverslaclUSB1;
    QAction* chargerleclasseurdepuislaclUSB1;
    QAction* ExporterResultatsAutreCompetition;
    QAction* Crerunnouveauclasseur1;

    // "Créer une nouvelle feuille": the formats, filled at start-up; each action's data is its
    // GENREFEUILLE, its name "Feuille" + position.
    QMenu* Feuillesnationales1;
    QMenu* Feuilleslocales1;

    // ---- Start-up, command states, shortcuts and shutdown (TFprincipale.cpp) ------------------
    // The start-up sequence, run the first time the window is shown.
    void FormShow();
    // Shows, hides, enables and disables the commands from the open workbook and the sheet's state.
    void majEtatCommandes();
    // The application-wide shortcuts, seen before any window; true when the key was handled.
    bool ApplicationEvents1ShortCut(int touche, Qt::KeyboardModifiers modificateurs);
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
    void ProABgestiondesremplaants1Click();
    void Tableaupointsgagnsperdus1Click();
    void RapportdeJugeArbitrage1Click();
    void Analysedesbases1Click();
    void ExporterlesrsultatsauformatCSV1Click();
    void ExporterResultatsAutreCompetitionClick();
    void rencontreparjourne1Click();
    void quipetype1Click();
    void arbitres1Click();
    void JugeArbitre2Click();
    void Maintenancedufichierdeconfiguration1Click();
    // The no-workbook warning when no workbook is open; true when one is.
    bool classeurOuvert();
    // Shows or hides a tool button (through its tool-bar action), and tells whether it is shown.
    void montrerBouton(QToolButton* b, bool visible);
    bool boutonVisible(QToolButton* b) const;
    // The league and committee items of the line-up window's menus: the leagues under ligues, the
    // committees under comites, named "ligueComite" + a running number.
    static void construireMenusLigues(QMenu* ligues, QMenu* comites);
    // The command line; its first argument names the workbook opened at start-up.
    QStringList arguments;

    // ---- Sheet display and print commands (TFprincipaleAffichage.cpp) --------------------------
    // Wires the display and print commands to their controls; called by the constructor.
    void brancherCommandesAffichage();
    AffichageFeuille* affichage = nullptr;
    CommandesEditions* editions = nullptr;
    void afficherFeuilleActive();
    void dessinerRecto();
    void dessinerVerso();
    void rafraichirEcranSecondaire();
    void BTNzoomPlusClick();
    void BTNzoomMoinsClick();

    // ---- Workbook and tab commands ------------------------------------------------------------
    // Wires the workbook and tab commands to their controls; called by the constructor.
    void brancherCommandesClasseur();
    // Writes the workbook; without a file yet, the match block names it first (false when it is
    // abandoned or the write fails).
    bool sauverClasseur();
    // Loads cheminClasseur and shows its tabs; a file that does not load leaves the workbook
    // precedent (whose tables are still those in memory) open again, or no workbook at all.
    bool ouvrirClasseur(const QString& precedent = QString());
    void choisirNouvelleFeuille(QAction* element);
    void ajouterFeuille(int genre);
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
    void classeurChanged(int onglet);
    // The sheet XML file: the shown sheet written to "VORENxml", a file brought back as a new sheet.
    void exportXML1Click();
    void ditionauformatPDF1Click();
    void ImporterunefeuilleauformatXML1Click();
    // The match-block window of a format, and its showing for the current sheet (its Tag: 1 saved).
    FenetreCartouche* fenetreCartouche(int genre);
    int saisirCartouche();
    // The tab strip rebuilt from CDSonglets in PLACE order, and a tab made active with its colour,
    // neither of them showing a sheet.
    void reconstruireOnglets();
    void activerOnglet(int index);
    void cacherCasesScore();
    // The match-block and tab windows, made on first use (start-up does without them); every
    // caller gets the same window, which keeps what it was last shown with.
    TFsaisieRencontre* FsaisieRencontre();
    TFsaisieRencontreCDF* FsaisieRencontreCDF();
    TFsaisieRencontreProAB* FsaisieRencontreProAB();
    TFordreOnglets* FordreOnglets();
    TFchoixCouleurs* FchoixCouleurs();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void creerBarreOutils();
    void creerCorps();
    void creerMenus();
    bool creerDossiers();
    void choisirPoliceFeuille();
    void construireMenuNouvelleFeuille();
    void fixerLimitesZoom();
    void ouvrirClasseurLigneCommande();
    void placerSurPremierEcran();

    bool m_formShowFait = false;
    // Until the user zooms, the page is fitted again whenever the preview changes size (the
    // window reaches its maximised size after its first showing).
    bool m_zoomChoisi = false;

    // Workbook commands (TFprincipaleClasseur.cpp).
    // The tabs of the tables just loaded, the club bases of a new opening, and the first sheet.
    void afficherClasseurCharge(bool reconcilierBases);
    void fermerClasseur();
    void viderOngletsEtApercu();
    bool m_reconstructionOnglets = false; // the tab strip's changes are ours: no sheet shown for them
    TFsaisieRencontre* m_saisieRencontre = nullptr;
    TFsaisieRencontreCDF* m_saisieRencontreCDF = nullptr;
    TFsaisieRencontreProAB* m_saisieRencontreProAB = nullptr;
    TFordreOnglets* m_ordreOnglets = nullptr;
    TFchoixCouleurs* m_choixCouleurs = nullptr;
};

// The instance, made by the entry point.
extern TFprincipale* Fprincipale;
