// The main window's command "Exporter les résultats vers VEXO": the result of a sheet made from the
// federation's match, sent to the federation's result page.

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/TFprincipale.h"
#include "exchange/FormulaireResultats.h"
#include "exchange/IdentificationVexo.h"
#include "exchange/ServiceWeb.h"
#include "exchange/fenetres/TFcommunicationVorenVexo.h"
#include "exchange/fenetres/TFidentification.h"
#include "platform/Dialogues.h"

void TFprincipale::ExporterResultatsClick() {
    if (!classeurOuvert())
        return;
    // The upload blocks the sheet: a game typed in open boxes would be refused after it.
    masquerCasesScore();
    if (rencontreCourante.IDrencontre < 1) {
        avertir(
            QStringLiteral("La rencontre ne peux pas être remontée dans VEXO puisque vous n'avez pas pris "
                           "cette option lors de la création de la feuille.\rAbandon\r"));
        return;
    }
    if (!testerConnexionInternet()) {
        avertir(QStringLiteral("Vous n'êtes pas connecté au Web.\rAbandon\r"));
        return;
    }
    if (feuilleCourante.NUMEROLICENCEJA.trimmed().isEmpty()) {
        signalerErreur(QStringLiteral("N° de licence du JA manquant, abandon"));
        return;
    }
    // Its only button identifies; closed by the window manager or Escape, the command ends.
    if (dialogues().executerModal(&m_fenetres->identification()) != QDialog::Accepted)
        return;
    const std::optional<QString> idControle =
        demanderIdControle(rencontreCourante.IDrencontre, identificationVexo());
    if (!idControle)
        return;
    if (idControle->isEmpty()) {
        signalerErreur(QStringLiteral("Identification erronée\r\rVOREN n'a pas pu récupérer les données du "
                                      "certificat de la rencontre\rabandon\r"));
        return;
    }
    // It names the uploaded file: nothing but a plain name is taken from the server.
    if (!idControleAdmis(*idControle)) {
        signalerErreur(
            QStringLiteral("L'identifiant de contrôle donné par le serveur de la fédération n'est pas "
                           "valable.\rAbandon\r"));
        return;
    }
    if (feuilleCourante.VERROU < 2 && !bloquerPourVexo())
        return;
    TFcommunicationVorenVexo& fenetre = m_fenetres->communicationVorenVexo();
    fenetre.Tag = 1;
    fenetre.preparer(*idControle);
    dialogues().executerModal(&fenetre);
}

bool TFprincipale::bloquerPourVexo() {
    // Nothing unblocks the sheet afterwards: Enter answers Non to both questions.
    const QString manquantes = signaturesManquantes();
    if (!manquantes.isEmpty() &&
        !demanderOuiNonDefautNon(manquantes + QStringLiteral("Voulez-vous quand même continuer?\r")))
        return false;
    if (!demanderOuiNonDefautNon(
            QStringLiteral("L'exportation des résultats va bloquer la feuille, plus aucune modification "
                           "ne sera possible\rVoulez-vous continuer?\r")))
        return false;
    feuilleCourante.VERROU = 2;
    enregistrerFeuille(feuilleCourante.IDFEUILLE);
    enregistrerClasseur();
    majEtatCommandes();
    afficherFeuilleActive();
    return true;
}
