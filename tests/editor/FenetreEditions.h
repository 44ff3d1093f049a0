#pragma once

// What the display and print tests share: a workbook of test sheets shown through the main
// window's preview, tab strip and progress bar, and the print commands wired to them.

#include "OngletsDeTest.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "editor/ServicesDeTest.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/controles/TTabCollection.h"
#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/CommandesEditions.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/Session.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/ModesImpression.h"

#include <QFrame>
#include <QProgressBar>
#include <QToolButton>
#include <QWidget>

// The score boxes, counted.
struct CasesDeTest : CasesScore {
    int masquages = 0;
    bool montrees = false;
    int replacements = 0;
    void masquerCasesScore() override { ++masquages; }
    bool casesScoreVisibles() const override { return montrees; }
    void replacerCasesScore() override { ++replacements; }
};

struct FenetreEditions {
    QWidget fenetre;
    TSheetTabSet* classeur = new TSheetTabSet(&fenetre);
    TApPreview* APV = new TApPreview(&fenetre);
    QProgressBar* PB = new QProgressBar(&fenetre);
    QFrame* PNreglageEchelle = new QFrame(APV); // over the page, as the main window makes it
    QToolButton* BTNscoreAcquis = new QToolButton(&fenetre);
    QToolButton* BTNeditions = new QToolButton(&fenetre);
    ServicesDeTest services;
    CasesDeTest cases;
    FenetresEditeur* fenetres = new FenetresEditeur(fenetre, services);
    AffichageFeuille affichage{*APV, *classeur, fenetre, *BTNscoreAcquis, services, *fenetres};
    CommandesEditions editions{affichage, *PB, *PNreglageEchelle, *BTNeditions, *fenetres, cases};

    FenetreEditions() {
        APV->setOrientation(apLandscape);
        PB->hide();
    }

    // The caption the display gave the window, the picture it gave the decided-score button, and
    // how many times it refreshed the command states.
    QString titre() const { return fenetre.windowTitle(); }
    int imageScoreAcquis() const { return BTNscoreAcquis->property("imageIndex").toInt(); }
    int majEtats() const { return int(services.appels.count(QStringLiteral("majEtatCommandes"))); }

    // A sheet of the format as the next tab, with its referee and decided-score management on so
    // that the front print asks nothing; the tab becomes the active one.
    int ajouterFeuille(int code, TColor couleur = clWhite) {
        const int id = creerFeuilleDeTest(code);
        feuilleCourante.NUMEROLICENCEJA = QStringLiteral("9312345");
        feuilleCourante.NOMJA = QStringLiteral("ARBITRE");
        feuilleCourante.SCOREACQUIS = 0;
        enregistrerFeuille(id);
        const int place = classeur->SheetTabs()->Count();
        ajouterOnglet(id, place, feuilleCourante.ONGLET, couleur);
        classeur->SheetTabs()->Add()->SetCaption(feuilleCourante.ONGLET);
        classeur->SetTabIndex(place);
        return id;
    }
};

// Once per test program: the workbook's tables made and the sheet font pinned.
inline void preparerTablesEtPolice() {
    creerTablesClasseur();
    policeFeuille = QStringLiteral("Liberation Sans");
}

// Every table empty, a workbook named, the print modes off.
inline void nouveauClasseurDeTest(const QString& chemin) {
    viderClasseur();
    cheminClasseur = chemin;
    feuilleVierge = feuilleSansScores = impressionRectoVerso = false;
    nombreExemplairesRecto = 0;
}
