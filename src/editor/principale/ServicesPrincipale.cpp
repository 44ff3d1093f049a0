#include "editor/principale/ServicesPrincipale.h"

#include "data/Arbitrage.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"

void ServicesPrincipale::afficherPlanArbitrage() {
    const typeFeuille& f = feuilleCourante;
    if (f.PAP == -1)
        construireFichesParties(f.IDFEUILLE, 0, f.GENREFEUILLE, f.LETTRECLUBRECEVANT,
                                formatFeuille(f.GENREFEUILLE).nbParties);
    else
        chargerFichesParties(f.IDFEUILLE);
}
