#pragma once

// The referee's screen the score entry's benchmarks work on: the workbook of ClasseurDeBench.h saved
// in a temporary folder, one of its sheets drawn in a 1300 x 900 preview at the zoom the main window
// fits it to, and the score entry over it. Any prompt is kept, so that a benchmark fails with its
// text; what the page's image painted is seen through temoin.

#include "ClasseurDeBench.h"
#include "DialoguesDeBanc.h"
#include "ServicesDeBench.h"
#include "TemoinPeinture.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/saisie/SaisieScores.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/ConvDisplay.h"

#include <QTemporaryDir>
#include <QWidget>

#include <optional>

struct EcranDeBench {
    AucunDialogue dialogues;
    QTemporaryDir dossier;
    QWidget fenetre;
    TApPreview* APV = new TApPreview(&fenetre);
    ServicesDeBench services;
    FenetresEditeur fenetres{fenetre, services};
    SaisieScores* saisie = nullptr;
    TemoinPeinture temoin{*APV->PaperImage()};

    explicit EcranDeBench(int feuille) : services(*APV, feuille), m_feuille(feuille) {}
    // The workbook's lock goes before its folder does.
    ~EcranDeBench() { data().verrouClasseur().liberer(); }

    // Where the page stands in its image.
    QRect page() const { return APV->PaperImage()->GetPageRect(); }

    // Fills the workbook, saves it, then shows its sheet in the window with the score entry over
    // it; it paints once the event loop runs. Why it could not, empty when it did.
    QString montrer() {
        installerDialogues(&dialogues);
        fixerResolutionEcran(96, 96);
        remplirClasseurDeBench(6020);
        if (!dossier.isValid())
            return QStringLiteral("no temporary folder to save the workbook in: ") + dossier.errorString();
        cheminClasseur = dossier.filePath("journée.ren");
        if (!enregistrerClasseur())
            return QStringLiteral("the workbook could not be saved in ") + dossier.path() +
                   dialogues.question();
        chargerFeuille(m_feuille);
        fenetre.resize(1300, 900);
        APV->resize(1300, 900);
        APV->setOrientation(apLandscape);
        // The zoom the main window sets on its preview at this size: the whole page in view.
        fixerLimitesZoom(*APV);
        saisie = new SaisieScores(*APV, services, fenetres);
        fenetre.show();
        services.afficherFeuilleActive();
        return {};
    }

private:
    int m_feuille;
};

// A bench made the first time one of its benchmarks runs: under a filter that selects none of them,
// no window is shown and nothing is waited for.
template <class Banc> class BancAuBesoin {
public:
    Banc& banc() {
        if (!m_banc)
            m_banc.emplace();
        return *m_banc;
    }

private:
    std::optional<Banc> m_banc;
};
