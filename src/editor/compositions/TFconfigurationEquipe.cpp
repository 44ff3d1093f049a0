#include "editor/compositions/TFconfigurationEquipe.h"

#include "config/MaintenanceConfiguration.h"
#include "data/BasesClubs.h"
#include "editor/compositions/TcadreJoueur.h"
#include "editor/controles/ChampColonne.h"
#include "editor/principale/FenetresEditeur.h"
#include "platform/Dialogues.h"
#include "platform/Windows1252.h"
#include "platform/fenetres/Bureau.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString k_titre = QStringLiteral("  Configuration Equipe type");

QToolButton* boutonClub(const QString& nom, const QString& texte, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setText(texte);
    b->setMinimumWidth(90);
    return b;
}

// The club fields show names in upper case and are filled by the club buttons only; each shows what
// its column of the team types' table keeps.
QLineEdit* champClub(const QString& nom, QWidget* parent, const QString& colonne) {
    auto* c = new QLineEdit(parent);
    c->setObjectName(nom);
    limiterAColonne(c, QStringLiteral("CDScfgEquipe"), {colonne});
    c->setReadOnly(true);
    c->setMinimumWidth(320);
    return c;
}

QString titreCadre(int place) {
    return place == 0 ? QStringLiteral("Capitaine") : QStringLiteral("Joueur %1").arg(place);
}

// A frame's fields in the order of the column headings.
QList<QLineEdit*> champsCadre(const TcadreJoueur& c) {
    return {c.champNomJ,    c.champPrenomJ,   c.champNumeroLicenceJ,
            c.champPointsJ, c.champMutationJ, c.champNationaliteJ,
            c.champCategJ,  c.champCategAdmJ, c.validationLicenceJ,
            c.typeJ,        c.sexeJ};
}

const QStringList k_titresColonnes{
    QStringLiteral("Nom"),       QStringLiteral("Prénom"),        QStringLiteral("N° de licence"),
    QStringLiteral("Points"),    QStringLiteral("Date Mutation"), QStringLiteral("Nationalité"),
    QStringLiteral("Cat sport"), QStringLiteral("Cat adm"),       QStringLiteral("Date validation"),
    QStringLiteral("Type"),      QStringLiteral("Sexe")};

// A heading wraps between words but never inside one: a field narrower than its heading's longest
// word is widened in every frame, so the headings stay whole.
void elargirSelonTitres(const QList<TcadreJoueur*>& cadres, const QFontMetrics& mesure) {
    for (qsizetype i = 0; i < k_titresColonnes.size(); ++i) {
        int largeur = 0;
        for (const QString& mot : k_titresColonnes[i].split(QLatin1Char(' ')))
            largeur = std::max(largeur, mesure.horizontalAdvance(mot) + 6);
        for (TcadreJoueur* c : cadres) {
            QLineEdit* champ = champsCadre(*c)[i];
            champ->setFixedWidth(std::max(champ->maximumWidth(), largeur));
        }
    }
}

// The column headings of this window over a frame's fields, wrapped where a heading is wider than
// its field.
QWidget* entetes(QWidget* parent, const TcadreJoueur& modele) {
    auto* cadre = new QWidget(parent);
    auto* disposition = new QHBoxLayout(cadre);
    disposition->setContentsMargins(2, 1, 2, 1);
    disposition->setSpacing(3);
    disposition->addSpacing(modele.titre->maximumWidth() + modele.BTNlancerRechercheVexoJA->maximumWidth() +
                            3);
    const QList<QLineEdit*> champs = champsCadre(modele);
    for (qsizetype i = 0; i < champs.size(); ++i) {
        auto* e = new QLabel(k_titresColonnes[i], cadre);
        e->setFixedWidth(champs[i]->maximumWidth());
        e->setAlignment(Qt::AlignCenter);
        e->setWordWrap(true);
        disposition->addWidget(e);
    }
    disposition->addStretch();
    return cadre;
}

} // namespace

TFconfigurationEquipe::TFconfigurationEquipe(FenetresEditeur& fenetres, QWidget* parent)
    : QDialog(parent), m_fenetres(fenetres) {
    setObjectName(QStringLiteral("FconfigurationEquipe"));
    setWindowTitle(k_titre);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* barre = new QToolBar(this);
    BTNbases = boutonBases(this);
    BTNchargerIni = boutonChargerIni(QStringLiteral("PopupMenuSelEquipe"), PopupMenuSelEquipe, this);
    BTNsauvegarde = boutonOutil(QStringLiteral("BTNsauvegarde"), QStringLiteral("Sauvegarde"),
                                QStringLiteral("document-save"), QStyle::SP_DialogSaveButton, this);
    BTNgomme = boutonOutil(QStringLiteral("BTNgomme"), QStringLiteral("Réinitiliser la fiche"),
                           QStringLiteral("edit-clear"), QStyle::SP_DialogResetButton, this);
    BTNdetruire =
        boutonOutil(QStringLiteral("BTNdetruire"), QStringLiteral("Détruire ce fichier de configuration"),
                    QStringLiteral("edit-delete"), QStyle::SP_TrashIcon, this);
    BTNfermer = boutonFermer(this);
    for (QToolButton* b : {BTNbases, BTNchargerIni, BTNsauvegarde, BTNgomme, BTNdetruire, BTNfermer})
        barre->addWidget(b);
    BTNsauvegarde->setShortcut(QKeySequence::Save);
    connect(BTNbases, &QToolButton::clicked, this, &TFconfigurationEquipe::BTNbasesClick);
    connect(BTNsauvegarde, &QToolButton::clicked, this, &TFconfigurationEquipe::BTNsauvegardeClick);
    connect(BTNgomme, &QToolButton::clicked, this, &TFconfigurationEquipe::BTNgommeClick);
    connect(BTNdetruire, &QToolButton::clicked, this, &TFconfigurationEquipe::BTNdetruireClick);
    connect(BTNfermer, &QToolButton::clicked, this, &QDialog::accept);

    auto* clubs = new QGroupBox(this);
    auto* grille = new QGridLayout(clubs);
    BTNclubLocal = boutonClub(QStringLiteral("BTNclubLocal"), QStringLiteral("Club"), clubs);
    BTNententeLocal = boutonClub(QStringLiteral("BTNententeLocal"), QStringLiteral("si entente"), clubs);
    champNumeroClub = champClub(QStringLiteral("champNumeroClub"), clubs, QStringLiteral("NOMCLUB"));
    champNumeroEntente = champClub(QStringLiteral("champNumeroEntente"), clubs, QStringLiteral("NOMENTENTE"));
    grille->addWidget(BTNclubLocal, 0, 0);
    grille->addWidget(champNumeroClub, 0, 1);
    grille->addWidget(BTNententeLocal, 1, 0);
    grille->addWidget(champNumeroEntente, 1, 1);
    grille->setColumnStretch(2, 1);
    connect(BTNclubLocal, &QToolButton::clicked, this, &TFconfigurationEquipe::BTNclubLocalClick);
    connect(BTNententeLocal, &QToolButton::clicked, this, &TFconfigurationEquipe::BTNententeLocalClick);

    auto* joueurs = new QWidget(this);
    auto* lignes = new QVBoxLayout(joueurs);
    lignes->setContentsMargins(0, 0, 0, 0);
    lignes->setSpacing(0);
    cadreCapitaine = new TcadreJoueur(QStringLiteral("cadreCapitaine"), joueurs);
    for (int n = 1; n <= EquipeTypeConfiguration::k_joueurs; ++n)
        cadreJoueur[size_t(n - 1)] = new TcadreJoueur(QStringLiteral("cadreJoueur%1").arg(n), joueurs);
    QList<TcadreJoueur*> cadres{cadreCapitaine};
    for (TcadreJoueur* c : cadreJoueur)
        cadres.append(c);
    elargirSelonTitres(cadres, joueurs->fontMetrics());
    lignes->addWidget(entetes(joueurs, *cadreCapitaine));
    for (int place = 0; place <= EquipeTypeConfiguration::k_joueurs; ++place) {
        TcadreJoueur* c = cadre(place);
        c->titre->setText(titreCadre(place));
        // Filled by the searches only.
        for (QLineEdit* champ : c->findChildren<QLineEdit*>())
            champ->setReadOnly(true);
        lignes->addWidget(c);
        // The frame's own number is 0 for the captain's frame, n for cadreJoueur<n>.
        connect(c, &TcadreJoueur::rechercheDemandee, this,
                [this, place](int, Qt::MouseButton bouton) { rechercherJoueur(place, bouton); });
        connect(c, &TcadreJoueur::effacementDemande, this, [this, place](int) { effacerJoueur(place); });
    }

    auto* disposition = new QVBoxLayout(this);
    disposition->setMenuBar(barre);
    disposition->addWidget(clubs);
    disposition->addWidget(joueurs);
    disposition->addStretch();
}

TcadreJoueur* TFconfigurationEquipe::cadre(int place) const {
    return place == 0 ? cadreCapitaine : cadreJoueur[size_t(place - 1)];
}

void TFconfigurationEquipe::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFconfigurationEquipe::FormShow() {
    centrerFenetre(this);
    chargerListeEquipesTypes();
}

void TFconfigurationEquipe::chargerListeEquipesTypes() {
    m_equipe.chargerListeEquipesTypes();
    setWindowTitle(k_titre);
    remplirMenu();
    afficher();
}

void TFconfigurationEquipe::remplirMenu() {
    PopupMenuSelEquipe->clear();
    for (qsizetype n = 0; n < m_equipe.descriptions.size(); ++n) {
        QAction* a = PopupMenuSelEquipe->addAction(m_equipe.descriptions[n]);
        a->setObjectName(QStringLiteral("fichierEquipe_%1").arg(n));
        a->setData(int(n));
        connect(a, &QAction::triggered, this, [this, n] { choixEquipeTypeClick(int(n)); });
    }
}

void TFconfigurationEquipe::afficher() {
    champNumeroClub->setText(Windows1252::majuscules(m_equipe.nomClub));
    champNumeroEntente->setText(Windows1252::majuscules(m_equipe.nomEntente));
    for (int place = 0; place <= EquipeTypeConfiguration::k_joueurs; ++place) {
        TcadreJoueur* c = cadre(place);
        const PlaceEquipeType& p = m_equipe.places[size_t(place)];
        c->afficher(p.joueur);
        c->champIDnational->setText(p.idNational);
    }
    // Every field here is the program's: one set again with the same text, which no change
    // signals, shows from its start too.
    for (QLineEdit* champ : findChildren<QLineEdit*>())
        champ->setCursorPosition(0);
}

void TFconfigurationEquipe::BTNbasesClick() {
    m_fenetres.gererBases();
}

void TFconfigurationEquipe::BTNclubLocalClick() {
    // A cancelled choice changes nothing.
    const std::optional<typeBase> base = m_fenetres.choisirBaseClub();
    if (!base)
        return;
    m_equipe.choisirClub(base->NUMEROCLUB, base->NOMCLUB);
    afficher();
}

void TFconfigurationEquipe::BTNententeLocalClick() {
    const std::optional<typeBase> base = m_fenetres.choisirBaseClub();
    if (!base)
        return;
    m_equipe.choisirEntente(base->NUMEROCLUB, base->NOMCLUB);
    afficher();
}

void TFconfigurationEquipe::rechercherJoueur(int place, Qt::MouseButton bouton) {
    if (champNumeroClub->text().trimmed().isEmpty()) {
        avertir(QStringLiteral("Le club n'a pas été choisi\rRecommencez."));
        return;
    }
    // Right button: the clubs' whole lists; any other: by surname.
    const QString licence = m_fenetres.choisirLicencie(m_equipe.clubsRecherche(), bouton == Qt::RightButton);
    if (licence.isEmpty())
        return;
    if (m_equipe.placerLicence(place, licence))
        afficher();
}

void TFconfigurationEquipe::effacerJoueur(int place) {
    m_equipe.effacer(place);
    afficher();
}

void TFconfigurationEquipe::BTNsauvegardeClick() {
    const QString refus = m_equipe.refusEnregistrement();
    if (!refus.isEmpty()) {
        avertir(refus);
        return;
    }
    const QString description =
        dialogues()
            .saisie(QStringLiteral("Equipe type"), QStringLiteral("Description de l'équipe :"),
                    m_equipe.descriptionEquipe, MaintenanceConfiguration::longueurDescriptif())
            .value_or(m_equipe.descriptionEquipe)
            .trimmed();
    if (description.isEmpty()) {
        avertir(QStringLiteral("La description du fichier de configuration ne peut pas être vide!\rAbandon"));
        return;
    }
    // A file that could not be written is said by the save, and the form kept for another try.
    if (!m_equipe.enregistrer(description))
        return;
    setWindowTitle(k_titre);
    remplirMenu();
    afficher();
    informer(QStringLiteral("Enregistrement effectué"));
}

void TFconfigurationEquipe::BTNgommeClick() {
    m_equipe.reinitialiser();
    afficher();
}

void TFconfigurationEquipe::BTNdetruireClick() {
    if (m_equipe.idTableEquipeCFG == -1)
        return;
    if (!demanderOuiNonDefautNon(
            QStringLiteral("Confirmez-vous vouloir détruire ce fichier de configuration \rCeci est "
                           "irréversible"),
            TypeMessage::Avertissement))
        return;
    if (!m_equipe.detruire())
        return;
    setWindowTitle(k_titre);
    remplirMenu();
    afficher();
}

void TFconfigurationEquipe::choixEquipeTypeClick(int index) {
    if (!demanderOuiNonDefautNon(
            QStringLiteral("Les valeurs actuelles seront remplacées par celles du fichier "
                           "sélectionné\rConfirmez-vous?")))
        return;
    m_equipe.choisirEquipeType(index);
    afficher();
    setWindowTitle(QStringLiteral("Configuration équipe  ") + m_equipe.descriptionEquipe);
}
