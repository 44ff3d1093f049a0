#pragma once

#include <QDialog>

class FenetresEditeur;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
struct FicheJA;

// "Saisie Juge-Arbitre": the referee of the current sheet, typed, taken from the referees of the
// configuration, looked up by licence in the club's players or picked in the licensee searches.
// Saving writes the referee into the sheet and brings the referee's club base into the workbook;
// the caller writes the workbook file when Tag is 1.
class TFsaisieJA : public QDialog {
    Q_OBJECT

public:
    // The club choice and the licensee searches are reached through fenetres.
    explicit TFsaisieJA(FenetresEditeur& fenetres, QWidget* parent = nullptr);

    // 1 after a save, 0 after an abandon.
    int Tag = 0;

    QLineEdit* champJAnom;
    QLineEdit* champJAprenom;
    QLineEdit* champJAville;      // the address
    QLineEdit* champJAcodepostal; // the postal code and the town
    QLineEdit* champJAnumerolicence;
    QLineEdit* champJAnumeroClub;
    QLineEdit* champJAclub;
    QPushButton* BTNclub;
    QPushButton* BTNlancerRechercheVexoJA;
    QToolButton* BTNcfg;
    QMenu* PopupMenuSelJA;
    QPushButton* BTNJAenregistrer;
    QPushButton* BTNabandonJA;

    void FormShow();
    void BTNJAenregistrerClick();
    void BTNabandonJAClick();
    // Enter in the licence and club number fields.
    void champJAnumerolicenceKeyDown();
    void champJAnumeroClubKeyDown();
    void BTNclubClick();
    // The left button searches by name, any other lists the club's licensees.
    void BTNlancerRechercheVexoJAMouseDown(Qt::MouseButton bouton);
    void remplirMenuArbitres();
    void choisirArbitreConfigure(int idJA);
    void viderChampsArbitre();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    // The referee's fields as a card, and a card shown in them.
    FicheJA ficheAffichee() const;
    void afficherFiche(const FicheJA& fiche);
    void viderPersonne();

    FenetresEditeur& m_fenetres;
    int m_IDJA = -1; // the configured referee last picked
};
