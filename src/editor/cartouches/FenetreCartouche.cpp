#include "editor/cartouches/FenetreCartouche.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/LiguesDepartements.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"
#include "editor/controles/ChampColonne.h"
#include "editor/controles/TChampDate.h"
#include "editor/controles/TRadioGroup.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/Programme.h"
#include "platform/TraductionsQt.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The first run of digits of a text (negative after a minus sign); nothing when it holds none.
std::optional<int> nombreSaisi(const QString& texte) {
    const int a = extraireNombre(texte, 1, -1);
    const int b = extraireNombre(texte, 1, -2);
    if (a == -1 && b == -2)
        return std::nullopt;
    return a;
}

// hour or minutes: the three warnings of one field, in their order.
std::optional<int> partieHeure(const QString& texte, const QString& champ, int maximum) {
    const std::optional<int> n = nombreSaisi(texte);
    if (!n) {
        avertir(QStringLiteral("Le champ %1 doit être un nombre.\rRecommencez.").arg(champ));
        return std::nullopt;
    }
    if (*n < 0) {
        avertir(QStringLiteral("Le champ %1 ne peut pas être négatif.\rRecommencez.").arg(champ));
        return std::nullopt;
    }
    if (*n > maximum) {
        avertir(QStringLiteral("Le champ %1 ne peut pas être supérieur à %2.\rRecommencez.")
                    .arg(champ)
                    .arg(maximum));
        return std::nullopt;
    }
    return n;
}

QString dateFichier(const QDate& date) {
    return date.toString(QStringLiteral("yyyy_MM_dd"));
}

} // namespace

bool toucheDeTexte(const QKeyEvent& touche) {
    if (touche.key() == Qt::Key_Delete)
        return true;
    const QString texte = touche.text();
    return !texte.isEmpty() && texte.at(0).isPrint() &&
           !(touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

QString texteHeureRencontre(int heure, int minutes) {
    return QStringLiteral("%1H%2").arg(heure, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

QString dossierClasseurs() {
    const QString classeurs = dossierProgramme() + QStringLiteral("VORENclasseur");
    return QFileInfo(classeurs).isDir() ? barreFinale(classeurs) : dossierProgramme();
}

QString cheminClasseurLibre(const QString& dossier, const QString& nom) {
    const QString chemin = barreFinale(dossier) + nom;
    if (!QFileInfo::exists(chemin))
        return chemin;
    const QString base = sansExtension(nom);
    const QString extension = nom.mid(base.size());
    for (int n = 1;; ++n) {
        const QString autre = barreFinale(dossier) + base + QStringLiteral("_n%1").arg(n) + extension;
        if (!QFileInfo::exists(autre))
            return autre;
    }
}

QString avecExtensionRen(const QString& chemin) {
    const QFileInfo info(chemin);
    const QString nom = info.fileName();
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    const QString base = point < 0 ? nom : nom.left(point);
    return chemin.left(chemin.size() - nom.size()) + base + QStringLiteral(".ren");
}

QString nomClasseurStandard(const QString& titre, const QString& division, const QString& poule,
                            const QDate& date, const QString& phase, const QString& journee) {
    if (titre.trimmed() != QLatin1String("Championnat par Equipes"))
        return nomFichierValide(titre.trimmed() + "_" + division.trimmed() + "_" + poule.trimmed() + ".ren");
    return nomFichierValide("classeur_" + dateFichier(date) + "_PH" + phase.trimmed() + "_J" +
                            journee.trimmed() + ".ren");
}

QString nomClasseurCoupe(const QDate& date, const QString& poule, const QString& rencontre) {
    return nomFichierValide("classeur_" + dateFichier(date) + "_CDF_" + poule.trimmed() + "_" +
                            rencontre.trimmed() + ".ren");
}

QString nomClasseurPro(const QString& titre, bool proA, const QDate& date, const QString& phase,
                       const QString& journee) {
    const QString suffixe = proA ? QStringLiteral("_ProA.ren") : QStringLiteral("_ProB.ren");
    if (titre.trimmed() != QLatin1String("CHAMPIONNAT DE FRANCE PAR EQUIPES"))
        return nomFichierValide(titre.trimmed() + suffixe);
    return nomFichierValide("classeur_" + dateFichier(date) + "_PH" + phase.trimmed() + "_J" +
                            journee.trimmed() + suffixe);
}

void forcerMajuscules(QLineEdit* champ) {
    QObject::connect(champ, &QLineEdit::textChanged, champ, [champ](const QString& texte) {
        const QString majuscules = Windows1252::majuscules(texte);
        if (majuscules == texte)
            return;
        // Typed, the cursor stays where the user is; a text the program put keeps the place the
        // entry filter gives it.
        const bool tape = champ->isUndoAvailable() || champ->isRedoAvailable();
        const int curseur = champ->cursorPosition();
        champ->setText(majuscules);
        if (tape)
            champ->setCursorPosition(curseur);
    });
}

void copierCartouche(const typeFeuille& source, typeFeuille& cible) {
    cible.LIEURENCONTRE = source.LIEURENCONTRE;
    cible.LIGUERENCONTRE = source.LIGUERENCONTRE;
    cible.DATERENCONTRE = source.DATERENCONTRE;
    cible.HEURERENCONTRE = source.HEURERENCONTRE;
    cible.DIVISIONRENCONTRE = source.DIVISIONRENCONTRE;
    cible.POULERENCONTRE = source.POULERENCONTRE;
    cible.NIVEAURENCONTRE = source.NIVEAURENCONTRE;
    cible.GENRERENCONTRE = source.GENRERENCONTRE;
    cible.NUMEROJOURNEE = source.NUMEROJOURNEE;
    cible.PHASE = source.PHASE;
    cible.COMPTAGE = source.COMPTAGE;
    cible.MANCHESGAGNANTES = source.MANCHESGAGNANTES;
    cible.POINTSRENCONTRE = source.POINTSRENCONTRE;
    cible.TITREGENERAL = source.TITREGENERAL;
}

bool ecrireLigneCartouche(const typeFeuille& c) {
    if (!modificationAcceptee())
        return false;
    Table& t = *data().CDSfeuilles;
    ouvrirLigne(t, QStringLiteral("IDFEUILLE"), c.IDFEUILLE);
    t.fixer("LIEURENCONTRE", c.LIEURENCONTRE);
    t.fixer("LIGUERENCONTRE", c.LIGUERENCONTRE);
    t.fixer("DATERENCONTRE", c.DATERENCONTRE);
    t.fixer("HEURERENCONTRE", c.HEURERENCONTRE);
    t.fixer("DIVISIONRENCONTRE", c.DIVISIONRENCONTRE);
    t.fixer("POULERENCONTRE", c.POULERENCONTRE);
    t.fixer("NIVEAURENCONTRE", c.NIVEAURENCONTRE);
    t.fixer("GENRERENCONTRE", c.GENRERENCONTRE);
    t.fixer("NUMEROJOURNEE", c.NUMEROJOURNEE);
    t.fixer("PHASE", c.PHASE);
    t.fixer("COMPTAGE", c.COMPTAGE);
    t.fixer("MANCHESGAGNANTES", c.MANCHESGAGNANTES);
    t.fixer("POINTSRENCONTRE", c.POINTSRENCONTRE);
    t.fixer("TITREGENERAL", c.TITREGENERAL);
    t.poster();
    return true;
}

FenetreCartouche::FenetreCartouche(const QString& nom, QWidget* parent)
    : QDialog(parent), m_formulaire(new QFormLayout) {
    setObjectName(nom);
    champLieuRencontre = new QLineEdit(this);
    champLieuRencontre->setObjectName(QStringLiteral("champLieuRencontre"));
    forcerMajuscules(champLieuRencontre);
    limiterAColonne(champLieuRencontre, QStringLiteral("CDSfeuilles"), {QStringLiteral("LIEURENCONTRE")});
    champLigueRencontre = new QLineEdit(this);
    champLigueRencontre->setObjectName(QStringLiteral("champLigueRencontre"));
    champLigueRencontre->installEventFilter(this);
    limiterAColonne(champLigueRencontre, QStringLiteral("CDSfeuilles"), {QStringLiteral("LIGUERENCONTRE")});
    champDateRencontre = new TChampDate(this);
    champDateRencontre->setObjectName(QStringLiteral("champDateRencontre"));
    champDateRencontre->setLocale(localeFrancaise());
    champHeure = new QLineEdit(this);
    champHeure->setObjectName(QStringLiteral("champHeure"));
    forcerMajuscules(champHeure);
    champMinutes = new QLineEdit(this);
    champMinutes->setObjectName(QStringLiteral("champMinutes"));
    forcerMajuscules(champMinutes);
    BTNsauvegarderRencontre = new QPushButton(QStringLiteral("Enregistrer"), this);
    BTNsauvegarderRencontre->setObjectName(QStringLiteral("BTNsauvegarderRencontre"));
    BTNsauvegarderRencontre->setAutoDefault(false);
    BTNabandonRencontre = new QPushButton(QStringLiteral("   abandonner"), this);
    BTNabandonRencontre->setObjectName(QStringLiteral("BTNabandonRencontre"));
    BTNabandonRencontre->setAutoDefault(false);
    connect(BTNsauvegarderRencontre, &QPushButton::clicked, this, [this] { BTNsauvegarderRencontreClick(); });
    connect(BTNabandonRencontre, &QPushButton::clicked, this, &FenetreCartouche::BTNabandonRencontreClick);

    m_formulaire->addRow(QStringLiteral("Lieu de la rencontre"), champLieuRencontre);
    m_formulaire->addRow(QStringLiteral("Ligue"), champLigueRencontre);
    m_formulaire->addRow(QStringLiteral("Date"), champDateRencontre);
    auto* heure = new QHBoxLayout;
    heure->addWidget(champHeure);
    heure->addWidget(champMinutes);
    m_formulaire->addRow(QStringLiteral("Heure"), heure);
}

void FenetreCartouche::terminerDisposition() {
    // The fields scroll inside the window while the buttons stay in view, so that the window fits
    // a small screen.
    auto* corps = new QWidget;
    corps->setLayout(m_formulaire);
    m_defilement = new QScrollArea;
    m_defilement->setObjectName(QStringLiteral("defilementCartouche"));
    m_defilement->setWidgetResizable(true);
    m_defilement->setFrameShape(QFrame::NoFrame);
    m_defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_defilement->setWidget(corps);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BTNsauvegarderRencontre);
    boutons->addWidget(BTNabandonRencontre);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(m_defilement);
    disposition->addLayout(boutons);
}

void FenetreCartouche::ajusterAEcran() {
    // The whole form when the screen has room for it, else as much as the screen takes (less its
    // title bar); the scroll area's own hint would keep the window needlessly small.
    constexpr int hauteurBarreTitre = 40;
    const QSize corps = m_defilement->widget()->sizeHint();
    const QSize visible = m_defilement->sizeHint();
    const QSize voulu(std::max(sizeHint().width(), corps.width() +
                                                       m_defilement->verticalScrollBar()->sizeHint().width() +
                                                       sizeHint().width() - visible.width()),
                      sizeHint().height() - visible.height() + corps.height());
    const QSize ecran = screen()->availableGeometry().size() - QSize(0, hauteurBarreTitre);
    resize(voulu.boundedTo(ecran).expandedTo(minimumSizeHint()));
}

void FenetreCartouche::showEvent(QShowEvent* event) {
    if (m_defilement)
        ajusterAEcran();
    FormShow();
    QDialog::showEvent(event);
}

bool FenetreCartouche::eventFilter(QObject* objet, QEvent* event) {
    if (objet == champLigueRencontre && event->type() == QEvent::KeyRelease) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        if (!touche->isAutoRepeat() && toucheDeTexte(*touche))
            champLigueRencontreKeyUp(touche->key());
    }
    return QDialog::eventFilter(objet, event);
}

void FenetreCartouche::BTNabandonRencontreClick() {
    done(Tag);
}

void FenetreCartouche::champLigueRencontreKeyUp(int touche) {
    if (touche == Qt::Key_Backspace)
        return;
    const QString tape = champLigueRencontre->text().toUpper();
    for (const QString& ligue : listeLigues) {
        if (ligue.left(tape.size()).toUpper() == tape && proposerLigue())
            return;
    }
}

bool FenetreCartouche::proposerLigue() {
    const QString tape = champLigueRencontre->text().toUpper();
    QStringList candidates;
    for (const QString& ligue : listeLigues) {
        if (ligue.startsWith(tape))
            candidates << ligue;
    }
    if (candidates.size() != 1)
        return false;
    if (dialogues().message(TypeMessage::Information, candidates.first(), Boutons::OkAnnuler) != Reponse::Ok)
        return false;
    champLigueRencontre->setText(candidates.first());
    champDateRencontre->setFocus();
    return true;
}

// A stored day that does not exist is shown as it is, for the user to mend: the save refuses it.
void FenetreCartouche::afficherDate(const QString& dateStockee) {
    static const QRegularExpression jourMoisAnnee(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}"));
    const QString d = dateStockee.trimmed();
    if (jourMoisAnnee.match(d).hasMatch())
        champDateRencontre->setText(d.left(10));
    else
        champDateRencontre->setDate(maintenant().date());
}

void FenetreCartouche::afficherHeure(const QString& heureStockee, bool hSeulVide) {
    const QString h = heureStockee.trimmed();
    if (h.isEmpty() || (hSeulVide && h == QLatin1String("H"))) {
        champHeure->clear();
        champMinutes->setText(QStringLiteral("00"));
        return;
    }
    champHeure->setText(heureStockee.left(2));
    champMinutes->setText(heureStockee.mid(3, 2));
}

bool FenetreCartouche::refuser(QWidget* champ, const QString& message) const {
    avertir(message);
    montrerChamp(champ);
    return false;
}

bool FenetreCartouche::confirme(QWidget* champ, const QString& question) const {
    if (demanderOuiNon(question))
        return true;
    montrerChamp(champ);
    return false;
}

void FenetreCartouche::montrerChamp(QWidget* champ) const {
    champ->setFocus();
    // The focus alone does not scroll: a field below the fold would be named but not seen. The
    // scroll area's ensureWidgetVisible brings in a line field's text cursor only, which can leave
    // the field's frame cut at the form's edge: the whole field comes in, with a margin.
    QWidget* formulaire = m_defilement ? m_defilement->widget() : nullptr;
    if (!formulaire || !formulaire->isAncestorOf(champ))
        return;
    constexpr int k_marge = 10;
    const QRect zone(champ->mapTo(formulaire, QPoint(0, 0)), champ->size());
    m_defilement->ensureVisible(zone.center().x(), zone.center().y(), zone.width() / 2 + k_marge,
                                zone.height() / 2 + k_marge);
}

bool FenetreCartouche::champRempli(QLineEdit* champ, const QString& message) const {
    return !champ->text().isEmpty() || refuser(champ, message);
}

bool FenetreCartouche::lieuEtLigueRemplis() const {
    return champRempli(champLieuRencontre,
                       QStringLiteral("Le champ LIEU DE RENCONTRE ne peut pas être vide.\rRecommencez.")) &&
           champRempli(champLigueRencontre,
                       QStringLiteral("Le champ LIGUE ne peut pas être vide.\rRecommencez."));
}

bool FenetreCartouche::choixFait(TRadioGroup* groupe, const QString& message) const {
    return groupe->ItemIndex() >= 0 || refuser(groupe, message);
}

bool FenetreCartouche::dateRemplie() const {
    if (champDateRencontre->vide())
        return refuser(champDateRencontre,
                       QStringLiteral("Le champ DATE ne peut pas être vide.\rRecommencez."));
    return champDateRencontre->date().isValid() ||
           refuser(champDateRencontre, champDateRencontre->text().trimmed() +
                                           QStringLiteral(" n'est pas une date valide\rRecommencez."));
}

std::optional<QString> FenetreCartouche::heureSaisie() const {
    const std::optional<int> h = partieHeure(champHeure->text(), QStringLiteral("Heure"), 24);
    if (!h) {
        montrerChamp(champHeure);
        return std::nullopt;
    }
    const std::optional<int> m = partieHeure(champMinutes->text(), QStringLiteral("Minutes"), 59);
    if (!m) {
        montrerChamp(champMinutes);
        return std::nullopt;
    }
    return texteHeureRencontre(*h, *m);
}

std::optional<QString> FenetreCartouche::typeDateHeureJournee(TRadioGroup* typeRencontre,
                                                              QLineEdit* numeroJournee) const {
    if (!choixFait(typeRencontre,
                   QStringLiteral("Le TYPE DE RENCONTRE n'a pas été sélectionné.\rRecommencez.")) ||
        !dateRemplie())
        return std::nullopt;
    const std::optional<QString> heure = heureSaisie();
    if (!heure)
        return std::nullopt;
    if (numeroJournee->text().trimmed().isEmpty()) {
        refuser(numeroJournee, QStringLiteral("Le numéro de journée ne peut pas être vide.\rRecommencez."));
        return std::nullopt;
    }
    return heure;
}

void FenetreCartouche::enregistrerEtFermer(const typeFeuille& cartouche) {
    if (!ecrireLigneCartouche(cartouche))
        return;
    copierCartouche(cartouche, feuilleCourante);
    Tag = 1;
    enregistrerClasseur();
    chargerFeuille(feuilleCourante.IDFEUILLE);
    done(Tag);
}

QString FenetreCartouche::choisirClasseur(const QString& nomPropose) const {
    const QString propose = cheminClasseurLibre(dossierClasseurs(), nomPropose);
    // Refused, the other file stays and the dialog comes back: as every workbook written, never a
    // lock file nor a workbook another copy has open.
    for (;;) {
        const QString choisi =
            dialogues().enregistrerFichier(QString(), propose, QStringLiteral("Fichier classeur (*.ren)"));
        if (choisi.isEmpty())
            return propose;
        const QString cible = avecExtensionRen(choisi);
        if (cibleRemplacable(cible, QStringLiteral("ce classeur")) && remplacementAccepte(choisi, cible))
            return cible;
    }
}
