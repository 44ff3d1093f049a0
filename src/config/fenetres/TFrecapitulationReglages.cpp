#include "config/fenetres/TFrecapitulationReglages.h"

#include "config/Configuration.h"
#include "config/Recapitulation.h"
#include "config/fenetres/TFrecapitulation.h"
#include "data/Classeur.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/Dialogues.h"
#include "platform/Programme.h"
#include "platform/fenetres/Bureau.h"

#include <QButtonGroup>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int k_taillesPolice[] = {8, 10, 12, 14};

QButtonGroup* groupeRadio(const QString& nom, QGroupBox* boite, const QStringList& elements, int colonnes,
                          int coche) {
    auto* groupe = new QButtonGroup(boite);
    groupe->setObjectName(nom);
    auto* grille = new QGridLayout(boite);
    for (int i = 0; i < elements.size(); ++i) {
        auto* bouton = new QRadioButton(elements[i], boite);
        groupe->addButton(bouton, i);
        grille->addWidget(bouton, i / colonnes, i % colonnes);
    }
    groupe->button(coche)->setChecked(true);
    return groupe;
}

QSpinBox* hauteur(const QString& nom, int minimum, int maximum, int pas, int valeur, QWidget* parent) {
    auto* boite = new QSpinBox(parent);
    boite->setObjectName(nom);
    boite->setRange(minimum, maximum);
    boite->setSingleStep(pas);
    boite->setValue(valeur);
    return boite;
}

} // namespace

// ---- one tab

TcadreEcranSecondaire::TcadreEcranSecondaire(int place, const QString& texte, QWidget* parent)
    : QFrame(parent), m_place(place) {
    setObjectName(QStringLiteral("cadre_%1").arg(place));
    resize(495, 40);
    libelle = new QLineEdit(texte, this);
    libelle->setObjectName(QStringLiteral("libelle"));
    libelle->setReadOnly(true);
    // A tab's name shows from its start.
    libelle->setCursorPosition(0);
    libelle->setGeometry(0, 4, 180, 26);
    RGes = new QGroupBox(this);
    RGes->setObjectName(QStringLiteral("RGes"));
    RGes->setGeometry(185, 0, 305, 34);
    choix =
        groupeRadio(QStringLiteral("choix"), RGes,
                    {QStringLiteral("gauche"), QStringLiteral("droite"), QStringLiteral("ne pas afficher")},
                    3, nePasAfficher);
    RGes->layout()->setContentsMargins(6, 2, 6, 2);
    connect(choix, &QButtonGroup::idClicked, this, &TcadreEcranSecondaire::choisi);
}

// ---- the window

TFrecapitulationReglages::TFrecapitulationReglages(TFrecapitulation& recapitulation, QWidget* parent)
    : QDialog(parent), m_recapitulation(recapitulation) {
    setObjectName(QStringLiteral("FrecapitulationReglages"));
    setWindowTitle(QStringLiteral(" Réglages"));
    auto* liste = new QGroupBox(QStringLiteral("Rencontres  à afficher"), this);
    SB = new QScrollArea(liste);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setWidget(new QWidget);
    SB->setMinimumSize(530, 420);
    auto* disposeListe = new QVBoxLayout(liste);
    disposeListe->addWidget(SB);

    auto* corps = new QHBoxLayout;
    corps->addWidget(liste, 1);
    corps->addWidget(creerReglages());
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 6);
    disposition->addWidget(creerBarreOutils());
    disposition->addLayout(corps);
}

QWidget* TFrecapitulationReglages::creerBarreOutils() {
    auto* barre = new QToolBar(this);
    barre->setObjectName(QStringLiteral("ToolBar1"));
    barre->setIconSize(QSize(32, 32));
    const auto bouton = [this, barre](const QString& nom, const QString& texte, const QString& aide,
                                      QStyle::StandardPixmap icone) {
        auto* b = new QToolButton(barre);
        b->setObjectName(nom);
        b->setText(texte);
        b->setToolTip(aide);
        b->setIcon(style()->standardIcon(icone));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        barre->addWidget(b);
        return b;
    };
    BTNsauver = bouton(QStringLiteral("BTNsauver"), QStringLiteral("Sauver"),
                       QStringLiteral("Sauver la configuration"), QStyle::SP_DialogSaveButton);
    BTNcharger = bouton(QStringLiteral("BTNcharger"), QStringLiteral("Charger"),
                        QStringLiteral("charger une configuration"), QStyle::SP_DialogOpenButton);
    BTNfermer = bouton(QStringLiteral("BTNfermer"), QStringLiteral("Fermer"),
                       QStringLiteral("Fermer le logiciel"), QStyle::SP_DialogCloseButton);
    connect(BTNsauver, &QToolButton::clicked, this, &TFrecapitulationReglages::BTNsauverClick);
    connect(BTNcharger, &QToolButton::clicked, this, &TFrecapitulationReglages::BTNchargerClick);
    connect(BTNfermer, &QToolButton::clicked, this, &TFrecapitulationReglages::BTNfermerClick);
    return barre;
}

QWidget* TFrecapitulationReglages::creerReglages() {
    auto* colonne = new QWidget(this);
    auto* disposition = new QVBoxLayout(colonne);

    auto* hauteurBandeau = new QGroupBox(QStringLiteral("Hauteur du bandeau"), colonne);
    UDhauteurPNsponsors = hauteur(QStringLiteral("UDhauteurPNsponsors"), 50, 100, 1, 65, hauteurBandeau);
    (new QHBoxLayout(hauteurBandeau))->addWidget(UDhauteurPNsponsors);
    connect(UDhauteurPNsponsors, &QSpinBox::valueChanged, this,
            &TFrecapitulationReglages::UDhauteurPNsponsorsClick);

    auto* partenaires = new QGroupBox(QStringLiteral("Bandeau  des partenaires"), colonne);
    BTNbandeau = new QToolButton(partenaires);
    BTNbandeau->setObjectName(QStringLiteral("BTNbandeau"));
    BTNbandeau->setText(QStringLiteral("charger le bandeau"));
    BTNbandeau->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    BTNbandeau->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(BTNbandeau, &QToolButton::clicked, this, &TFrecapitulationReglages::BTNbandeauClick);
    bandeau = new QLabel(partenaires);
    bandeau->setObjectName(QStringLiteral("bandeau"));
    bandeau->setFixedSize(274, 18); // 1370 x 90 at a fifth
    bandeau->setScaledContents(true);
    bandeau->setFrameShape(QFrame::Box);
    auto* memo =
        new QLabel(QStringLiteral("L'image doit être déposée dans le dossier VORENini.\n"
                                  "Elle doit être au format BMP\n"
                                  "largeur et hauteur doivent être proportionnelles à 1370 x 90  pixels"),
                   partenaires);
    memo->setObjectName(QStringLiteral("Memo1"));
    auto* disposeBandeau = new QVBoxLayout(partenaires);
    disposeBandeau->addWidget(BTNbandeau, 0, Qt::AlignLeft);
    disposeBandeau->addWidget(bandeau);
    disposeBandeau->addWidget(memo);

    auto* lignes = new QGroupBox(QStringLiteral("Hauteur des lignes"), colonne);
    UDhauteurLigneEquipe = hauteur(QStringLiteral("UDhauteurLigneEquipe"), 1, 40, 2, 30, lignes);
    UDhauteurLigneScore = hauteur(QStringLiteral("UDhauteurLigneScore"), 1, 40, 2, 24, lignes);
    auto* disposeLignes = new QFormLayout(lignes);
    disposeLignes->addRow(QStringLiteral("équipes"), UDhauteurLigneEquipe);
    disposeLignes->addRow(QStringLiteral("scores"), UDhauteurLigneScore);
    for (QSpinBox* boite : {UDhauteurLigneEquipe, UDhauteurLigneScore})
        connect(boite, &QSpinBox::valueChanged, this, &TFrecapitulationReglages::UDhauteurLigneEquipeMouseUp);

    auto* polices = new QGroupBox(QStringLiteral("Tailles polices"), colonne);
    const QStringList tailles = {QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                                 QStringLiteral("14")};
    auto* policeEquipe = new QGroupBox(QStringLiteral("équipes"), polices);
    RGtaillePoliceEquipe = groupeRadio(QStringLiteral("RGtaillePoliceEquipe"), policeEquipe, tailles, 4, 3);
    auto* policeScore = new QGroupBox(QStringLiteral("scores"), polices);
    RGtaillePoliceScore = groupeRadio(QStringLiteral("RGtaillePoliceScore"), policeScore, tailles, 4, 1);
    auto* disposePolices = new QVBoxLayout(polices);
    disposePolices->addWidget(policeEquipe);
    disposePolices->addWidget(policeScore);
    for (QButtonGroup* groupe : {RGtaillePoliceEquipe, RGtaillePoliceScore})
        connect(groupe, &QButtonGroup::idClicked, this, &TFrecapitulationReglages::RGtaillePoliceEquipeClick);

    auto* vainqueur = new QGroupBox(QStringLiteral("Vainqueur en gras"), colonne);
    RGvainqueurGras = groupeRadio(QStringLiteral("RGvainqueurGras"), vainqueur,
                                  {QStringLiteral("oui"), QStringLiteral("non")}, 2, 1);
    connect(RGvainqueurGras, &QButtonGroup::idClicked, this, &TFrecapitulationReglages::RGvainqueurGrasClick);

    for (QGroupBox* groupe : {hauteurBandeau, partenaires, lignes, polices, vainqueur})
        disposition->addWidget(groupe);
    disposition->addStretch();
    return colonne;
}

void TFrecapitulationReglages::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFrecapitulationReglages::FormShow() {
    centrerFenetre(this);
    // The file as it is now, for "Charger" and for "Sauver", which writes every table back: another
    // copy of the program may have changed it. A damaged file is said by the opening and leaves the
    // tables as they were.
    ouvrirConfiguration();
    m_recapitulation.reglages.nbColonnes = 2;
    m_recapitulation.enConstruction = true;
    libererCadres();
    QWidget* contenu = SB->widget();
    Table& onglets = *::data().CDSonglets;
    onglets.effacerFiltre();
    onglets.choisirIndex(QStringLiteral("idxONGLET"));
    int c = 0;
    for (bool ligne = onglets.premier(); ligne; ligne = onglets.suivant(), ++c) {
        auto* cadre = new TcadreEcranSecondaire(onglets.entier("PLACE"), onglets.texte("LIBELLE"), contenu);
        cadre->move(5, c * 36);
        int cote = TcadreEcranSecondaire::nePasAfficher;
        if (onglets.entier("ECRANSECONDAIREG") == 1)
            cote = TcadreEcranSecondaire::gauche;
        if (onglets.entier("ECRANSECONDAIRED") == 1)
            cote = TcadreEcranSecondaire::droite;
        cadre->choix->button(cote)->setChecked(true);
        connect(cadre, &TcadreEcranSecondaire::choisi, this,
                [this, cadre](int choisi) { choisirCoteEcran(cadre, choisi); });
        cadre->show();
        m_cadres << cadre;
    }
    contenu->setMinimumSize(505, c * 36 + 8);
    contenu->resize(contenu->minimumSize());
    m_recapitulation.enConstruction = false;
}

void TFrecapitulationReglages::choisirCoteEcran(TcadreEcranSecondaire* cadre, int cote) {
    Table& onglets = *::data().CDSonglets;
    if (chercher(onglets, QStringLiteral("PLACE"), cadre->place())) {
        onglets.fixer("ECRANSECONDAIREG", cote == TcadreEcranSecondaire::gauche ? 1 : 0);
        onglets.fixer("ECRANSECONDAIRED", cote == TcadreEcranSecondaire::droite ? 1 : 0);
        onglets.poster();
        // The side is the workbook's: its file takes it at once.
        enregistrerClasseur();
    }
    m_recapitulation.reglages.nbColonnes = ongletADroite() ? 2 : 1;
    m_recapitulation.actualiserRecapitulation();
}

void TFrecapitulationReglages::UDhauteurPNsponsorsClick() {
    if (fichierBandeau.isEmpty())
        return;
    m_recapitulation.reglages.hauteurImage = UDhauteurPNsponsors->value();
    m_recapitulation.ajusterBandeau();
}

void TFrecapitulationReglages::BTNbandeauClick() {
    const QString dossierIni = dossierProgramme() + QStringLiteral("VORENini");
    const QString dossier = QDir(dossierIni).exists() ? barreFinale(dossierIni) : dossierProgramme();
    const QString choisi = dialogues().ouvrirFichier(QStringLiteral(" Charger le bandeau des sponsors."),
                                                     dossier, QStringLiteral("Fichiers bmp (*.bmp)"));
    if (choisi.isEmpty()) {
        fichierBandeau.clear();
        bandeau->clear();
        return;
    }
    fichierBandeau = choisi;
    bandeau->setPixmap(lireBandeau(choisi));
    m_recapitulation.actualiserRecapitulation();
}

void TFrecapitulationReglages::UDhauteurLigneEquipeMouseUp() {
    m_recapitulation.reglages.hauteurLigneEquipe = UDhauteurLigneEquipe->value();
    m_recapitulation.reglages.hauteurLigneScore = UDhauteurLigneScore->value();
    m_recapitulation.actualiserRecapitulation();
}

void TFrecapitulationReglages::RGtaillePoliceEquipeClick() {
    m_recapitulation.reglages.taillePoliceEquipe =
        k_taillesPolice[qBound(0, RGtaillePoliceEquipe->checkedId(), 3)];
    m_recapitulation.reglages.taillePoliceScore =
        k_taillesPolice[qBound(0, RGtaillePoliceScore->checkedId(), 3)];
    m_recapitulation.actualiserRecapitulation();
}

void TFrecapitulationReglages::RGvainqueurGrasClick() {
    m_recapitulation.reglages.vainqueurEnGras = RGvainqueurGras->checkedId();
    m_recapitulation.actualiserRecapitulation();
}

void TFrecapitulationReglages::BTNsauverClick() {
    const typeEcranSecondaire& courants = m_recapitulation.reglages;
    typeEcranSecondaire& r = reglagesEcranSecondaire;
    r = courants;
    r.idFicheEcranSecondaire = 1;
    r.gaucheF = m_recapitulation.x();
    r.hautF = m_recapitulation.y();
    r.largeurF = m_recapitulation.width();
    r.hauteurF = m_recapitulation.height();
    r.URLimage = fichierBandeau;
    r.description.clear();
    InstantaneConfiguration avant;
    ecrireEcranSecondaire();
    // The failure is said by the save; the settings stay those of the file.
    if (!enregistrerConfiguration())
        avant.restaurer();
}

void TFrecapitulationReglages::BTNchargerClick() {
    lireEcranSecondaire();
    const typeEcranSecondaire& r = reglagesEcranSecondaire;
    if (r.idFicheEcranSecondaire == 0) {
        avertir(QStringLiteral("Aucune configuration chargée.\rAbandon\r"));
        return;
    }
    typeEcranSecondaire& courants = m_recapitulation.reglages;
    courants.hauteurLigneEquipe = r.hauteurLigneEquipe;
    courants.hauteurLigneScore = r.hauteurLigneScore;
    courants.taillePoliceEquipe = r.taillePoliceEquipe;
    courants.taillePoliceScore = r.taillePoliceScore;
    courants.nbColonnes = r.nbColonnes;
    courants.vainqueurEnGras = r.vainqueurEnGras;
    courants.hauteurImage = r.hauteurImage;
    fichierBandeau = r.URLimage;
    // The place and size saved with them: a maximised window is put back to normal to take them.
    m_recapitulation.setWindowState(m_recapitulation.windowState() & ~Qt::WindowMaximized);
    m_recapitulation.move(r.gaucheF, r.hautF);
    m_recapitulation.resize(r.largeurF, r.hauteurF);
    // At the same size no resize comes to redraw it: the loaded settings show at once all the same.
    m_recapitulation.actualiserRecapitulation();
}

void TFrecapitulationReglages::BTNfermerClick() {
    accept();
}

void TFrecapitulationReglages::done(int resultat) {
    libererCadres();
    QDialog::done(resultat);
}

void TFrecapitulationReglages::libererCadres() {
    qDeleteAll(m_cadres);
    m_cadres.clear();
}
