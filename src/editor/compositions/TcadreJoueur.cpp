#include "editor/compositions/TcadreJoueur.h"

#include "data/Uchaines.h"
#include "editor/controles/ChampColonne.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace {

// The fields in display order with their names, widths, column titles and the CDSjoueurEquipe
// columns they fill.
struct Champ {
    const char* nom;
    int largeur;
    const char* entete;
    const char* colonne;
};
constexpr Champ k_champs[] = {
    {"champNomJ", 190, "Nom", "NOMJOUEUR"},
    {"champPrenomJ", 130, "Prénom", "PRENOMJOUEUR"},
    {"champNumeroLicenceJ", 80, "Licence", "NUMEROLICENCEJOUEUR"},
    {"champPointsJ", 90, "Points", "POINTSCLASSEMENTSJOUEUR"},
    {"champMutationJ", 80, "Mutation", "DATEMUTATIONJOUEUR"},
    {"champNationaliteJ", 36, "Nat.", "NATIONALITEJOUEUR"},
    {"champCategJ", 50, "Cat.", "CATEGORIESPORTIVE"},
    {"champCategAdmJ", 44, "Age", "CATEGORIEADMINISTRATIVE"},
    {"validationLicenceJ", 80, "Validation", "DATEVALIDATIONLICENCE"},
    {"typeJ", 36, "Type", "TYPELICENCE"},
    {"sexeJ", 32, "Sexe", "SEXE"},
};
constexpr int k_largeurTitre = 60;
constexpr int k_largeurBouton = 26;

const QString k_blanc = QStringLiteral("QLineEdit { background: white; }");
const QString k_gris = QStringLiteral("QLineEdit { background: #C0C0C0; }");

void saisissable(QLineEdit* champ, bool oui) {
    champ->setReadOnly(!oui);
    champ->setStyleSheet(oui ? k_blanc : k_gris);
}

QHBoxLayout* ligne(QWidget* parent) {
    auto* l = new QHBoxLayout(parent);
    l->setContentsMargins(2, 1, 2, 1);
    l->setSpacing(3);
    return l;
}

} // namespace

TcadreJoueur::TcadreJoueur(const QString& nom, QWidget* parent) : QFrame(parent) {
    setObjectName(nom);
    auto* disposition = ligne(this);
    titre = new QLabel(this);
    titre->setObjectName(QStringLiteral("titre"));
    titre->setFixedWidth(k_largeurTitre);
    disposition->addWidget(titre);
    BTNlancerRechercheVexoJA = new QToolButton(this);
    BTNlancerRechercheVexoJA->setObjectName(QStringLiteral("BTNlancerRechercheVexoJA"));
    BTNlancerRechercheVexoJA->setIcon(QIcon::fromTheme(
        QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    BTNlancerRechercheVexoJA->setToolTip(
        QStringLiteral("Bouton gauche : recherche par le nom\nautre bouton : licenciés du club"));
    BTNlancerRechercheVexoJA->setFixedWidth(k_largeurBouton);
    BTNlancerRechercheVexoJA->installEventFilter(this);
    disposition->addWidget(BTNlancerRechercheVexoJA);
    QList<QLineEdit*> liste;
    for (const Champ& c : k_champs) {
        auto* champ = new QLineEdit(this);
        champ->setObjectName(QLatin1String(c.nom));
        champ->setFixedWidth(c.largeur);
        limiterAColonne(champ, QStringLiteral("CDSjoueurEquipe"), {QLatin1String(c.colonne)});
        disposition->addWidget(champ);
        liste << champ;
    }
    champNomJ = liste[0];
    champPrenomJ = liste[1];
    champNumeroLicenceJ = liste[2];
    champPointsJ = liste[3];
    champMutationJ = liste[4];
    champNationaliteJ = liste[5];
    champCategJ = liste[6];
    champCategAdmJ = liste[7];
    validationLicenceJ = liste[8];
    typeJ = liste[9];
    sexeJ = liste[10];
    BTNinitialiserJoueur = new QToolButton(this);
    BTNinitialiserJoueur->setObjectName(QStringLiteral("BTNinitialiserJoueur"));
    BTNinitialiserJoueur->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-clear"), style()->standardIcon(QStyle::SP_DialogResetButton)));
    BTNinitialiserJoueur->setToolTip(QStringLiteral(
        "Pour les joueurs absents gommez cette ligne \r\net ne rien écrire dans les autres zones"));
    BTNinitialiserJoueur->setFixedWidth(k_largeurBouton);
    disposition->addWidget(BTNinitialiserJoueur);
    champIDnational = new QLineEdit(this);
    champIDnational->setObjectName(QStringLiteral("champIDnational"));
    champIDnational->hide();
    disposition->addStretch();

    connect(champNumeroLicenceJ, &QLineEdit::returnPressed, this, [this] { emit licenceValidee(numero()); });
    // The mouse is read on the press; the keyboard's click acts as the left button.
    connect(BTNlancerRechercheVexoJA, &QToolButton::clicked, this,
            [this] { emit rechercheDemandee(numero(), Qt::LeftButton); });
    connect(BTNinitialiserJoueur, &QToolButton::clicked, this, [this] { emit effacementDemande(numero()); });
}

QWidget* TcadreJoueur::entetes(QWidget* parent) {
    auto* cadre = new QWidget(parent);
    auto* disposition = ligne(cadre);
    disposition->addSpacing(k_largeurTitre + k_largeurBouton + 3);
    for (const Champ& c : k_champs) {
        auto* e = new QLabel(QString::fromUtf8(c.entete), cadre);
        e->setFixedWidth(c.largeur);
        e->setAlignment(Qt::AlignCenter);
        disposition->addWidget(e);
    }
    disposition->addStretch();
    return cadre;
}

int TcadreJoueur::numero() const {
    return extraireNombre(objectName(), 1, 0);
}

QList<QLineEdit*> TcadreJoueur::champs() const {
    return {champNomJ,   champPrenomJ,   champNumeroLicenceJ, champPointsJ, champMutationJ, champNationaliteJ,
            champCategJ, champCategAdmJ, validationLicenceJ,  typeJ,        sexeJ,          champIDnational};
}

void TcadreJoueur::vider() {
    for (QLineEdit* champ : champs())
        champ->clear();
}

void TcadreJoueur::preparer(bool categorieAdministrativeSaisie) {
    for (QLineEdit* champ :
         {champNomJ, champPrenomJ, champNumeroLicenceJ, champPointsJ, champMutationJ, champNationaliteJ})
        saisissable(champ, true);
    for (QLineEdit* champ : {champCategJ, validationLicenceJ, typeJ, sexeJ, champIDnational})
        saisissable(champ, false);
    saisissable(champCategAdmJ, categorieAdministrativeSaisie);
}

void TcadreJoueur::afficher(const typeJoueurEquipe& j) {
    champNumeroLicenceJ->setText(j.NUMEROLICENCEJOUEUR);
    champNomJ->setText(j.NOMJOUEUR);
    champPrenomJ->setText(j.PRENOMJOUEUR);
    champPointsJ->setText(j.POINTSCLASSEMENTSJOUEUR);
    champMutationJ->setText(j.DATEMUTATIONJOUEUR);
    champNationaliteJ->setText(j.NATIONALITEJOUEUR);
    champCategJ->setText(j.CATEGORIESPORTIVE);
    champCategAdmJ->setText(j.CATEGORIEADMINISTRATIVE);
    validationLicenceJ->setText(j.DATEVALIDATIONLICENCE);
    typeJ->setText(j.TYPELICENCE);
    sexeJ->setText(j.SEXE);
    champIDnational->clear();
}

typeJoueurEquipe TcadreJoueur::lire() const {
    typeJoueurEquipe j;
    j.NUMEROLICENCEJOUEUR = champNumeroLicenceJ->text();
    j.NOMJOUEUR = champNomJ->text();
    j.PRENOMJOUEUR = champPrenomJ->text();
    j.POINTSCLASSEMENTSJOUEUR = champPointsJ->text();
    j.DATEMUTATIONJOUEUR = champMutationJ->text();
    j.NATIONALITEJOUEUR = champNationaliteJ->text();
    j.CATEGORIESPORTIVE = champCategJ->text();
    j.CATEGORIEADMINISTRATIVE = champCategAdmJ->text();
    j.DATEVALIDATIONLICENCE = validationLicenceJ->text();
    j.TYPELICENCE = typeJ->text();
    j.SEXE = sexeJ->text();
    return j;
}

bool TcadreJoueur::eventFilter(QObject* objet, QEvent* event) {
    if (objet == BTNlancerRechercheVexoJA && event->type() == QEvent::MouseButtonPress) {
        emit rechercheDemandee(numero(), static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    return QFrame::eventFilter(objet, event);
}
