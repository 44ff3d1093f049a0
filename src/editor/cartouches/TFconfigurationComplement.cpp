#include "editor/cartouches/TFconfigurationComplement.h"

#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"
#include "editor/controles/ChampColonne.h"
#include "editor/controles/TRadioGroup.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A field of the sheet's table and column it is written to.
QLineEdit* champ(QWidget* parent, const QString& nom, const QString& table, const QString& colonne) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    limiterAColonne(e, table, {colonne});
    return e;
}

QLineEdit* champFeuille(QWidget* parent, const QString& nom, const QString& colonne) {
    return champ(parent, nom, QStringLiteral("CDSfeuilles"), colonne);
}

QLineEdit* champEquipe(QWidget* parent, const QString& nom, const QString& colonne) {
    return champ(parent, nom, QStringLiteral("CDSequipes"), colonne);
}

QLineEdit* champNumeroEquipe(QWidget* parent, const QString& nom) {
    auto* e = new QLineEdit(QStringLiteral("1"), parent);
    e->setObjectName(nom);
    return e;
}

// The presentation of the sheet: cards column, then sets and points.
int presentation(int colonneCartons, int avecSets) {
    if (colonneCartons == 1)
        return avecSets == 0 ? 1 : 2;
    if (colonneCartons == 0)
        return avecSets == 0 ? 0 : 3;
    return 0;
}

// A preset day saved without a team number holds none (0): the window proposes its default.
QString numeroEquipeConfiguree(const Table& j, const char* colonne) {
    const int numero = j.entier(colonne);
    return numero == 0 ? QStringLiteral("1") : QString::number(numero);
}

} // namespace

TFconfigurationComplement::TFconfigurationComplement(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FconfigurationComplement"));
    setWindowTitle(QStringLiteral("Configuration - Validation"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    RGcolonneCartons =
        new TRadioGroup(QStringLiteral("RGcolonneCartons"), QString(),
                        {QStringLiteral("avec colonne Cartons puis Journée et Phase"),
                         QStringLiteral("sans colonne Cartons ni  Phase (anciennes feuilles)")},
                        this);
    RGpointsSets =
        new TRadioGroup(QStringLiteral("RGpointsSets"), QString(),
                        {QStringLiteral("avec sets et points"), QStringLiteral("sans sets et points")}, this);

    auto* locale = new QGroupBox(QStringLiteral("Equipe locale"), this);
    nomEquipeLocale = champEquipe(locale, QStringLiteral("nomEquipeLocale"), QStringLiteral("NOMCLUB"));
    numeroClubEquipeLocale =
        champEquipe(locale, QStringLiteral("numeroClubEquipeLocale"), QStringLiteral("NUMEROCLUB"));
    nomEquipeLocaleEntente =
        champEquipe(locale, QStringLiteral("nomEquipeLocaleEntente"), QStringLiteral("NOMENTENTE"));
    numeroclubEquipeLocaleEntente =
        champEquipe(locale, QStringLiteral("numeroclubEquipeLocaleEntente"), QStringLiteral("NUMEROENTENTE"));
    numeroEquipeLocale = champNumeroEquipe(locale, QStringLiteral("numeroEquipeLocale"));
    auto* fl = new QFormLayout(locale);
    fl->addRow(QStringLiteral("Club"), nomEquipeLocale);
    fl->addRow(QStringLiteral("N° club"), numeroClubEquipeLocale);
    fl->addRow(QStringLiteral("Entente"), nomEquipeLocaleEntente);
    fl->addRow(QStringLiteral("N° club entente"), numeroclubEquipeLocaleEntente);
    fl->addRow(QStringLiteral("N° équipe"), numeroEquipeLocale);

    auto* visiteuse = new QGroupBox(QStringLiteral("Equipe visiteuse"), this);
    nomEquipeVisiteuse =
        champEquipe(visiteuse, QStringLiteral("nomEquipeVisiteuse"), QStringLiteral("NOMCLUB"));
    numeroClubEquipeVisiteuse =
        champEquipe(visiteuse, QStringLiteral("numeroClubEquipeVisiteuse"), QStringLiteral("NUMEROCLUB"));
    nomEquipeVisiteuseEntente =
        champEquipe(visiteuse, QStringLiteral("nomEquipeVisiteuseEntente"), QStringLiteral("NOMENTENTE"));
    numeroClubEquipeVisiteuseEntente = champEquipe(
        visiteuse, QStringLiteral("numeroClubEquipeVisiteuseEntente"), QStringLiteral("NUMEROENTENTE"));
    numeroEquipeVisiteuse = champNumeroEquipe(visiteuse, QStringLiteral("numeroEquipeVisiteuse"));
    auto* fv = new QFormLayout(visiteuse);
    fv->addRow(QStringLiteral("Club"), nomEquipeVisiteuse);
    fv->addRow(QStringLiteral("N° club"), numeroClubEquipeVisiteuse);
    fv->addRow(QStringLiteral("Entente"), nomEquipeVisiteuseEntente);
    fv->addRow(QStringLiteral("N° club entente"), numeroClubEquipeVisiteuseEntente);
    fv->addRow(QStringLiteral("N° équipe"), numeroEquipeVisiteuse);

    auto* ja = new QGroupBox(QStringLiteral("Juge Arbitre"), this);
    champNomJA = champFeuille(ja, QStringLiteral("champNomJA"), QStringLiteral("NOMJA"));
    champPrenomJA = champFeuille(ja, QStringLiteral("champPrenomJA"), QStringLiteral("PRENOMJA"));
    champAdresseJA = champFeuille(ja, QStringLiteral("champAdresseJA"), QStringLiteral("VILLEJA"));
    champVilleJA = champFeuille(ja, QStringLiteral("champVilleJA"), QStringLiteral("CODEPOSTALJA"));
    champNumeroLicenceJA =
        champFeuille(ja, QStringLiteral("champNumeroLicenceJA"), QStringLiteral("NUMEROLICENCEJA"));
    champNumeroClubJA = champFeuille(ja, QStringLiteral("champNumeroClubJA"), QStringLiteral("NUMEROCLUBJA"));
    champClubJA = champFeuille(ja, QStringLiteral("champClubJA"), QStringLiteral("NOMCLUBJA"));
    auto* fj = new QFormLayout(ja);
    fj->addRow(QStringLiteral("Nom JA"), champNomJA);
    fj->addRow(QStringLiteral("Prénom JA"), champPrenomJA);
    fj->addRow(QStringLiteral("Adresse"), champAdresseJA);
    fj->addRow(QStringLiteral("Code postal  et Ville"), champVilleJA);
    fj->addRow(QStringLiteral("N° licence"), champNumeroLicenceJA);
    fj->addRow(QStringLiteral("N° club"), champNumeroClubJA);
    fj->addRow(QStringLiteral("Club"), champClubJA);

    BTNsauvegarderRencontre = new QPushButton(QStringLiteral("Enregistrer"), this);
    BTNsauvegarderRencontre->setObjectName(QStringLiteral("BTNsauvegarderRencontre"));
    BTNsauvegarderRencontre->setAutoDefault(false);
    BTNabandonRencontre = new QPushButton(QStringLiteral("   abandonner"), this);
    BTNabandonRencontre->setObjectName(QStringLiteral("BTNabandonRencontre"));
    BTNabandonRencontre->setAutoDefault(false);
    connect(BTNsauvegarderRencontre, &QPushButton::clicked, this,
            &TFconfigurationComplement::BTNsauvegarderRencontreClick);
    connect(BTNabandonRencontre, &QPushButton::clicked, this,
            &TFconfigurationComplement::BTNabandonRencontreClick);

    auto* disposition = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    options->addWidget(RGcolonneCartons);
    options->addWidget(RGpointsSets);
    disposition->addLayout(options);
    auto* equipes = new QHBoxLayout;
    equipes->addWidget(locale);
    equipes->addWidget(visiteuse);
    disposition->addLayout(equipes);
    disposition->addWidget(ja);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BTNsauvegarderRencontre);
    boutons->addWidget(BTNabandonRencontre);
    disposition->addLayout(boutons);
}

bool TFconfigurationComplement::montrerJournee(int idJournee) {
    m_idJournee = idJournee;
    return dialogues().executerModal(this) == QDialog::Accepted;
}

void TFconfigurationComplement::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFconfigurationComplement::FormShow() {
    centrerFenetre(this);
    Table& j = *::data().CDScfgJournee;
    if (!chercher(j, QStringLiteral("IDJOURNEE"), m_idJournee))
        return;
    RGcolonneCartons->setItemIndex(qMax(0, j.entier("COLONNECARTONS")));
    RGpointsSets->setItemIndex(qMax(0, j.entier("AVECSETS")));
    nomEquipeLocale->setText(j.texte("NOMCLUBLOCAL"));
    numeroClubEquipeLocale->setText(j.texte("NUMEROCLUBLOCAL"));
    nomEquipeLocaleEntente->setText(j.texte("NOMENTENTELOCAL"));
    numeroclubEquipeLocaleEntente->setText(j.texte("NUMEROENTENTELOCAL"));
    numeroEquipeLocale->setText(numeroEquipeConfiguree(j, "NUMEROEQUIPELOCAL"));
    nomEquipeVisiteuse->setText(j.texte("NOMCLUBVISITEUR"));
    numeroClubEquipeVisiteuse->setText(j.texte("NUMEROCLUBVISITEUR"));
    nomEquipeVisiteuseEntente->setText(j.texte("NOMENTENTEVISITEUR"));
    numeroClubEquipeVisiteuseEntente->setText(j.texte("NUMEROENTENTEVISITEUR"));
    numeroEquipeVisiteuse->setText(numeroEquipeConfiguree(j, "NUMEROEQUIPEVISITEUR"));
    champNomJA->setText(j.texte("NOMJA"));
    champPrenomJA->setText(j.texte("PRENOMJA"));
    champAdresseJA->setText(j.texte("VILLEJA"));
    champVilleJA->setText(j.texte("CODEPOSTALJA"));
    champNumeroLicenceJA->setText(j.texte("NUMEROLICENCEJA"));
    champNumeroClubJA->setText(j.texte("NUMEROCLUBJA"));
    champClubJA->setText(j.texte("NOMCLUBJA"));
}

void TFconfigurationComplement::BTNsauvegarderRencontreClick() {
    // The day's referee, teams and presentation go into the sheet at once: a signed sheet keeps
    // its own.
    if (!modificationAcceptee())
        return;
    // Both numbers checked before anything is written: a refused save leaves the tables as they
    // were, so abandoning afterwards gives back the sheet untouched.
    const std::optional<int> numeroLocale = numeroEquipeSaisi(0);
    if (!numeroLocale)
        return;
    const std::optional<int> numeroVisiteuse = numeroEquipeSaisi(1);
    if (!numeroVisiteuse)
        return;
    const int id = feuilleCourante.IDFEUILLE;
    Table& feuilles = *::data().CDSfeuilles;
    feuilles.choisirIndex(QStringLiteral("idxIDFEUILLE"));
    ouvrirLigne(feuilles, QStringLiteral("IDFEUILLE"), id);
    const int pres = presentation(RGcolonneCartons->ItemIndex(), RGpointsSets->ItemIndex());
    feuilles.fixer("PRESENTATION", pres);
    feuilles.fixer("NOMJA", champNomJA->text());
    feuilles.fixer("PRENOMJA", champPrenomJA->text());
    feuilles.fixer("VILLEJA", champAdresseJA->text());
    feuilles.fixer("CODEPOSTALJA", champVilleJA->text());
    feuilles.fixer("NUMEROLICENCEJA", champNumeroLicenceJA->text());
    feuilles.fixer("NUMEROCLUBJA", champNumeroClubJA->text());
    feuilles.fixer("NOMCLUBJA", champClubJA->text());
    feuilles.fixer("LETTRECLUBRECEVANT", QStringLiteral("A"));
    feuilles.poster();
    typeFeuille& f = feuilleCourante;
    f.PRESENTATION = pres;
    f.NOMJA = champNomJA->text();
    f.PRENOMJA = champPrenomJA->text();
    f.VILLEJA = champAdresseJA->text();
    f.CODEPOSTALJA = champVilleJA->text();
    f.NUMEROLICENCEJA = champNumeroLicenceJA->text();
    f.NUMEROCLUBJA = champNumeroClubJA->text();
    f.NOMCLUBJA = champClubJA->text();
    f.LETTRECLUBRECEVANT = QStringLiteral("A");

    ecrireEquipeConfiguree(0, *numeroLocale);
    ecrireEquipeConfiguree(1, *numeroVisiteuse);

    QString manquantes;
    for (const QLineEdit* e : {champNumeroClubJA, numeroClubEquipeLocale, numeroclubEquipeLocaleEntente,
                               numeroClubEquipeVisiteuse, numeroClubEquipeVisiteuseEntente}) {
        const QString club = e->text().trimmed();
        if (club.isEmpty() || clubAInscrits(club))
            continue;
        if (!importerBaseClub(cheminBaseClub(club)))
            manquantes += QStringLiteral("club n° ") + club + QStringLiteral("\r");
    }
    if (!manquantes.isEmpty())
        avertir(
            QStringLiteral("la ou les bases suivantes n'ont pas pu être chargées dans le classeur.\r"
                           "elles ne sont pas présentes dans le dossier VORENbasesClubs.\r\r"
                           "1 - vous devez les télécharger\r"
                           "2 - recharger ce classeur pour qu'elles y soient incluses automatiquement.\r\r") +
            manquantes);
    // In the file at once too, the bases imported with them, whatever becomes of the match block
    // (a new workbook has no file yet: its match block names it).
    enregistrerClasseur();
    accept();
}

void TFconfigurationComplement::BTNabandonRencontreClick() {
    QDialog::reject();
}

std::optional<int> TFconfigurationComplement::numeroEquipeSaisi(int cote) const {
    const bool locale = cote == 0;
    const QString texteNumero = (locale ? numeroEquipeLocale : numeroEquipeVisiteuse)->text();
    const QString equipe = locale ? QStringLiteral("locale") : QStringLiteral("visiteuse");
    bool entier = false;
    const int numero = texteNumero.trimmed().toInt(&entier);
    if (!entier) {
        avertir(QStringLiteral("Le n° de l'équipe %1 doit être un nombre.\r").arg(equipe));
        return std::nullopt;
    }
    if (numero < 1) {
        avertir(QStringLiteral("Le n° de l'équipe %1 ne peut pas être inférieur à 1.\r").arg(equipe));
        return std::nullopt;
    }
    return numero;
}

void TFconfigurationComplement::ecrireEquipeConfiguree(int cote, int numero) {
    const bool locale = cote == 0;
    const int id = feuilleCourante.IDFEUILLE * 100 + cote;
    Table& t = *::data().CDSequipes;
    ouvrirLigne(t, QStringLiteral("IDEQUIPE"), id);
    t.fixer("LETTRE", locale ? QStringLiteral("A") : QStringLiteral("X"));
    t.fixer("NUMEROCLUB", (locale ? numeroClubEquipeLocale : numeroClubEquipeVisiteuse)->text());
    t.fixer("NOMCLUB", (locale ? nomEquipeLocale : nomEquipeVisiteuse)->text());
    t.fixer("NUMEROENTENTE",
            (locale ? numeroclubEquipeLocaleEntente : numeroClubEquipeVisiteuseEntente)->text());
    t.fixer("NOMENTENTE", (locale ? nomEquipeLocaleEntente : nomEquipeVisiteuseEntente)->text());
    t.fixer("NUMEROEQUIPE", numero);
    t.poster();
}
