// Provisional bodies of the display and workbook commands that the main window calls, so that the
// program runs whole until their own units define them: each one here goes when its unit lands.

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "editor/TFprincipale.h"
#include "editor/TSheetTabSet.h"
#include "preview/TApPreview.h"
#include "sheets/FeuilleCoupe.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/FeuillePro.h"

#include <QToolButton>

// ---- Sheet display and print commands ----------------------------------------------------------

void TFprincipale::brancherCommandesAffichage()
{
    connect(BTNzoomPlus, &QToolButton::clicked, this, &TFprincipale::BTNzoomPlusClick);
    connect(BTNzoomMoins, &QToolButton::clicked, this, &TFprincipale::BTNzoomMoinsClick);
}

void TFprincipale::BTNzoomPlusClick()
{
    APV->ZoomIn();
}

void TFprincipale::BTNzoomMoinsClick()
{
    APV->ZoomOut();
}

void TFprincipale::afficherFeuilleActive()
{
    const int onglet = classeur->TabIndex();
    if (onglet >= 0 && onglet < classeur->SheetTabs()->Count())
        chargerFeuille(classeur->SheetTabs()->Items(onglet)->Tag());
    majEtatCommandes();
    dessinerRecto();
}

void TFprincipale::dessinerRecto()
{
    APV->Clear();
    APV->BeginUpdate();
    switch (feuilleCourante.GENREFEUILLE) {
    case 6500:
        feuilleProRecto(APV->Canvas());
        break;
    case 7000:
        feuilleCDFRecto(APV->Canvas());
        break;
    default:
        feuilleCouranteRecto(APV->Canvas());
    }
    APV->EndUpdate();
    APV->FirstPage();
}

void TFprincipale::dessinerVerso()
{
    APV->Clear();
    APV->BeginUpdate();
    if (feuilleCourante.GENREFEUILLE == 6500)
        feuilleProVerso(APV->Canvas());
    else
        feuilleCouranteVerso(APV->Canvas());
    APV->EndUpdate();
    APV->FirstPage();
}

void TFprincipale::rafraichirEcranSecondaire() {}

// ---- Workbook and tab commands -----------------------------------------------------------------

void TFprincipale::brancherCommandesClasseur() {}

bool TFprincipale::sauverClasseur()
{
    return enregistrerClasseur();
}

void TFprincipale::ouvrirClasseur()
{
    if (!chargerClasseur()) {
        cheminClasseur.clear();
        majEtatCommandes();
        return;
    }
    TTabCollection& onglets = *classeur->SheetTabs();
    onglets.Clear();
    Table& t = *::data().CDSonglets;
    t.effacerFiltre();
    t.choisirIndex("idxONGLET");
    for (bool ligne = t.premier(); ligne; ligne = t.suivant()) {
        TTabCollectionItem* onglet = onglets.Add();
        onglet->SetCaption(t.texte("LIBELLE"));
        onglet->SetTag(t.entier("IDONGLET"));
    }
    if (onglets.Count() > 0)
        classeur->SetTabIndex(0);
    afficherFeuilleActive();
}
