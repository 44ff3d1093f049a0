#include "editor/principale/AffichageFeuille.h"

#include "config/fenetres/TFrecapitulation.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/ServicesPrincipale.h"
#include "platform/Programme.h"
#include "platform/fenetres/Bureau.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/FeuilleCoupe.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/FeuillePro.h"
#include "sheets/ModesImpression.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QScopeGuard>

namespace {} // namespace

QString titreClasseur(const QString& cheminClasseur) {
    return QStringLiteral("   V.O.R.E.N.   Version  ") + versionLogicielComplete() + QStringLiteral("  /  ") +
           texteAvant(QStringLiteral("."), QFileInfo(cheminClasseur).fileName());
}

QString titreFeuille(const QString& cheminClasseur, const typeFeuille& feuille) {
    QString titre = titreClasseur(cheminClasseur);
    if (feuille.GENREFEUILLE != k_genrePro && feuille.GENREFEUILLE != k_genreCoupe)
        titre += QStringLiteral("   /  ") + feuille.NIVEAURENCONTRE + QStringLiteral("  /  ") +
                 feuille.GENRERENCONTRE + QStringLiteral("  /  division : ") + feuille.DIVISIONRENCONTRE +
                 QStringLiteral("  / poule : ") + feuille.POULERENCONTRE;
    return titre;
}

QString titreSansClasseur() {
    return QStringLiteral("      V.O.R.E.N.    Version  ") + versionLogicielComplete();
}

void fixerLimitesZoom(TApPreview& APV) {
    APV.FitWidth();
    APV.setMaxZoom(APV.Zoom() + 200);
    APV.FitHeight();
    APV.setMinZoom(APV.Zoom());
    APV.FitWholePage();
}

AffichageFeuille::AffichageFeuille(TApPreview& APV, TSheetTabSet& classeur, QWidget& fenetre,
                                   QAbstractButton& BTNscoreAcquis, ServicesPrincipale& services,
                                   FenetresEditeur& fenetres)
    : m_APV(APV), m_classeur(classeur), m_fenetre(fenetre), m_BTNscoreAcquis(BTNscoreAcquis),
      m_services(services), m_fenetres(fenetres) {}

void AffichageFeuille::viderApercu() {
    m_APV.Clear();
    m_rectoAffiche = false;
}

void AffichageFeuille::dessinerPage(void (*page)(TApCanvas&), bool recto) {
    if (impressionRectoVerso) {
        page(m_APV.Canvas());
        return;
    }
    viderApercu();
    m_rectoAffiche = recto;
    m_APV.BeginUpdate();
    // A drawing stopped by bad data must not leave the preview frozen.
    const auto reprendre = qScopeGuard([this] {
        m_APV.EndUpdate();
        m_APV.FirstPage();
    });
    page(m_APV.Canvas());
}

void AffichageFeuille::majImageScoreAcquis() {
    // 16 while the decided score is managed, 15 while it is not.
    const int image = feuilleCourante.SCOREACQUIS == -1 ? 15 : 16;
    m_BTNscoreAcquis.setProperty("imageIndex", image);
    m_BTNscoreAcquis.setIcon(image == 16 ? imageDuTheme("emblem-default", QStyle::SP_DialogYesButton)
                                         : imageDuTheme("process-stop", QStyle::SP_DialogNoButton));
}

void AffichageFeuille::dessinerRecto() {
    majImageScoreAcquis();
    dessinerPage(feuilleCouranteRecto, true);
}

void AffichageFeuille::dessinerVerso() {
    dessinerPage(feuilleCourante.GENREFEUILLE == k_genrePro ? feuilleProVerso : feuilleCouranteVerso, false);
}

void AffichageFeuille::dessinerRectoSelonFormat() {
    switch (feuilleCourante.GENREFEUILLE) {
    case k_genrePro:
        majImageScoreAcquis();
        dessinerPage(feuilleProRecto, true);
        break;
    case k_genreCoupe:
        dessinerPage(feuilleCDFRecto, true);
        break;
    default:
        dessinerRecto();
    }
}

QString AffichageFeuille::libelleOngletActif() const {
    const int actif = m_classeur.TabIndex();
    return actif >= 0 && actif < m_classeur.SheetTabs()->Count()
               ? m_classeur.SheetTabs()->Items(actif)->Caption()
               : QString();
}

void AffichageFeuille::afficherFeuilleActive() {
    Table& onglets = *data().CDSonglets;
    // A tab strip ahead of its table (no tab, or a tab being created) shows nothing new.
    if (!chercher(onglets, QStringLiteral("PLACE"), m_classeur.TabIndex()))
        return;
    m_APV.setColor(TColor(onglets.entier("COULEUR")));
    const int idOnglet = onglets.entier("IDONGLET");
    if (idOnglet == -1)
        return;
    chargerFeuille(idOnglet);
    m_services.majEtatCommandes();
    const QString titre = titreFeuille(cheminClasseur, feuilleCourante);
    dessinerRectoSelonFormat();
    m_fenetre.setWindowTitle(titre);
}

void AffichageFeuille::afficherTitre() {
    if (cheminClasseur.isEmpty())
        m_fenetre.setWindowTitle(titreSansClasseur());
    else if (m_classeur.SheetTabs()->Count() == 0)
        m_fenetre.setWindowTitle(titreClasseur(cheminClasseur));
    else
        m_fenetre.setWindowTitle(titreFeuille(cheminClasseur, feuilleCourante));
}

void AffichageFeuille::rafraichirEcranSecondaire() {
    // The scoreboard reads the sheets into records of its own: the tab, the current sheet's
    // records and the page shown, with any score being typed over it, stay as they are.
    if (m_fenetres.recapitulationVisible())
        m_fenetres.recapitulation().actualiserRecapitulation();
}
