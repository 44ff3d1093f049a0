#pragma once

#include "editor/onglets/PanneauOnglet.h"

// "Ordre des onglets": the workbook's tabs as bars that the user drags before one another; on
// closing each tab's row takes its new place.
class TFordreOnglets : public FenetreOnglets {
    Q_OBJECT

public:
    explicit TFordreOnglets(QWidget* parent = nullptr);

    // The drop of bar source on bar cible: source ends just before cible.
    void deposerOnglet(PanneauOnglet* source, PanneauOnglet* cible);
    void BTNfermerClick() override;

protected:
    void relierPanneau(PanneauOnglet* panneau) override;
};
