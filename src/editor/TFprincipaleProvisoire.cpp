// Provisional bodies of the display and workbook commands that the main window calls, so that the
// program runs whole until their own units define them: each one here goes when its unit lands.

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "editor/TFprincipale.h"
#include "editor/TSheetTabSet.h"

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
