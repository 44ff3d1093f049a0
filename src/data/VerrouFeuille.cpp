#include "data/VerrouFeuille.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "platform/Dialogues.h"

QString refusModification(Modification modification) {
    // The state shown and the state stored: the stricter holds, as in the writers.
    const int verrou = qMax(feuilleCourante.VERROU, verrouEnregistre(feuilleCourante.IDFEUILLE));
    const bool permise =
        modification == Modification::Saisie ? verrou <= k_feuilleModifiable : verrou < k_feuilleBloquee;
    return permise ? QString() : QStringLiteral("La feuille est verrouillée\rAbandon");
}

bool modificationAcceptee(Modification modification) {
    const QString refus = refusModification(modification);
    if (!refus.isEmpty())
        avertir(refus);
    return refus.isEmpty();
}

Modification modificationSignature(int tagPad) {
    return tagPad == 1 ? Modification::JugeArbitre : Modification::Saisie;
}

int autreCapitaine(int signataire) {
    return signataire == 2 ? 3 : 2;
}

int verrouApresSignature(int verrou, int signataire, int tagPad, bool autreCapitaineASigne) {
    if (signataire == 1)
        return verrou;
    return tagPad == 0 && autreCapitaineASigne ? k_feuilleVerrouillee : k_feuilleModifiable;
}

bool deverrouillerFeuille() {
    // A blocked sheet keeps its signatures: nothing unblocks it.
    if (!refusModification(Modification::JugeArbitre).isEmpty())
        return false;
    const int id = feuilleCourante.IDFEUILLE;
    for (int cle : signaturesDeLaFeuille(id))
        supprimerSignature(cle);
    feuilleCourante.VERROU = k_feuilleModifiable;
    enregistrerFeuille(id);
    return enregistrerClasseur();
}

bool fixerVerrou(int verrou) {
    const int avant = feuilleCourante.VERROU;
    const int id = feuilleCourante.IDFEUILLE;
    feuilleCourante.VERROU = verrou;
    enregistrerFeuille(id);
    if (verrouEnregistre(id) != verrou) {
        feuilleCourante.VERROU = avant;
        return false;
    }
    return verrou == avant || enregistrerClasseur();
}

bool bloquerFeuille() {
    return fixerVerrou(qMax(feuilleCourante.VERROU, k_feuilleBloquee));
}
