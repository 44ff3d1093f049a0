#pragma once

#include "editor/onglets/PanneauOnglet.h"

// "Choix des couleurs": the workbook's tabs as bars; a double click on one chooses its colour,
// kept at once in its tab row.
class TFchoixCouleurs : public FenetreOnglets {
    Q_OBJECT

public:
    explicit TFchoixCouleurs(QWidget* parent = nullptr);

    void choisirCouleur(PanneauOnglet* panneau);

protected:
    void relierPanneau(PanneauOnglet* panneau) override;
};
