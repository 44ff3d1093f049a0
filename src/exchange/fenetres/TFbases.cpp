#include "exchange/fenetres/TFbases.h"

#include "data/BasesClubs.h"
#include "exchange/BasesLicencies.h"
#include "exchange/ServiceWeb.h"
#include "exchange/fenetres/TFcadreBaseLicencies.h"
#include "exchange/fenetres/TFconstructionBase.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString k_aucuneBase = QStringLiteral("Aucune base n'est sélectionnée.\r");

QScrollArea* panneau(QWidget* parent, const char* nom, QWidget*& contenu) {
    auto* zone = new QScrollArea(parent);
    zone->setObjectName(QLatin1String(nom));
    contenu = new QWidget;
    zone->setWidget(contenu);
    return zone;
}

QGroupBox* cadre(const QString& titre, QWidget* contenu) {
    auto* boite = new QGroupBox(titre);
    auto* disposition = new QVBoxLayout(boite);
    disposition->addWidget(contenu);
    return boite;
}

} // namespace

TFbases::TFbases(TFconstructionBase& import, QWidget* parent) : QDialog(parent), m_import(import) {
    setObjectName(QStringLiteral("Fbases"));
    setWindowTitle(QStringLiteral("  Les bases de licenciés par clubs"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A row whole beside the panels' margins and scroll bar.
    resize(qMax(700, TFcadreBaseLicencies::largeur() + 90), 680);

    auto* barre = new QToolBar(this);
    barre->setIconSize(QSize(32, 32));
    BTNcreerBase = boutonBarre(barre, QStringLiteral("BTNcreerBase"),
                               QStringLiteral("Importer une nouvelle base"), QStyle::SP_FileDialogNewFolder);
    BTNselectionner = boutonBarre(barre, QStringLiteral("BTNselectionner"), QStringLiteral("Tout cocher"),
                                  QStyle::SP_DialogYesButton);
    BTNdeselectionner = boutonBarre(barre, QStringLiteral("BTNdeselectionner"),
                                    QStringLiteral("Tout décocher"), QStyle::SP_DialogNoButton);
    BTNmaj = boutonBarre(barre, QStringLiteral("BTNmaj"),
                         QStringLiteral("Mettre à jour les bases sélectionnées"), QStyle::SP_BrowserReload);
    BTNdetruire = boutonBarre(barre, QStringLiteral("BTNdetruire"),
                              QStringLiteral("Détruire les bases sélectionnées"), QStyle::SP_TrashIcon);
    BTNmajBasesClasseur =
        boutonBarre(barre, QStringLiteral("BTNmajBasesClasseur"),
                    QStringLiteral("mise à jour des licences des joueurs du classeur"), QStyle::SP_ArrowDown);
    BTNfermer = boutonBarre(barre, QStringLiteral("BTNfermer"), QStringLiteral("Fermer la fenêtre"),
                            QStyle::SP_DialogCloseButton);

    notice =
        new QLabel(QStringLiteral("Pour importer une nouvelle base ou pour mettre à jour les bases incluses "
                                  "dans le classeur vous devez être connecté au web.\n"
                                  "Préparez vos feuilles et revenez dans ce module pour mettre à jour les "
                                  "licences des joueurs du classeur."),
                   this);
    notice->setWordWrap(true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    SBbasesDisque = panneau(this, "SBbasesDisque", m_disque);
    SBbasesClasseur = panneau(this, "SBbasesClasseur", m_classeur);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 6);
    disposition->addWidget(barre);
    auto* corps = new QVBoxLayout;
    corps->setContentsMargins(8, 0, 8, 0);
    corps->addWidget(notice);
    corps->addWidget(ProgressBar1);
    corps->addWidget(cadre(QStringLiteral("Bases du dossier VORENbasesClubs"), SBbasesDisque), 1);
    corps->addWidget(cadre(QStringLiteral("Bases incluses dans le classeur"), SBbasesClasseur), 1);
    disposition->addLayout(corps, 1);

    connect(BTNcreerBase, &QToolButton::clicked, this, &TFbases::BTNcreerBaseClick);
    connect(BTNselectionner, &QToolButton::clicked, this, &TFbases::BTNselectionnerClick);
    connect(BTNdeselectionner, &QToolButton::clicked, this, &TFbases::BTNdeselectionnerClick);
    connect(BTNmaj, &QToolButton::clicked, this, &TFbases::BTNmajClick);
    connect(BTNdetruire, &QToolButton::clicked, this, &TFbases::BTNdetruireClick);
    connect(BTNmajBasesClasseur, &QToolButton::clicked, this, &TFbases::BTNmajBasesClasseurClick);
    connect(BTNfermer, &QToolButton::clicked, this, &QDialog::accept);
}

void TFbases::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFbases::FormShow() {
    m_telechargements.clear();
    centrerFenetre(this);
    listeBasesClubs();
    construireLignes();
}

void TFbases::done(int resultat) {
    detruireLignes();
    m_telechargements.clear();
    QDialog::done(resultat);
}

void TFbases::construireLignes() {
    detruireLignes();
    int disque = 0;
    int classeur = 0;
    for (size_t i = 0; i < basesClubs.size(); ++i) {
        const bool surDisque = basesClubs[i].ORIGINE == QLatin1String("D");
        QWidget* contenu = surDisque ? m_disque : m_classeur;
        auto* ligne = new TFcadreBaseLicencies(basesClubs[i], surDisque, contenu);
        ligne->setObjectName(QStringLiteral("base_%1").arg(i + 1));
        placerLigne(contenu, ligne, surDisque ? disque++ : classeur++, 5);
        m_lignes.push_back(ligne);
    }
    m_disque->resize(m_disque->minimumSize());
    m_classeur->resize(m_classeur->minimumSize());
}

void TFbases::detruireLignes() {
    for (TFcadreBaseLicencies* ligne : m_lignes)
        delete ligne;
    m_lignes.clear();
    m_disque->setMinimumSize(0, 0);
    m_classeur->setMinimumSize(0, 0);
}

std::vector<TFcadreBaseLicencies*> TFbases::lignesCochees() const {
    std::vector<TFcadreBaseLicencies*> cochees;
    for (TFcadreBaseLicencies* ligne : m_lignes) {
        if (ligne->coche())
            cochees.push_back(ligne);
    }
    return cochees;
}

void TFbases::avancer(int index) {
    ProgressBar1->setValue(index);
    ProgressBar1->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFbases::telecharger(const QStringList& anciensChemins) {
    ProgressBar1->setMaximum(qMax(1, int(m_telechargements.size())));
    telechargerBases(m_telechargements, anciensChemins, [this](int index) { avancer(index); });
    ProgressBar1->setValue(0);
    listeBasesClubs();
    construireLignes();
}

void TFbases::BTNcreerBaseClick() {
    if (!testerConnexionInternet())
        return;
    m_telechargements = m_import.choisirClubs();
    if (m_telechargements.isEmpty())
        return;
    telecharger({});
    informer(QStringLiteral("Terminé"));
}

void TFbases::BTNselectionnerClick() {
    for (TFcadreBaseLicencies* ligne : m_lignes) {
        if (!ligne->cac->isHidden())
            ligne->cac->setChecked(true);
    }
}

void TFbases::BTNdeselectionnerClick() {
    for (TFcadreBaseLicencies* ligne : m_lignes)
        ligne->cac->setChecked(false);
}

void TFbases::BTNmajClick() {
    const std::vector<TFcadreBaseLicencies*> cochees = lignesCochees();
    if (cochees.empty()) {
        avertir(k_aucuneBase);
        return;
    }
    if (!testerConnexionInternet())
        return;
    // The files stay until their new base is in place: a failed download keeps the old one.
    m_telechargements.clear();
    QStringList anciensChemins;
    for (const TFcadreBaseLicencies* ligne : cochees) {
        if (ligne->emplacement->text() != QLatin1String("D"))
            continue;
        m_telechargements << ligne->numeroClub->text();
        anciensChemins << ligne->nomFichier->text();
    }
    telecharger(anciensChemins);
    informer(QStringLiteral("Terminé"));
    m_telechargements.clear();
}

void TFbases::BTNdetruireClick() {
    const std::vector<TFcadreBaseLicencies*> cochees = lignesCochees();
    if (cochees.empty()) {
        avertir(k_aucuneBase);
    } else {
        // No changes nothing, not even the ticks the user set.
        if (!demanderOuiNonDefautNon(
                QStringLiteral("Confirmez-vous la destruction des bases sélectionnées ?")))
            return;
        for (const TFcadreBaseLicencies* ligne : cochees)
            QFile::remove(ligne->nomFichier->text());
    }
    listeBasesClubs();
    construireLignes();
}

void TFbases::BTNmajBasesClasseurClick() {
    m_telechargements.clear();
    ProgressBar1->setMaximum(
        qMax<int>(1, int(std::count_if(basesClubs.begin(), basesClubs.end(),
                                       [](const typeBase& b) { return b.ORIGINE == QLatin1String("C"); }))));
    if (!mettreAJourInscritsClasseur([this](int index) { avancer(index); }))
        return;
    ProgressBar1->setValue(0);
    construireLignes();
    informer(QStringLiteral("Terminé"));
}
