#include "config/Configuration.h"
#include "config/fenetres/TFidentificationAdmin.h"
#include "config/fenetres/TFrecapitulation.h"
#include "config/fenetres/TFrecapitulationReglages.h"
#include "data/Classeur.h"
#include "data/FeuillesDeTest.h"
#include "data/InstantaneClasseur.h"
#include "editor/ServicesDeTest.h"
#include "editor/cartouches/TFconfigurationComplement.h"
#include "editor/cartouches/TFsaisieJA.h"
#include "editor/cartouches/TFsaisieRencontre.h"
#include "editor/cartouches/TFsaisieRencontreCDF.h"
#include "editor/cartouches/TFsaisieRencontreProAB.h"
#include "editor/compositions/TFequipeType.h"
#include "editor/compositions/TFsaisieDoubles.h"
#include "editor/compositions/TFsaisieJoueurs.h"
#include "editor/editions/TFeditions.h"
#include "editor/editions/TFfeuilleDeFrais.h"
#include "editor/onglets/TFchoixCouleurs.h"
#include "editor/onglets/TFordreOnglets.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/TFvoren.h"
#include "editor/saisie/TFforfaitJoueurs.h"
#include "editor/verso/TFcartons.h"
#include "editor/verso/TFgestionRemplacants.h"
#include "editor/verso/TFpointsGagnesPerdus.h"
#include "editor/verso/TFrapportJA.h"
#include "editor/verso/TFrapportJugeArbitrageSaisie.h"
#include "editor/verso/TFreserves.h"
#include "editor/verso/TFsignature.h"
#include "exchange/fenetres/TFchoixRencontreChampionnatAPI.h"
#include "exchange/fenetres/TFcommunicationVorenVexo.h"
#include "exchange/fenetres/TFconstructionBase.h"
#include "exchange/fenetres/TFidentification.h"
#include "exchange/fenetres/recherche/TFclubs.h"
#include "exchange/fenetres/recherche/TFsaisieVexo.h"
#include "exchange/fenetres/recherche/TFsaisieVexoDroit.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/EcrituresFichier.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QMap>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

constexpr Qt::WindowFlags k_boutonsBarreDeTitre = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                                  Qt::WindowMaximizeButtonHint |
                                                  Qt::WindowContextHelpButtonHint | Qt::WindowSystemMenuHint;

// The buttons the window manager draws on the title bar: those asked for, or its own set when the
// window does not customise them.
bool avecBoutons(const QWidget& fenetre) {
    const Qt::WindowFlags f = fenetre.windowFlags();
    if (f.testFlag(Qt::FramelessWindowHint))
        return false;
    return !f.testFlag(Qt::CustomizeWindowHint) || (f & k_boutonsBarreDeTitre);
}

// A widget in a scrolled area, brought into view by scrolling.
bool defile(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (const auto* zone = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            zone && zone->viewport() == p)
            return true;
    return false;
}

struct Fenetre {
    const char* nom;
    std::function<QWidget&(FenetresEditeur&)> obtenir;
    bool sansBoutons; // its form has none
};

} // namespace

// Every window of the editor as the window manager frames it: each fits the smallest screen with
// its buttons; the windows whose form has no title-bar buttons ask for none; a close button, asked
// for or drawn by the window manager all the same, closes every window.
class TestBoutonsFenetres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }

    void boutonsDeLaBarreDeTitre() {
        DossierProgrammeTemporaire dossier;
        // The configuration windows read the configuration file as they open.
        QDir().mkpath(dossier.chemin(QStringLiteral("VORENini")));
        creerTablesConfiguration();
        viderClasseur();
        creerFeuilleDeTest(305);
        QWidget principale;
        ServicesDeTest services;
        FenetresEditeur fenetres(principale, services);
        const QList<Fenetre> liste = {
            {"bandeau", [](FenetresEditeur& f) -> QWidget& { return f.bandeau(); }, true},
            {"saisieRencontre", [](FenetresEditeur& f) -> QWidget& { return f.saisieRencontre(); }, true},
            {"saisieRencontreCDF", [](FenetresEditeur& f) -> QWidget& { return f.saisieRencontreCDF(); },
             true},
            {"saisieRencontreProAB", [](FenetresEditeur& f) -> QWidget& { return f.saisieRencontreProAB(); },
             false},
            {"saisieJoueurs", [](FenetresEditeur& f) -> QWidget& { return f.saisieJoueurs(); }, true},
            {"equipeType", [](FenetresEditeur& f) -> QWidget& { return f.equipeType(); }, false},
            {"saisieDoubles", [](FenetresEditeur& f) -> QWidget& { return f.saisieDoubles(); }, false},
            {"rapportJugeArbitrage", [](FenetresEditeur& f) -> QWidget& { return f.rapportJugeArbitrage(); },
             false},
            {"forfaitJoueurs", [](FenetresEditeur& f) -> QWidget& { return f.forfaitJoueurs(); }, false},
            {"gestionRemplacants", [](FenetresEditeur& f) -> QWidget& { return f.gestionRemplacants(); },
             true},
            {"signature", [](FenetresEditeur& f) -> QWidget& { return f.signature(); }, true},
            {"editions", [](FenetresEditeur& f) -> QWidget& { return f.editions(); }, true},
            {"recapitulation", [](FenetresEditeur& f) -> QWidget& { return f.recapitulation(); }, false},
            {"ordreOnglets", [](FenetresEditeur& f) -> QWidget& { return f.ordreOnglets(); }, false},
            {"choixCouleurs", [](FenetresEditeur& f) -> QWidget& { return f.choixCouleurs(); }, false},
            {"cartons", [](FenetresEditeur& f) -> QWidget& { return f.cartons(); }, false},
            {"reserves", [](FenetresEditeur& f) -> QWidget& { return f.reserves(); }, false},
            {"rapportJA", [](FenetresEditeur& f) -> QWidget& { return f.rapportJA(); }, false},
            {"pointsGagnesPerdus", [](FenetresEditeur& f) -> QWidget& { return f.pointsGagnesPerdus(); },
             false},
            {"feuilleDeFrais", [](FenetresEditeur& f) -> QWidget& { return f.feuilleDeFrais(); }, false},
            {"recapitulationReglages",
             [](FenetresEditeur& f) -> QWidget& { return f.recapitulationReglages(); }, false},
            {"identificationAdmin", [](FenetresEditeur& f) -> QWidget& { return f.identificationAdmin(); },
             false},
            {"clubs", [](FenetresEditeur& f) -> QWidget& { return f.clubs(); }, true},
            {"saisieVexo", [](FenetresEditeur& f) -> QWidget& { return f.saisieVexo(); }, true},
            {"saisieVexoDroit", [](FenetresEditeur& f) -> QWidget& { return f.saisieVexoDroit(); }, false},
            {"constructionBase", [](FenetresEditeur& f) -> QWidget& { return f.constructionBase(); }, false},
            {"choixRencontreChampionnat",
             [](FenetresEditeur& f) -> QWidget& { return f.choixRencontreChampionnat(); }, true},
            {"identification", [](FenetresEditeur& f) -> QWidget& { return f.identification(); }, true},
            {"communicationVorenVexo",
             [](FenetresEditeur& f) -> QWidget& { return f.communicationVorenVexo(); }, true},
        };
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList horsEcran;
        QCOMPARE(ecran.size(), QSize(1280, 720));
        for (const Fenetre& cas : liste) {
            QWidget& fenetre = cas.obtenir(fenetres);
            fenetre.show();
            QTest::qWait(0);
            if (cas.sansBoutons)
                QVERIFY2(!avecBoutons(fenetre), cas.nom);
            // The smallest screen: 1280 x 720 (1920 x 1080 at 150 %), less a title bar, with every
            // button inside the window (or in a part of it that scrolls).
            // A maximised window is the window manager's to fit.
            if (!fenetre.isMaximized() &&
                (fenetre.width() > ecran.width() || fenetre.height() > ecran.height() - 40))
                horsEcran
                    << QStringLiteral("%1: %2x%3").arg(cas.nom).arg(fenetre.width()).arg(fenetre.height());
            for (QAbstractButton* bouton : fenetre.findChildren<QAbstractButton*>()) {
                if (!bouton->isVisibleTo(&fenetre) || bouton->window() != &fenetre || defile(bouton))
                    continue;
                const QRect r(bouton->mapTo(&fenetre, QPoint(0, 0)), bouton->size());
                if (!fenetre.rect().contains(r))
                    horsEcran << QStringLiteral("%1: %2").arg(cas.nom, bouton->objectName());
            }
            // The window manager's close button, which some window managers draw whatever the
            // window asks: a close event to the window.
            DialoguesScriptes script;
            if (QByteArray(cas.nom) == "communicationVorenVexo")
                script.attendreMessage(QStringLiteral("Les résultats de la rencontre et le fichier PDF de la "
                                                      "feuille n'ont pas été envoyés à VEXO.\rVoulez-vous "
                                                      "quand même fermer la fenêtre ?\r"),
                                       Reponse::Oui);
            fenetre.close();
            QVERIFY2(!fenetre.isVisible(), cas.nom);
            QVERIFY2(script.termine(), qPrintable(QString(cas.nom) + ": " + script.rapport()));
        }
        QVERIFY2(horsEcran.isEmpty(), qPrintable(horsEcran.join(QStringLiteral(", "))));
    }

    // Every window with an abandon: Escape and the title bar's close abandon it, and nothing is
    // written, neither the tables nor the workbook file.
    void abandonSansEcrire_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<bool>("echap");
        for (const char* nom : {"saisieRencontre", "saisieRencontreCDF", "saisieRencontreProAB",
                                "configurationComplement", "saisieJoueurs", "equipeType", "saisieDoubles",
                                "saisieJA", "gestionRemplacants", "rapportJugeArbitrage"}) {
            QTest::newRow(qPrintable(QString(nom) + " Échap")) << QString(nom) << true;
            QTest::newRow(qPrintable(QString(nom) + " fermeture")) << QString(nom) << false;
        }
    }
    void abandonSansEcrire() {
        QFETCH(QString, fenetre);
        QFETCH(bool, echap);
        DossierProgrammeTemporaire dossier;
        QDir().mkpath(dossier.chemin(QStringLiteral("VORENini")));
        creerTablesConfiguration();
        viderClasseur();
        creerFeuilleDeTest(305);
        cheminClasseur = dossier.chemin(QStringLiteral("essai.ren"));
        QVERIFY(enregistrerClasseur());
        const auto sansClasseur = qScopeGuard([] { cheminClasseur.clear(); });
        QWidget principale;
        ServicesDeTest services;
        FenetresEditeur fenetres(principale, services);
        const QMap<QString, std::function<QDialog&()>> liste = {
            {"saisieRencontre", [&]() -> QDialog& { return fenetres.saisieRencontre(); }},
            {"saisieRencontreCDF", [&]() -> QDialog& { return fenetres.saisieRencontreCDF(); }},
            {"saisieRencontreProAB", [&]() -> QDialog& { return fenetres.saisieRencontreProAB(); }},
            {"configurationComplement", [&]() -> QDialog& { return fenetres.configurationComplement(); }},
            {"saisieJoueurs", [&]() -> QDialog& { return fenetres.saisieJoueurs(); }},
            {"equipeType", [&]() -> QDialog& { return fenetres.equipeType(); }},
            {"saisieDoubles", [&]() -> QDialog& { return fenetres.saisieDoubles(); }},
            {"saisieJA", [&]() -> QDialog& { return fenetres.saisieJA(); }},
            {"gestionRemplacants", [&]() -> QDialog& { return fenetres.gestionRemplacants(); }},
            {"rapportJugeArbitrage", [&]() -> QDialog& { return fenetres.rapportJugeArbitrage(); }},
        };
        QDialog& f = liste.value(fenetre)();
        const Instantane avant = instantane();
        EcrituresFichier ecritures(cheminClasseur);
        DialoguesScriptes script; // any question would be an unexpected box
        f.show();
        QTest::qWait(0);
        if (echap)
            QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_Escape);
        else
            f.close();
        QVERIFY(!f.isVisible());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(ecritures.nombre(), 0);
        QVERIFY(instantane() == avant);
    }
};

// The smallest screen the windows are made for.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VOREN_TEST_DATA "/ecran_1280x720.json");
    QApplication application(argc, argv);
    TestBoutonsFenetres test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_boutonsfenetres.moc"
