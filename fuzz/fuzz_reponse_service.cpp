// The reader of the web service's answers on any bytes: a reason when it refuses them, otherwise
// the same items on a second reading, each with a named root and named values.
#include "exchange/ReponseService.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
    const QByteArray document(reinterpret_cast<const char*>(octets), qsizetype(taille));
    QString raison;
    const std::optional<ReponseService> reponse = lireReponseService(document, &raison);
    if (!reponse) {
        if (raison.isEmpty())
            std::abort();
        return 0;
    }
    if (reponse->racine.isEmpty())
        std::abort();
    QString encore;
    const std::optional<ReponseService> relue = lireReponseService(document, &encore);
    if (!relue || relue->elements.size() != reponse->elements.size())
        std::abort();
    for (qsizetype i = 0; i < reponse->elements.size(); ++i) {
        const ElementReponse& element = reponse->elements.at(i);
        if (element.nom.isEmpty() || element.valeurs != relue->elements.at(i).valeurs)
            std::abort();
        for (const auto& valeur : element.valeurs) {
            if (valeur.first.isEmpty())
                std::abort();
        }
    }
    return 0;
}
