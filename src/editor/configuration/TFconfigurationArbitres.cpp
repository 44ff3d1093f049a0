#include "editor/configuration/TFconfigurationArbitres.h"

#include "data/BasesClubs.h"
#include "data/Enregistrements.h"
#include "editor/configuration/BoutonRecherche.h"
#include "editor/controles/ChampColonne.h"
#include "editor/principale/FenetresEditeur.h"
#include "platform/Dialogues.h"
#include "platform/Windows1252.h"
#include "platform/fenetres/Bureau.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString k_remarque = QStringLiteral("\rIl arrive souvent que des joueurs expérimentés, ou même "
                                          "d'autres personnes, soient régulièrement présents "
                                          "dans la salle\rCes personnes seront ajoutées automatiquement dans "
                                          "la liste des arbitres potentiels et pourront "
                                          "ainsi arbitrer les doubles par exemple");

QFont police11(bool gras) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(11);
    f.setBold(gras);
    return f;
}

} // namespace

TFconfigurationArbitres::TFconfigurationArbitres(FenetresEditeur& fenetres, QWidget* parent)
    : QDialog(parent), m_fenetres(fenetres) {
    setObjectName(QStringLiteral("FconfigurationArbitres"));
    setWindowTitle(QStringLiteral("Configuration : Arbitres"));

    auto* barre = new QToolBar(this);
    BTNbases = boutonBases(this);
    BTNfermer = boutonFermer(this, QStringLiteral("Fermeture de la fenêtre"));
    barre->addWidget(BTNbases);
    barre->addWidget(BTNfermer);
    connect(BTNbases, &QToolButton::clicked, this, &TFconfigurationArbitres::BTNbasesClick);
    connect(BTNfermer, &QToolButton::clicked, this, &TFconfigurationArbitres::BTNfermerClick);

    PNremarque = new QLabel(this);
    PNremarque->setObjectName(QStringLiteral("PNremarque"));
    PNremarque->setWordWrap(true);
    PNremarque->setAlignment(Qt::AlignCenter);

    Enom = new QLineEdit(this);
    Enom->setObjectName(QStringLiteral("Enom"));
    limiterAColonne(Enom, QStringLiteral("CDScfgArbitres"), {QStringLiteral("NOM")});
    // Typed in capitals.
    connect(Enom, &QLineEdit::textEdited, this, [this](const QString& texte) {
        const int curseur = Enom->cursorPosition();
        Enom->setText(Windows1252::majuscules(texte));
        Enom->setCursorPosition(curseur);
    });
    Eprenom = new QLineEdit(this);
    Eprenom->setObjectName(QStringLiteral("Eprenom"));
    limiterAColonne(Eprenom, QStringLiteral("CDScfgArbitres"), {QStringLiteral("PRENOM")});
    Elicence = new QLineEdit(this);
    Elicence->setObjectName(QStringLiteral("Elicence"));
    limiterAColonne(Elicence, QStringLiteral("CDScfgArbitres"), {QStringLiteral("NUMEROLICENCE")});
    BTNJAenregistrer = new QPushButton(QStringLiteral("enregistrer "), this);
    BTNJAenregistrer->setObjectName(QStringLiteral("BTNJAenregistrer"));
    BTNJAenregistrer->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BTNJAenregistrer->setAutoDefault(false);
    connect(BTNJAenregistrer, &QPushButton::clicked, this, &TFconfigurationArbitres::BTNJAenregistrerClick);

    BTNclub = new QPushButton(QStringLiteral("Club"), this);
    BTNclub->setObjectName(QStringLiteral("BTNclub"));
    BTNclub->setAutoDefault(false);
    connect(BTNclub, &QPushButton::clicked, this, &TFconfigurationArbitres::BTNclubClick);
    // The club is the searches' and is chosen from the club list only.
    champNumeroClub = new QLineEdit(this);
    champNumeroClub->setObjectName(QStringLiteral("champNumeroClub"));
    champNumeroClub->setReadOnly(true);
    champNumeroClub->setMaximumWidth(110);
    champNomClub = new QLineEdit(this);
    champNomClub->setObjectName(QStringLiteral("champNomClub"));
    champNomClub->setReadOnly(true);
    BTNvexo = new QPushButton(this);
    BTNvexo->setObjectName(QStringLiteral("BTNvexo"));
    BTNvexo->setAutoDefault(false);
    BTNvexo->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"),
                                      style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    BTNvexo->setToolTip(QStringLiteral("Recherche d'un licencié (clic droit : liste des licenciés du club)"));
    new BoutonRecherche(BTNvexo, [this](Qt::MouseButton bouton) { BTNvexoMouseDown(bouton); });

    auto* saisie = new QGridLayout;
    saisie->addWidget(BTNclub, 0, 0);
    auto* club = new QHBoxLayout;
    club->addWidget(champNumeroClub);
    club->addWidget(champNomClub, 1);
    saisie->addLayout(club, 0, 1);
    saisie->addWidget(BTNvexo, 0, 2);
    saisie->addWidget(new QLabel(QStringLiteral("Nom (*)"), this), 1, 0);
    saisie->addWidget(Enom, 1, 1);
    saisie->addWidget(new QLabel(QStringLiteral("Prénom (*)"), this), 2, 0);
    saisie->addWidget(Eprenom, 2, 1);
    saisie->addWidget(new QLabel(QStringLiteral("Licence"), this), 3, 0);
    saisie->addWidget(Elicence, 3, 1);
    saisie->addWidget(new QLabel(QStringLiteral("(*) obligatoire "), this), 4, 0);
    saisie->addWidget(BTNJAenregistrer, 4, 1, Qt::AlignRight);

    grilleARB = new QTableWidget(1, 4, this);
    grilleARB->setObjectName(QStringLiteral("grilleARB"));
    grilleARB->horizontalHeader()->hide();
    grilleARB->verticalHeader()->hide();
    grilleARB->verticalHeader()->setDefaultSectionSize(32);
    grilleARB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grilleARB->setSelectionMode(QAbstractItemView::NoSelection);
    connect(grilleARB, &QTableWidget::cellPressed, this, &TFconfigurationArbitres::grilleARBMouseDown);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(barre);
    disposition->addWidget(PNremarque);
    disposition->addLayout(saisie);
    disposition->addWidget(new QLabel(QStringLiteral("Arbitres potentiels"), this));
    disposition->addWidget(grilleARB, 1);
    resize(640, 600);
}

void TFconfigurationArbitres::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFconfigurationArbitres::FormShow() {
    centrerFenetre(this);
    PNremarque->setText(QString(k_remarque).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    const int largeur = qMax(200, width() - 30);
    const int colonne = (largeur - 32) / 3;
    grilleARB->setColumnWidth(0, 32);
    grilleARB->setColumnWidth(1, colonne);
    grilleARB->setColumnWidth(2, colonne);
    grilleARB->setColumnWidth(3, colonne - 32);
    m_liste.charger();
    m_listeChargee = true;
    afficherArbitres();
}

void TFconfigurationArbitres::afficherArbitres() {
    const QList<QStringList> lignes = m_liste.lignesGrille();
    grilleARB->clearContents();
    grilleARB->setRowCount(int(lignes.size()));
    const QIcon detruire = style()->standardIcon(QStyle::SP_TrashIcon);
    for (int r = 0; r < lignes.size(); ++r)
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(lignes[r][c]);
            item->setTextAlignment(Qt::AlignCenter);
            item->setFont(police11(r == 0));
            if (r == 0) {
                item->setBackground(QColor(0, 128, 192));
                item->setForeground(Qt::white);
            } else if (c == 0 && !lignes[r][1].isEmpty()) {
                item->setIcon(detruire);
                item->setToolTip(QStringLiteral("Retirer cet arbitre"));
            }
            grilleARB->setItem(r, c, item);
        }
}

void TFconfigurationArbitres::BTNbasesClick() {
    m_fenetres.gererBases();
}

void TFconfigurationArbitres::BTNclubClick() {
    // A cancelled choice leaves the club as it was.
    const std::optional<typeBase> base = m_fenetres.choisirBaseClub();
    if (!base)
        return;
    champNumeroClub->setText(base->NUMEROCLUB);
    champNomClub->setText(base->NOMCLUB);
}

void TFconfigurationArbitres::BTNvexoMouseDown(Qt::MouseButton bouton) {
    const QString club = champNumeroClub->text().trimmed();
    if (club.isEmpty()) {
        avertir(QStringLiteral("Vous devez commencer par choisir le club\rmais vous pouvez aussi saisir "
                               "directement nom et prénom"));
        return;
    }
    const QString licence = m_fenetres.choisirLicencieDuClub(club, bouton == Qt::RightButton);
    if (licence.isEmpty())
        return;
    const typeInscrit inscrit = lireInscritParLicence(club, licence);
    if (inscrit.IDLICENCIE == 0)
        return;
    Elicence->setText(inscrit.NUMEROLICENCE);
    Enom->setText(inscrit.NOM);
    Eprenom->setText(inscrit.PRENOM);
}

void TFconfigurationArbitres::BTNJAenregistrerClick() {
    const QString refus = m_liste.ajouter(Enom->text(), Eprenom->text(), Elicence->text());
    if (refus.startsWith(QLatin1String("Cet arbitre"))) {
        signalerErreur(refus);
        return;
    }
    if (!refus.isEmpty()) {
        avertir(refus);
        return;
    }
    Enom->clear();
    Eprenom->clear();
    Elicence->clear();
    afficherArbitres();
}

void TFconfigurationArbitres::grilleARBMouseDown(int ligne, int colonne) {
    if (colonne != 0 || ligne < 1)
        return;
    if (m_liste.retirer(ligne - 1))
        afficherArbitres();
}

void TFconfigurationArbitres::FormCloseQuery() {
    // Only a list read at the opening is written back: a window never shown leaves the table alone.
    if (!m_listeChargee)
        return;
    m_listeChargee = false;
    m_liste.enregistrer();
}

void TFconfigurationArbitres::BTNfermerClick() {
    accept();
}

void TFconfigurationArbitres::done(int resultat) {
    // Every close writes the list back, whatever closed the window.
    FormCloseQuery();
    QDialog::done(resultat);
}
