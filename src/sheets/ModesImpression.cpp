#include "sheets/ModesImpression.h"

bool feuilleVierge = false;
bool feuilleSansScores = false;
bool impressionRectoVerso = false;
QString policeFeuille = QStringLiteral("Arial");
