// Validating one game of a sheet in a 100-sheet workbook as the score entry does it after Enter on
// the deciding set (the game's record, both teams' totals, the whole workbook saved atomically, the
// front page drawn again), then one pass of the event loop, in which the shown window paints the
// page in the preview as a referee's screen does, at the zoom the main window fits it to; beside its
// baseline in the same run: the same workbook saved, the same page drawn and the same pass of the
// event loop. Each counts the page's paintings and fails when one is missing or when the page was
// painted at another size than the fitted one.

#include "ClasseurDeBench.h"
#include "LancementBancs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/ServicesPrincipale.h"
#include "editor/saisie/SaisieScores.h"
#include "platform/Dialogues.h"
#include "preview/ApCanvas.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/ConvDisplay.h"
#include "sheets/FeuilleCourante.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

constexpr int k_feuille = 50;
constexpr int k_partie = 20;

// What the score entry asks of the main window, done as the main window does it for one sheet.
class ServicesDeBench : public ServicesPrincipale {
public:
    explicit ServicesDeBench(TApPreview& APV) : m_APV(APV) {}

    int nombreOnglets() const override { return 1; }
    QString libelleOnglet(int) const override { return QString(); }
    int ongletActif() const override { return 0; }
    void selectionnerOnglet(int) override {}
    void ajouterOngletFeuille(const QString&) override {}
    void afficherFeuilleActive() override {
        chargerFeuille(k_feuille);
        dessinerRecto();
    }
    void dessinerRecto() override {
        m_APV.Clear();
        m_APV.BeginUpdate();
        feuilleCouranteRecto(m_APV.Canvas());
        m_APV.EndUpdate();
        m_APV.FirstPage();
    }
    void dessinerVerso() override {}
    void rafraichirEcranSecondaire() override {}
    bool sauverClasseur() override { return enregistrerClasseur(); }
    void majEtatCommandes() override {}
    void fermerBandeau() override {}
    void fermerRecapitulation() override {}

private:
    TApPreview& m_APV;
};

// Validation asks nothing of a well-formed game: any prompt stops the run, with its text.
class AucunDialogue : public Dialogues {
public:
    Reponse message(TypeMessage, const QString& texte, Boutons) override { arreter(texte); }
    std::optional<QString> saisie(const QString&, const QString& invite, const QString&, int) override {
        arreter(invite);
    }
    QString ouvrirFichier(const QString& titre, const QString&, const QString&) override { arreter(titre); }
    QString enregistrerFichier(const QString& titre, const QString&, const QString&) override {
        arreter(titre);
    }
    QString choisirDossier(const QString& titre, const QString&) override { arreter(titre); }
    std::optional<QFont> choisirPolice(const QFont&) override { arreter("police"); }
    std::optional<QColor> choisirCouleur(const QColor&) override { arreter("couleur"); }
    bool configurerImprimante(QPrinter*) override { arreter("imprimante"); }
    int executerModal(QDialog*) override { arreter("fenêtre"); }

private:
    [[noreturn]] static void arreter(const QString& texte) {
        qFatal("unexpected prompt: %s", qPrintable(texte));
    }
};

// Counts the paintings of the page image, and the page's size at the last one: a shown window
// paints only once the event loop runs.
class CompteurPeintures : public QObject {
public:
    int peintures = 0;
    QSize page;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint) {
            ++peintures;
            page = static_cast<TApPaperImage*>(objet)->GetPageRect().size();
        }
        return QObject::eventFilter(objet, evenement);
    }
};

struct Banc {
    AucunDialogue dialogues;

    QTemporaryDir dossier;
    QWidget fenetre;
    TApPreview* APV = new TApPreview(&fenetre);
    ServicesDeBench services{*APV};
    FenetresEditeur fenetres{fenetre, services};
    SaisieScores* saisie = nullptr;
    CompteurPeintures compteur;

    Banc() {
        installerDialogues(&dialogues);
        fixerResolutionEcran(96, 96);
        remplirClasseurDeBench(6020);
        cheminClasseur = dossier.filePath("journée.ren");
        enregistrerClasseur();
        chargerFeuille(k_feuille);
        fenetre.resize(1300, 900);
        APV->resize(1300, 900);
        APV->setOrientation(apLandscape);
        // The zoom the main window sets on its preview at this size: the whole page in view.
        fixerLimitesZoom(*APV);
        saisie = new SaisieScores(*APV, services, fenetres);
        APV->PaperImage()->installEventFilter(&compteur);
        fenetre.show();
        services.afficherFeuilleActive();
        // The window paints once it is exposed, which the platform says through the event loop.
        const QDeadlineTimer limite(10000);
        while (!fenetre.windowHandle()->isExposed() || compteur.peintures == 0) {
            if (limite.hasExpired())
                qFatal("the window was never painted");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    // The workbook's lock goes before its folder does.
    ~Banc() { data().verrouClasseur().liberer(); }

    // What the screen shows after a change: one pass of the event loop, in which it is painted.
    void peindre() { QCoreApplication::processEvents(); }
};

// Each iteration must have painted the page once, at the size the main window's fit gives it in
// this preview; the figure is the paintings per iteration.
void compterPeintures(benchmark::State& state, Banc& b, int avant) {
    const int peintures = b.compteur.peintures - avant;
    state.counters["peintures"] = benchmark::Counter(peintures, benchmark::Counter::kAvgIterations);
    state.counters["zoom"] = b.APV->Zoom();
    if (peintures < state.iterations())
        state.SkipWithError("the page was not painted after each change");
    const QSize peinte = b.compteur.page;
    fixerLimitesZoom(*b.APV);
    if (peinte != b.APV->PaperImage()->GetPageRect().size())
        state.SkipWithError("the page was not painted at the main window's zoom");
}

void BM_ValiderUnePartie(benchmark::State& state, Banc* banc) {
    Banc& b = *banc;
    const int avant = b.compteur.peintures;
    for (auto _ : state) {
        b.saisie->ouvrirPartie(k_partie);
        for (int i = 0; i < 5; ++i)
            b.saisie->cases()[size_t(i)]->setText(i < 3 ? QStringLiteral("0%1").arg(5 + i) : QString());
        benchmark::DoNotOptimize(b.saisie->BTNsauverSaisieClick());
        b.peindre();
    }
    compterPeintures(state, b, avant);
    if (lireScore(idPartie(k_feuille, k_partie)).SCORE[2] != QLatin1String("07"))
        state.SkipWithError("the game was not saved");
}
void BM_EnregistrerEtRedessiner(benchmark::State& state, Banc* banc) {
    Banc& b = *banc;
    const int avant = b.compteur.peintures;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.services.sauverClasseur());
        b.services.afficherFeuilleActive();
        b.peindre();
    }
    compterPeintures(state, b, avant);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The bench's widgets go before the application does.
    Banc banc;
    benchmark::RegisterBenchmark("BM_ValiderUnePartie", BM_ValiderUnePartie, &banc)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_EnregistrerEtRedessiner", BM_EnregistrerEtRedessiner, &banc)
        ->Unit(benchmark::kMillisecond);
    return lancerBancs(argc, argv);
}
