#include "editor/configuration/TFconfiguration.h"

#include "config/JugesArbitresConfiguration.h"
#include "data/BasesClubs.h"
#include "data/Enregistrements.h"
#include "data/Uchaines.h"
#include "editor/cartouches/FenetreCartouche.h"
#include "editor/controles/ChampColonne.h"
#include "editor/controles/TChampDate.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/principale/FenetresEditeur.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/TraductionsQt.h"
#include "platform/fenetres/Bureau.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString k_titre = QStringLiteral("  Les fichiers de configuration ");

// A field of the day, taking at most what its column of the match-day table holds.
QLineEdit* champJournee(const QString& nom, QWidget* parent, const QString& colonne) {
    QLineEdit* c = champTexte(nom, parent);
    limiterAColonne(c, QStringLiteral("CDScfgJournee"), {colonne});
    return c;
}

// Filled by the club choice and the referee search only.
QLineEdit* champLu(const QString& nom, QWidget* parent, const QString& colonne) {
    QLineEdit* c = champJournee(nom, parent, colonne);
    c->setReadOnly(true);
    return c;
}

QToolButton* boutonClub(const QString& nom, const QString& texte, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setText(texte);
    b->setMinimumWidth(80);
    return b;
}

QString caption(int numero) {
    return QStringLiteral("   Journée %1").arg(numero);
}

} // namespace

TFconfiguration::TFconfiguration(FenetresEditeur& fenetres, QWidget* parent)
    : QDialog(parent), m_fenetres(fenetres) {
    setObjectName(QStringLiteral("Fconfiguration"));
    setWindowTitle(k_titre);
    // No title-bar buttons: the window closes through its close button and its question.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* barre = new QToolBar(this);
    BTNbases = boutonBases(this);
    BTNchargerIni = boutonChargerIni(QStringLiteral("PopupMenuSelJournee"), PopupMenuSelJournee, this);
    BTNcopierJournee = boutonOutil(QStringLiteral("BTNcopierJournee"),
                                   QStringLiteral("Copier la journée courante vers  la journée ..."),
                                   QStringLiteral("edit-copy"), QStyle::SP_ArrowRight, this);
    BTNgomme =
        boutonOutil(QStringLiteral("BTNgomme"), QStringLiteral("Effacer les données de la journée courante"),
                    QStringLiteral("edit-clear"), QStyle::SP_DialogResetButton, this);
    BTNcorbeille =
        boutonOutil(QStringLiteral("BTNcorbeille"), QStringLiteral("Détruire ce fichier de configuration"),
                    QStringLiteral("edit-delete"), QStyle::SP_TrashIcon, this);
    BTNnumeroter = boutonOutil(
        QStringLiteral("BTNnumeroter"), QStringLiteral("Renuméroter à partir de la première journée"),
        QStringLiteral("view-sort-ascending"), QStyle::SP_FileDialogDetailedView, this);
    BTNfermer = boutonFermer(this);
    for (QToolButton* b :
         {BTNbases, BTNchargerIni, BTNcopierJournee, BTNgomme, BTNcorbeille, BTNnumeroter, BTNfermer})
        barre->addWidget(b);
    connect(BTNbases, &QToolButton::clicked, this, &TFconfiguration::BTNbasesClick);
    connect(BTNcopierJournee, &QToolButton::clicked, this, &TFconfiguration::BTNcopierJourneeClick);
    connect(BTNgomme, &QToolButton::clicked, this, &TFconfiguration::BTNgommeClick);
    connect(BTNcorbeille, &QToolButton::clicked, this, &TFconfiguration::BTNcorbeilleClick);
    connect(BTNnumeroter, &QToolButton::clicked, this, &TFconfiguration::BTNnumeroterClick);
    connect(BTNfermer, &QToolButton::clicked, this, &TFconfiguration::FormCloseQuery);

    TCrencontre = new QTabBar(this);
    TCrencontre->setObjectName(QStringLiteral("TCrencontre"));
    TCrencontre->setExpanding(false);
    for (int i = 0; i < JourneesConfiguration::k_journees; ++i)
        TCrencontre->addTab(caption(i + 1));
    connect(TCrencontre, &QTabBar::currentChanged, this, &TFconfiguration::TCrencontreChange);

    construireFormulaire();

    auto* disposition = new QVBoxLayout(this);
    disposition->setMenuBar(barre);
    disposition->addWidget(TCrencontre);
    disposition->addWidget(defilement, 1);

    // The whole form where the screen has room for it; otherwise it scrolls, the tool bar and the
    // tabs staying in view.
    const QSize voulu = sizeHint().expandedTo(QSize(defilement->widget()->sizeHint().width() + 40, 0)) +
                        QSize(0, defilement->widget()->sizeHint().height() - defilement->sizeHint().height());
    const QSize ecran = screen()->availableGeometry().size() - QSize(0, 40);
    resize(voulu.boundedTo(ecran));
    m_entrees.suivre([this] { return aEnregistrer(); });
}

void TFconfiguration::construireFormulaire() {
    auto* corps = new QWidget;
    corps->setObjectName(QStringLiteral("corpsConfiguration"));

    auto* rencontre = new QGroupBox(QStringLiteral("Rencontre"), corps);
    champLieuRencontre =
        champJournee(QStringLiteral("champLieuRencontre"), rencontre, QStringLiteral("LIEURENCONTRE"));
    forcerMajuscules(champLieuRencontre);
    champLigueRencontre =
        champJournee(QStringLiteral("champLigueRencontre"), rencontre, QStringLiteral("LIGUERENCONTRE"));
    champLigueRencontre->installEventFilter(this);
    champDivisionRencontre = champJournee(QStringLiteral("champDivisionRencontre"), rencontre,
                                          QStringLiteral("DIVISIONRENCONTRE"));
    forcerMajuscules(champDivisionRencontre);
    champPouleRencontre =
        champJournee(QStringLiteral("champPouleRencontre"), rencontre, QStringLiteral("POULERENCONTRE"));
    forcerMajuscules(champPouleRencontre);
    champtitreGeneral =
        champJournee(QStringLiteral("champtitreGeneral"), rencontre, QStringLiteral("TITREGENERAL"));
    DateRencontreCFG = new TChampDate(rencontre);
    DateRencontreCFG->setObjectName(QStringLiteral("DateRencontreCFG"));
    DateRencontreCFG->setLocale(localeFrancaise());
    champHeure = champTexte(QStringLiteral("champHeure"), rencontre, 2);
    champMinutes = champTexte(QStringLiteral("champMinutes"), rencontre, 2);
    for (QLineEdit* c : {champHeure, champMinutes})
        c->setMaximumWidth(40);
    auto* formulaire = new QFormLayout(rencontre);
    formulaire->addRow(QStringLiteral("Lieu de la rencontre"), champLieuRencontre);
    formulaire->addRow(QStringLiteral("Ligue"), champLigueRencontre);
    formulaire->addRow(QStringLiteral("Division"), champDivisionRencontre);
    formulaire->addRow(QStringLiteral("Poule"), champPouleRencontre);
    formulaire->addRow(QStringLiteral("Titre général"), champtitreGeneral);
    formulaire->addRow(QStringLiteral("Date"), DateRencontreCFG);
    auto* heure = new QHBoxLayout;
    heure->addWidget(champHeure);
    heure->addWidget(new QLabel(QStringLiteral("H"), rencontre));
    heure->addWidget(champMinutes);
    heure->addStretch();
    formulaire->addRow(QStringLiteral("Heure"), heure);

    RGphase = new TRadioGroup(QStringLiteral("RGphase"), QStringLiteral("Phase"),
                              {QStringLiteral("phase 1"), QStringLiteral("phase 2")}, corps, 2);
    RGcomptage = new TRadioGroup(
        QStringLiteral("RGcomptage"), QStringLiteral("Comptage des points"),
        {QStringLiteral("une victoire : 1 point / une défaite : 0 point"),
         QStringLiteral("une victoire : 2 points / une défaite : 1 point / un forfait : 0 point"),
         QStringLiteral("autre cas")},
        corps);
    RGmanches = new TRadioGroup(
        QStringLiteral("RGmanches"), QStringLiteral("Manches gagnantes"),
        {QStringLiteral("1 manche"), QStringLiteral("2 manches"), QStringLiteral("3 manches")}, corps, 3);
    RGniveau = new TRadioGroup(
        QStringLiteral("RGniveau"), QStringLiteral("Niveau"),
        {QStringLiteral("National"), QStringLiteral("Régional"), QStringLiteral("Départemental")}, corps, 3);
    RGtypeRencontre = new TRadioGroup(
        QStringLiteral("RGtypeRencontre"), QStringLiteral("Type de rencontre"),
        {QStringLiteral("Masculin"), QStringLiteral("Féminin"), QStringLiteral("Mixte")}, corps, 3);
    RGcolonneCartons =
        new TRadioGroup(QStringLiteral("RGcolonneCartons"), QStringLiteral("Présentation de la feuille"),
                        {QStringLiteral("avec colonne Cartons puis Journée et Phase"),
                         QStringLiteral("sans colonne Cartons ni  Phase (anciennes feuilles)")},
                        corps);
    RGpointsSets = new TRadioGroup(
        QStringLiteral("RGpointsSets"), QStringLiteral("Sets et points"),
        {QStringLiteral("avec sets et points"), QStringLiteral("sans sets et points")}, corps, 2);

    // One side's club, joint team and team number.
    const auto equipe = [corps](const QString& titre, const QString& suffixe, QToolButton*& club,
                                QToolButton*& entente, QLineEdit*& nomClub, QLineEdit*& numeroClub,
                                QLineEdit*& nomEntente, QLineEdit*& numeroEntente, QLineEdit*& numeroEquipe) {
        auto* groupe = new QGroupBox(titre, corps);
        club = boutonClub(QStringLiteral("BTNclub") + suffixe, QStringLiteral("Club"), groupe);
        entente = boutonClub(QStringLiteral("BTNentente") + suffixe, QStringLiteral("si entente"), groupe);
        const QString lettre = suffixe == QLatin1String("Local") ? QStringLiteral("L") : QStringLiteral("V");
        const QString cote = suffixe.toUpper();
        nomClub = champLu(QStringLiteral("champNomClub") + lettre, groupe, QStringLiteral("NOMCLUB") + cote);
        numeroClub =
            champLu(QStringLiteral("champNumeroClub") + lettre, groupe, QStringLiteral("NUMEROCLUB") + cote);
        nomEntente =
            champLu(QStringLiteral("champNomEntente") + lettre, groupe, QStringLiteral("NOMENTENTE") + cote);
        numeroEntente = champLu(QStringLiteral("champNumeroEntente") + lettre, groupe,
                                QStringLiteral("NUMEROENTENTE") + cote);
        numeroEquipe = champTexte(QStringLiteral("champNumeroEquipe") + lettre, groupe, 4);
        numeroEquipe->setMaximumWidth(60);
        nomClub->setPlaceholderText(QStringLiteral("Club"));
        nomEntente->setPlaceholderText(QStringLiteral("Club de l'entente"));
        for (QLineEdit* numero : {numeroClub, numeroEntente})
            numero->setPlaceholderText(QStringLiteral("N° du club"));
        for (QLineEdit* numero : {numeroClub, numeroEntente})
            numero->setMaximumWidth(110);
        auto* grille = new QGridLayout(groupe);
        grille->addWidget(club, 0, 0);
        grille->addWidget(nomClub, 0, 1);
        grille->addWidget(numeroClub, 0, 2);
        grille->addWidget(entente, 1, 0);
        grille->addWidget(nomEntente, 1, 1);
        grille->addWidget(numeroEntente, 1, 2);
        grille->addWidget(new QLabel(QStringLiteral("N° d'équipe"), groupe), 2, 0);
        grille->addWidget(numeroEquipe, 2, 1, Qt::AlignLeft);
        grille->setColumnStretch(1, 1);
        return groupe;
    };
    QGroupBox* locale =
        equipe(QStringLiteral("Equipe locale"), QStringLiteral("Local"), BTNclubLocal, BTNententeLocal,
               champNomClubL, champNumeroClubL, champNomEntenteL, champNumeroEntenteL, champNumeroEquipeL);
    QGroupBox* visiteuse = equipe(QStringLiteral("Equipe visiteuse"), QStringLiteral("Visiteur"),
                                  BTNclubVisiteur, BTNententeVisiteur, champNomClubV, champNumeroClubV,
                                  champNomEntenteV, champNumeroEntenteV, champNumeroEquipeV);

    auto* ja = new QGroupBox(QStringLiteral("Juge-Arbitre"), corps);
    BTNclubJA = boutonClub(QStringLiteral("BTNclubJA"), QStringLiteral("Club  JA"), ja);
    champClubJA = champLu(QStringLiteral("champClubJA"), ja, QStringLiteral("NOMCLUBJA"));
    champNumeroClubJA = champLu(QStringLiteral("champNumeroClubJA"), ja, QStringLiteral("NUMEROCLUBJA"));
    champNumeroClubJA->setMaximumWidth(110);
    BTNlancerRechercheVexoJA = new QToolButton(ja);
    BTNlancerRechercheVexoJA->setObjectName(QStringLiteral("BTNlancerRechercheVexoJA"));
    BTNlancerRechercheVexoJA->setIcon(QIcon::fromTheme(
        QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    BTNlancerRechercheVexoJA->setToolTip(
        QStringLiteral("Recherche d'un licencié (clic droit : liste des licenciés du club)"));
    BTNlancerRechercheVexoJA->setContextMenuPolicy(Qt::CustomContextMenu);
    champNomJA = champLu(QStringLiteral("champNomJA"), ja, QStringLiteral("NOMJA"));
    champPrenomJA = champLu(QStringLiteral("champPrenomJA"), ja, QStringLiteral("PRENOMJA"));
    champNumeroLicenceJA =
        champLu(QStringLiteral("champNumeroLicenceJA"), ja, QStringLiteral("NUMEROLICENCEJA"));
    champAdresseJA = champJournee(QStringLiteral("champAdresseJA"), ja, QStringLiteral("VILLEJA"));
    champVilleJA = champJournee(QStringLiteral("champVilleJA"), ja, QStringLiteral("CODEPOSTALJA"));
    // The fields filled by the searches say what they hold while empty.
    champClubJA->setPlaceholderText(QStringLiteral("Club"));
    champNumeroClubJA->setPlaceholderText(QStringLiteral("N° du club"));
    champNomJA->setPlaceholderText(QStringLiteral("Nom"));
    champPrenomJA->setPlaceholderText(QStringLiteral("Prénom"));
    champNumeroLicenceJA->setPlaceholderText(QStringLiteral("N° de licence"));
    auto* grilleJA = new QGridLayout(ja);
    grilleJA->addWidget(BTNclubJA, 0, 0);
    grilleJA->addWidget(champClubJA, 0, 1, 1, 2);
    grilleJA->addWidget(champNumeroClubJA, 0, 3);
    grilleJA->addWidget(BTNlancerRechercheVexoJA, 1, 0, Qt::AlignRight);
    grilleJA->addWidget(champNomJA, 1, 1);
    grilleJA->addWidget(champPrenomJA, 1, 2);
    grilleJA->addWidget(champNumeroLicenceJA, 1, 3);
    grilleJA->addWidget(new QLabel(QStringLiteral("Adresse"), ja), 2, 0);
    grilleJA->addWidget(champAdresseJA, 2, 1, 1, 3);
    grilleJA->addWidget(new QLabel(QStringLiteral("Code postal  et Ville"), ja), 3, 0);
    grilleJA->addWidget(champVilleJA, 3, 1, 1, 3);
    grilleJA->setColumnStretch(1, 1);
    grilleJA->setColumnStretch(2, 1);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(rencontre);
    gauche->addWidget(RGphase);
    gauche->addWidget(RGcomptage);
    gauche->addWidget(RGmanches);
    gauche->addWidget(RGniveau);
    gauche->addStretch();
    auto* droite = new QVBoxLayout;
    droite->addWidget(RGtypeRencontre);
    droite->addWidget(RGcolonneCartons);
    droite->addWidget(RGpointsSets);
    droite->addWidget(locale);
    droite->addWidget(visiteuse);
    droite->addWidget(ja);
    droite->addStretch();
    auto* colonnes = new QHBoxLayout(corps);
    colonnes->addLayout(gauche, 1);
    colonnes->addLayout(droite, 1);

    defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("defilementConfiguration"));
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidget(corps);

    connect(BTNclubLocal, &QToolButton::clicked, this,
            [this] { choisirClubDans(champNomClubL, champNumeroClubL); });
    connect(BTNententeLocal, &QToolButton::clicked, this,
            [this] { choisirClubDans(champNomEntenteL, champNumeroEntenteL); });
    connect(BTNclubVisiteur, &QToolButton::clicked, this,
            [this] { choisirClubDans(champNomClubV, champNumeroClubV); });
    connect(BTNententeVisiteur, &QToolButton::clicked, this,
            [this] { choisirClubDans(champNomEntenteV, champNumeroEntenteV); });
    connect(BTNclubJA, &QToolButton::clicked, this, [this] {
        if (!choisirClubDans(champClubJA, champNumeroClubJA))
            return;
        for (QLineEdit* c : {champNomJA, champPrenomJA, champAdresseJA, champVilleJA, champNumeroLicenceJA})
            c->clear();
    });
    connect(BTNlancerRechercheVexoJA, &QToolButton::clicked, this,
            [this] { BTNlancerRechercheVexoJAMouseDown(Qt::LeftButton); });
    connect(BTNlancerRechercheVexoJA, &QWidget::customContextMenuRequested, this,
            [this] { BTNlancerRechercheVexoJAMouseDown(Qt::RightButton); });
}

void TFconfiguration::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFconfiguration::FormShow() {
    centrerFenetre(this);
    m_journees.preparerConfiguration();
    setWindowTitle(k_titre);
    remplirMenu();
    numeroterOnglets();
    choisirOnglet(0);
    m_entrees.retenir();
}

void TFconfiguration::remplirMenu() {
    PopupMenuSelJournee->clear();
    for (qsizetype n = 0; n < m_journees.descriptions.size(); ++n) {
        QAction* a = PopupMenuSelJournee->addAction(m_journees.descriptions[n]);
        a->setObjectName(QStringLiteral("fichierJournee_%1").arg(n));
        a->setData(int(n));
        connect(a, &QAction::triggered, this, [this, n] { choixFichierJourneeClick(int(n)); });
    }
}

void TFconfiguration::numeroterOnglets() {
    for (int i = 0; i < JourneesConfiguration::k_journees; ++i)
        TCrencontre->setTabText(i, caption(m_journees.numeroJournee(i)));
}

// Shows day n on its tab without storing the day that was shown.
void TFconfiguration::choisirOnglet(int n) {
    {
        const QSignalBlocker bloque(TCrencontre);
        TCrencontre->setCurrentIndex(n);
    }
    m_onglet = n;
    afficherJourneeCFG(n);
}

void TFconfiguration::TCrencontreChange(int nouveau) {
    if (nouveau == m_onglet)
        return;
    // The day left is stored first; when it is refused the tab stays where it was.
    if (!releverJourneeCFG(m_onglet)) {
        const QSignalBlocker bloque(TCrencontre);
        TCrencontre->setCurrentIndex(m_onglet);
        return;
    }
    m_onglet = nouveau;
    afficherJourneeCFG(nouveau);
}

void TFconfiguration::afficherJourneeCFG(int n) {
    if (n < 0 || n >= JourneesConfiguration::k_journees)
        return;
    const typeRencontreCFG& j = m_journees.journeesCFG[size_t(n)];
    champLieuRencontre->setText(j.LIEURENCONTRE);
    champLigueRencontre->setText(j.LIGUERENCONTRE);
    champDivisionRencontre->setText(j.DIVISIONRENCONTRE);
    champPouleRencontre->setText(j.POULERENCONTRE);
    RGphase->setItemIndex(j.PHASE);
    RGcomptage->setItemIndex(j.COMPTAGE);
    RGmanches->setItemIndex(j.MANCHESGAGNANTES);
    champtitreGeneral->setText(j.TITREGENERAL);
    RGniveau->setItemIndex(j.NIVEAURENCONTRE);
    RGtypeRencontre->setItemIndex(j.GENRERENCONTRE);
    RGcolonneCartons->setItemIndex(j.COLONNECARTONS);
    RGpointsSets->setItemIndex(j.AVECSETS);
    // A stored date that is not "dd/mm/yyyy" shows today rather than stopping the window.
    static const QRegularExpression jourMoisAnnee(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"));
    if (jourMoisAnnee.match(j.DATERENCONTRE.trimmed()).hasMatch())
        DateRencontreCFG->setText(j.DATERENCONTRE.trimmed());
    else
        DateRencontreCFG->setDate(maintenant().date());
    champHeure->setText(j.heure);
    champMinutes->setText(j.minutes);
    champNomClubL->setText(j.NOMCLUBLOCAL);
    champNumeroClubL->setText(j.NUMEROCLUBLOCAL);
    champNomEntenteL->setText(j.NOMENTENTELOCAL);
    champNumeroEntenteL->setText(j.NUMEROENTENTELOCAL);
    champNumeroEquipeL->setText(j.NUMEROEQUIPELOCAL);
    champNomClubV->setText(j.NOMCLUBVISITEUR);
    champNumeroClubV->setText(j.NUMEROCLUBVISITEUR);
    champNomEntenteV->setText(j.NOMENTENTEVISITEUR);
    champNumeroEntenteV->setText(j.NUMEROENTENTEVISITEUR);
    champNumeroEquipeV->setText(j.NUMEROEQUIPEVISITEUR);
    champNomJA->setText(j.NOMJA);
    champPrenomJA->setText(j.PRENOMJA);
    champAdresseJA->setText(j.VILLEJA);
    champVilleJA->setText(j.CODEPOSTALJA);
    champClubJA->setText(j.NOMCLUBJA);
    champNumeroClubJA->setText(j.NUMEROCLUBJA);
    champNumeroLicenceJA->setText(j.NUMEROLICENCEJA);
}

typeRencontreCFG TFconfiguration::journeeAffichee() const {
    typeRencontreCFG j;
    j.LIEURENCONTRE = champLieuRencontre->text();
    j.LIGUERENCONTRE = champLigueRencontre->text();
    j.DIVISIONRENCONTRE = champDivisionRencontre->text();
    j.POULERENCONTRE = champPouleRencontre->text();
    j.PHASE = RGphase->ItemIndex();
    j.COMPTAGE = RGcomptage->ItemIndex();
    j.MANCHESGAGNANTES = RGmanches->ItemIndex();
    j.TITREGENERAL = champtitreGeneral->text();
    j.NIVEAURENCONTRE = RGniveau->ItemIndex();
    j.GENRERENCONTRE = RGtypeRencontre->ItemIndex();
    j.COLONNECARTONS = RGcolonneCartons->ItemIndex();
    j.AVECSETS = RGpointsSets->ItemIndex();
    const QDate date = DateRencontreCFG->date();
    j.DATERENCONTRE = date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : DateRencontreCFG->text();
    j.heure = champHeure->text();
    j.minutes = champMinutes->text();
    j.NOMCLUBLOCAL = champNomClubL->text();
    j.NUMEROCLUBLOCAL = champNumeroClubL->text();
    j.NOMENTENTELOCAL = champNomEntenteL->text();
    j.NUMEROENTENTELOCAL = champNumeroEntenteL->text();
    j.NUMEROEQUIPELOCAL = champNumeroEquipeL->text();
    j.NOMCLUBVISITEUR = champNomClubV->text();
    j.NUMEROCLUBVISITEUR = champNumeroClubV->text();
    j.NOMENTENTEVISITEUR = champNomEntenteV->text();
    j.NUMEROENTENTEVISITEUR = champNumeroEntenteV->text();
    j.NUMEROEQUIPEVISITEUR = champNumeroEquipeV->text();
    j.NOMJA = champNomJA->text();
    j.PRENOMJA = champPrenomJA->text();
    j.VILLEJA = champAdresseJA->text();
    j.CODEPOSTALJA = champVilleJA->text();
    j.NOMCLUBJA = champClubJA->text();
    j.NUMEROCLUBJA = champNumeroClubJA->text();
    j.NUMEROLICENCEJA = champNumeroLicenceJA->text();
    return j;
}

bool TFconfiguration::releverJourneeCFG(int n) {
    return m_journees.releverJourneeCFG(n, journeeAffichee());
}

void TFconfiguration::BTNbasesClick() {
    m_fenetres.gererBases();
}

void TFconfiguration::BTNcopierJourneeClick() {
    const std::optional<int> cible = JourneesConfiguration::demanderCibleCopie(m_onglet + 1);
    if (!cible || !releverJourneeCFG(m_onglet))
        return;
    m_journees.copierJournee(m_onglet, *cible - 1);
    choisirOnglet(*cible - 1);
}

void TFconfiguration::BTNgommeClick() {
    if (!demanderOuiNonDefautNon(
            QStringLiteral("Confirmez-vous vouloir effacer les données de la journée %1\rConfirmez-vous?")
                .arg(m_onglet + 1)))
        return;
    m_journees.effacerJourneeCFG(m_onglet);
    afficherJourneeCFG(m_onglet);
}

void TFconfiguration::BTNnumeroterClick() {
    m_journees.demanderPremiereJournee();
    numeroterOnglets();
}

void TFconfiguration::BTNcorbeilleClick() {
    if (m_journees.indexFichierJournee == -1)
        return;
    if (!demanderOuiNonDefautNon(
            QStringLiteral("Confirmez-vous vouloir détruire ce fichier de configuration (les 7 "
                           "journées)\rCeci est irréversible"),
            TypeMessage::Avertissement))
        return;
    // A file that could not be written is said by the save; the window stays as it was.
    if (!m_journees.detruire())
        return;
    informer(QStringLiteral("Le fichier de configuration a été détruit et la nouvelle configuration "
                            "enregistrée\rLe module de configuration va se fermer."));
    QDialog::accept();
}

void TFconfiguration::choixFichierJourneeClick(int index) {
    if (!demanderOuiNonDefautNon(
            QStringLiteral("Les valeurs actuelles seront remplacées par celles du fichier "
                           "sélectionné\rConfirmez-vous?")))
        return;
    m_journees.choisirFichierJournee(index);
    numeroterOnglets();
    choisirOnglet(0);
    setWindowTitle(QStringLiteral("Configuration  ") + m_journees.descriptionJournees);
    // The file holds the set just loaded: closing it unchanged asks nothing.
    m_entrees.retenir();
}

bool TFconfiguration::choisirClubDans(QLineEdit* nom, QLineEdit* numero) {
    const std::optional<typeBase> base = m_fenetres.choisirBaseClub();
    if (!base)
        return false;
    nom->setText(base->NOMCLUB);
    numero->setText(base->NUMEROCLUB);
    return true;
}

void TFconfiguration::BTNlancerRechercheVexoJAMouseDown(Qt::MouseButton bouton) {
    const QString numero = champNumeroClubJA->text().trimmed();
    if (numero.isEmpty()) {
        avertir(QStringLiteral("Vous devez commencer par choisir le club"));
        return;
    }
    const QString licence = m_fenetres.choisirLicencieDuClub(numero, bouton == Qt::RightButton);
    if (!licence.isEmpty()) {
        const typeInscrit inscrit = lireInscritParLicence(numero, licence);
        const FicheJA f = ficheLicencie(inscrit, nomClubNumero(inscrit.NUMEROCLUB));
        champNomJA->setText(f.nom);
        champPrenomJA->setText(f.prenom);
        champAdresseJA->setText(f.ville);
        champVilleJA->setText(f.codePostal);
        champClubJA->setText(f.club);
        champNumeroClubJA->setText(f.numeroClub);
        champNumeroLicenceJA->setText(f.licence);
        champAdresseJA->setFocus();
    }
}

bool TFconfiguration::eventFilter(QObject* objet, QEvent* event) {
    if (objet == champLigueRencontre && event->type() == QEvent::KeyRelease) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        if (!touche->isAutoRepeat() && (toucheDeTexte(*touche) || touche->key() == Qt::Key_Backspace))
            champLigueRencontreKeyUp(touche->key());
    }
    return QDialog::eventFilter(objet, event);
}

void TFconfiguration::champLigueRencontreKeyUp(int touche) {
    if (touche != Qt::Key_Backspace)
        completerLigue();
}

bool TFconfiguration::completerLigue() {
    const QString ligue = JourneesConfiguration::completerLigue(champLigueRencontre->text());
    if (ligue.isEmpty())
        return false;
    if (dialogues().message(TypeMessage::Information, ligue, Boutons::OkAnnuler) != Reponse::Ok)
        return false;
    champLigueRencontre->setText(ligue);
    champDivisionRencontre->setFocus();
    return true;
}

// Escape, a refused day or an abandoned save keeps the window open with its days.
void TFconfiguration::FormCloseQuery() {
    const auto sauver = [this] {
        if (releverJourneeCFG(m_onglet) && m_journees.sauverJourneesCFG())
            m_entrees.retenir();
    };
    if (m_entrees.fermetureAcceptee(
            QStringLiteral("Voulez-vous effectuer une sauvegarde de cette configuration ?"), sauver))
        QDialog::accept();
}

TFconfiguration::Entrees TFconfiguration::aEnregistrer() const {
    Entrees entrees{m_journees.journeesCFG, m_journees.premiereJourneeCFG};
    entrees.first[size_t(m_onglet)] = journeeAffichee();
    return entrees;
}

void TFconfiguration::closeEvent(QCloseEvent* event) {
    event->ignore();
    FormCloseQuery();
}

void TFconfiguration::reject() {
    FormCloseQuery();
}
