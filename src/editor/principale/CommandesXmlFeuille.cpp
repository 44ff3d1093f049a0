#include "editor/principale/CommandesXmlFeuille.h"

#include "data/Classeur.h"
#include "data/FichierXmlFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/Dialogues.h"
#include "platform/Programme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A sheet's file is a few tens of kilobytes; anything far larger is no such file.
constexpr qint64 k_tailleMaximum = 16 * 1024 * 1024;

const QString k_aucuneFeuille = QStringLiteral("Aucune feuille chargée.\rAbandon\r");

QString dossierXML() {
    return barreFinale(dossierProgramme()) + QStringLiteral("VORENxml");
}

} // namespace

void exporterFeuilleXML(FenetresFeuilleXML& fenetres) {
    if (cheminClasseur.isEmpty()) {
        avertir(k_aucuneFeuille);
        return;
    }
    const QString note =
        dialogues()
            .saisie(QString(), QStringLiteral("Note personnelle (catégorie d'âge par exemple)"), QString())
            .value_or(QString());
    const QString dossier = dossierXML();
    if (!QDir().mkpath(dossier)) {
        avertir(QStringLiteral("impossible de créer le dossier VORENxml"));
        return;
    }
    const QString chemin = cheminFeuilleXML(dossier, fenetres.libelleOngletActif());
    if (!enregistrerFichierAtomique(chemin, documentFeuilleXML(note))) {
        avertirEchecEcriture(QStringLiteral("Le fichier"), chemin);
        return;
    }
    informer(QStringLiteral("La feuille est dans le dossier VORENxml\r"));
}

void importerFeuilleXML(FenetresFeuilleXML& fenetres) {
    if (cheminClasseur.isEmpty()) {
        avertir(k_aucuneFeuille);
        return;
    }
    const std::optional<int> idFeuille = nouvelIdFeuille();
    if (!idFeuille) {
        avertir(messageClasseurComplet());
        return;
    }
    fenetres.fermerBanniere();
    fenetres.fermerRecapitulation();

    const QString dossier = QFileInfo(dossierXML()).isDir() ? barreFinale(dossierXML()) : dossierProgramme();
    const QString chemin =
        dialogues().ouvrirFichier(QStringLiteral(" Chargement d'une feuille au format XML."), dossier,
                                  QStringLiteral("Fichiers VOREN XML (*.xml)"));
    if (chemin.isEmpty())
        return; // cancelled

    QFile fichier(chemin);
    if (fichier.size() > k_tailleMaximum) {
        avertir(QStringLiteral("Le fichier\r%1\rest trop grand pour être une feuille au format XML.\rAbandon")
                    .arg(chemin));
        return;
    }
    if (!fichier.open(QIODevice::ReadOnly)) {
        avertir(QStringLiteral("Le fichier\r%1\rne peut pas être lu.\rAbandon").arg(chemin));
        return;
    }
    const QByteArray document = fichier.readAll();
    fichier.close();

    QString raison;
    const std::optional<QString> libelle = ajouterFeuilleXML(document, *idFeuille, &raison);
    if (!libelle) {
        avertir(QStringLiteral(
                    "Le fichier\r%1\rn'est pas une feuille au format XML : %2.\rAucune feuille n'a été "
                    "ajoutée.\rAbandon")
                    .arg(chemin, raison));
        return;
    }
    fenetres.ajouterOngletFeuille(*libelle);
}
