#pragma once

#include "sheets/Montants.h"

#include <QFrame>

class QLineEdit;
class QPushButton;
class TFfeuilleDeFrais;

// One line of the expense window: the fee and travel of one workbook tab and how the receiving
// and the visiting club share them. Its Tag is the tab's index. The amounts it works with are its
// own: no line reads another's.
class TFcadreFrais : public QFrame {
    Q_OBJECT

public:
    TFcadreFrais(TFfeuilleDeFrais& fenetre, int tag, QWidget* parent = nullptr);

    // Its width: with the window's margins it fits a 1280-pixel screen, vertical scroll bar
    // included.
    static constexpr int k_largeur = 1228;

    int Tag() const { return m_tag; }

    // Leaving a field, or Enter in it.
    void validerKm();
    void validerVacation();
    void validerRepartition(QLineEdit* champ);
    // Recomputes every amount of the line from its fields and the window's rate.
    void calculerFrais();
    // Checks the line and the current sheet before printing; says why when it refuses.
    bool verifierFrais();
    void BTNimprimerClick();

    QLineEdit* Enom;
    QLineEdit* Enbkm;
    QLineEdit* Efraiskm;
    QLineEdit* Evacation;
    QLineEdit* Etotal;
    QLineEdit* ErepartitionL1;
    QLineEdit* EtotalL1;
    QLineEdit* ErepartitionL2;
    QLineEdit* EtotalL2;
    QLineEdit* EtotalL;
    QLineEdit* ErepartitionV1;
    QLineEdit* EtotalV1;
    QLineEdit* ErepartitionV2;
    QLineEdit* EtotalV2;
    QLineEdit* EtotalV;
    QPushButton* BTNimprimer;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QLineEdit* champ(const QString& nom, int x, int largeur, bool saisie, QWidget* panneau);
    void viderMontants();

    TFfeuilleDeFrais& m_fenetre;
    int m_tag = 0;
    // The fee of this line's last computation, kept when its field cannot be read.
    Montant m_vacation;
};
