#include "data/VerrouFeuille.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"

int autreCapitaine(int signataire) {
    return signataire == 2 ? 3 : 2;
}

int verrouApresSignature(int verrou, int signataire, int tagPad, bool autreCapitaineASigne) {
    if (signataire == 1)
        return verrou;
    return tagPad == 0 && autreCapitaineASigne ? k_feuilleVerrouillee : k_feuilleModifiable;
}

bool deverrouillerFeuille() {
    const int id = feuilleCourante.IDFEUILLE;
    for (int cle : signaturesDeLaFeuille(id))
        supprimerSignature(cle);
    feuilleCourante.VERROU = k_feuilleModifiable;
    enregistrerFeuille(id);
    return enregistrerClasseur();
}

bool fixerVerrou(int verrou) {
    const bool change = verrou != feuilleCourante.VERROU;
    feuilleCourante.VERROU = verrou;
    enregistrerFeuille(feuilleCourante.IDFEUILLE);
    return !change || enregistrerClasseur();
}

bool bloquerFeuille() {
    return fixerVerrou(qMax(feuilleCourante.VERROU, k_feuilleBloquee));
}
