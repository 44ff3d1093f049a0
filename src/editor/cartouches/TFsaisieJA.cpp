#include "editor/cartouches/TFsaisieJA.h"

#include "config/Configuration.h"
#include "config/JugesArbitresConfiguration.h"
#include "data/BasesClubs.h"
#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"
#include "editor/controles/ChampColonne.h"
#include "editor/principale/FenetresEditeur.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton* bouton(const QString& nom, const QString& texte, QWidget* parent) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFsaisieJA::TFsaisieJA(FenetresEditeur& fenetres, QWidget* parent) : QDialog(parent), m_fenetres(fenetres) {
    setObjectName(QStringLiteral("FsaisieJA"));
    setWindowTitle(QStringLiteral("Saisie Juge-Arbitre"));
    // No close button: the window ends by its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    const auto champ = [this](const QString& nom, const QString& colonne) {
        QLineEdit* c = champTexte(nom, this);
        limiterAColonne(c, QStringLiteral("CDSfeuilles"), {colonne});
        return c;
    };
    champJAnom = champ(QStringLiteral("champJAnom"), QStringLiteral("NOMJA"));
    champJAprenom = champ(QStringLiteral("champJAprenom"), QStringLiteral("PRENOMJA"));
    champJAville = champ(QStringLiteral("champJAville"), QStringLiteral("VILLEJA"));
    champJAcodepostal = champ(QStringLiteral("champJAcodepostal"), QStringLiteral("CODEPOSTALJA"));
    champJAnumerolicence = champ(QStringLiteral("champJAnumerolicence"), QStringLiteral("NUMEROLICENCEJA"));
    champJAnumeroClub = champ(QStringLiteral("champJAnumeroClub"), QStringLiteral("NUMEROCLUBJA"));
    champJAclub = champ(QStringLiteral("champJAclub"), QStringLiteral("NOMCLUBJA"));
    BTNclub = bouton(QStringLiteral("BTNclub"), QStringLiteral("Club"), this);
    BTNlancerRechercheVexoJA = bouton(QStringLiteral("BTNlancerRechercheVexoJA"), QString(), this);
    BTNlancerRechercheVexoJA->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
    BTNlancerRechercheVexoJA->setToolTip(
        QStringLiteral("Recherche d'un licencié (clic droit : liste des licenciés du club)"));
    BTNlancerRechercheVexoJA->setContextMenuPolicy(Qt::CustomContextMenu);
    BTNcfg = new QToolButton(this);
    BTNcfg->setObjectName(QStringLiteral("BTNcfg"));
    BTNcfg->setIcon(QIcon::fromTheme(QStringLiteral("contact-new")));
    BTNcfg->setToolTip(QStringLiteral("Charger l'arbitre configuration"));
    BTNcfg->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenuSelJA = new QMenu(this);
    PopupMenuSelJA->setObjectName(QStringLiteral("PopupMenuSelJA"));
    BTNJAenregistrer = bouton(QStringLiteral("BTNJAenregistrer"), QStringLiteral("enregistrer "), this);
    BTNJAenregistrer->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    BTNabandonJA = bouton(QStringLiteral("BTNabandonJA"), QStringLiteral("   abandon"), this);
    BTNabandonJA->setIcon(QIcon::fromTheme(QStringLiteral("process-stop")));

    auto* entete = new QHBoxLayout;
    auto* titre = new QLabel(QStringLiteral("Nom, Prénom, Adresse du Juge-Arbitre"), this);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    entete->addWidget(titre, 1);
    entete->addWidget(BTNcfg);

    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Nom"), champJAnom);
    formulaire->addRow(QStringLiteral("Prénom"), champJAprenom);
    formulaire->addRow(QStringLiteral("Adresse"), champJAville);
    formulaire->addRow(QStringLiteral("Code postal  et Ville"), champJAcodepostal);
    auto* licence = new QHBoxLayout;
    licence->addWidget(champJAnumerolicence, 1);
    licence->addWidget(BTNlancerRechercheVexoJA);
    formulaire->addRow(QStringLiteral("Numéro de licence"), licence);
    auto* club = new QHBoxLayout;
    club->addWidget(champJAnumeroClub);
    club->addWidget(BTNclub);
    club->addWidget(champJAclub, 2);
    formulaire->addRow(QStringLiteral("N° du club"), club);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BTNJAenregistrer);
    boutons->addWidget(BTNabandonJA);

    auto* corps = new QVBoxLayout(this);
    corps->addLayout(entete);
    corps->addLayout(formulaire);
    corps->addStretch();
    corps->addLayout(boutons);
    resize(620, sizeHint().height());

    connect(BTNJAenregistrer, &QPushButton::clicked, this, &TFsaisieJA::BTNJAenregistrerClick);
    connect(BTNabandonJA, &QPushButton::clicked, this, &TFsaisieJA::BTNabandonJAClick);
    connect(champJAnumerolicence, &QLineEdit::returnPressed, this, &TFsaisieJA::champJAnumerolicenceKeyDown);
    connect(champJAnumeroClub, &QLineEdit::returnPressed, this, &TFsaisieJA::champJAnumeroClubKeyDown);
    connect(BTNclub, &QPushButton::clicked, this, &TFsaisieJA::BTNclubClick);
    connect(BTNlancerRechercheVexoJA, &QPushButton::clicked, this,
            [this] { BTNlancerRechercheVexoJAMouseDown(Qt::LeftButton); });
    connect(BTNlancerRechercheVexoJA, &QWidget::customContextMenuRequested, this,
            [this] { BTNlancerRechercheVexoJAMouseDown(Qt::RightButton); });
    const auto ouvrirMenu = [this] {
        PopupMenuSelJA->popup(BTNcfg->mapToGlobal(BTNcfg->rect().bottomLeft()));
    };
    connect(BTNcfg, &QToolButton::clicked, this, ouvrirMenu);
    connect(BTNcfg, &QWidget::customContextMenuRequested, this, ouvrirMenu);
}

void TFsaisieJA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFsaisieJA::reject() {
    BTNabandonJAClick();
}

void TFsaisieJA::FormShow() {
    centrerFenetre(this);
    remplirMenuArbitres();
    const typeFeuille& f = feuilleCourante;
    champJAnom->setText(f.NOMJA);
    champJAprenom->setText(f.PRENOMJA);
    champJAville->setText(f.VILLEJA);
    champJAcodepostal->setText(f.CODEPOSTALJA);
    champJAnumerolicence->setText(f.NUMEROLICENCEJA);
    champJAnumeroClub->setText(f.NUMEROCLUBJA);
    champJAclub->setText(f.NOMCLUBJA);
    champJAnom->setFocus();
}

void TFsaisieJA::remplirMenuArbitres() {
    JugesArbitresConfiguration livre;
    livre.chargerListeJA();
    m_IDJA = -1;
    PopupMenuSelJA->clear();
    for (qsizetype n = 0; n < livre.ids.size(); ++n) {
        const int id = livre.ids[n];
        QAction* element = PopupMenuSelJA->addAction(livre.libelles[n]);
        element->setData(id);
        connect(element, &QAction::triggered, this, [this, id] { choisirArbitreConfigure(id); });
    }
}

void TFsaisieJA::choisirArbitreConfigure(int idJA) {
    m_IDJA = idJA;
    afficherFiche(ficheJAConfiguree(idJA));
}

void TFsaisieJA::viderChampsArbitre() {
    viderPersonne();
    champJAnumeroClub->clear();
    champJAclub->clear();
}

void TFsaisieJA::viderPersonne() {
    for (QLineEdit* c : {champJAnom, champJAprenom, champJAnumerolicence, champJAville, champJAcodepostal})
        c->clear();
}

FicheJA TFsaisieJA::ficheAffichee() const {
    FicheJA f;
    f.nom = champJAnom->text();
    f.prenom = champJAprenom->text();
    f.ville = champJAville->text();
    f.codePostal = champJAcodepostal->text();
    f.licence = champJAnumerolicence->text();
    f.numeroClub = champJAnumeroClub->text();
    f.club = champJAclub->text();
    return f;
}

void TFsaisieJA::afficherFiche(const FicheJA& fiche) {
    champJAnom->setText(fiche.nom);
    champJAprenom->setText(fiche.prenom);
    champJAville->setText(fiche.ville);
    champJAcodepostal->setText(fiche.codePostal);
    champJAnumerolicence->setText(fiche.licence);
    champJAnumeroClub->setText(fiche.numeroClub);
    champJAclub->setText(fiche.club);
}

void TFsaisieJA::champJAnumeroClubKeyDown() {
    const QString numero = champJAnumeroClub->text().trimmed();
    const QString nom = nomClubNumero(numero);
    if (nom.isEmpty()) {
        avertir(QStringLiteral("Ceci ne correspond à aucune base disponible"));
        return;
    }
    champJAnumeroClub->setText(numero);
    champJAclub->setText(nom);
    viderPersonne();
}

void TFsaisieJA::BTNclubClick() {
    const std::optional<typeBase> base = m_fenetres.choisirBaseClub();
    if (!base)
        return;
    champJAnumeroClub->setText(base->NUMEROCLUB);
    champJAclub->setText(base->NOMCLUB);
    viderPersonne();
    importerBaseSiAbsente(base->NUMEROCLUB, base->NOMCLUB);
}

void TFsaisieJA::BTNlancerRechercheVexoJAMouseDown(Qt::MouseButton bouton) {
    const QString numero = champJAnumeroClub->text().trimmed();
    if (numero.isEmpty()) {
        avertir(QStringLiteral("Vous devez commencer par saisir le n° du club ou choisir le club"));
        return;
    }
    const QString licence = m_fenetres.choisirLicencieDuClub(numero, bouton != Qt::LeftButton);
    if (!licence.isEmpty()) {
        const typeInscrit joueur = lireInscritParLicence(numero, licence);
        afficherFiche(ficheLicencie(joueur, nomClubNumero(joueur.NUMEROCLUB)));
        champJAville->setFocus();
    }
}

void TFsaisieJA::champJAnumerolicenceKeyDown() {
    const FicheJA avant = ficheAffichee();
    FicheJA fiche = avant;
    chercherLicenceJA(fiche);
    if (fiche != avant)
        afficherFiche(fiche);
}

void TFsaisieJA::BTNJAenregistrerClick() {
    if (!modificationAcceptee())
        return;
    if (!ficheJAComplete(ficheAffichee()))
        return;
    typeFeuille& f = feuilleCourante;
    f.NOMJA = champJAnom->text().trimmed();
    f.PRENOMJA = champJAprenom->text().trimmed();
    f.VILLEJA = champJAville->text().trimmed();
    f.CODEPOSTALJA = champJAcodepostal->text().trimmed();
    f.NUMEROLICENCEJA = champJAnumerolicence->text().trimmed();
    f.NUMEROCLUBJA = champJAnumeroClub->text().trimmed();
    f.NOMCLUBJA = champJAclub->text().trimmed();
    enregistrerFeuille(f.IDFEUILLE);
    Tag = 1;

    // The referee is stored; what follows only tells about the club's base.
    const QString numero = f.NUMEROCLUBJA;
    if (!numero.isEmpty()) {
        if (clubAInscrits(numero)) {
            if (!memeSemestre(f.DATERENCONTRE, dateMajInscrits(numero).left(10)))
                avertir(
                    QStringLiteral("ATTENTION : la date de mise à jour de la base") +
                    QStringLiteral(" incluse dans le classeur n'est pas de la même phase que la date de la "
                                   "rencontre") +
                    QLatin1Char('\r') + QStringLiteral("Veuillez vérifier et mettre à jour si nécessaire"));
        } else if (!importerBaseClub(cheminBaseClub(numero))) {
            avertir(
                QStringLiteral("la base du club ") + numero +
                QStringLiteral(" n'a pas pu être chargée dans le classeur.") + QLatin1Char('\r') +
                QStringLiteral("elle n'est pas présente dans le dossier VORENbasesClubs.") +
                QStringLiteral("\r\r") +
                QStringLiteral("Vous devez la télécharger pour qu'elle soit incluse automatiquement dans le "
                               "classeur."));
        }
    }
    done(Tag);
}

void TFsaisieJA::BTNabandonJAClick() {
    Tag = 0;
    done(Tag);
}
