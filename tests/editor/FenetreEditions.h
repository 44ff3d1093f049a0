#pragma once

// What the display and print tests share: a workbook of test sheets shown through the main
// window's preview, tab strip and progress bar, and the print commands wired to them.

#include "OngletsDeTest.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/controles/TTabCollection.h"
#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/CommandesEditions.h"
#include "editor/principale/TFprincipale.h"
#include "preview/TApPreview.h"
#include "sheets/ModesImpression.h"

#include <QFrame>
#include <QProgressBar>
#include <QWidget>

struct FenetreEditions {
    QWidget fenetre;
    TSheetTabSet* classeur = new TSheetTabSet(&fenetre);
    TApPreview* APV = new TApPreview(&fenetre);
    QProgressBar* PB = new QProgressBar(&fenetre);
    QFrame* PNreglageEchelle = new QFrame(&fenetre);
    AffichageFeuille affichage{*APV, *classeur};
    CommandesEditions editions{affichage, *PB, *PNreglageEchelle};
    QString titre;
    int imageScoreAcquis = -1;
    int majEtats = 0;

    FenetreEditions() {
        APV->setOrientation(apLandscape);
        PB->hide();
        affichage.fixerTitre = [this](const QString& t) { titre = t; };
        affichage.imageScoreAcquis = [this](int image) { imageScoreAcquis = image; };
        affichage.majEtatCommandes = [this] { ++majEtats; };
    }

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
