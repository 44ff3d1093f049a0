// The table stream reader on any bytes: refused or loaded, never a crash; a loaded table saves to
// the same bytes and reads back.
#include "data/Table.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
    const QByteArray flux(reinterpret_cast<const char*>(octets), qsizetype(taille));
    Table t;
    if (!t.charger(flux))
        return 0;
    if (t.enregistrer() != flux)
        std::abort();
    for (bool ligne = t.premier(); ligne; ligne = t.suivant())
        for (int c = 0; c < t.nombreColonnes(); ++c)
            t.valeur(c);
    if (t.nombreColonnes() > 0 && t.premier()) {
        t.fixer(0, t.valeur(0));
        t.supprimer();
        Table relue;
        if (!relue.charger(t.enregistrer()))
            std::abort();
    }
    return 0;
}
