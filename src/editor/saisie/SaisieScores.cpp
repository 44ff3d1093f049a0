#include "editor/saisie/SaisieScores.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/ResultatsFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/ServicesPrincipale.h"
#include "editor/principale/Session.h"
#include "editor/saisie/TFforfaitJoueurs.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/Windows1252.h"
#include "preview/fenetres/TApPreview.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <optional>

namespace {

// Two releases closer than this are a double click.
constexpr quint32 k_delaiDoubleClic = 500;
// 16777145 in the window system's BGR order.
const QColor k_fondCase(185, 255, 255);

const QString k_abandon = QStringLiteral(
    "Si un joueur abandonne au cours d'une partie\ril est attribué à son adversaire les points nécessaires "
    "pour gagner la partie.\rVous devez indiquer le nombre de points gagnés par le joueur au moment de "
    "l'abandon\rexemple : 4 / -0 / -0 / -0 ; dans ce cas le joueur A avait marqué 4 points avant "
    "d'abandonner.\r\rL'abandon doit être signalé au verso de la feuille");

bool entree(int touche) {
    return touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

int nombreParties() {
    return formatFeuille(feuilleCourante.GENREFEUILLE).nbParties;
}

bool coupe() {
    return feuilleCourante.GENREFEUILLE == k_genreCoupe;
}

QString texteCase(const QString& stocke) {
    return stocke == QLatin1String("-1") ? QString() : stocke;
}

void reglerCase(QLineEdit& c, bool arretTabulation) {
    // The size and the text's follow the page's zoom: they are given as the box is placed.
    c.setTextMargins(0, 0, 0, 0);
    QPalette palette = c.palette();
    palette.setColor(QPalette::Base, k_fondCase);
    c.setPalette(palette);
    c.setFocusPolicy(arretTabulation ? Qt::StrongFocus : Qt::ClickFocus);
    // What is typed shows in upper case, as it is stored.
    QObject::connect(&c, &QLineEdit::textEdited, &c, [&c](const QString& texte) {
        const QString majuscules = Windows1252::majuscules(texte);
        if (majuscules == texte)
            return;
        const int curseur = c.cursorPosition();
        c.setText(majuscules);
        c.setCursorPosition(curseur);
    });
}

} // namespace

SaisieScores::SaisieScores(TApPreview& APV, ServicesPrincipale& services, FenetresEditeur& fenetres)
    : QObject(&APV), m_APV(APV), m_papier(APV.PaperImage()), m_services(services), m_fenetres(fenetres) {
    setObjectName(QStringLiteral("saisieScores"));
    m_APV.OnMouseUp = [this](TApPreview*, Qt::MouseButton, Qt::KeyboardModifiers, int, int y) {
        APVMouseUp(y);
    };
    // The boxes follow their row as the preview scrolls, and as the page moves in a preview that
    // changes size.
    connect(m_APV.verticalScrollBar(), &QScrollBar::valueChanged, this, &SaisieScores::defilement);
    connect(m_APV.horizontalScrollBar(), &QScrollBar::valueChanged, this, &SaisieScores::defilement);
    m_APV.PaperImage()->installEventFilter(this);
}

const std::array<QLineEdit*, k_nombreCases>& SaisieScores::cases() {
    if (m_cases[0])
        return m_cases;
    const char* const noms[k_nombreCases] = {"EditScore1", "EditScore2", "EditScore3", "EditScore4",
                                             "EditScore5", "EditPoint1", "EditPoint2"};
    for (int i = 0; i < k_nombreCases; ++i) {
        auto* c = new QLineEdit(&m_APV);
        c->setObjectName(QLatin1String(noms[i]));
        c->hide();
        reglerCase(*c, i >= 5);
        c->installEventFilter(this);
        m_cases[size_t(i)] = c;
    }
    m_BTNsauverSaisie = new QPushButton(&m_APV);
    m_BTNsauverSaisie->setObjectName(QStringLiteral("BTNsauverSaisie"));
    m_BTNsauverSaisie->hide();
    connect(m_BTNsauverSaisie, &QPushButton::clicked, this, [this] { BTNsauverSaisieClick(); });
    return m_cases;
}

bool SaisieScores::ouverte() const {
    // Open while the window is hidden too: a size it takes meanwhile moves the boxes all the same.
    return m_cases[0] && !m_cases[0]->isHidden();
}

GeometrieApercu SaisieScores::geometrie() const {
    return {m_APV.Zoom(), m_APV.PageRect().topLeft()};
}

SaisiePartie SaisieScores::lireCases() const {
    SaisiePartie s;
    for (int n = 1; n <= 5; ++n)
        s.sets[size_t(n - 1)] = caseScore(n)->text();
    s.pointA = EditPoint1()->text();
    s.pointX = EditPoint2()->text();
    return s;
}

void SaisieScores::ecrireCases(const SaisiePartie& saisie) {
    for (int n = 1; n <= 5; ++n)
        caseScore(n)->setText(saisie.sets[size_t(n - 1)]);
    EditPoint1()->setText(saisie.pointA);
    EditPoint2()->setText(saisie.pointX);
}

// ---- Opening and placing -------------------------------------------------------------------------

void SaisieScores::APVMouseUp(int y) {
    if (cheminClasseur.isEmpty())
        return;
    const quint32 maintenant = compteurMillisecondes();
    const quint32 precedent = quint32(m_APV.Tag);
    if (maintenant != precedent && maintenant - precedent < k_delaiDoubleClic) {
        // Only the front page has the games' rows: over another page, or none, no game lies there.
        if (!m_services.rectoAffiche() || !modificationAcceptee())
            return;
        // Where no game's row lies, boxes open stay on their game with what is typed in them: a
        // slip of the mouse beside the table neither drops the sets nor leaves boxes of no game.
        const int partie = partieSousPointeur(geometrie(), feuilleCourante.GENREFEUILLE, y);
        if (partie > 0)
            ouvrirPartie(partie);
    }
    m_APV.Tag = int(compteurMillisecondes());
}

void SaisieScores::ouvrirPartie(int partie) {
    m_partieSaisie = partie;
    saisirPartie();
}

void SaisieScores::saisirPartie() {
    const int g = m_partieSaisie;
    if (g < 1 || g > nombreParties() || !saisieAcceptee())
        return;
    m_codeAbsence = 0;
    montrerCases();
    if (coupe()) {
        if (g > 1) {
            const QString refus = refusOuvertureRelais(g);
            if (!refus.isEmpty()) {
                avertir(refus);
                masquerSaisie();
            }
        }
        return;
    }
    const ReglesPartie regles = reglesPartie(g);
    if (!regles.joueurA && !regles.joueurX) {
        // The record is an entry like any other: the totals follow it (the game may have been
        // played before), and it reaches the file at once. Nothing can be typed for it: the boxes
        // close whether it is saved or not, and a double click tries again.
        masquerSaisie();
        if (enregistrerChangement([g] {
                ecrireScore(partieNonJouee(), idPartie(feuilleCourante.IDFEUILLE, g));
                recalculerTotaux();
            }))
            avertir(QStringLiteral("Partie entre 2 joueurs absents, elle est donc non jouée.\r"));
        return;
    }
    if (!regles.joueurX)
        m_codeAbsence = 4;
    if (!regles.joueurA)
        m_codeAbsence = 3;
    // A game opened with an absent player shows its prefill: what shows is what Enter writes.
    if (m_codeAbsence != 0)
        ecrireCases(saisieAbsence(m_codeAbsence, regles));
}

void SaisieScores::montrerCases() {
    cacherCases();
    for (QLineEdit* c : cases())
        c->clear();
    const int g = m_partieSaisie;
    if (g < 1 || g > nombreParties()) {
        m_APV.PaperImage()->garderPage(false);
        return;
    }
    m_APV.PaperImage()->garderPage(true);
    const typeScore s = lireScore(idPartie(feuilleCourante.IDFEUILLE, g));
    int montrees = 2;
    if (coupe()) {
        caseScore(1)->setText(texteCase(s.SCORE[0]));
        caseScore(2)->setText(texteCase(s.SCORE[1]));
        for (int i = 2; i < k_nombreCases; ++i)
            m_cases[size_t(i)]->setText(QStringLiteral("-1"));
    } else {
        for (int n = 1; n <= 5; ++n)
            caseScore(n)->setText(texteCase(s.SCORE[size_t(n - 1)]));
        EditPoint1()->setText(s.POINTSA == -1 ? QString() : QString::number(s.POINTSA));
        EditPoint2()->setText(s.POINTSX == -1 ? QString() : QString::number(s.POINTSX));
        montrees = feuilleCourante.COMPTAGE == 2 ? k_nombreCases : 5;
    }
    placerSaisie();
    for (int i = 0; i < montrees; ++i)
        m_cases[size_t(i)]->show();
    caseScore(1)->setFocus();
}

void SaisieScores::placerSaisie() {
    const int g = m_partieSaisie;
    if (!m_cases[0] || g < 1 || g > nombreParties())
        return;
    const GeometrieApercu geo = geometrie();
    const int genre = feuilleCourante.GENREFEUILLE;
    const QSize taille = tailleCase(geo, genre);
    for (int i = 0; i < k_nombreCases; ++i) {
        QLineEdit* c = m_cases[size_t(i)];
        c->setFixedSize(taille);
        // Half the box, as at 100 %: 12 pixels in 24.
        QFont police = c->font();
        police.setPixelSize(qMax(1, taille.height() / 2));
        c->setFont(police);
        c->move(m_APV.PaperImage()->mapTo(&m_APV, positionCase(geo, genre, g, i)));
        c->raise();
    }
}

bool SaisieScores::saisieAcceptee() {
    if (modificationAcceptee())
        return true;
    // Nothing typed in the boxes can be stored any more.
    masquerSaisie();
    return false;
}

void SaisieScores::masquerSaisie() {
    cacherCases();
    m_APV.PaperImage()->garderPage(false);
}

void SaisieScores::cacherCases() {
    if (!m_cases[0])
        return;
    for (QLineEdit* c : m_cases)
        c->hide();
    m_BTNsauverSaisie->hide();
}

void SaisieScores::defilement() {
    if (ouverte() && m_partieSaisie >= 1 && m_partieSaisie <= nombreParties())
        placerSaisie();
}

void SaisieScores::saisieContinueOuiClick() {
    saisieEnContinu = true;
}

void SaisieScores::saisiecontinueNonClick() {
    saisieEnContinu = false;
}

// ---- Keys ----------------------------------------------------------------------------------------

bool SaisieScores::eventFilter(QObject* objet, QEvent* event) {
    if (objet == m_papier) {
        if (event->type() == QEvent::Resize)
            defilement();
        return QObject::eventFilter(objet, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(objet, event);
    const int touche = static_cast<QKeyEvent*>(event)->key();
    for (int i = 0; i < k_nombreCases; ++i) {
        if (objet != m_cases[size_t(i)])
            continue;
        return i < 5 ? EditScoreKeyDown(i + 1, touche) : EditPointKeyDown(i - 4, touche);
    }
    return QObject::eventFilter(objet, event);
}

bool SaisieScores::EditScoreKeyDown(int n, int touche) {
    if (touche == Qt::Key_Escape) {
        masquerSaisie();
        return true;
    }
    if (touche == Qt::Key_Left) {
        if (n >= 2)
            caseScore(n - 1)->setFocus();
        return true;
    }
    if (!entree(touche) && touche != Qt::Key_Right)
        return false;
    if (coupe()) {
        if (n == 1)
            caseScore(2)->setFocus();
        else if (caseScore(1)->text().trimmed().isEmpty())
            caseScore(1)->setFocus();
        else
            saisirRelais();
        return true;
    }
    if (!caseScore(n)->text().trimmed().isEmpty())
        validerSet(n);
    return true;
}

void SaisieScores::validerSet(int n) {
    if (!preparerSets())
        return;
    const SaisiePartie saisie = lireCases();
    const int manches = feuilleCourante.MANCHESGAGNANTES;
    const bool decidee = setsGagnesA(saisie) == manches || setsGagnesX(saisie) == manches;
    const bool pointsTapes = feuilleCourante.COMPTAGE == 2;
    if (decidee && pointsTapes) {
        EditPoint1()->setFocus();
    } else if (decidee || (n == 5 && !pointsTapes)) {
        // After the fifth set without a decision the validation says what is wrong.
        const int g = m_partieSaisie;
        if (BTNsauverSaisieClick() && decidee && saisieEnContinu) {
            m_partieSaisie = g + 1;
            saisirPartie();
        }
    } else if (n < 5) {
        caseScore(n + 1)->setFocus();
    } else {
        EditPoint1()->setFocus();
    }
}

bool SaisieScores::EditPointKeyDown(int n, int touche) {
    if (touche == Qt::Key_Escape) {
        masquerSaisie();
        return true;
    }
    if (!entree(touche))
        return false;
    if (n == 1)
        EditPoint2()->setFocus();
    else
        BTNsauverSaisieClick();
    return true;
}

bool SaisieScores::preparerSets() {
    SaisiePartie saisie = lireCases();
    if (contientForfait(saisie)) {
        forfaitJoueurs();
        return false;
    }
    avertirAbandon(saisie);
    const std::optional<RefusBoite> refus = normaliserSets(saisie);
    ecrireCases(saisie);
    if (refus) {
        avertir(refus->message);
        caseScore(refus->boite + 1)->setFocus();
        return false;
    }
    return true;
}

void SaisieScores::avertirAbandon(const SaisiePartie& saisie) {
    if (contientAbandon(saisie))
        avertir(k_abandon);
}

// ---- Validation and save -------------------------------------------------------------------------

bool SaisieScores::BTNsauverSaisieClick() {
    if (m_partieSaisie < 1 || m_partieSaisie > nombreParties() || !saisieAcceptee())
        return false;
    SaisiePartie saisie = lireCases();
    const VerdictSaisie verdict = validerSaisie(saisie, reglesPartie(m_partieSaisie));
    ecrireCases(saisie);
    if (verdict.genre == VerdictSaisie::Refusee) {
        avertir(verdict.message);
        return false;
    }
    if (verdict.genre == VerdictSaisie::AConfirmer) {
        const Boutons boutons = verdict.questionAvecAnnuler ? Boutons::OuiAnnuler : Boutons::OuiNon;
        if (dialogues().message(TypeMessage::Confirmation, verdict.message, boutons) != Reponse::Oui)
            return false;
    }
    return enregistrerPartie();
}

bool SaisieScores::enregistrerPartie() {
    const int id = feuilleCourante.IDFEUILLE;
    const SaisiePartie saisie = lireCases();
    return enregistrerChangement([&] {
        ecrireScore(::partieSaisie(saisie, m_codeAbsence), idPartie(id, m_partieSaisie));
        // The decision is looked for before the totals, so that they follow its marks; the file is
        // written once, with everything.
        if (feuilleCourante.SCOREACQUIS >= 0 && !calculerScoreAcquis())
            avertir(
                QStringLiteral("Une partie n'est pas saisie.\rla gestion du score acquis est impossible."));
        recalculerTotaux();
    });
}

bool SaisieScores::enregistrerChangement(const std::function<void()>& changement) {
    const EtatClasseur avant;
    changement();
    if (!m_services.sauverClasseur()) {
        // The tables hold what the file holds again: what the boxes still show is for another
        // try, and abandoned there it reaches no later save. The page, drawn before the change,
        // shows the tables as they are back.
        avant.remettre();
        m_services.rafraichirEcranSecondaire();
        return false;
    }
    masquerSaisie();
    m_services.afficherFeuilleActive();
    return true;
}

// ---- Player forfeit ------------------------------------------------------------------------------

int SaisieScores::demanderValeurVictoire() {
    const int comptage = feuilleCourante.COMPTAGE;
    if (comptage != 2)
        return valeurVictoire(comptage);
    const QString invite = QStringLiteral("Vous avez sélectionné l'option \"autre cas\" pour le décompte des "
                                          "points parties\rQuelle est la valeur d'une victoire?");
    const QString defaut = QStringLiteral("3");
    for (;;) {
        const QString reponse = saisieOuDefaut(QStringLiteral("Points partie"), invite, defaut);
        const int valeur = extraireNombre(reponse, 1, -1);
        if (valeur > 0)
            return valeur;
    }
}

void SaisieScores::forfaitJoueurs() {
    if (!saisieAcceptee())
        return;
    const int reponse = dialogues().executerModal(&m_fenetres.forfaitJoueurs());
    std::optional<typeScore> jeu;
    if (reponse == TFforfaitJoueurs::ForfaitA || reponse == TFforfaitJoueurs::ForfaitX) {
        const int perdant = reponse == TFforfaitJoueurs::ForfaitA ? 0 : 1;
        jeu = partieForfait(perdant, feuilleCourante.MANCHESGAGNANTES, demanderValeurVictoire());
    } else if (reponse == TFforfaitJoueurs::ForfaitAX) {
        jeu = partieNonJouee();
    }
    const int id = feuilleCourante.IDFEUILLE;
    const int g = m_partieSaisie;
    enregistrerChangement([&] {
        if (jeu)
            ecrireScore(*jeu, idPartie(id, g));
        recalculerTotaux();
    });
}

// ---- Cup relays ----------------------------------------------------------------------------------

bool SaisieScores::saisirRelais() {
    if (!saisieAcceptee())
        return false;
    QString pointsA = caseScore(1)->text(), pointsX = caseScore(2)->text();
    if (const std::optional<RefusBoite> refus = normaliserRelais(pointsA, pointsX)) {
        avertir(refus->message);
        QLineEdit* fautive = caseScore(refus->boite + 1);
        fautive->clear();
        fautive->setFocus();
        return false;
    }
    caseScore(1)->setText(pointsA);
    caseScore(2)->setText(pointsX);
    return enregistrerChangement([&] {
        for (const QString& a : saisirRelaisCoupe(m_partieSaisie, pointsA, pointsX))
            avertir(a);
    });
}

// ---- Commands of the results ---------------------------------------------------------------------

void SaisieScores::BTNscoreAcquisClick() {
    typeFeuille& f = feuilleCourante;
    if (f.GENREFEUILLE >= k_genreCoupe || !modificationAcceptee())
        return;
    const QString question = QStringLiteral("Arrêt au score acquis? \r");
    if (f.SCOREACQUIS == -1) {
        if (!demanderOuiNon(question))
            return;
        f.SCOREACQUIS = 0;
        f.PARTIENONCOMPTABILISEE = -1;
        if (!calculerScoreAcquis())
            avertir(
                QStringLiteral("Une partie n'est pas saisie.\rla gestion du score acquis est impossible."));
        enregistrerFeuille(f.IDFEUILLE);
    } else {
        // Its No turns the decided score off: Escape and the close box answer Annuler, which
        // leaves it on.
        if (demanderOuiNonAnnuler(question) != Reponse::Non)
            return;
        f.SCOREACQUIS = -1;
        f.PARTIENONCOMPTABILISEE = -1;
        enregistrerFeuille(f.IDFEUILLE);
        recalculerTotaux();
    }
    m_services.sauverClasseur();
    m_services.afficherFeuilleActive();
}

void SaisieScores::BTNeffacerPartieClick() {
    if (cheminClasseur.isEmpty()) {
        avertir(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
        return;
    }
    if (!modificationAcceptee())
        return;
    if (!demanderOuiNonDefautNon(
            QStringLiteral("Confirmez-vous vouloir effacer le dernier score enregistré ?\r"),
            TypeMessage::Avertissement))
        return;
    masquerSaisie();
    if (effacerDernierePartie() <= 0)
        return;
    m_services.sauverClasseur();
    m_services.afficherFeuilleActive();
}

void SaisieScores::forfaitEquipe(int cote) {
    if (!modificationAcceptee())
        return;
    const int valeur = coupe() ? 0 : demanderValeurVictoire();
    ecrireForfaitEquipe(cote == 1 ? 0 : 1, valeur);
    m_services.sauverClasseur();
}
