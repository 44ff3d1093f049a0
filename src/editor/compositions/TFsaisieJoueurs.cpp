#include "editor/compositions/TFsaisieJoueurs.h"

#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/SaisieEquipe.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/compositions/TFequipeType.h"
#include "editor/compositions/TcadreJoueur.h"
#include "editor/controles/ChampColonne.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/ServicesPrincipale.h"
#include "editor/principale/Session.h"
#include "exchange/RechercheLicence.h"
#include "exchange/ServiceWeb.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* champ(const QString& nom, int largeur, QWidget* parent) {
    auto* c = new QLineEdit(parent);
    c->setObjectName(nom);
    c->setMinimumWidth(largeur);
    return c;
}

// A field of the team's row, as long as its column.
QLineEdit* champEquipe(const QString& nom, int largeur, const QString& colonne, QWidget* parent) {
    QLineEdit* c = champ(nom, largeur, parent);
    limiterAColonne(c, QStringLiteral("CDSequipes"), {colonne});
    return c;
}

const QString k_forfait = QStringLiteral("Equipe forfait");
const QString k_aucunJoueur = QStringLiteral("Aucun joueur ne correspond \rRecommencez.");

} // namespace

TFsaisieJoueurs::TFsaisieJoueurs(ServicesPrincipale& services, FenetresEditeur& fenetres, QWidget* parent)
    : QDialog(parent), m_services(services), m_fenetres(fenetres) {
    setObjectName(QStringLiteral("FsaisieJoueurs"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* barre = new QToolBar(this);
    BTNbases =
        boutonOutil(QStringLiteral("BTNbases"), QStringLiteral("Téléchargement, mise à jour des bases"),
                    QStringLiteral("network-server"), QStyle::SP_DriveNetIcon, this);
    BTNequipeType = boutonOutil(QStringLiteral("BTNequipeType"), QStringLiteral("Charger une équipe type"),
                                QStringLiteral("system-users"), QStyle::SP_FileDialogDetailedView, this);
    PopupMenuSelEquipe = new QMenu(BTNequipeType);
    PopupMenuSelEquipe->setObjectName(QStringLiteral("PopupMenuSelEquipe"));
    attacherMenuDeroulant(BTNequipeType, PopupMenuSelEquipe);
    BTNsauvegardeJoueurs = boutonOutil(QStringLiteral("BTNsauvegardeJoueurs"),
                                       QStringLiteral("Sauvegarde\rpuis fermeture de la fenêtre"),
                                       QStringLiteral("document-save"), QStyle::SP_DialogSaveButton, this);
    BTNabandonJoueurs = boutonOutil(QStringLiteral("BTNabandonJoueurs"),
                                    QStringLiteral("Fermeture de la fenêtre\rsans sauvegarde"),
                                    QStringLiteral("window-close"), QStyle::SP_DialogCancelButton, this);
    for (QToolButton* b : {BTNbases, BTNequipeType, BTNsauvegardeJoueurs, BTNabandonJoueurs})
        barre->addWidget(b);
    BTNsauvegardeJoueurs->setShortcut(QKeySequence::Save);
    connect(BTNbases, &QToolButton::clicked, this, &TFsaisieJoueurs::BTNbasesClick);
    connect(BTNsauvegardeJoueurs, &QToolButton::clicked, this, &TFsaisieJoueurs::BTNsauvegardeJoueursClick);
    connect(BTNabandonJoueurs, &QToolButton::clicked, this, &TFsaisieJoueurs::BTNabandonJoueursClick);

    // The club group.
    auto* club = new QGroupBox(this);
    auto* grille = new QGridLayout(club);
    champNumeroClub = champEquipe(QStringLiteral("champNumeroClub"), 90, QStringLiteral("NUMEROCLUB"), club);
    champNomClub = champEquipe(QStringLiteral("champNomClub"), 260, QStringLiteral("NOMCLUB"), club);
    BTNclub = new QToolButton(club);
    BTNclub->setObjectName(QStringLiteral("BTNclub"));
    BTNclub->setMinimumWidth(90);
    champNumeroEntente =
        champEquipe(QStringLiteral("champNumeroEntente"), 90, QStringLiteral("NUMEROENTENTE"), club);
    champNomEntente = champEquipe(QStringLiteral("champNomEntente"), 260, QStringLiteral("NOMENTENTE"), club);
    BTNentente = new QToolButton(club);
    BTNentente->setObjectName(QStringLiteral("BTNentente"));
    BTNentente->setText(QStringLiteral("si entente"));
    BTNentente->setMinimumWidth(90);
    champNumeroEquipe = champ(QStringLiteral("champNumeroEquipe"), 50, club);
    RadioGroupEquipeRecevante =
        new TRadioGroup(QStringLiteral("RadioGroupEquipeRecevante"), QStringLiteral("Cette équipe reçoit : "),
                        {QStringLiteral("oui"), QStringLiteral("non")}, club, 2);
    CBforfait = new QCheckBox(QStringLiteral("  équipe forfait"), club);
    CBforfait->setObjectName(QStringLiteral("CBforfait"));
    grille->addWidget(new QLabel(QStringLiteral("Numéro Club"), club), 0, 1);
    grille->addWidget(new QLabel(QStringLiteral("Nom Club"), club), 0, 2);
    grille->addWidget(BTNclub, 1, 0);
    grille->addWidget(champNumeroClub, 1, 1);
    grille->addWidget(champNomClub, 1, 2);
    grille->addWidget(BTNentente, 2, 0);
    grille->addWidget(champNumeroEntente, 2, 1);
    grille->addWidget(champNomEntente, 2, 2);
    grille->addWidget(new QLabel(QStringLiteral("Numéro de l'équipe dans le Club"), club), 0, 3);
    grille->addWidget(champNumeroEquipe, 1, 3);
    grille->addWidget(RadioGroupEquipeRecevante, 0, 4, 2, 1);
    grille->addWidget(CBforfait, 2, 4);
    for (QToolButton* b : {BTNclub, BTNentente})
        b->installEventFilter(this);
    // The mouse is read on the press; the keyboard's click acts as the left button.
    connect(BTNclub, &QToolButton::clicked, this, [this] { BTNclubMouseDown(Qt::LeftButton); });
    connect(BTNentente, &QToolButton::clicked, this, [this] { BTNententeMouseDown(Qt::LeftButton); });
    connect(champNumeroClub, &QLineEdit::returnPressed, this, &TFsaisieJoueurs::champNumeroClubKeyDown);
    connect(champNumeroEntente, &QLineEdit::returnPressed, this, &TFsaisieJoueurs::champNumeroEntenteKeyDown);
    connect(champNumeroEquipe, &QLineEdit::returnPressed, this, &TFsaisieJoueurs::champNumeroEquipeKeyDown);
    connect(CBforfait, &QCheckBox::clicked, this, &TFsaisieJoueurs::CBforfaitClick);

    // The captain.
    auto* capitaine = new QGroupBox(QStringLiteral("Capitaine"), this);
    auto* ligneCapitaine = new QHBoxLayout(capitaine);
    BTNvexoCapitaine = new QToolButton(capitaine);
    BTNvexoCapitaine->setObjectName(QStringLiteral("BTNvexoCapitaine"));
    BTNvexoCapitaine->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"),
                                               style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    BTNvexoCapitaine->installEventFilter(this);
    connect(BTNvexoCapitaine, &QToolButton::clicked, this,
            [this] { BTNvexoCapitaineMouseDown(Qt::LeftButton); });
    champNomCapitaine =
        champEquipe(QStringLiteral("champNomCapitaine"), 160, QStringLiteral("NOMCAPITAINE"), capitaine);
    champPrenomCapitaine = champEquipe(QStringLiteral("champPrenomCapitaine"), 140,
                                       QStringLiteral("PRENOMCAPITAINE"), capitaine);
    champNumeroLicenceCapitaine = champEquipe(QStringLiteral("champNumeroLicenceCapitaine"), 90,
                                              QStringLiteral("NUMEROLICENCECAPITAINE"), capitaine);
    ligneCapitaine->addWidget(BTNvexoCapitaine);
    ligneCapitaine->addWidget(new QLabel(QStringLiteral("Nom"), capitaine));
    ligneCapitaine->addWidget(champNomCapitaine);
    ligneCapitaine->addWidget(new QLabel(QStringLiteral("Prénom"), capitaine));
    ligneCapitaine->addWidget(champPrenomCapitaine);
    ligneCapitaine->addWidget(new QLabel(QStringLiteral("N° de licence"), capitaine));
    ligneCapitaine->addWidget(champNumeroLicenceCapitaine);
    ligneCapitaine->addStretch();
    connect(champNumeroLicenceCapitaine, &QLineEdit::returnPressed, this,
            &TFsaisieJoueurs::champNumeroLicenceCapitaineKeyDown);

    // The six lines.
    auto* joueurs = new QGroupBox(this);
    auto* colonne = new QVBoxLayout(joueurs);
    colonne->setSpacing(0);
    colonne->addWidget(TcadreJoueur::entetes(joueurs));
    for (int n = 1; n <= 6; ++n) {
        auto* cadre = new TcadreJoueur(QStringLiteral("cadreJoueur%1").arg(n), joueurs);
        cadreJoueur[n - 1] = cadre;
        colonne->addWidget(cadre);
        connect(cadre, &TcadreJoueur::licenceValidee, this,
                &TFsaisieJoueurs::cadreJoueur1champNumeroLicenceJKeyDown);
        connect(cadre, &TcadreJoueur::rechercheDemandee, this,
                &TFsaisieJoueurs::cadreJoueur1BTNlancerRechercheVexoJAMouseDown);
        connect(cadre, &TcadreJoueur::effacementDemande, this,
                &TFsaisieJoueurs::cadreJoueur1BTNinitialiserJoueurClick);
    }
    colonne->addStretch();

    PopupMenuLigues = new QMenu(this);
    PopupMenuLigues->setObjectName(QStringLiteral("PopupMenuLigues"));
    Ligues1 = PopupMenuLigues->addMenu(QStringLiteral("Ligues"));
    Ligues1->setObjectName(QStringLiteral("Ligues1"));
    Comites1 = PopupMenuLigues->addMenu(QStringLiteral("Comités"));
    Comites1->setObjectName(QStringLiteral("Comites1"));
    connect(Ligues1, &QMenu::triggered, this, [this](QAction* a) { choisirLigue(a->text()); });
    connect(Comites1, &QMenu::triggered, this, [this](QAction* a) { choisirComite(a->text()); });

    // The keyboard goes through the club group as it reads: each row from its button on the left.
    const QList<QWidget*> ordre = {BTNclub,
                                   champNumeroClub,
                                   champNomClub,
                                   champNumeroEquipe,
                                   RadioGroupEquipeRecevante->bouton(0),
                                   RadioGroupEquipeRecevante->bouton(1),
                                   BTNentente,
                                   champNumeroEntente,
                                   champNomEntente,
                                   CBforfait,
                                   BTNvexoCapitaine};
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre.at(i - 1), ordre.at(i));

    auto* disposition = new QVBoxLayout(this);
    disposition->setMenuBar(barre);
    disposition->addWidget(club);
    disposition->addWidget(capitaine);
    disposition->addWidget(joueurs);
    disposition->setSizeConstraint(QLayout::SetFixedSize);
}

void TFsaisieJoueurs::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

bool TFsaisieJoueurs::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(objet, event);
    const Qt::MouseButton bouton = static_cast<QMouseEvent*>(event)->button();
    if (objet == BTNclub)
        BTNclubMouseDown(bouton);
    else if (objet == BTNentente)
        BTNententeMouseDown(bouton);
    else if (objet == BTNvexoCapitaine)
        BTNvexoCapitaineMouseDown(bouton);
    else
        return QDialog::eventFilter(objet, event);
    return true;
}

QString TFsaisieJoueurs::numeroClub() const {
    return champNumeroClub->text().trimmed();
}

QString TFsaisieJoueurs::numeroEntente() const {
    return champNumeroEntente->text().trimmed();
}

void TFsaisieJoueurs::remplirMenuEquipesType() {
    PopupMenuSelEquipe->clear();
    Table& t = *::data().CDScfgTableGenerale;
    if (t.nombreColonnes() == 0)
        return;
    t.effacerFiltre();
    t.choisirIndex(QStringLiteral("idxDESCRIPTIF"));
    t.fixerFiltre(QStringLiteral("TYPEFICHIER = 2"));
    t.filtrer(true);
    int n = 0;
    for (bool l = t.premier(); l; l = t.suivant()) {
        QAction* a = PopupMenuSelEquipe->addAction(t.texte("DESCRIPTIF"));
        a->setObjectName(QStringLiteral("fichierEquipe_%1").arg(n++));
        const int idTable = t.entier("IDTABLE");
        connect(a, &QAction::triggered, this, [this, idTable] { choisirEquipeType(idTable); });
    }
    t.effacerFiltre();
}

void TFsaisieJoueurs::FormShow() {
    m_rechercheWebAcceptee = false;
    m_absents.fill(false);
    for (QLineEdit* c :
         {champNumeroClub, champNomClub, champNumeroEntente, champNomEntente, champNumeroEquipe,
          champNomCapitaine, champPrenomCapitaine, champNumeroLicenceCapitaine})
        c->clear();
    RadioGroupEquipeRecevante->setItemIndex(-1);
    CBforfait->setChecked(false);
    m_cote = equipeEnSaisie == 1 ? 1 : 0;
    remplirMenuEquipesType();

    const int code = feuilleCourante.GENREFEUILLE;
    m_lignes = qMin(lignesSaisieEquipe(feuilleCourante), 6);
    for (int n = 1; n <= 6; ++n) {
        TcadreJoueur* cadre = cadreJoueur[n - 1];
        cadre->setVisible(n <= m_lignes);
        cadre->titre->setText(QStringLiteral("Joueur %1").arg(n));
        cadre->vider();
        cadre->preparer(code == k_genreCoupe);
    }
    const QString lettre = m_cote == 0 ? QStringLiteral("A") : QStringLiteral("X");
    BTNclub->setText(QStringLiteral("Equipe ") + lettre);
    setWindowTitle(QStringLiteral(" Saisie des joueurs de l'équipe ") + lettre);
    equipesFeuille[m_cote].LETTRE = lettre;

    const typeEquipe& e = equipesFeuille[m_cote];
    champNumeroEquipe->setText(e.NUMEROEQUIPE > 0 ? QString::number(e.NUMEROEQUIPE) : QString());
    champNumeroLicenceCapitaine->setText(e.NUMEROLICENCECAPITAINE);
    champNomCapitaine->setText(e.NOMCAPITAINE);
    champPrenomCapitaine->setText(e.PRENOMCAPITAINE);
    champNumeroClub->setText(e.NUMEROCLUB);
    champNumeroEntente->setText(e.NUMEROENTENTE);
    champNomClub->setText(e.NOMCLUB);
    champNomEntente->setText(e.NOMENTENTE);
    for (int n = 1; n <= 6; ++n) {
        typeJoueurEquipe& j = joueursFeuille[m_cote * 6 + n - 1];
        if (j.NOMJOUEUR == QLatin1String("Absent")) {
            m_absents[n - 1] = true;
            j.NOMJOUEUR.clear();
        }
        cadreJoueur[n - 1]->afficher(j);
    }
    const QString recevant = feuilleCourante.LETTRECLUBRECEVANT;
    RadioGroupEquipeRecevante->setItemIndex(!recevant.isEmpty() && recevant != lettre ? 1 : 0);
    if (e.FORFAIT == 1) {
        CBforfait->setChecked(true);
        CBforfaitClick();
    }
    if (code == k_genreCoupe) {
        const QStringList codes = {"D1", "D2", "D3", "M1", "M2", "M3"};
        for (int n = 1; n <= 6; ++n)
            cadreJoueur[n - 1]->titre->setText(codes[n - 1] + lettre);
    }
    // Centred at the size of the lines shown, so that both sides open at the same place.
    layout()->activate();
    centrerFenetre(this);
    champNumeroClub->setFocus();
}

void TFsaisieJoueurs::BTNsauvegardeJoueursClick() {
    typeSaisieEquipe s;
    s.NUMEROCLUB = champNumeroClub->text();
    s.NOMCLUB = champNomClub->text();
    s.NUMEROENTENTE = champNumeroEntente->text();
    s.NOMENTENTE = champNomEntente->text();
    s.NUMEROEQUIPE = champNumeroEquipe->text();
    s.recevante = RadioGroupEquipeRecevante->ItemIndex();
    s.forfait = CBforfait->isChecked();
    s.NOMCAPITAINE = champNomCapitaine->text();
    s.PRENOMCAPITAINE = champPrenomCapitaine->text();
    s.NUMEROLICENCECAPITAINE = champNumeroLicenceCapitaine->text();
    for (int n = 0; n < 6; ++n)
        s.joueurs[n] = cadreJoueur[n]->lire();
    s.absents = m_absents;
    if (!enregistrerSaisieEquipe(m_cote, s))
        return;
    Tag = 1;
    done(Tag);
}

void TFsaisieJoueurs::BTNabandonJoueursClick() {
    Tag = 0;
    done(Tag);
}

void TFsaisieJoueurs::champNumeroClubKeyDown() {
    const QString numero = numeroClub();
    const QString nom = nomClubNumero(numero);
    if (nom.isEmpty()) {
        avertir(QStringLiteral("Ceci ne correspond à aucune base disponible"));
        return;
    }
    champNumeroClub->setText(numero);
    champNomClub->setText(nom);
    champNumeroEquipe->clear();
    champNumeroEquipe->setFocus();
    verifierBaseClub(numero, false, true);
}

void TFsaisieJoueurs::champNumeroEntenteKeyDown() {
    const QString numero = numeroEntente();
    const QString nom = nomClubNumero(numero);
    if (nom.isEmpty()) {
        avertir(QStringLiteral("Ceci ne correspond à aucune base disponible"));
        return;
    }
    champNumeroEntente->setText(numero);
    champNomEntente->setText(nom);
}

void TFsaisieJoueurs::champNumeroEquipeKeyDown() {
    if (estNumerique(champNumeroEquipe->text()))
        champNumeroLicenceCapitaine->setFocus();
    else
        avertir(QStringLiteral("Vous n'avez pas sasi un nombre\rRecommencez."));
}

void TFsaisieJoueurs::BTNclubMouseDown(Qt::MouseButton bouton) {
    if (bouton != Qt::LeftButton) {
        m_boutonLigues = BTNclub;
        PopupMenuLigues->popup(BTNclub->mapToGlobal(QPoint(BTNclub->width(), BTNclub->height())));
        return;
    }
    choisirClubDeBase(champNumeroClub, champNomClub, true);
}

void TFsaisieJoueurs::BTNententeMouseDown(Qt::MouseButton bouton) {
    if (bouton != Qt::LeftButton) {
        m_boutonLigues = BTNentente;
        PopupMenuLigues->popup(BTNentente->mapToGlobal(QPoint(BTNentente->width(), BTNentente->height())));
        return;
    }
    choisirClubDeBase(champNumeroEntente, champNomEntente, false);
}

void TFsaisieJoueurs::choisirClubDeBase(QLineEdit* numero, QLineEdit* nom, bool club) {
    // A copy: the import below rebuilds the club list.
    const std::optional<typeBase> choix = m_fenetres.choisirBaseClub();
    if (!choix)
        return;
    const typeBase& base = *choix;
    numero->setText(base.NUMEROCLUB);
    nom->setText(base.NOMCLUB);
    if (club) {
        champNumeroEquipe->clear();
        champNumeroEquipe->setFocus();
    }
    importerBaseSiAbsente(base.NUMEROCLUB, base.NOMCLUB);
}

void TFsaisieJoueurs::choisirLigue(const QString& libelle) {
    QString nom = libelle;
    nom.remove(QLatin1Char('&'));
    (m_boutonLigues == BTNentente ? champNomEntente : champNomClub)->setText(nom);
}

void TFsaisieJoueurs::choisirComite(const QString& libelle) {
    QString nom = libelle;
    nom.remove(QLatin1Char('&'));
    if (nom.contains(QLatin1Char('/')))
        nom = texteApres(QStringLiteral("/"), nom);
    (m_boutonLigues == BTNentente ? champNomEntente : champNomClub)->setText(nom);
}

void TFsaisieJoueurs::CBforfaitClick() {
    if (!CBforfait->isChecked())
        return;
    for (int n = 1; n <= 6; ++n) {
        cadreJoueur[n - 1]->titre->setText(QStringLiteral("Joueur %1").arg(n));
        cadreJoueur[n - 1]->vider();
    }
    champNomCapitaine->clear();
    champPrenomCapitaine->clear();
    champNumeroLicenceCapitaine->clear();
}

void TFsaisieJoueurs::cadreJoueur1BTNinitialiserJoueurClick(int ligne) {
    if (ligne < 1 || ligne > 6)
        return;
    cadreJoueur[ligne - 1]->titre->setText(QStringLiteral("Joueur %1").arg(ligne));
    cadreJoueur[ligne - 1]->vider();
    typeJoueurEquipe& j = joueursFeuille[m_cote * 6 + ligne - 1];
    for (QString* texte : {&j.NUMEROLICENCEJOUEUR, &j.NOMJOUEUR, &j.PRENOMJOUEUR, &j.POINTSCLASSEMENTSJOUEUR,
                           &j.DATEMUTATIONJOUEUR, &j.NATIONALITEJOUEUR, &j.CATEGORIESPORTIVE,
                           &j.CATEGORIEADMINISTRATIVE, &j.DATEVALIDATIONLICENCE, &j.TYPELICENCE})
        texte->clear();
}

void TFsaisieJoueurs::BTNbasesClick() {
    m_services.fermerBandeau();
    m_fenetres.gererBases();
}

void TFsaisieJoueurs::remplirLigne(int ligne, const typeInscrit& inscrit) {
    cadreJoueur[ligne - 1]->afficher(joueurDepuisInscrit(inscrit));
}

void TFsaisieJoueurs::remplirCapitaine(const typeInscrit& inscrit) {
    const typeJoueurEquipe capitaine = joueurDepuisInscrit(inscrit);
    champNomCapitaine->setText(capitaine.NOMJOUEUR);
    champPrenomCapitaine->setText(capitaine.PRENOMJOUEUR);
}

void TFsaisieJoueurs::choisirEquipeType(int idTable) {
    TFequipeType& equipeType = m_fenetres.equipeType();
    equipeType.Tag = idTable;
    dialogues().executerModal(&equipeType);
    if (equipeType.Tag != 1)
        return;
    const std::array<int, 7> placement = equipeType.placementEquipeType;
    const QString club = numeroClub();
    const QString entente = numeroEntente();
    const auto deCetteEquipe = [&](const typeInscrit& i) {
        return i.NUMEROCLUB == club || i.NUMEROCLUB == entente;
    };
    bool autreClub = false;
    for (int n = 1; n <= m_lignes; ++n) {
        if (placement[n] <= 0)
            continue;
        const typeInscrit inscrit = lireInscrit(placement[n]);
        if (inscrit.IDLICENCIE <= 0)
            continue;
        if (!deCetteEquipe(inscrit)) {
            autreClub = true;
            continue;
        }
        remplirLigne(n, inscrit);
        if (inscrit.DATEVALIDATIONLICENCE.isEmpty())
            avertir(cadreJoueur[n - 1]->champNomJ->text() + QStringLiteral("  ") +
                    cadreJoueur[n - 1]->champPrenomJ->text() + QStringLiteral(" : Licence non validée"));
    }
    if (placement[0] > 0) {
        const typeInscrit capitaine = lireInscrit(placement[0]);
        if (capitaine.IDLICENCIE > 0 && !deCetteEquipe(capitaine)) {
            autreClub = true;
        } else if (capitaine.IDLICENCIE > 0) {
            champNumeroLicenceCapitaine->setText(capitaine.NUMEROLICENCE);
            remplirCapitaine(capitaine);
            if (capitaine.DATEVALIDATIONLICENCE.isEmpty())
                avertir(QStringLiteral("Capitaine : licence non validée"));
        }
    }
    if (autreClub)
        avertir(QStringLiteral("Ces joueurs ne correspondent pas à ce club\rRecommencez."));
}

bool TFsaisieJoueurs::equipeForfait() {
    if (!CBforfait->isChecked())
        return false;
    avertir(k_forfait);
    return true;
}

void TFsaisieJoueurs::cadreJoueur1champNumeroLicenceJKeyDown(int ligne) {
    if (ligne < 1 || ligne > 6 || equipeForfait())
        return;
    TcadreJoueur* cadre = cadreJoueur[ligne - 1];
    const QString club = numeroClub();
    const QString entente = numeroEntente();
    if (club.isEmpty()) {
        if (const std::optional<typeInscrit> inscrit = rechercherSurLeWeb(cadre->champNumeroLicenceJ))
            remplirLigne(ligne, *inscrit);
        return;
    }
    const QString licence = cadre->champNumeroLicenceJ->text().trimmed();
    licenceChoisie = licence;
    typeInscrit inscrit = lireInscritParLicence(club, licence);
    if (inscrit.IDLICENCIE == 0)
        inscrit = lireInscritParLicence(entente, licence);
    if (inscrit.IDLICENCIE == 0) {
        avertir(k_aucunJoueur);
        cadre->champNumeroLicenceJ->clear();
        return;
    }
    if (inscrit.DATEVALIDATIONLICENCE.isEmpty())
        avertir(QStringLiteral("Licence non validée"));
    if (inscrit.NUMEROCLUB != club && inscrit.NUMEROCLUB != entente) {
        avertir(QStringLiteral("Ce n'est pas un joueur de cette équipe \rRecommencez."));
        cadre->champNumeroLicenceJ->clear();
        return;
    }
    remplirLigne(ligne, inscrit);
    if (ligne < joueursParEquipe(feuilleCourante.GENREFEUILLE) && ligne < 6 &&
        !cadreJoueur[ligne]->isHidden())
        cadreJoueur[ligne]->champNumeroLicenceJ->setFocus();
}

void TFsaisieJoueurs::champNumeroLicenceCapitaineKeyDown() {
    if (equipeForfait())
        return;
    const QString club = numeroClub();
    if (club.isEmpty()) {
        if (const std::optional<typeInscrit> inscrit = rechercherSurLeWeb(champNumeroLicenceCapitaine))
            remplirCapitaine(*inscrit);
        return;
    }
    const QString licence = champNumeroLicenceCapitaine->text().trimmed();
    licenceChoisie = licence;
    if (licence.isEmpty())
        return;
    // The registered players only: lireInscritParLicence without a club reads no base file.
    const typeInscrit inscrit = lireInscritParLicence(QString(), licence);
    if (inscrit.IDLICENCIE == 0) {
        avertir(k_aucunJoueur);
        champNumeroLicenceCapitaine->clear();
        champNomCapitaine->clear();
        champPrenomCapitaine->clear();
        return;
    }
    if (inscrit.NUMEROCLUB != club) {
        avertir(QStringLiteral("Ce n'est pas un joueur du club \rRecommencez."));
        return;
    }
    remplirCapitaine(inscrit);
    cadreJoueur[0]->champNumeroLicenceJ->setFocus();
}

void TFsaisieJoueurs::cadreJoueur1BTNlancerRechercheVexoJAMouseDown(int ligne, Qt::MouseButton bouton) {
    if (ligne < 1 || ligne > 6)
        return;
    const std::optional<typeInscrit> inscrit = rechercherDansLesBases(bouton);
    if (!inscrit)
        return;
    m_absents[ligne - 1] = false;
    remplirLigne(ligne, *inscrit);
    if (inscrit->DATEVALIDATIONLICENCE.trimmed().isEmpty())
        avertir(QStringLiteral("Licence non validée"));
}

void TFsaisieJoueurs::BTNvexoCapitaineMouseDown(Qt::MouseButton bouton) {
    const std::optional<typeInscrit> inscrit = rechercherDansLesBases(bouton);
    if (!inscrit)
        return;
    champNumeroLicenceCapitaine->setText(inscrit->NUMEROLICENCE);
    remplirCapitaine(*inscrit);
    if (inscrit->DATEVALIDATIONLICENCE.trimmed().isEmpty())
        avertir(QStringLiteral("Licence non validée"));
}

std::optional<typeInscrit> TFsaisieJoueurs::rechercherDansLesBases(Qt::MouseButton bouton) {
    if (equipeForfait())
        return std::nullopt;
    const QString club = numeroClub();
    const QString entente = numeroEntente();
    if (club.isEmpty()) {
        avertir(QStringLiteral("Le club n'a pas été choisi\rRecommencez."));
        return std::nullopt;
    }
    const QString clubs = entente.isEmpty() ? club : club + QStringLiteral(" / ") + entente;
    // Left button: by surname; any other: the clubs' whole lists.
    const QString licence = m_fenetres.choisirLicencie(clubs, bouton != Qt::LeftButton);
    if (licence.isEmpty())
        return std::nullopt;
    typeInscrit inscrit = lireInscritParLicence(club, licence);
    if (inscrit.IDLICENCIE == 0)
        inscrit = lireInscritParLicence(entente, licence);
    return inscrit;
}

std::optional<typeInscrit> TFsaisieJoueurs::rechercherSurLeWeb(QLineEdit* champLicence) {
    if (!m_rechercheWebAcceptee) {
        if (!demanderOuiNon(QStringLiteral(
                "Le club n'a pas été sélectionné\rGénéralement cette possibilité n'est à utiliser que "
                "lorsque "
                "l'équipe est composée de plusieurs joueurs de clubs différents.\rVous devez alors être "
                "connecté au web\r\rSouhaitez-vous continuer ?")))
            return std::nullopt;
        m_rechercheWebAcceptee = true;
    }
    if (!testerConnexionInternet())
        return std::nullopt;
    const QString licence = champLicence->text().trimmed();
    if (licence.isEmpty())
        return std::nullopt;
    const LicencieWeb trouve = rechercherLicenceWeb(licence);
    if (trouve.etat == LicencieWeb::Etat::Aucun)
        champLicence->clear();
    if (trouve.etat != LicencieWeb::Etat::Trouve)
        return std::nullopt;
    // Kept under the licence as typed, which the sheet's players hold, and in the file at once.
    if (trouve.mensuel) {
        ecrirePointsMensuels(licence, *trouve.mensuel);
        enregistrerClasseur();
    }
    return trouve.inscrit;
}
