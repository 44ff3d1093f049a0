#include "editor/principale/TFprincipale.h"

#include "config/Configuration.h"
#include "config/fenetres/TFidentificationAdmin.h"
#include "config/fenetres/TFverification.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/Session.h"
#include "editor/principale/TFvoren.h"
#include "platform/Dialogues.h"
#include "platform/Programme.h"
#include "platform/fenetres/Bureau.h"
#include "platform/fenetres/EntreesMenu.h"
#include "preview/fenetres/TApPreview.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const QColor k_couleurFond(0xCC, 0xDD, 0xEE); // 15654348 in the window system's BGR order

// A button's caption on two lines, cut at the blank nearest its middle, so that the whole bar
// keeps every caption whole on a laptop screen.
QString legendeDeuxLignes(const QString& texte) {
    int coupure = -1;
    for (int i = 0; i < texte.size(); ++i) {
        if (texte.at(i) == QLatin1Char(' ') &&
            (coupure < 0 || qAbs(i - texte.size() / 2) < qAbs(coupure - texte.size() / 2)))
            coupure = i;
    }
    if (coupure < 0)
        return texte;
    return texte.left(coupure) + QLatin1Char('\n') + texte.mid(coupure + 1);
}

QToolButton* bouton(QToolBar* barre, const char* nom, const QString& bulle, const char* image,
                    QStyle::StandardPixmap secours) {
    auto* b = new QToolButton(barre);
    b->setObjectName(QString::fromLatin1(nom));
    b->setToolTip(bulle);
    b->setText(legendeDeuxLignes(bulle));
    b->setIcon(imageDuTheme(image, secours));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    barre->addWidget(b);
    return b;
}

QMenu* sousMenu(QMenu* menu, const char* nom, const QString& libelle) {
    QMenu* m = menu->addMenu(libelle);
    m->setObjectName(QString::fromLatin1(nom));
    m->menuAction()->setObjectName(QString::fromLatin1(nom));
    return m;
}

QMenu* menuSurgissant(QWidget* parent, const char* nom) {
    auto* m = new QMenu(parent);
    m->setObjectName(QString::fromLatin1(nom));
    return m;
}

// A window awaits its answer: a prompt or one of our windows shown modally (a form that writes its
// own copy of the sheet when it closes), whether on the screen or in the tests' scripted dialogs.
// The events handled meanwhile run under it, and the command that showed it goes on after.
bool fenetreModaleOuverte() {
    return QApplication::activeModalWidget() || dialogues().inviteOuverte();
}

} // namespace

TFprincipale::TFprincipale(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), m_arguments(arguments), m_fenetres(new FenetresEditeur(*this, *this)) {
    setObjectName(QStringLiteral("Fprincipale"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, k_couleurFond);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont police(QStringLiteral("Microsoft Sans Serif"));
    police.setPixelSize(13);
    setFont(police);

    creerMenus();
    creerBarreOutils();
    creerCorps();
    brancherCommandes();
    brancherCommandesAffichage();
    brancherCommandesClasseur();
    brancherSaisie();

    // The application-wide shortcuts see every key before the windows do.
    qApp->installEventFilter(this);
}

TFprincipale::~TFprincipale() {
    qApp->removeEventFilter(this);
}

void TFprincipale::brancherCommandes() {
    connect(BTNaide, &QToolButton::clicked, this, &TFprincipale::BTNaideClick);
    connect(BTNbases, &QToolButton::clicked, this, &TFprincipale::BTNbasesClick);
    connect(BTNthanks, &QToolButton::clicked, this, &TFprincipale::BTNthanksClick);
    connect(BTNfermer, &QToolButton::clicked, this, &TFprincipale::BTNfermerClick);
    connect(MontrerCacherlabarredestaches1, &QAction::triggered, this,
            &TFprincipale::MontrerCacherlabarredestaches1Click);
    connect(CartoucheJugeArbitre1, &QAction::triggered, this, &TFprincipale::CartoucheJugeArbitre1Click);
    connect(CartoucheRencontre1, &QAction::triggered, this, &TFprincipale::CartoucheRencontre1Click);
    connect(CartouchequipeA1, &QAction::triggered, this, &TFprincipale::CartouchequipeA1Click);
    connect(CartouchequipeX1, &QAction::triggered, this, &TFprincipale::CartouchequipeX1Click);
    connect(Arbitrage1, &QAction::triggered, this, &TFprincipale::Arbitrage1Click);
    connect(Saisiedesdoubles1, &QAction::triggered, this, &TFprincipale::Saisiedesdoubles1Click);
    connect(Saisiecartons1, &QAction::triggered, this, &TFprincipale::Saisiecartons1Click);
    connect(Rclamationsrserves1, &QAction::triggered, this, &TFprincipale::Rclamationsrserves1Click);
    connect(RapportJA1, &QAction::triggered, this, &TFprincipale::RapportJA1Click);
    connect(JugeArbitre1, &QAction::triggered, this, &TFprincipale::JugeArbitre1Click);
    connect(CapitaineA1, &QAction::triggered, this, &TFprincipale::CapitaineA1Click);
    connect(CapitaineX1, &QAction::triggered, this, &TFprincipale::CapitaineX1Click);
    connect(BTNverrou, &QToolButton::clicked, this, &TFprincipale::BTNverrouClick);
    connect(Bloquerlafeuille1, &QAction::triggered, this, &TFprincipale::Bloquerlafeuille1Click);
    connect(ProABgestiondesremplaants1, &QAction::triggered, this,
            &TFprincipale::ProABgestiondesremplaants1Click);
    connect(Tableaupointsgagnsperdus1, &QAction::triggered, this,
            &TFprincipale::Tableaupointsgagnsperdus1Click);
    connect(RapportdeJugeArbitrage1, &QAction::triggered, this, &TFprincipale::RapportdeJugeArbitrage1Click);
    connect(Analysedesbases1, &QAction::triggered, this, &TFprincipale::Analysedesbases1Click);
    connect(ExporterlesrsultatsauformatCSV1, &QAction::triggered, this,
            &TFprincipale::ExporterlesrsultatsauformatCSV1Click);
    connect(ExporterResultatsAutreCompetition, &QAction::triggered, this,
            &TFprincipale::ExporterResultatsAutreCompetitionClick);
    connect(rencontreparjourne1, &QAction::triggered, this, &TFprincipale::rencontreparjourne1Click);
    connect(quipetype1, &QAction::triggered, this, &TFprincipale::quipetype1Click);
    connect(arbitres1, &QAction::triggered, this, &TFprincipale::arbitres1Click);
    connect(JugeArbitre2, &QAction::triggered, this, &TFprincipale::JugeArbitre2Click);
    connect(Maintenancedufichierdeconfiguration1, &QAction::triggered, this,
            &TFprincipale::Maintenancedufichierdeconfiguration1Click);
}

void TFprincipale::montrerBouton(QToolButton* b, bool visible) {
    // A widget of a tool bar is shown and hidden through its action.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == b)
            a->setVisible(visible);
}

void TFprincipale::creerBarreOutils() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(32, 32));
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    ToolBar1->addSeparator();
    BTNaide =
        bouton(ToolBar1, "BTNaide", QStringLiteral("Aide"), "help-browser", QStyle::SP_DialogHelpButton);
    ToolBar1->addSeparator();
    BTNbases = bouton(ToolBar1, "BTNbases", QStringLiteral("Les bases de licencies"), "system-users",
                      QStyle::SP_DirHomeIcon);
    ToolBar1->addSeparator();
    BTNclasseur = bouton(ToolBar1, "BTNclasseur", QStringLiteral("Gestion des classeurs"), "document-open",
                         QStyle::SP_DialogOpenButton);
    BTNnouvelleFeuille = bouton(ToolBar1, "BTNnouvelleFeuille", QStringLiteral("Créer une nouvelle feuille"),
                                "document-new", QStyle::SP_FileIcon);
    ToolBar1->addSeparator();
    BTNparametrage = bouton(ToolBar1, "BTNparametrage", QStringLiteral("Outils divers"), "preferences-other",
                            QStyle::SP_FileDialogDetailedView);
    BTNeditions = bouton(ToolBar1, "BTNeditions", QStringLiteral("Les éditions"), "document-print",
                         QStyle::SP_FileDialogContentsView);
    ToolBar1->addSeparator();
    BTNeffacerPartie = bouton(ToolBar1, "BTNeffacerPartie", QStringLiteral("Effacer la dernière partie"),
                              "edit-undo", QStyle::SP_ArrowBack);
    BTNzoomPlus = bouton(ToolBar1, "BTNzoomPlus", QStringLiteral("Zoom plus"), "zoom-in", QStyle::SP_ArrowUp);
    BTNzoomMoins =
        bouton(ToolBar1, "BTNzoomMoins", QStringLiteral("Zoom moins"), "zoom-out", QStyle::SP_ArrowDown);
    BTNscoreAcquis = bouton(ToolBar1, "BTNscoreAcquis", QStringLiteral("Gestion du score acquis"),
                            "process-stop", QStyle::SP_DialogNoButton);
    BTNverrou = bouton(ToolBar1, "BTNverrou", QStringLiteral("Déverrouiller la feuille"), "changes-allow",
                       QStyle::SP_DialogResetButton);
    BTNconfigurer = bouton(ToolBar1, "BTNconfigurer", QStringLiteral("Configurer le logiciel"),
                           "preferences-system", QStyle::SP_ComputerIcon);
    ToolBar1->addSeparator();
    BTNthanks = bouton(ToolBar1, "BTNthanks", QStringLiteral("Remerciements"), "emblem-favorite",
                       QStyle::SP_DialogYesButton);
    ToolBar1->addSeparator();
    BTNfermer = bouton(ToolBar1, "BTNfermer", QStringLiteral("Quitter"), "application-exit",
                       QStyle::SP_DialogCloseButton);

    // Buttons that drop down their menu; two of them also pop it up on a right click.
    const std::pair<QToolButton*, QMenu*> deroulants[] = {{BTNclasseur, PopupMenuClasseur},
                                                          {BTNnouvelleFeuille, PopupMenuNouvelleFeuille},
                                                          {BTNparametrage, PopupMenuParametrage},
                                                          {BTNeditions, PopupMenuEditions},
                                                          {BTNconfigurer, PopupMenuCFG}};
    for (const auto& [b, menu] : deroulants)
        attacherMenuDeroulant(b, menu);
    for (QToolButton* b : {BTNparametrage, BTNconfigurer}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, b,
                [b](const QPoint& point) { b->menu()->popup(b->mapToGlobal(point)); });
    }
    // The window opens without a workbook: the bar starts as the command states of "no workbook"
    // leave it, so that it is measured and laid out once as the window first shows, not once more
    // when the start-up sequence sets those states.
    for (QToolButton* b : {BTNparametrage, BTNeditions, BTNeffacerPartie, BTNzoomPlus, BTNzoomMoins,
                           BTNscoreAcquis, BTNverrou, BTNthanks})
        montrerBouton(b, false);
}

void TFprincipale::creerCorps() {
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("centre"));
    auto* pile = new QVBoxLayout(centre);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);

    PB = new QProgressBar(centre);
    PB->setObjectName(QStringLiteral("PB"));
    PB->hide();
    pile->addWidget(PB);

    classeur = new TSheetTabSet(centre);
    classeur->setObjectName(QStringLiteral("classeur"));
    reglerOngletsClasseur(*classeur);
    pile->addWidget(classeur);

    SB = new QScrollArea(centre);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SB->setWidgetResizable(true);
    SB->setFrameShape(QFrame::NoFrame);
    // It only holds the preview, without bars of its own: the keys are the preview's and its
    // controls', and a click on the preview's scroll bars must not bring them here.
    SB->setFocusPolicy(Qt::NoFocus);
    pile->addWidget(SB, 1);

    APV = new TApPreview;
    APV->setObjectName(QStringLiteral("APV"));
    APV->setOrientation(apLandscape);
    APV->ZoomStyle = apFixedZoom;
    APV->ZoomIncrement = 5;
    APV->setMaxZoom(400);
    APV->setZoom(400);
    APV->Shadow().setVisible(false);
    APV->setColor(clWhite);
    APV->Margins().setPen(TPen{clSilver, 1, psDot});
    SB->setWidget(APV);

    PNreglageEchelle = new QFrame(APV);
    PNreglageEchelle->setObjectName(QStringLiteral("PNreglageEchelle"));
    PNreglageEchelle->hide();

    setCentralWidget(centre);
}

void TFprincipale::creerMenus() {
    PopupMenuParametrage = menuSurgissant(this, "PopupMenuParametrage");
    EntreesMenu m(PopupMenuParametrage);
    CartoucheJugeArbitre1 = m.element("CartoucheJugeArbitre1", QStringLiteral("Cartouche Juge Arbitre"));
    CartoucheRencontre1 = m.element("CartoucheRencontre1", QStringLiteral("Cartouche Rencontre"));
    CartouchequipeA1 = m.element("CartouchequipeA1", QStringLiteral("Cartouche équipe A"));
    CartouchequipeX1 = m.element("CartouchequipeX1", QStringLiteral("Cartouche équipe X"));
    Arbitrage1 = m.element("Arbitrage1", QStringLiteral("Arbitrage"));
    Saisiedesdoubles1 = m.element("Saisiedesdoubles1", QStringLiteral("Saisir les doubles"));
    ProABgestiondesremplaants1 =
        m.element("ProABgestiondesremplaants1", QStringLiteral("Pro A - B gestion des remplaçants"));
    m.separateur();
    Inverserles2quipes1 = m.element("Inverserles2quipes1", QStringLiteral("Inverser les 2 équipes"));
    m.separateur();
    Afficherlerecto1 = m.element("Afficherlerecto1", QStringLiteral("Afficher le recto"));
    Afficherleverso1 = m.element("Afficherleverso1", QStringLiteral("Afficher le verso"));
    m.separateur();
    Saisiecartons1 = m.element("Saisiecartons1", QStringLiteral("Cartons"));
    Rclamationsrserves1 = m.element("Rclamationsrserves1", QStringLiteral("Réclamations - réserves"));
    RapportJA1 = m.element("RapportJA1", QStringLiteral("Rapport JA du verso de la feuille"));
    m.separateur();
    EntreesMenu signatures = m.sousMenu("Signatures1", QStringLiteral("Signatures"));
    JugeArbitre1 = signatures.element("JugeArbitre1", QStringLiteral("Juge Arbitre"));
    CapitaineA1 = signatures.element("CapitaineA1", QStringLiteral("Capitaine A"));
    CapitaineX1 = signatures.element("CapitaineX1", QStringLiteral("Capitaine X"));
    m.separateur();
    Bloquerlafeuille1 = m.element("Bloquerlafeuille1", QStringLiteral("Bloquer la feuille"));
    Dtruirelafeuille1 = m.element("Dtruirelafeuille1", QStringLiteral("Détruire la feuille"));
    EntreesMenu ecranSecondaire = m.sousMenu("Afficherlesscoressurunecransecondaire1",
                                             QStringLiteral("Afficher les scores sur un écran secondaire"));
    affichage1 = ecranSecondaire.element("affichage1", QStringLiteral("affichage"));
    rglages1 = ecranSecondaire.element("rglages1", QStringLiteral("réglages"));
    EntreesMenu exportImport = m.sousMenu("ExportImport1", QStringLiteral("Export / Import"));
    ExporterlafeuilleactiveauformatclasseurVOREN1 =
        exportImport.element("ExporterlafeuilleactiveauformatclasseurVOREN1",
                             QStringLiteral("Exporter la feuille active au format classeur VOREN "));
    ExporterlafeuilleauformatPDF1 = exportImport.element("ExporterlafeuilleauformatPDF1",
                                                         QStringLiteral("Exporter la feuille au format PDF"));
    ExporterlafeuilleauformatHTML1 = exportImport.element(
        "ExporterlafeuilleauformatHTML1", QStringLiteral("Exporter la feuille au format HTML"));
    exportXML1 = exportImport.element(
        "exportXML1", QStringLiteral("Exporter la feuille au format XML (liaison avec d'autres logiciels)"));
    ExporterlesrsultatsauformatCSV1 = exportImport.element(
        "ExporterlesrsultatsauformatCSV1", QStringLiteral("Exporter les résultats au format CSV"));
    exportImport.separateur();
    ImporterunefeuilleauformatXML1 = exportImport.element(
        "ImporterunefeuilleauformatXML1", QStringLiteral("Importer une feuille au format XML"));
    EntreesMenu divers = m.sousMenu("Divers1", QStringLiteral("Divers"));
    Tableaupointsgagnsperdus1 =
        divers.element("Tableaupointsgagnsperdus1", QStringLiteral("Tableau points gagnés / perdus"));
    EntreesMenu scoresEnContinu =
        divers.sousMenu("Saisiedesscoresencontinu1", QStringLiteral("Saisie des scores en continu"));
    oui1 = scoresEnContinu.element("oui1", QStringLiteral("oui"));
    Non1 = scoresEnContinu.element("Non1", QStringLiteral("Non"));
    EntreesMenu onglets = divers.sousMenu("Gestiondesonglets1", QStringLiteral("Gestion des onglets"));
    Renommerlongletcourant1 =
        onglets.element("Renommerlongletcourant1", QStringLiteral("Renommer l'onglet courant"));
    Ordonnerlesonglets1 = onglets.element("Ordonnerlesonglets1", QStringLiteral("Ordonner les onglets"));
    Changerlacouleurdesfeuilles1 =
        onglets.element("Changerlacouleurdesfeuilles1", QStringLiteral("Changer la couleur des feuilles"));
    MontrerCacherlabarredestaches1 = divers.element("MontrerCacherlabarredestaches1",
                                                    QStringLiteral("Montrer / Cacher la barre des taches"));
    Effectuerunedoublesauvegarde1 =
        divers.element("Effectuerunedoublesauvegarde1", QStringLiteral("Effectuer une  double sauvegarde"));
    Analysedesbases1 = divers.element("Analysedesbases1", QStringLiteral("Analyse des bases"));
    m.separateur();
    RapportdeJugeArbitrage1 =
        m.element("RapportdeJugeArbitrage1", QStringLiteral("Rapport de Juge-Arbitrage"));
    m.separateur();
    ExporterResultats = m.element("ExporterResultats", QStringLiteral("Exporter les résultats vers VEXO"));

    PopupMenuEditions = menuSurgissant(this, "PopupMenuEditions");
    m = EntreesMenu(PopupMenuEditions);
    Fichedecompositiondesquipes1 =
        m.element("Fichedecompositiondesquipes1", QStringLiteral("Fiche de composition des équipes"));
    Fichesdepartie1 = m.element("Fichesdepartie1", QStringLiteral("Fiches de partie"));
    Fichesdepartiedesdoubles1 =
        m.element("Fichesdepartiedesdoubles1", QStringLiteral("Fiches de partie des doubles"));
    Rectodelafeuille1 = m.element("Rectodelafeuille1", QStringLiteral("Recto de la feuille"));
    Versodelafeuille1 = m.element("Versodelafeuille1", QStringLiteral("Verso de la feuille"));
    Rectoversodelafeuille1 = m.element("Rectoversodelafeuille1", QStringLiteral("Recto-verso de la feuille"));
    Feuilledefrais1 = m.element("Feuilledefrais1", QStringLiteral("Feuille de frais"));
    m.separateur();
    Feuillesansscores1 = m.element("Feuillesansscores1", QStringLiteral("Feuille sans scores"));
    Feuilleviergerecto1 = m.element("Feuilleviergerecto1", QStringLiteral("Feuille vierge - recto"));
    Feuilleviergeverso1 = m.element("Feuilleviergeverso1", QStringLiteral("Feuille vierge - verso"));
    Feuilleviergerectoverso1 =
        m.element("Feuilleviergerectoverso1", QStringLiteral("Feuille vierge - recto verso"));
    m.separateur();
    Rglagechelleimpression1 =
        m.element("Rglagechelleimpression1", QStringLiteral("Réglage échelle impression"));
    propritsdelimprimante1 =
        m.element("propritsdelimprimante1", QStringLiteral("propriétés de l'imprimante"));
    changerdepolice1 = m.element("changerdepolice1", QStringLiteral("changer de police"));

    PopupMenuCFG = menuSurgissant(this, "PopupMenuCFG");
    m = EntreesMenu(PopupMenuCFG);
    rencontreparjourne1 = m.element("rencontreparjourne1", QStringLiteral("rencontre par journée"));
    quipetype1 = m.element("quipetype1", QStringLiteral("équipe type"));
    arbitres1 = m.element("arbitres1", QStringLiteral("arbitres"));
    JugeArbitre2 = m.element("JugeArbitre2", QStringLiteral("Juge Arbitre"));
    Maintenancedufichierdeconfiguration1 = m.element(
        "Maintenancedufichierdeconfiguration1", QStringLiteral("Maintenance du fichier de configuration"));

    PopupMenuClasseur = menuSurgissant(this, "PopupMenuClasseur");
    m = EntreesMenu(PopupMenuClasseur);
    Ouvrirunclasseur1 = m.element("Ouvrirunclasseur1", QStringLiteral("Ouvrir un classeur ..."));
    m.separateur();
    Enregistrerleclasseursous1 =
        m.element("Enregistrerleclasseursous1", QStringLiteral("Enregistrer le classeur sous ..."));
    m.separateur();
    EntreesMenu echange = m.sousMenu("Echangerleclasseurentredeuxordinateurs1",
                                     QStringLiteral("Echanger le classeur entre deux ordinateurs"));
    envoyerleclasseurverslaclUSB1 = echange.element("envoyerleclasseurverslaclUSB1",
                                                    QStringLiteral("envoyer le classeur vers la clé USB"));
    chargerleclasseurdepuislaclUSB1 = echange.element(
        "chargerleclasseurdepuislaclUSB1", QStringLiteral("charger le classeur depuis la clé USB"));
    m.separateur();
    ExporterResultatsAutreCompetition =
        m.element("ExporterResultatsAutreCompetition",
                  QStringLiteral("Exporter les résultats du classeur vers VEXO (Interclubs, Orvak, etc...)"));
    m.separateur();
    Crerunnouveauclasseur1 = m.element("Crerunnouveauclasseur1", QStringLiteral("Créer un nouveau classeur"));

    PopupMenuNouvelleFeuille = menuSurgissant(this, "PopupMenuNouvelleFeuille");
    Feuillesnationales1 =
        sousMenu(PopupMenuNouvelleFeuille, "Feuillesnationales1", QStringLiteral("Feuilles nationales"));
    Feuilleslocales1 =
        sousMenu(PopupMenuNouvelleFeuille, "Feuilleslocales1", QStringLiteral("Feuilles locales"));
}

// ---- Start-up ------------------------------------------------------------------------------------

void TFprincipale::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_formShowFait) {
        m_formShowFait = true;
        FormShow();
    }
}

void TFprincipale::FormShow() {
    m_fenetres->bandeau().montrerAuPremierPlan();
    if (!demarrerSession()) {
        // The window stays usable: the commands of "no workbook" and nothing more.
        majEtatCommandes();
        return;
    }

    QToolTip::setPalette([] {
        QPalette bulle = QToolTip::palette();
        bulle.setColor(QPalette::ToolTipBase, QColor(255, 204, 0));
        return bulle;
    }());

    fixerLimitesZoom(*APV);
    majEtatCommandes();

    setWindowTitle(titreSansClasseur());

    construireMenuNouvelleFeuille();
    placerSurPremierEcran();
    m_ouvertureEnAttente = true;
}

void TFprincipale::construireMenuNouvelleFeuille() {
    // The formats are laid into their two menus when either first shows, not at start.
    m_menuNouvelleFeuilleRempli = false;
    for (QMenu* groupe : {Feuillesnationales1, Feuilleslocales1}) {
        groupe->clear();
        connect(groupe, &QMenu::aboutToShow, this, &TFprincipale::remplirMenuNouvelleFeuille,
                Qt::UniqueConnection);
    }
}

void TFprincipale::remplirMenuNouvelleFeuille() {
    if (m_menuNouvelleFeuilleRempli)
        return;
    m_menuNouvelleFeuilleRempli = true;
    for (int i = 0; i < listeGenresFeuille.size(); ++i) {
        QMenu* groupe = i <= dernierGenreNational ? Feuillesnationales1 : Feuilleslocales1;
        const QString& libelle = listeGenresFeuille.at(i);
        QAction* a = libelle == QLatin1String("-") ? groupe->addSeparator() : groupe->addAction(libelle);
        a->setObjectName(QStringLiteral("Feuille%1").arg(i));
        a->setData(codeGenreFeuille(i));
    }
}

void TFprincipale::ouvrirClasseurLigneCommande() {
    if (m_arguments.size() < 2 || !QFileInfo::exists(m_arguments.at(1)))
        return;
    ouvrirClasseur(m_arguments.at(1));
}

void TFprincipale::placerSurPremierEcran() {
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    if (ecrans.size() > 1)
        move(ecrans.first()->geometry().left(), y());
}

// ---- Command states ------------------------------------------------------------------------------

void TFprincipale::majEtatCommandes() {
    for (QToolButton* b : {BTNaide, BTNbases, BTNfermer, BTNnouvelleFeuille, BTNclasseur, BTNconfigurer})
        montrerBouton(b, true);

    const bool ouvert = !cheminClasseur.isEmpty();
    const int verrou = feuilleCourante.VERROU;
    const int genre = feuilleCourante.GENREFEUILLE;

    for (QToolButton* b : {BTNparametrage, BTNeditions, BTNzoomPlus, BTNzoomMoins, BTNthanks})
        montrerBouton(b, ouvert);
    montrerBouton(BTNscoreAcquis, ouvert && genre < k_genreCoupe);
    montrerBouton(BTNeffacerPartie, ouvert && verrou <= 0);
    montrerBouton(BTNverrou, ouvert && verrou == 1);
    montrerBouton(BTNconfigurer, !ouvert || verrou <= 0);
    for (QAction* a :
         {Enregistrerleclasseursous1, envoyerleclasseurverslaclUSB1, ExporterResultatsAutreCompetition})
        a->setEnabled(ouvert);
    if (!ouvert)
        return;

    // Their menu is out of reach without a workbook: they keep their state then.
    const bool modifiable = verrou <= 0;
    for (QAction* a :
         {CartoucheJugeArbitre1, CartoucheRencontre1, CartouchequipeA1, CartouchequipeX1, Arbitrage1,
          Saisiedesdoubles1, Inverserles2quipes1, Saisiecartons1, Rclamationsrserves1, RapportJA1,
          CapitaineA1, CapitaineX1, Dtruirelafeuille1, ProABgestiondesremplaants1})
        a->setEnabled(modifiable);
    JugeArbitre1->setEnabled(verrou <= 1);
    Bloquerlafeuille1->setEnabled(verrou <= 1);
    RapportJA1->setText(QStringLiteral("Rapport JA du verso de la feuille"));
}

// ---- Shortcuts, help, thanks, task bar ------------------------------------------------------------

bool TFprincipale::eventFilter(QObject* objet, QEvent* event) {
    // A key from the window system reaches the program's window first, once, before any widget:
    // the shortcuts look at it there, whichever window of the program has the focus.
    if (event->type() == QEvent::KeyPress && objet->isWindowType()) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        const bool zoom = touche->modifiers().testFlag(Qt::KeypadModifier) &&
                          (touche->key() == Qt::Key_Plus || touche->key() == Qt::Key_Minus);
        // The zoom keys are the preview's own: a window over it keeps them (a line-up takes "-"
        // as a line, a field as a sign). A key held down repeats: the zoom goes on with it, a
        // command is run once.
        const bool gardee = zoom ? objet != windowHandle() : touche->isAutoRepeat();
        if (!gardee && ApplicationEvents1ShortCut(touche->key(), touche->modifiers()))
            return true;
    }
    if (event->type() == QEvent::Resize && objet == APV && m_formShowFait && !m_zoomChoisi)
        fixerLimitesZoom(*APV);
    if (event->type() == QEvent::Expose && m_ouvertureEnAttente && objet == windowHandle() &&
        windowHandle()->isExposed()) {
        m_ouvertureEnAttente = false;
        // After this exposure has painted the window.
        QMetaObject::invokeMethod(this, &TFprincipale::ouvrirClasseurLigneCommande, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(objet, event);
}

bool TFprincipale::ApplicationEvents1ShortCut(int touche, Qt::KeyboardModifiers modificateurs) {
    const bool maj = modificateurs.testFlag(Qt::ShiftModifier);
    const bool ctrl = modificateurs.testFlag(Qt::ControlModifier);
    const bool sansModificateur = !maj && !ctrl;
    const bool pave = modificateurs.testFlag(Qt::KeypadModifier);
    const bool zoomPossible = pave && sansModificateur && !casesScoreVisibles() && !cheminClasseur.isEmpty();

    // The commands themselves: a hidden tool button ignores clicks.
    if (touche == Qt::Key_Plus && zoomPossible) {
        BTNzoomPlusClick();
    } else if (touche == Qt::Key_Minus && zoomPossible) {
        BTNzoomMoinsClick();
    } else if (touche == Qt::Key_F1 && sansModificateur) {
        BTNaideClick();
        return true;
    } else if ((touche == Qt::Key_F11 || touche == Qt::Key_F12) && modificateurs == Qt::ControlModifier) {
        // Ctrl alone: with Shift, Alt or AltGr besides, these are other keys.
        return prevoirAdministration(touche);
    }
    return false;
}

bool TFprincipale::prevoirAdministration(int touche) {
    // The keys reach this filter from the login and the viewers too; and a command waiting for
    // the answer of a window would go on under the viewer (a form would then write its own copy
    // over what the viewer changed).
    if (m_administrationOuverte || fenetreModaleOuverte())
        return false;
    m_administrationOuverte = true;
    // The press is this command's alone, and the login waits for the end of its handling: run
    // from inside it, the login and the viewer kept the press in progress while they were open,
    // and Qt 6.4 on X11 handed it to the main window again once they had closed.
    QMetaObject::invokeMethod(
        this, [this, touche] { ouvrirAdministration(touche); }, Qt::QueuedConnection);
    return true;
}

void TFprincipale::ouvrirAdministration(int touche) {
    const auto fermee = qScopeGuard([this] { m_administrationOuverte = false; });
    // Looked at again now: a command handled in the same batch of events as the press, before
    // this call, may have opened a window that awaits its answer, and this call runs under it.
    // The press is then dropped, as over a window that was open at the press.
    if (fenetreModaleOuverte())
        return;
    const int resultat = dialogues().executerModal(&m_fenetres->identificationAdmin());
    if (resultat == -2) {
        avertir(QStringLiteral("Erreur d'identification"));
    } else if (resultat == 1 && touche == Qt::Key_F11) {
        // What the configuration-table viewer changed is written back; over a file it could
        // not load it showed nothing, so nothing is.
        dialogues().executerModal(&m_fenetres->verificationCFG());
        if (!configurationRefusee())
            enregistrerConfiguration();
    } else if (resultat == 1) {
        // The boxes would write their game over what the viewer corrects in it.
        terminerSaisie();
        dialogues().executerModal(&m_fenetres->verification());
        enregistrerApresVerification();
    }
}

void TFprincipale::enregistrerApresVerification() {
    // The viewer edits the rows in place: the file, the tab strip, the page and the title take what
    // it changed (a tab renamed, recoloured or removed there included), on the tab that was shown.
    // Over a file it could not load it showed nothing, and nothing is written.
    if (cheminClasseur.isEmpty() || !tablesDuClasseur(cheminClasseur))
        return;
    sauverClasseur();
    const int actif = classeur->TabIndex();
    reconstruireOnglets();
    if (nombreOnglets() == 0) {
        viderOngletsEtApercu();
        m_affichage->afficherTitre();
    } else {
        activerOnglet(qBound(0, actif, nombreOnglets() - 1));
        afficherFeuilleActive();
    }
    majEtatCommandes();
}

void TFprincipale::BTNaideClick() {
    // Opened, the help would lie under the banner kept on top; missing, it is said above the banner
    // and the scoreboard, which stay as they were.
    const QString aide = dossierProgramme() + QStringLiteral("aideVOREN3_5.chm");
    if (QFileInfo::exists(aide)) {
        fermerBandeau();
        ouvrirDocument(aide);
        return;
    }
    avertir(
        QStringLiteral("le fichier d'aide du logiciel est absent ou mal installé\r"
                       "allez sur le site %1 \r"
                       "vous devez installer le fichier aideVOREN3_5.chm dans le même dossier que celui du "
                       "logiciel\r%2\r"
                       "éventuellement lisez les consignes d'installation sur ce même site.\r")
            .arg(siteProduit(), dossierProgramme()));
}

void TFprincipale::creerPanneauMerci() {
    PNthanks = new QFrame(APV);
    PNthanks->setObjectName(QStringLiteral("PNthanks"));
    PNthanks->setFixedSize(345, 280);
    PNthanks->setAutoFillBackground(true);
    QPalette fondMerci = PNthanks->palette();
    QLinearGradient degrade(0, 0, 0, 280);
    degrade.setColorAt(0, QColor(255, 255, 255));
    degrade.setColorAt(1, k_couleurFond);
    fondMerci.setBrush(QPalette::Window, degrade);
    PNthanks->setPalette(fondMerci);
    auto* merci = new QVBoxLayout(PNthanks);
    auto* colonnes = new QHBoxLayout;
    auto etiquette = [this](const char* nom) {
        auto* l = new QLabel(PNthanks);
        l->setObjectName(QLatin1String(nom));
        return l;
    };
    LBthanks1 = etiquette("LBthanks1");
    LBthanks2 = etiquette("LBthanks2");
    LBthanks3 = etiquette("LBthanks3");
    LBthanks4 = etiquette("LBthanks4");
    merci->addWidget(LBthanks1);
    colonnes->addWidget(LBthanks2);
    colonnes->addWidget(LBthanks3);
    merci->addLayout(colonnes);
    merci->addWidget(LBthanks4);
    LBthanks1->setText(QStringLiteral("Remerciements à"));
    LBthanks4->setText(QStringLiteral("pour leur aide précieuse."));
    LBthanks2->setText(QStringLiteral("les juges-arbitres\rdes ligues\ret des comités").replace('\r', '\n'));
    LBthanks3->setText(
        QStringLiteral("les clubs\rqui ont essayé\rles premières versions").replace('\r', '\n'));
    PNthanks->hide();
}

void TFprincipale::BTNthanksClick() {
    if (!PNthanks)
        creerPanneauMerci();
    // The button and the panel have no parent in common below the window. Beside the button, as
    // long as the whole panel shows: on a narrow screen the button is near the right edge.
    const QPoint droite =
        PNthanks->parentWidget()->mapFromGlobal(BTNthanks->mapToGlobal(QPoint(BTNthanks->width(), 0)));
    const int limite = PNthanks->parentWidget()->width() - PNthanks->width();
    PNthanks->move(std::max(0, std::min(droite.x(), limite)), PNthanks->y());
    PNthanks->setVisible(!PNthanks->isVisible());
}

void TFprincipale::MontrerCacherlabarredestaches1Click() {
    // The desktop's own panel is not ours to hide: the window takes the whole screen instead.
    if (etatBarreTaches == 1) {
        showFullScreen();
        etatBarreTaches = 0;
    } else {
        showMaximized();
        etatBarreTaches = 1;
    }
}

// ---- Shutdown ------------------------------------------------------------------------------------

void TFprincipale::BTNfermerClick() {
    // The closing writes the open workbook, once, whichever way the window is closed.
    close();
}

void TFprincipale::closeEvent(QCloseEvent* event) {
    if (etatBarreTaches == 0) {
        showMaximized();
        etatBarreTaches = 1;
    }
    // A workbook that cannot be written keeps the program open, unless the user gives it up: kept,
    // with the scoreboard and the banner.
    if (!laisserClasseur()) {
        event->ignore();
        return;
    }
    fermerBandeau();
    fermerRecapitulation();
    // Written or given up: the end of the session writes it no more.
    cheminClasseur.clear();
    terminerSession();
    event->accept();
}

// ---- Windows beside the main window ----------------------------------------------------------------

void TFprincipale::fermerBandeau() {
    m_fenetres->fermerBandeau();
}

void TFprincipale::fermerRecapitulation() {
    m_fenetres->fermerRecapitulation();
}
