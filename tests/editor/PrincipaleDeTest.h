#pragma once

// What the main window's command tests share: the window shown over a fresh program folder with the
// clock pinned, and a workbook of test sheets opened through the open command's routine.

#include "OngletsDeTest.h"
#include "data/Classeur.h"
#include "editor/principale/TFprincipale.h"
#include "platform/Horloge.h"
#include "platform/Programme.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QTest>

#include <memory>

// The prompts of a new sheet up to its match block.
inline void annoncerNouvelleFeuille(DialoguesScriptes& script, int genre, const QString& libelle) {
    script.attendreMessage(
        QStringLiteral("Confirmez-vous vouloir ajouter une nouvelle feuille à ce classeur?"), Reponse::Oui);
    if (genre != 7000)
        script.attendreMessage(
            QStringLiteral("Voulez-vous remonter les résultats dans VEXO\ren utilisant VOREN ?"),
            Reponse::Non);
    script.attendreSaisie(libelle,
                          QStringLiteral("Veuillez renommer l'onglet du classeur: \rexemple  : Pomarez "
                                         "2 / SM 4\r20 caractères maximum."));
}

// F1's warning while the help file is not in the program's folder.
inline QString messageAideAbsente() {
    return QStringLiteral("le fichier d'aide du logiciel est absent ou mal installé\r"
                          "allez sur le site http://www.voren.fr \r"
                          "vous devez installer le fichier aideVOREN3_5.chm dans le même "
                          "dossier que celui du logiciel\r%1\r"
                          "éventuellement lisez les consignes d'installation sur ce même "
                          "site.\r")
        .arg(dossierProgramme());
}

class PrincipaleDeTest {
public:
    // The clock at 7 March 2025 9:00, no workbook and no save folder; the window shows without a
    // prompt.
    PrincipaleDeTest() {
        fixerHorloge([] { return QDateTime(QDate(2025, 3, 7), QTime(9, 0)); });
        m_fenetre = std::make_unique<TFprincipale>();
        DialoguesScriptes script;
        m_fenetre->show();
        cheminClasseur.clear();
        dossierSauvegarde.clear();
    }
    ~PrincipaleDeTest() {
        m_fenetre.reset();
        // The program always closes its window, which lets go of the workbook; here the lock goes
        // before the folder that holds it.
        deverrouillerClasseur();
        cheminClasseur.clear();
        dossierSauvegarde.clear();
        viderClasseur();
        fixerHorloge({});
    }
    PrincipaleDeTest(const PrincipaleDeTest&) = delete;
    PrincipaleDeTest& operator=(const PrincipaleDeTest&) = delete;

    TFprincipale& fenetre() { return *m_fenetre; }
    void fermerFenetre() { m_fenetre.reset(); }
    QString chemin(const QString& relatif) const { return m_dossier.chemin(relatif); }

    // The workbook in memory written to VORENclasseur/essai.ren and opened through the open
    // command's routine; the test sheets' clubs have no licence base, which the opening says.
    void enregistrerEtOuvrir() {
        cheminClasseur = chemin(QStringLiteral("VORENclasseur/essai.ren"));
        QVERIFY(enregistrerClasseur());
        DialoguesScriptes script;
        script.attendreMessage(messageBasesManquantes());
        QVERIFY(m_fenetre->ouvrirClasseur(cheminClasseur));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

private:
    DossierProgrammeTemporaire m_dossier;
    std::unique_ptr<TFprincipale> m_fenetre;
};
