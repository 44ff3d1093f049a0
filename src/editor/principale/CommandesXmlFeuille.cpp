#include "editor/principale/CommandesXmlFeuille.h"

#include "data/Classeur.h"
#include "data/FichierXmlFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/principale/ServicesPrincipale.h"
#include "platform/Dialogues.h"
#include "platform/Programme.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString k_aucuneFeuille = QStringLiteral("Aucune feuille chargée.\rAbandon\r");

QString dossierXML() {
    return barreFinale(dossierProgramme()) + QStringLiteral("VORENxml");
}

} // namespace

void exporterFeuilleXML(ServicesPrincipale& principale) {
    if (cheminClasseur.isEmpty()) {
        avertir(k_aucuneFeuille);
        return;
    }
    const QString note =
        dialogues()
            .saisie(QString(), QStringLiteral("Note personnelle (catégorie d'âge par exemple)"), QString())
            .value_or(QString());
    const QString dossier = dossierXML();
    EchecEcriture echec;
    if (!creerDossier(dossier, &echec)) {
        avertir(QStringLiteral("impossible de créer le dossier VORENxml (%1)").arg(echec.raison()));
        return;
    }
    const QString chemin = cheminFeuilleXML(dossier, principale.libelleOnglet(principale.ongletActif()));
    if (!enregistrerFichierAtomique(chemin, documentFeuilleXML(note), &echec)) {
        avertirEchecEcriture(QStringLiteral("Le fichier"), chemin, echec);
        return;
    }
    informer(QStringLiteral("La feuille est dans le dossier VORENxml\r"));
}

void importerFeuilleXML(ServicesPrincipale& principale) {
    if (cheminClasseur.isEmpty()) {
        avertir(k_aucuneFeuille);
        return;
    }
    const std::optional<int> idFeuille = nouvelIdFeuille();
    if (!idFeuille) {
        avertir(messageClasseurComplet());
        return;
    }
    // Cancelled or refused, the import leaves the banner and the scoreboard as they were.
    const QString dossier = QFileInfo(dossierXML()).isDir() ? barreFinale(dossierXML()) : dossierProgramme();
    const QString chemin =
        dialogues().ouvrirFichier(QStringLiteral(" Chargement d'une feuille au format XML."), dossier,
                                  QStringLiteral("Fichiers VOREN XML (*.xml)"));
    if (chemin.isEmpty())
        return; // cancelled

    QString message;
    const std::optional<QString> libelle = ajouterFichierFeuilleXML(chemin, *idFeuille, message);
    if (!libelle) {
        avertir(message);
        return;
    }
    principale.fermerBandeau();
    principale.fermerRecapitulation();
    // Added, but a character of the file could not be kept: said rather than stored as "?".
    if (!message.isEmpty())
        avertir(message);
    principale.ajouterOngletFeuille(*libelle);
    principale.sauverClasseur();
}
