#include "data/VerrouFeuille.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "platform/Dialogues.h"

QString refusModification(Modification modification) {
    const int verrou = feuilleCourante.VERROU;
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
