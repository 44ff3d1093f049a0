// The workbook loader on any file: loaded whole or refused with the tables untouched.
#include "data/Classeur.h"
#include "data/Tdata.h"
#include "platform/Dialogues.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Every message is answered OK without a window.
class DialoguesMuets : public Dialogues {
public:
    Reponse message(TypeMessage, const QString&, Boutons) override { return Reponse::Ok; }
    std::optional<QString> saisie(const QString&, const QString&, const QString&, int) override {
        return std::nullopt;
    }
    QString ouvrirFichier(const QString&, const QString&, const QString&) override { return QString(); }
    QString enregistrerFichier(const QString&, const QString&, const QString&) override { return QString(); }
    QString choisirDossier(const QString&, const QString&) override { return QString(); }
    std::optional<QFont> choisirPolice(const QFont&) override { return std::nullopt; }
    std::optional<QColor> choisirCouleur(const QColor&) override { return std::nullopt; }
    bool configurerImprimante(QPrinter*) override { return false; }
    int executerModal(QDialog*) override { return 0; }
};

int nombreDeLignes() {
    int n = 0;
    for (Table* t : data().tablesClasseur())
        n += t->nombreLignes();
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
    static DialoguesMuets muets;
    static QTemporaryDir dossier;
    static const bool pret = [] {
        installerDialogues(&muets);
        creerTablesClasseur();
        creerTamponsClasseur();
        return true;
    }();
    (void)pret;

    viderClasseur();
    ouvrirLigne(*data().CDSfeuilles, "IDFEUILLE", 77); // the workbook open before
    data().CDSfeuilles->poster();
    const QString chemin = dossier.filePath("classeur.ren");
    {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        fichier.write(reinterpret_cast<const char*>(octets), qint64(taille));
    }
    cheminClasseur = chemin;
    if (!chargerClasseur()) {
        // Refused: the previous workbook is still there, row for row.
        if (nombreDeLignes() != 1 || !chercher(*data().CDSfeuilles, "IDFEUILLE", 77))
            std::abort();
        return 0;
    }
    data().CDSonglets->choisirIndex("idxONGLET");
    for (Table* t : data().tablesClasseur())
        for (bool ligne = t->premier(); ligne; ligne = t->suivant())
            for (int c = 0; c < t->nombreColonnes(); ++c)
                t->valeur(c);
    if (!enregistrerClasseur() || !chargerClasseur())
        std::abort();
    return 0;
}
