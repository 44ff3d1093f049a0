#include "editor/controles/ChampColonne.h"

#include "data/Tdata.h"

#include <QLineEdit>

#include <algorithm>

void limiterAColonne(QLineEdit* champ, const QString& table, const QStringList& colonnes) {
    int longueur = longueurColonne(table, colonnes.first());
    for (const QString& colonne : colonnes)
        longueur = std::min(longueur, longueurColonne(table, colonne));
    champ->setMaxLength(longueur);
}
