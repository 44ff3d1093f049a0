#include "sheets/ServicesEditeur.h"

#include "data/Arbitrage.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"

namespace {

ServicesEditeur& parDefaut() {
    static ServicesEditeur services;
    return services;
}

ServicesEditeur*& installes() {
    static ServicesEditeur* courant = &parDefaut();
    return courant;
}

} // namespace

void ServicesEditeur::afficherPlanArbitrage() {
    const typeFeuille& f = feuilleCourante;
    if (f.PAP == -1)
        construireFichesParties(f.IDFEUILLE, 0, f.GENREFEUILLE, f.LETTRECLUBRECEVANT,
                                formatFeuille(f.GENREFEUILLE).nbParties);
    else
        chargerFichesParties(f.IDFEUILLE);
}

QString ServicesEditeur::libelleOnglet(int index) const {
    Q_UNUSED(index);
    return QString();
}

void ServicesEditeur::selectionnerOnglet(int index) {
    Q_UNUSED(index);
}

ServicesEditeur& servicesEditeur() {
    return *installes();
}

ServicesEditeur* installerServicesEditeur(ServicesEditeur* services) {
    ServicesEditeur* precedent = installes();
    installes() = services ? services : &parDefaut();
    return precedent;
}
