#pragma once

#include "data/ReglesScores.h"
#include "editor/saisie/GeometrieSaisie.h"

#include <QObject>

#include <array>
#include <functional>

class FenetresEditeur;
class QLineEdit;
class QPushButton;
class ServicesPrincipale;
class TApPreview;

// The score entry over the preview: a double click on a game row opens the boxes over it, the keys
// move from set to set, and Enter on the deciding set validates the game: its record, both teams'
// totals and the decided-score marks are written, then the workbook file once, then the sheet is
// drawn again. The special results reached from the same boxes (a player forfeit, the cup relays)
// and the commands that change results (decided score, erasing the last game, a team forfeit)
// are here too.
class SaisieScores : public QObject {
    Q_OBJECT

public:
    SaisieScores(TApPreview& APV, ServicesPrincipale& services, FenetresEditeur& fenetres);

    // The seven boxes, EditScore1 to EditScore5, EditPoint1 and EditPoint2, children of the preview
    // with the validation button BTNsauverSaisie, all hidden: made the first time they are needed,
    // so that a start makes none of them.
    const std::array<QLineEdit*, k_nombreCases>& cases();

    // The game whose boxes are open or were last opened (from 1); -1 before any.
    int partieSaisie() const { return m_partieSaisie; }
    bool ouverte() const;

    // Opens game partieSaisie: its stored values, or the prefill of a game with an absent player.
    void saisirPartie();
    // Opens game partie as a double click on its row does.
    void ouvrirPartie(int partie);
    // The boxes moved and sized over the row of game partieSaisie as the page now lies (a scroll, a
    // zoom, a new size): what is typed in them and the caret stay as they are.
    void placerSaisie();
    void masquerSaisie();
    // Validates and saves the open game; true when it was saved.
    bool BTNsauverSaisieClick();

    void saisieContinueOuiClick();
    void saisiecontinueNonClick();
    void BTNscoreAcquisClick();
    void BTNeffacerPartieClick();
    // The whole sheet won by the other side: cote 1 side A wins (team X forfeits), 0 side X wins.
    void forfaitEquipe(int cote);

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void APVMouseUp(int y);
    // The boxes of game partieSaisie shown over its row, filled from the stored game, the caret in
    // the first.
    void montrerCases();
    // The boxes and their button hidden, the page still kept beneath for the boxes placed next.
    void cacherCases();
    void defilement();
    GeometrieApercu geometrie() const;
    QLineEdit* caseScore(int n) const { return m_cases[size_t(n - 1)]; } // sets 1 to 5, once made
    QLineEdit* EditPoint1() const { return m_cases[5]; }
    QLineEdit* EditPoint2() const { return m_cases[6]; }
    SaisiePartie lireCases() const;
    void ecrireCases(const SaisiePartie& saisie);

    // Keys: true when handled.
    bool EditScoreKeyDown(int n, int touche);
    bool EditPointKeyDown(int n, int touche);
    void validerSet(int n);
    bool preparerSets();
    // The abandon notice, when a set box holds "A" or "WO".
    void avertirAbandon(const SaisiePartie& saisie);
    // Whether the sheet's state takes an entry; otherwise said, and the boxes closed.
    bool saisieAcceptee();
    void forfaitJoueurs();
    bool saisirRelais();
    bool enregistrerPartie();
    // Makes the change in the tables and writes the file once; saved, the boxes close and the
    // sheet is drawn again. When the file cannot take it, the tables are put back as they were
    // before it and the boxes stay as they are: false.
    bool enregistrerChangement(const std::function<void()>& changement);
    // The value of a won game under the counting "autre cas", asked until it is a positive number.
    int demanderValeurVictoire();

    TApPreview& m_APV;
    // The page image the filter watches, kept to be compared with: the filter still sees the boxes'
    // last events while the preview is being destroyed, when it can no longer be asked.
    const QObject* m_papier;
    std::array<QLineEdit*, k_nombreCases> m_cases{}; // none until cases()
    QPushButton* m_BTNsauverSaisie = nullptr;
    ServicesPrincipale& m_services;
    FenetresEditeur& m_fenetres;
    int m_partieSaisie = -1;
    int m_codeAbsence = 0; // PARTIEJOUEE the validation writes: 0 (written 1), 3 or 4
};
