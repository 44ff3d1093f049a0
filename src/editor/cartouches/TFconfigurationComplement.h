#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class TRadioGroup;

// "Configuration - Validation": after a preset match day was picked in the match block, the user
// confirms or corrects its teams, referee and sheet presentation, which are written into the
// sheet's row and its two team rows at once.
class TFconfigurationComplement : public QDialog {
    Q_OBJECT

public:
    explicit TFconfigurationComplement(QWidget* parent = nullptr);

    // Shows the preset day idJournee (IDJOURNEE of CDScfgJournee) modally; true when the user saved
    // it, false when abandoned.
    bool montrerJournee(int idJournee);

    TRadioGroup* RGcolonneCartons;
    TRadioGroup* RGpointsSets;
    QLineEdit* nomEquipeLocale;
    QLineEdit* numeroClubEquipeLocale;
    QLineEdit* nomEquipeLocaleEntente;
    QLineEdit* numeroclubEquipeLocaleEntente;
    QLineEdit* numeroEquipeLocale;
    QLineEdit* nomEquipeVisiteuse;
    QLineEdit* numeroClubEquipeVisiteuse;
    QLineEdit* nomEquipeVisiteuseEntente;
    QLineEdit* numeroClubEquipeVisiteuseEntente;
    QLineEdit* numeroEquipeVisiteuse;
    QLineEdit* champNomJA;
    QLineEdit* champPrenomJA;
    QLineEdit* champAdresseJA;
    QLineEdit* champVilleJA;
    QLineEdit* champNumeroLicenceJA;
    QLineEdit* champNumeroClubJA;
    QLineEdit* champClubJA;
    QPushButton* BTNsauvegarderRencontre;
    QPushButton* BTNabandonRencontre;

    void FormShow();
    void BTNsauvegarderRencontreClick();
    void BTNabandonRencontreClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The preset day shown.
    int m_idJournee = 0;

    // The team number typed for side 0 (home) or 1 (visiting); nothing, with its warning, when it
    // is not a whole number of at least 1.
    std::optional<int> numeroEquipeSaisi(int cote) const;
    void ecrireEquipeConfiguree(int cote, int numero);
};
