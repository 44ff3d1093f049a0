// The reader of the licence page's answers on any bytes: one state, licensees only when it read
// them, each with its values in place; the same result on a second reading.
#include "exchange/ReponsesBases.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
    const QByteArray reponse(reinterpret_cast<const char*>(octets), qsizetype(taille));
    const ReponseLicences lue = lireReponseLicences(reponse);
    if (lue.etat != ReponseLicences::Etat::Licencies && !lue.licencies.isEmpty())
        std::abort();
    if (lue.etat == ReponseLicences::Etat::Illisible && lue.raison.isEmpty())
        std::abort();
    if (lue.etat == ReponseLicences::Etat::Courte && taille >= 5)
        std::abort();
    for (const LicencieRecu& licencie : lue.licencies) {
        if (!licencie.valeurs[k_colonneMaj].isEmpty())
            std::abort();
    }
    const ReponseLicences relue = lireReponseLicences(reponse);
    if (relue.etat != lue.etat || relue.licencies.size() != lue.licencies.size())
        std::abort();
    for (qsizetype i = 0; i < lue.licencies.size(); ++i) {
        if (relue.licencies.at(i).valeurs != lue.licencies.at(i).valeurs ||
            relue.licencies.at(i).idLicencie != lue.licencies.at(i).idLicencie)
            std::abort();
    }
    return 0;
}
