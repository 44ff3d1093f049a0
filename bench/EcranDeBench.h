#pragma once

// The referee's screen the score entry's benchmarks work on: the workbook of ClasseurDeBench.h saved
// in a temporary folder, one of its sheets drawn in a 1300 x 900 preview at the zoom the main window
// fits it to, and the score entry over it. Any prompt is kept, so that a benchmark fails with its
// text; what the page's image painted is seen through temoin, and what the screen shows of the page
// is held to the sheet recorded afresh (TemoinPage).

#include "ClasseurDeBench.h"
#include "DialoguesDeBanc.h"
#include "ServicesDeBench.h"
#include "TemoinPage.h"
#include "TemoinPeinture.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/saisie/SaisieScores.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/ConvDisplay.h"
#include "sheets/FeuilleCourante.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>

// What a window's screen shows in zone (the window's coordinates), as the platform keeps what the
// window last painted.
inline QImage ecran(const QWidget& fenetre, const QRect& zone) {
    return fenetre.screen()
        ->grabWindow(fenetre.winId(), zone.x(), zone.y(), zone.width(), zone.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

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
    // The page as the screen shows it.
    QImage ecranPage() const {
        return ecran(fenetre, QRect(APV->PaperImage()->mapTo(&fenetre, page().topLeft()), page().size()));
    }
    // Where the score boxes shown lie over the page in ecranPage().
    QRegion boites() const {
        QRegion sur;
        for (const QWidget* boite : APV->PaperImage()->findChildren<QWidget*>())
            if (boite->isVisible())
                sur += boite->geometry().translated(-page().topLeft());
        return sur;
    }

    // Why the screen does not show the sheet as the program records it now, empty when it does: the
    // sheet is recorded afresh and each of its objects painted alone as the preview paints them, so
    // that a page left as it was before a change, or one that lost an object, is refused.
    QString ecranFaux() const {
        TApPageList document;
        document.SetPaperSize(APV->PaperSize());
        document.SetOrientation(APV->Orientation());
        feuilleCouranteRecto(document.Canvas());
        if (document.CurrentPage() < 1)
            return QStringLiteral("the sheet recorded afresh has no page");
        TApPage& enregistree = *document.GetPage(document.CurrentPage());
        TApPaperImage& image = *APV->PaperImage();
        const TApRealSize pouces = enregistree.PageSize(apInches);
        if (pouces.Width != image.PageInches().Width || pouces.Height != image.PageInches().Height)
            return QStringLiteral("the sheet recorded afresh is not of the preview's paper");
        // The preview paints the page in page units (TemoinPage::k_ppp to the inch), within the paper
        // and its margins.
        const QRect papier(0, 0, qRound(double(pouces.Width) * TemoinPage::k_ppp),
                           qRound(double(pouces.Height) * TemoinPage::k_ppp));
        const TemoinPage temoin(
            enregistree, page().size(),
            image.PageTransform() * QTransform::fromTranslate(-page().left(), -page().top()),
            [&](QPainter& peintre, int objet) {
                peintre.setClipRect(papier);
                APV->Margins().ClipToMargins(pouces, enregistree.Orientation(), TemoinPage::k_ppp, peintre);
                peindreObjetSeul(document, enregistree, peintre, objet);
            });
        // The paper's outline, drawn by the preview around the page, is none of the sheet's.
        const QRect dansLaPage(QPoint(0, 0), page().size());
        return temoin.pageFausse(ecranPage(),
                                 boites() + (QRegion(dansLaPage) - dansLaPage.adjusted(1, 1, -1, -1)));
    }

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
