#include "editor/onglets/TFchoixCouleurs.h"

#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/Dialogues.h"

TFchoixCouleurs::TFchoixCouleurs(QWidget* parent)
    : FenetreOnglets(QStringLiteral("FchoixCouleurs"), QStringLiteral("Choix des couleurs"),
                     QStringLiteral("Double-cliquez sur un onglet pour choisir la couleur"), false, parent) {}

void TFchoixCouleurs::relierPanneau(PanneauOnglet* panneau) {
    connect(panneau, &PanneauOnglet::doubleClic, this, [this, panneau] { choisirCouleur(panneau); });
}

void TFchoixCouleurs::choisirCouleur(PanneauOnglet* panneau) {
    const std::optional<QColor> couleur = dialogues().choisirCouleur(couleurQt(panneau->couleur()));
    if (!couleur)
        return;
    panneau->fixerCouleur(couleurWindows(*couleur));
    Table& onglets = *::data().CDSonglets;
    if (chercher(onglets, QStringLiteral("IDONGLET"), panneau->idOnglet())) {
        onglets.fixer("COULEUR", int(panneau->couleur()));
        onglets.poster();
    }
}
