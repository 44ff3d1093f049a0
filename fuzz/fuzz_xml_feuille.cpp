// The sheet XML import on any bytes: refused with a reason and the workbook untouched, or added
// whole; a sheet that came in goes out again as a file the import takes back.
#include "data/Enregistrements.h"
#include "data/FichierXmlFeuille.h"
#include "data/Tdata.h"

#include <cstdint>
#include <cstdlib>

namespace {

int nombreDeLignes() {
    int n = 0;
    for (Table* t : data().tablesClasseur()) {
        t->effacerFiltre();
        n += t->nombreLignes();
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
    static const bool pret = [] {
        creerTablesClasseur();
        return true;
    }();
    (void)pret;

    viderClasseur();
    ecrireLigneFeuille(typeFeuille{.ONGLET = "avant", .GENREFEUILLE = 305}, 1); // the sheet open before
    const int avant = nombreDeLignes();

    const QByteArray document(reinterpret_cast<const char*>(octets), qsizetype(taille));
    QString erreur;
    if (!ajouterFeuilleXML(document, 2, &erreur)) {
        if (erreur.isEmpty() || nombreDeLignes() != avant || chercher(*data().CDSfeuilles, "IDFEUILLE", 2))
            std::abort();
        return 0;
    }
    chargerFeuille(2);
    const QByteArray exporte = documentFeuilleXML(QStringLiteral("note"));
    if (!ajouterFeuilleXML(exporte, 3, &erreur))
        std::abort();
    return 0;
}
