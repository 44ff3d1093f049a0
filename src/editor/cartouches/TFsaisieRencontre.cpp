#include "editor/cartouches/TFsaisieRencontre.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/LiguesDepartements.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/cartouches/TFconfigurationComplement.h"
#include "editor/controles/ChampColonne.h"
#include "editor/controles/TChampDate.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/principale/FenetresEditeur.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString k_titreChampionnat = QStringLiteral("Championnat par Equipes");

// A configuration column holding an item index as text; anything else reads as none.
int indexConfiguration(const Table& t, const QString& colonne) {
    bool ok = false;
    const int n = t.texte(colonne).trimmed().toInt(&ok);
    return ok ? n : -1;
}

// What the block shows and holds while a picked day waits for its validation: abandoning the
// validation puts it all back, fields typed but not yet saved included.
class EtatBloc {
public:
    explicit EtatBloc(QWidget* fenetre) : m_feuille(feuilleCourante) {
        for (QLineEdit* e : fenetre->findChildren<QLineEdit*>())
            if (e->window() == fenetre)
                m_champs.append({e, e->text(), e->isEnabled()});
        for (TRadioGroup* g : fenetre->findChildren<TRadioGroup*>())
            if (g->window() == fenetre)
                m_choix.append({g, g->ItemIndex()});
    }

    void restaurer() const {
        feuilleCourante = m_feuille;
        for (const auto& [groupe, index] : m_choix)
            groupe->setItemIndex(index);
        for (const Champ& c : m_champs) {
            c.champ->setText(c.texte);
            c.champ->setEnabled(c.actif);
        }
    }

private:
    struct Champ {
        QLineEdit* champ;
        QString texte;
        bool actif;
    };
    typeFeuille m_feuille;
    QList<Champ> m_champs;
    QList<std::pair<TRadioGroup*, int>> m_choix;
};

} // namespace

TFsaisieRencontre::TFsaisieRencontre(FenetresEditeur& fenetres, QWidget* parent)
    : FenetreCartouche(QStringLiteral("FsaisieRencontre"), parent), m_fenetres(fenetres) {
    setWindowTitle(QStringLiteral("Rencontre"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    champDivisionRencontre = new QLineEdit(this);
    champDivisionRencontre->setObjectName(QStringLiteral("champDivisionRencontre"));
    forcerMajuscules(champDivisionRencontre);
    limiterAColonne(champDivisionRencontre, QStringLiteral("CDSfeuilles"),
                    {QStringLiteral("DIVISIONRENCONTRE")});
    champPouleRencontre = new QLineEdit(this);
    champPouleRencontre->setObjectName(QStringLiteral("champPouleRencontre"));
    forcerMajuscules(champPouleRencontre);
    limiterAColonne(champPouleRencontre, QStringLiteral("CDSfeuilles"), {QStringLiteral("POULERENCONTRE")});
    champNumeroJournee = new QLineEdit(this);
    champNumeroJournee->setObjectName(QStringLiteral("champNumeroJournee"));
    limiterAColonne(champNumeroJournee, QStringLiteral("CDSfeuilles"), {QStringLiteral("NUMEROJOURNEE")});
    champPhase = new QLineEdit(this);
    champPhase->setObjectName(QStringLiteral("champPhase"));
    limiterAColonne(champPhase, QStringLiteral("CDSfeuilles"), {QStringLiteral("PHASE")});
    RGcomptage = new TRadioGroup(
        QStringLiteral("RGcomptage"), QStringLiteral("   Décompte des points 'parties'  "),
        {QStringLiteral("une victoire : 1 point / une défaite : 0 point"),
         QStringLiteral("une victoire : 2 points / une défaite : 1 point / un forfait : 0 point"),
         QStringLiteral("autre cas")},
        this);
    connect(RGcomptage, &TRadioGroup::onClick, this, &TFsaisieRencontre::RGcomptageClick);
    champPointsRencontre = new QLineEdit(this);
    champPointsRencontre->setObjectName(QStringLiteral("champPointsRencontre"));
    forcerMajuscules(champPointsRencontre);
    connect(champPointsRencontre, &QLineEdit::editingFinished, this,
            &TFsaisieRencontre::champPointsRencontreExit);
    RGmanches = new TRadioGroup(
        QStringLiteral("RGmanches"),
        QStringLiteral("   Nombre de manches à gagner pour remporter la partie   "),
        {QStringLiteral("1 manche"), QStringLiteral("2 manches"), QStringLiteral("3 manches")}, this);
    RGmanches->setItemIndex(2);
    champtitreGeneral = new QLineEdit(k_titreChampionnat, this);
    champtitreGeneral->setObjectName(QStringLiteral("champtitreGeneral"));
    limiterAColonne(champtitreGeneral, QStringLiteral("CDSfeuilles"), {QStringLiteral("TITREGENERAL")});
    RadioGroupNiveau = new TRadioGroup(
        QStringLiteral("RadioGroupNiveau"), QString(),
        {QStringLiteral("National"), QStringLiteral("Régional"), QStringLiteral("Départemental")}, this);
    RadioGroupTypeRencontre = new TRadioGroup(
        QStringLiteral("RadioGroupTypeRencontre"), QString(),
        {QStringLiteral("Masculin"), QStringLiteral("Féminin"), QStringLiteral("Mixte")}, this);
    EidentifiantRencontre = new QLineEdit(this);
    EidentifiantRencontre->setObjectName(QStringLiteral("EidentifiantRencontre"));
    EidentifiantRencontre->setReadOnly(true);
    auto* saisieAuto = new QGroupBox(QStringLiteral("  saisie semi-automatique  "), this);
    ButtonCFG = new QPushButton(QStringLiteral("charger un fichier de configuration"), saisieAuto);
    ButtonCFG->setObjectName(QStringLiteral("ButtonCFG"));
    ButtonCFG->setAutoDefault(false);
    ButtonCFG->setContextMenuPolicy(Qt::CustomContextMenu);
    (new QVBoxLayout(saisieAuto))->addWidget(ButtonCFG);
    PopupMenuSelCFG = new QMenu(this);
    PopupMenuSelCFG->setObjectName(QStringLiteral("PopupMenuSelCFG"));
    connect(ButtonCFG, &QPushButton::clicked, this, &TFsaisieRencontre::ButtonCFGClick);
    connect(ButtonCFG, &QWidget::customContextMenuRequested, this, &TFsaisieRencontre::ButtonCFGClick);

    QFormLayout* f = formulaire();
    f->addRow(QStringLiteral("Division"), champDivisionRencontre);
    f->addRow(QStringLiteral("Poule"), champPouleRencontre);
    f->addRow(QStringLiteral("Journée"), champNumeroJournee);
    f->addRow(QStringLiteral("Phase"), champPhase);
    f->addRow(RGcomptage);
    f->addRow(QStringLiteral("la rencontre se joue sur"), champPointsRencontre);
    f->addRow(RGmanches);
    f->addRow(QStringLiteral("Titre"), champtitreGeneral);
    f->addRow(RadioGroupNiveau);
    f->addRow(RadioGroupTypeRencontre);
    f->addRow(QStringLiteral("Identifiant de la rencontre"), EidentifiantRencontre);
    f->addRow(saisieAuto);
    terminerDisposition();
}

TFsaisieRencontre::~TFsaisieRencontre() {
    disconnect(champPointsRencontre, nullptr, this, nullptr);
}

void TFsaisieRencontre::FormShow() {
    centrerFenetre(this);
    RGcomptage->setEnabled(!rencontreEntamee());
    remplirLigues();
    afficherRencontre();
    construireMenuJournees();
    champLieuRencontre->setFocus();
}

void TFsaisieRencontre::afficherRencontre() {
    const typeFeuille& f = feuilleCourante;
    EidentifiantRencontre->setText(QString::number(rencontreCourante.IDrencontre));
    champLieuRencontre->setText(f.LIEURENCONTRE);
    champLigueRencontre->setText(f.LIGUERENCONTRE);
    champDivisionRencontre->setText(f.DIVISIONRENCONTRE);
    champPouleRencontre->setText(f.POULERENCONTRE);
    champNumeroJournee->setText(f.NUMEROJOURNEE);
    champPhase->setText(f.PHASE);
    afficherDate(f.DATERENCONTRE);
    afficherHeure(f.HEURERENCONTRE, true);
    RGcomptage->setItemIndex(f.COMPTAGE);
    RGcomptageClick();
    RGmanches->setItemIndex(f.MANCHESGAGNANTES - 1);
    if (const int niveau = RadioGroupNiveau->indexDe(f.NIVEAURENCONTRE); niveau >= 0)
        RadioGroupNiveau->setItemIndex(niveau);
    if (const int genre = RadioGroupTypeRencontre->indexDe(f.GENRERENCONTRE); genre >= 0)
        RadioGroupTypeRencontre->setItemIndex(genre);
    if (feuilleCourante.TITREGENERAL.isEmpty())
        feuilleCourante.TITREGENERAL = k_titreChampionnat;
    champtitreGeneral->setText(feuilleCourante.TITREGENERAL);
}

void TFsaisieRencontre::RGcomptageClick() {
    const int parties = formatFeuille(feuilleCourante.GENREFEUILLE).nbParties;
    switch (RGcomptage->ItemIndex()) {
    case 0:
        champPointsRencontre->setText(QString::number(parties));
        champPointsRencontre->setEnabled(false);
        break;
    case 1:
        champPointsRencontre->setText(QString::number(3 * parties));
        champPointsRencontre->setEnabled(false);
        break;
    case 2:
        champPointsRencontre->setText(QString::number(feuilleCourante.POINTSRENCONTRE));
        champPointsRencontre->setEnabled(RGcomptage->isEnabled());
        break;
    default:
        champPointsRencontre->setEnabled(false);
        break;
    }
}

void TFsaisieRencontre::champPointsRencontreExit() {
    bool ok = false;
    const int points = champPointsRencontre->text().trimmed().toInt(&ok);
    champPointsRencontre->setText(QString::number(ok ? points : 0));
}

void TFsaisieRencontre::BTNsauvegarderRencontreClick() {
    if (!lieuEtLigueRemplis() ||
        !champRempli(champDivisionRencontre,
                     QStringLiteral("Le champ DIVISION ne peut pas être vide.\rRecommencez.")) ||
        !champRempli(champPouleRencontre,
                     QStringLiteral("Le champ POULE ne peut pas être vide.\rRecommencez.")))
        return;
    if (champPhase->text().isEmpty() &&
        !confirme(champPhase, QStringLiteral("Le champ phase est vide.\rEst-ce normal?")))
        return;
    if (!choixFait(RGcomptage,
                   QStringLiteral("Le Décompte des points partie n'a pas été sélectionné.\rRecommencez.")))
        return;
    bool estEntier = false;
    const int points = champPointsRencontre->text().trimmed().toInt(&estEntier);
    if (!estEntier) {
        refuser(champPointsRencontre,
                QStringLiteral("Le nombre de points rencontre est erroné.\rRecommencez."));
        return;
    }
    if (points < 1) {
        refuser(champPointsRencontre,
                QStringLiteral("La partie ne peut pas se jouer sur moins de 0 point.\rRecommencez."));
        return;
    }
    if (!choixFait(RGmanches, QStringLiteral("Le nombre de manches n'a pas été sélectionné.\rRecommencez.")))
        return;
    if (champtitreGeneral->text().trimmed().isEmpty() &&
        !confirme(champtitreGeneral, QStringLiteral("Le titre est vide.\rConfirmez-vous.")))
        return;
    if (!choixFait(RadioGroupNiveau, QStringLiteral("Le NIVEAU n'a pas été sélectionné.\rRecommencez.")))
        return;
    const std::optional<QString> heure = typeDateHeureJournee(RadioGroupTypeRencontre, champNumeroJournee);
    if (!heure)
        return;

    if (cheminClasseur.trimmed().isEmpty())
        cheminClasseur = choisirClasseur(nomClasseurStandard(
            champtitreGeneral->text(), champDivisionRencontre->text(), champPouleRencontre->text(),
            champDateRencontre->date(), champPhase->text(), champNumeroJournee->text()));

    typeFeuille c = feuilleCourante;
    c.LIEURENCONTRE = champLieuRencontre->text();
    c.LIGUERENCONTRE = champLigueRencontre->text().trimmed();
    c.DATERENCONTRE = champDateRencontre->date().toString(QStringLiteral("dd/MM/yyyy"));
    c.HEURERENCONTRE = *heure;
    c.DIVISIONRENCONTRE = champDivisionRencontre->text();
    c.POULERENCONTRE = champPouleRencontre->text().trimmed();
    c.NIVEAURENCONTRE = RadioGroupNiveau->texteItem(RadioGroupNiveau->ItemIndex());
    c.GENRERENCONTRE = RadioGroupTypeRencontre->texteItem(RadioGroupTypeRencontre->ItemIndex());
    c.NUMEROJOURNEE = champNumeroJournee->text();
    c.PHASE = champPhase->text().trimmed();
    c.COMPTAGE = RGcomptage->ItemIndex();
    c.MANCHESGAGNANTES = RGmanches->ItemIndex() + 1;
    c.POINTSRENCONTRE = points;
    c.TITREGENERAL = champtitreGeneral->text().trimmed();
    enregistrerEtFermer(c);
}

void TFsaisieRencontre::ButtonCFGClick() {
    PopupMenuSelCFG->popup(ButtonCFG->mapToGlobal(ButtonCFG->rect().bottomLeft()));
}

void TFsaisieRencontre::construireMenuJournees() {
    PopupMenuSelCFG->clear();
    Table& entrees = *::data().CDScfgTableGenerale;
    Table& journees = *::data().CDScfgJournee;
    if (!entrees.aColonne(QStringLiteral("TYPEFICHIER")) || !journees.aColonne(QStringLiteral("IDTABLE")))
        return; // no configuration loaded
    entrees.filtrer(false);
    entrees.choisirIndex(QStringLiteral("idxDESCRIPTIF"));
    entrees.fixerFiltre(QStringLiteral("TYPEFICHIER = 1"));
    entrees.filtrer(true);
    int n = 0;
    for (bool ligne = entrees.premier(); ligne; ligne = entrees.suivant(), ++n) {
        QMenu* item = PopupMenuSelCFG->addMenu(entrees.texte("DESCRIPTIF"));
        item->setObjectName(QStringLiteral("fichierJournee_%1").arg(n));
        item->menuAction()->setData(n);
        journees.filtrer(false);
        journees.fixerFiltre(QStringLiteral("IDTABLE = %1").arg(entrees.entier("IDTABLE")));
        journees.filtrer(true);
        for (bool jour = journees.premier(); jour; jour = journees.suivant()) {
            const int id = journees.entier("IDJOURNEE");
            QAction* a =
                item->addAction(QStringLiteral("journée n° %1").arg(journees.texte("NUMEROJOURNEE")));
            a->setData(id);
            connect(a, &QAction::triggered, this, [this, id] { choisirJourneeConfiguree(id); });
        }
    }
    // Building a menu leaves the tables as every other reader finds them.
    entrees.effacerFiltre();
    entrees.filtrer(false);
    journees.effacerFiltre();
    journees.filtrer(false);
}

void TFsaisieRencontre::choisirJourneeConfiguree(int idJournee) {
    Table& j = *::data().CDScfgJournee;
    if (!chercher(j, QStringLiteral("IDJOURNEE"), idJournee))
        return;
    const EtatBloc avant(this);
    typeFeuille& f = feuilleCourante;
    f.NUMEROJOURNEE = j.texte("NUMEROJOURNEE");
    f.DATERENCONTRE = j.texte("DATERENCONTRE");
    f.LIEURENCONTRE = j.texte("LIEURENCONTRE");
    f.LIGUERENCONTRE = j.texte("LIGUERENCONTRE");
    f.HEURERENCONTRE = j.texte("HEURERENCONTRE");
    f.DIVISIONRENCONTRE = j.texte("DIVISIONRENCONTRE");
    f.POULERENCONTRE = j.texte("POULERENCONTRE");
    RadioGroupNiveau->setItemIndex(indexConfiguration(j, QStringLiteral("NIVEAURENCONTRE")));
    f.NIVEAURENCONTRE = RadioGroupNiveau->texteItem(RadioGroupNiveau->ItemIndex());
    RadioGroupTypeRencontre->setItemIndex(indexConfiguration(j, QStringLiteral("GENRERENCONTRE")));
    f.GENRERENCONTRE = RadioGroupTypeRencontre->texteItem(RadioGroupTypeRencontre->ItemIndex());
    switch (indexConfiguration(j, QStringLiteral("PHASE"))) {
    case 0:
        f.PHASE = QStringLiteral("1");
        break;
    case 1:
        f.PHASE = QStringLiteral("2");
        break;
    default:
        break;
    }
    RGmanches->setItemIndex(j.entier("MANCHESGAGNANTES"));
    f.MANCHESGAGNANTES = j.entier("MANCHESGAGNANTES") + 1;
    RGcomptage->setItemIndex(j.entier("COMPTAGE"));
    f.COMPTAGE = j.entier("COMPTAGE");
    f.POINTSRENCONTRE = j.entier("POINTSRENCONTRE");
    f.TITREGENERAL = j.texte("TITREGENERAL");
    afficherRencontre();
    if (!m_fenetres.configurationComplement().montrerJournee(idJournee))
        avant.restaurer();
}
