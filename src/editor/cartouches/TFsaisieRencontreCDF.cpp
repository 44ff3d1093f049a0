#include "editor/cartouches/TFsaisieRencontreCDF.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/Uchaines.h"
#include "editor/controles/ChampColonne.h"
#include "editor/controles/TChampDate.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/fenetres/Bureau.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>

namespace {

const QString k_titreCoupe = QStringLiteral("COUPE DE FRANCE DES CLUBS");

QDateTime momentStocke(const QString& texte) {
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return maintenant();
    QDateTime lu = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!lu.isValid())
        lu = QDateTime(QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    return lu.isValid() ? lu : maintenant();
}

} // namespace

TFsaisieRencontreCDF::TFsaisieRencontreCDF(QWidget* parent)
    : FenetreCartouche(QStringLiteral("FsaisieRencontreCDF"), parent) {
    setWindowTitle(QStringLiteral("Rencontre de Coupe de France des Clubs"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    champPouleRencontre = new QLineEdit(this);
    champPouleRencontre->setObjectName(QStringLiteral("champPouleRencontre"));
    forcerMajuscules(champPouleRencontre);
    limiterAColonne(champPouleRencontre, QStringLiteral("CDSfeuilles"), {QStringLiteral("POULERENCONTRE")});
    champNiveau = new QComboBox(this);
    champNiveau->setObjectName(QStringLiteral("champNiveau"));
    champNiveau->addItems(
        {QStringLiteral("National"), QStringLiteral("Régional"), QStringLiteral("Départemental")});
    champRencontre = new QLineEdit(this);
    champRencontre->setObjectName(QStringLiteral("champRencontre"));
    // The label is kept twice: as typed in GENRERENCONTRE, which the cup sheet prints, and trimmed
    // in PHASE.
    limiterAColonne(champRencontre, QStringLiteral("CDSfeuilles"),
                    {QStringLiteral("GENRERENCONTRE"), QStringLiteral("PHASE")});
    champtitreGeneral = new QLineEdit(this);
    champtitreGeneral->setObjectName(QStringLiteral("champtitreGeneral"));
    champtitreGeneral->setReadOnly(true);
    limiterAColonne(champtitreGeneral, QStringLiteral("CDSfeuilles"), {QStringLiteral("TITREGENERAL")});

    QFormLayout* f = formulaire();
    f->addRow(QStringLiteral("Poule"), champPouleRencontre);
    f->addRow(QStringLiteral("Niveau"), champNiveau);
    f->addRow(QStringLiteral("Rencontre"), champRencontre);
    f->addRow(QStringLiteral("Titre"), champtitreGeneral);
    terminerDisposition();
}

void TFsaisieRencontreCDF::FormShow() {
    centrerFenetre(this);
    afficherRencontre();
}

void TFsaisieRencontreCDF::afficherRencontre() {
    const typeFeuille& f = feuilleCourante;
    champLieuRencontre->setText(f.LIEURENCONTRE);
    champLigueRencontre->setText(f.LIGUERENCONTRE);
    afficherDate(f.DATERENCONTRE);
    m_heureDuJour = momentStocke(f.DATERENCONTRE).time();
    afficherHeure(f.HEURERENCONTRE, false);
    champPouleRencontre->setText(f.POULERENCONTRE);
    champNiveau->setCurrentIndex(champNiveau->findText(f.NIVEAURENCONTRE));
    champRencontre->setText(f.PHASE);
    champtitreGeneral->setText(f.TITREGENERAL.isEmpty() ? k_titreCoupe : f.TITREGENERAL);
}

void TFsaisieRencontreCDF::BTNsauvegarderRencontreClick() {
    if (!lieuEtLigueRemplis() || !dateRemplie())
        return;
    const std::optional<QString> heure = heureSaisie();
    if (!heure)
        return;
    if (champNiveau->currentText().isEmpty()) {
        refuser(champNiveau, QStringLiteral("Le champ NIVEAU ne peut pas être vide.\rRecommencez."));
        return;
    }
    if (!champRempli(champPouleRencontre,
                     QStringLiteral("Le champ POULE ne peut pas être vide.\rRecommencez.")))
        return;
    if (champRencontre->text().isEmpty() &&
        !confirme(champRencontre, QStringLiteral("Le champ RENCONTRE est vide.\rEst-ce normal?")))
        return;
    if (champtitreGeneral->text().isEmpty() &&
        !confirme(champtitreGeneral, QStringLiteral("Le champ titre général est vide.\rEst-ce normal?")))
        return;

    const QDate date = champDateRencontre->date();
    if (cheminClasseur.trimmed().isEmpty()) {
        const QString nom = nomClasseurCoupe(date, champPouleRencontre->text(), champRencontre->text());
        cheminClasseur = cheminClasseurLibre(dossierClasseurs(), nom);
        const QString retenu = QFileInfo(cheminClasseur).fileName();
        if (retenu != nom)
            avertir(QStringLiteral("Un fichier classeur portant le même nom existe\rdate : ") +
                    date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\rpoule : ") +
                    champPouleRencontre->text().trimmed() + QStringLiteral("\rrencontre : ") +
                    champRencontre->text().trimmed() +
                    QStringLiteral("\r\rLe classeur a été sauvegardé sous le nom :\r") + retenu);
    }

    typeFeuille c = feuilleCourante;
    c.LIEURENCONTRE = champLieuRencontre->text().trimmed();
    c.LIGUERENCONTRE = champLigueRencontre->text().trimmed();
    c.DATERENCONTRE = QDateTime(date, m_heureDuJour).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    c.HEURERENCONTRE = *heure;
    c.DIVISIONRENCONTRE.clear();
    c.POULERENCONTRE = champPouleRencontre->text().trimmed();
    c.NIVEAURENCONTRE = champNiveau->currentText();
    c.GENRERENCONTRE = champRencontre->text();
    c.NUMEROJOURNEE.clear();
    c.PHASE = champRencontre->text().trimmed();
    c.COMPTAGE = -1;
    c.MANCHESGAGNANTES = -1;
    c.POINTSRENCONTRE = -1;
    c.TITREGENERAL = champtitreGeneral->text().trimmed();
    if (!ecrireLigneCartouche(c))
        return;
    Tag = 1;
    done(Tag);
}
