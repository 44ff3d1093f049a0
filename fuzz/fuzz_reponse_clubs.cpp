// The reader of the club search page's answers on any bytes: clubs only in the Clubs state, and at
// least one there; a reason whenever it could not read them.
#include "exchange/ReponsesBases.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
    const QByteArray reponse(reinterpret_cast<const char*>(octets), qsizetype(taille));
    const ReponseClubs lue = lireReponseClubs(reponse);
    if ((lue.etat == ReponseClubs::Etat::Clubs) == lue.clubs.isEmpty())
        std::abort();
    if (lue.etat == ReponseClubs::Etat::Illisible && lue.raison.isEmpty())
        std::abort();
    const ReponseClubs relue = lireReponseClubs(reponse);
    if (relue.etat != lue.etat || relue.clubs.size() != lue.clubs.size())
        std::abort();
    for (qsizetype i = 0; i < lue.clubs.size(); ++i) {
        if (relue.clubs.at(i).numero != lue.clubs.at(i).numero ||
            relue.clubs.at(i).nom != lue.clubs.at(i).nom)
            std::abort();
    }
    return 0;
}
