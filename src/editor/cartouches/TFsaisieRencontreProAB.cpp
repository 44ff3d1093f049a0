#include "editor/cartouches/TFsaisieRencontreProAB.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/LiguesDepartements.h"
#include "data/Uchaines.h"
#include "editor/controles/ChampColonne.h"
#include "editor/controles/TChampDate.h"
#include "editor/controles/TRadioGroup.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

const QString k_titrePro = QStringLiteral("CHAMPIONNAT DE FRANCE PAR EQUIPES");

} // namespace

TFsaisieRencontreProAB::TFsaisieRencontreProAB(QWidget* parent)
    : FenetreCartouche(QStringLiteral("FsaisieRencontreProAB"), parent) {
    setWindowTitle(QStringLiteral("Rencontre Pro A - Pro B"));
    RGpro = new TRadioGroup(QStringLiteral("RGpro"), QString(),
                            {QStringLiteral("Pro A"), QStringLiteral("Pro B")}, this);
    champNumeroJournee = new QLineEdit(this);
    champNumeroJournee->setObjectName(QStringLiteral("champNumeroJournee"));
    limiterAColonne(champNumeroJournee, QStringLiteral("CDSfeuilles"), {QStringLiteral("NUMEROJOURNEE")});
    champPhase = new QLineEdit(this);
    champPhase->setObjectName(QStringLiteral("champPhase"));
    limiterAColonne(champPhase, QStringLiteral("CDSfeuilles"), {QStringLiteral("PHASE")});
    RadioGroupTypeRencontre = new TRadioGroup(QStringLiteral("RadioGroupTypeRencontre"), QString(),
                                              {QStringLiteral("Masculin"), QStringLiteral("Féminin")}, this);
    champtitreGeneral = new QLineEdit(this);
    champtitreGeneral->setObjectName(QStringLiteral("champtitreGeneral"));
    limiterAColonne(champtitreGeneral, QStringLiteral("CDSfeuilles"), {QStringLiteral("TITREGENERAL")});
    EidentifiantRencontre = new QLineEdit(this);
    EidentifiantRencontre->setObjectName(QStringLiteral("EidentifiantRencontre"));
    EidentifiantRencontre->setReadOnly(true);

    QFormLayout* f = formulaire();
    f->addRow(RGpro);
    f->addRow(QStringLiteral("Journée"), champNumeroJournee);
    f->addRow(QStringLiteral("Phase"), champPhase);
    f->addRow(RadioGroupTypeRencontre);
    f->addRow(QStringLiteral("Titre"), champtitreGeneral);
    f->addRow(QStringLiteral("Identifiant de la rencontre"), EidentifiantRencontre);
    terminerDisposition();
}

void TFsaisieRencontreProAB::FormShow() {
    centrerFenetre(this);
    remplirLigues();
    afficherRencontre();
}

void TFsaisieRencontreProAB::afficherRencontre() {
    const typeFeuille& f = feuilleCourante;
    EidentifiantRencontre->setText(QString::number(rencontreCourante.IDrencontre));
    champLieuRencontre->setText(f.LIEURENCONTRE);
    champLigueRencontre->setText(f.LIGUERENCONTRE);
    afficherDate(f.DATERENCONTRE);
    afficherHeure(f.HEURERENCONTRE, true);
    const bool proA =
        f.DIVISIONRENCONTRE == QLatin1String("A") || f.DIVISIONRENCONTRE == QLatin1String("Pro A");
    RGpro->setItemIndex(proA ? 0 : 1);
    champNumeroJournee->setText(f.NUMEROJOURNEE);
    champPhase->setText(f.PHASE);
    if (const int genre = RadioGroupTypeRencontre->indexDe(f.GENRERENCONTRE); genre >= 0)
        RadioGroupTypeRencontre->setItemIndex(genre);
    champtitreGeneral->setText(f.TITREGENERAL.isEmpty() ? k_titrePro : f.TITREGENERAL);
}

void TFsaisieRencontreProAB::BTNsauvegarderRencontreClick() {
    if (!lieuEtLigueRemplis() ||
        !choixFait(RGpro, QStringLiteral("Le champ DIVISION n'a pas été sélectionné.\rRecommencez.")))
        return;
    if (champPhase->text().isEmpty() &&
        !confirme(champPhase, QStringLiteral("Le champ phase est vide.\rEst-ce normal?")))
        return;
    if (champtitreGeneral->text().trimmed().isEmpty() &&
        !confirme(champtitreGeneral, QStringLiteral("Le titre est vide.\rConfirmez-vous.")))
        return;
    const std::optional<QString> heure = typeDateHeureJournee(RadioGroupTypeRencontre, champNumeroJournee);
    if (!heure)
        return;

    const bool proA = RGpro->ItemIndex() == 0;
    if (cheminClasseur.trimmed().isEmpty())
        cheminClasseur =
            choisirClasseur(nomClasseurPro(champtitreGeneral->text(), proA, champDateRencontre->date(),
                                           champPhase->text(), champNumeroJournee->text()));

    typeFeuille c = feuilleCourante;
    c.LIEURENCONTRE = champLieuRencontre->text().trimmed();
    c.LIGUERENCONTRE = champLigueRencontre->text().trimmed();
    c.DATERENCONTRE = champDateRencontre->date().toString(QStringLiteral("dd/MM/yyyy"));
    c.HEURERENCONTRE = *heure;
    c.DIVISIONRENCONTRE = proA ? QStringLiteral("A") : QStringLiteral("B");
    c.POULERENCONTRE.clear();
    c.NIVEAURENCONTRE.clear();
    c.GENRERENCONTRE = RadioGroupTypeRencontre->texteItem(RadioGroupTypeRencontre->ItemIndex());
    c.NUMEROJOURNEE = champNumeroJournee->text().trimmed();
    c.PHASE = champPhase->text().trimmed();
    c.COMPTAGE = 0;
    c.MANCHESGAGNANTES = 3;
    c.POINTSRENCONTRE = 6;
    c.TITREGENERAL = champtitreGeneral->text().trimmed();
    enregistrerEtFermer(c);
}
