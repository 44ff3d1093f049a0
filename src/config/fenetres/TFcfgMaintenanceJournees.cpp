#include "config/fenetres/TFcfgMaintenanceJournees.h"

#include "config/Configuration.h"
#include "config/MaintenanceConfiguration.h"
#include "platform/Dialogues.h"
#include "platform/Programme.h"
#include "platform/fenetres/Bureau.h"
#include "platform/fenetres/SaisieWindows1252.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TcadreCFGmaintenanceJ::TcadreCFGmaintenanceJ(const QString& nom, int id, const QString& texte,
                                             bool modifiable, QWidget* parent)
    : QFrame(parent) {
    setObjectName(nom);
    setFixedHeight(36);
    auto* ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(2, 2, 2, 2);
    Eid = new QLineEdit(QString::number(id), this);
    Eid->setObjectName(QStringLiteral("Eid"));
    Eid->hide();
    Edescriptif = new QLineEdit(this);
    Edescriptif->setObjectName(QStringLiteral("Edescriptif"));
    // A description takes what its column holds; the names of the other tabs are only shown.
    if (modifiable)
        Edescriptif->setMaxLength(MaintenanceConfiguration::longueurDescriptif());
    Edescriptif->setText(texte);
    // Its start, not its end, says which entry it is.
    Edescriptif->setCursorPosition(0);
    Edescriptif->setMinimumWidth(420);
    Edescriptif->setReadOnly(!modifiable);
    Edescriptif->setStyleSheet(modifiable ? QStringLiteral("QLineEdit { background: white; }")
                                          : QStringLiteral("QLineEdit { background: #C0C0C0; }"));
    BTNsauver = boutonOutil(QStringLiteral("BTNsauver"), QStringLiteral("enregistrer les modifications"),
                            QStringLiteral("document-save"), QStyle::SP_DialogSaveButton, this);
    BTNsauver->setVisible(modifiable);
    BTNdetruire = boutonOutil(QStringLiteral("BTNdetruire"), QStringLiteral("Détruire cette entrée"),
                              QStringLiteral("edit-delete"), QStyle::SP_TrashIcon, this);
    ligne->addWidget(Edescriptif, 1);
    ligne->addWidget(BTNsauver);
    ligne->addWidget(BTNdetruire);
}

int TcadreCFGmaintenanceJ::id() const {
    return Eid->text().toInt();
}

TFcfgMaintenanceJournees::TFcfgMaintenanceJournees(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FcfgMaintenanceJournees"));
    setWindowTitle(QStringLiteral("Maintenance du fichier de configuration - Journées"));
    resize(640, 560);

    auto* barre = new QToolBar(this);
    BTNfusion = boutonOutil(QStringLiteral("BTNfusion"),
                            QStringLiteral("Fusion avec un autre fichier de configuration"),
                            QStringLiteral("document-import"), QStyle::SP_FileDialogNewFolder, this);
    BTNfermer = boutonFermer(this);
    barre->addWidget(BTNfusion);
    barre->addWidget(BTNfermer);
    connect(BTNfusion, &QToolButton::clicked, this, &TFcfgMaintenanceJournees::BTNfusionClick);
    connect(BTNfermer, &QToolButton::clicked, this, &QDialog::accept);

    classeur = new QTabBar(this);
    classeur->setObjectName(QStringLiteral("classeur"));
    for (const QString& titre : {QStringLiteral("Journées"), QStringLiteral("Equipe type"),
                                 QStringLiteral("Arbitres"), QStringLiteral("Juges arbitres")})
        classeur->addTab(titre);
    connect(classeur, &QTabBar::currentChanged, this, &TFcfgMaintenanceJournees::classeurChange);

    SB = new QScrollArea(this);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setWidgetResizable(true);
    m_liste = new QWidget(SB);
    m_lignes = new QVBoxLayout(m_liste);
    m_lignes->setContentsMargins(2, 2, 2, 2);
    m_lignes->setSpacing(0);
    m_lignes->addStretch();
    SB->setWidget(m_liste);

    auto* disposition = new QVBoxLayout(this);
    disposition->setMenuBar(barre);
    disposition->addWidget(classeur);
    disposition->addWidget(SB, 1);
}

void TFcfgMaintenanceJournees::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFcfgMaintenanceJournees::FormShow() {
    centrerFenetre(this);
    m_construction = true;
    classeur->setCurrentIndex(MaintenanceConfiguration::Journees);
    m_construction = false;
    reconstruire();
}

void TFcfgMaintenanceJournees::classeurChange(int) {
    if (m_construction)
        return;
    // A file that was not loaded has nothing of this window to take back; it was said at the opening.
    if (configurationRefusee()) {
        afficherLignes();
        return;
    }
    enregistrerConfiguration();
    reconstruire();
}

void TFcfgMaintenanceJournees::detruireCadres() {
    // Deleted later: the row whose button asked for the change is still in its handler.
    for (TcadreCFGmaintenanceJ* c : m_cadres) {
        m_lignes->removeWidget(c);
        c->hide();
        c->deleteLater();
    }
    m_cadres.clear();
}

void TFcfgMaintenanceJournees::reconstruire() {
    MaintenanceConfiguration::recharger();
    afficherLignes();
}

void TFcfgMaintenanceJournees::afficherLignes() {
    detruireCadres();
    const int onglet = classeur->currentIndex();
    const bool modifiable =
        onglet == MaintenanceConfiguration::Journees || onglet == MaintenanceConfiguration::EquipesTypes;
    int n = 0;
    for (const MaintenanceConfiguration::Ligne& l : MaintenanceConfiguration::lignes(onglet)) {
        auto* c = new TcadreCFGmaintenanceJ(QStringLiteral("cadre_%1").arg(++n), l.id, l.texte, modifiable,
                                            m_liste);
        m_lignes->insertWidget(m_lignes->count() - 1, c);
        connect(c->BTNsauver, &QToolButton::clicked, this, [this, c] { BTNsauverClick(c); });
        connect(c->BTNdetruire, &QToolButton::clicked, this, [this, c] { BTNdetruireClick(c); });
        m_cadres.push_back(c);
    }
    // Rows made while the window shows are watched as its other fields are.
    filtrerSaisiesWindows1252(*this);
}

void TFcfgMaintenanceJournees::BTNsauverClick(TcadreCFGmaintenanceJ* cadre) {
    MaintenanceConfiguration::renommer(cadre->id(), cadre->Edescriptif->text());
}

void TFcfgMaintenanceJournees::BTNdetruireClick(TcadreCFGmaintenanceJ* cadre) {
    if (!demanderOuiNonDefautNon(QStringLiteral("Confirmez-vous vouloir détruire l'entrée : ") +
                                 cadre->Edescriptif->text()))
        return;
    // A change not written stops there: the rows still show the tables, which are as they were.
    if (MaintenanceConfiguration::detruire(classeur->currentIndex(), cadre->id()))
        reconstruire();
}

void TFcfgMaintenanceJournees::BTNfusionClick() {
    const QString chemin =
        dialogues().ouvrirFichier(QStringLiteral("Recherche du fichier de configuration à fusionner"),
                                  dossierProgramme(), QStringLiteral("Fichiers config VOREN (*.vcfg)"));
    if (chemin.isEmpty())
        return;
    if (MaintenanceConfiguration::fusionner(chemin))
        reconstruire();
}

void TFcfgMaintenanceJournees::done(int resultat) {
    MaintenanceConfiguration::fermer();
    detruireCadres();
    QDialog::done(resultat);
}
