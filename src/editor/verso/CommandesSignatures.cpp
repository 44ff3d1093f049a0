#include "editor/verso/CommandesSignatures.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/VerrouFeuille.h"
#include "editor/principale/ServicesPrincipale.h"
#include "editor/verso/TFsignature.h"
#include "platform/Dialogues.h"

namespace {

void apresChangement(ServicesPrincipale& principale) {
    principale.majEtatCommandes();
    principale.afficherFeuilleActive();
}

} // namespace

void commandeSignature(int signataire, TFsignature& pad, ServicesPrincipale& principale) {
    if (!modificationAcceptee(modificationSignature(signataire)))
        return;
    const int id = feuilleCourante.IDFEUILLE;
    if (signatureExiste(idSignatureFeuille(id, signataire)) &&
        !demanderOuiNonDefautNon(QStringLiteral("Une signature existe déjà, voulez-vous l'écraser?")))
        return;
    if (!demanderOuiNon(QStringLiteral("Cette fonction nécessite l'utilisation d'une tablette graphique à "
                                       "stylet\rVoulez-vous continuer?")))
        return;
    pad.Tag = signataire;
    dialogues().executerModal(&pad);
    if (signataire != 1 && pad.Tag != TFsignature::k_signatureRefusee) {
        const bool autreSigne = signatureExiste(idSignatureFeuille(id, autreCapitaine(signataire)));
        fixerVerrou(verrouApresSignature(feuilleCourante.VERROU, signataire, pad.Tag, autreSigne));
    }
    apresChangement(principale);
}

void commandeDeverrouiller(ServicesPrincipale& principale) {
    if (!modificationAcceptee(Modification::JugeArbitre))
        return;
    if (!demanderOuiNonDefautNon(
            QStringLiteral("Les deux capitaines ont signé la feuille\r"
                           "la feuille est verrouillée\r\r"
                           "Si vous déverrouillez la feuille, toutes les signatures seront "
                           "détruites.\r\r"
                           "Confirmez-vous le déverrouillage de la feuille?\r")))
        return;
    deverrouillerFeuille();
    apresChangement(principale);
}

void commandeBloquer(ServicesPrincipale& principale) {
    if (!modificationAcceptee(Modification::JugeArbitre))
        return;
    const QString manquantes = signaturesManquantes();
    if (!manquantes.isEmpty() &&
        !demanderOuiNonDefautNon(manquantes + QStringLiteral("\r\rVoulez-vous continuer quand même ?\r")))
        return;
    if (!demanderOuiNonDefautNon(
            QStringLiteral("Si vous bloquez la feuille plus aucune modification ne sera possible\r"
                           "Voulez-vous continuer?\r")))
        return;
    bloquerFeuille();
    apresChangement(principale);
}
