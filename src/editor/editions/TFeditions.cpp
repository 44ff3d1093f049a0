#include "editor/editions/TFeditions.h"

#include "data/Coupe.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/RequetesFeuille.h"
#include "editor/editions/TFfeuilleDeFrais.h"
#include "editor/principale/ServicesPrincipale.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"
#include "preview/ApCanvas.h"
#include "preview/fenetres/ApPrinter.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/CompoJoueurs.h"
#include "sheets/EditionFichesParties.h"

#include <QApplication>
#include <QMenu>
#include <QProgressBar>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int documentFichesParties = 3;
constexpr int documentFichesDoubles = 5;
constexpr int dernierDocumentFrais = 1000000;

QIcon image(const char* theme, QStyle::StandardPixmap secours) {
    return QIcon::fromTheme(QString::fromLatin1(theme), QApplication::style()->standardIcon(secours));
}

bool estDouble(int code, int partie) {
    const typeFormatFeuille format = formatFeuille(code);
    return partie == format.partieDouble1 || partie == format.partieDouble2;
}

} // namespace

QString texteRencontre() {
    const bool recoitA = feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A");
    QString texte =
        libelleEquipe(recoitA ? 0 : 1, 1) + QStringLiteral(" / ") + libelleEquipe(recoitA ? 1 : 0, 1);
    return texte.remove(QStringLiteral("Association : "));
}

QList<PlacementFiche> placementFichesParties(int code, bool simplesUniquement) {
    const int parties = formatFeuille(code).nbParties;
    const int fiches = simplesUniquement ? parties - nombreDoubles(code) : parties;
    const int pages = fiches / 4 + (fiches % 4 != 0 ? 1 : 0);
    QList<PlacementFiche> placements;
    int page = 1;
    int dernierSaut = 0;
    int compteur = -1;
    for (int i = 0; i < parties; ++i) {
        const bool double_ = estDouble(code, i + 1);
        int quart;
        if (simplesUniquement) {
            if (!double_)
                ++compteur;
            // The remainder keeps the counter's sign: a double before the first single is at 0.
            quart = compteur % 4 + 1;
        } else {
            quart = i % 4 + 1;
        }
        if (!(simplesUniquement && double_))
            placements.append({i + 1, page, quart});
        // A double that repeats the fourth quarter of the single before it starts no page.
        if (quart == 4 && page < pages && i > dernierSaut + 2) {
            ++page;
            dernierSaut = i;
        }
    }
    return placements;
}

TFeditions::TFeditions(ServicesPrincipale& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("Feditions"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);

    myToolBar = new QToolBar(this);
    myToolBar->setObjectName(QStringLiteral("myToolBar"));
    myToolBar->setFixedHeight(44);
    myToolBar->setIconSize(QSize(32, 32));
    myToolBar->setStyleSheet(QStringLiteral("QToolBar { background: #006A9B; }"));
    BTNfirst = bouton(QStringLiteral("BTNfirst"), QStringLiteral("première feuille"),
                      image("go-first", QStyle::SP_MediaSkipBackward));
    BTNprecedent = bouton(QStringLiteral("BTNprecedent"), QStringLiteral("feuille précédente"),
                          image("go-previous", QStyle::SP_MediaSeekBackward));
    BTNsuivant = bouton(QStringLiteral("BTNsuivant"), QStringLiteral("feuille suivante"),
                        image("go-next", QStyle::SP_MediaSeekForward));
    BTNlast = bouton(QStringLiteral("BTNlast"), QStringLiteral("Dernière feuille"),
                     image("go-last", QStyle::SP_MediaSkipForward));
    myToolBar->addSeparator();
    // The zoom and print buttons show a magnifier and a printer, not arrows and a floppy disk,
    // where the icon theme has them.
    BTNzoomMoins = bouton(QStringLiteral("BTNzoomMoins"), QStringLiteral("zoom -"),
                          image("zoom-out", QStyle::SP_ArrowDown));
    BTNzoomPlus =
        bouton(QStringLiteral("BTNzoomPlus"), QStringLiteral("zoom +"), image("zoom-in", QStyle::SP_ArrowUp));
    myToolBar->addSeparator();
    BTNimprimer = bouton(QStringLiteral("BTNimprimer"), QStringLiteral("imprimer"),
                         image("document-print", QStyle::SP_DialogSaveButton));
    PopupMenuImprimer = new QMenu(this);
    PopupMenuImprimer->setObjectName(QStringLiteral("PopupMenuImprimer"));
    QAction* toutes = PopupMenuImprimer->addAction(QStringLiteral("Toutes les pages"));
    toutes->setObjectName(QStringLiteral("outeslespages1"));
    QAction* courante = PopupMenuImprimer->addAction(QStringLiteral("La page courante"));
    courante->setObjectName(QStringLiteral("Lapagecourante1"));
    attacherMenuDeroulant(BTNimprimer, PopupMenuImprimer);
    BTNimprimerPageUnique = bouton(QStringLiteral("BTNimprimerPageUnique"), QStringLiteral("imprimer"),
                                   image("document-print", QStyle::SP_DialogSaveButton));
    myToolBar->addSeparator();
    BTNfermer = bouton(QStringLiteral("BTNfermer"), QStringLiteral("Fermeture du module"),
                       image("window-close", QStyle::SP_DialogCloseButton));

    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setVisible(false);

    ApPreview1 = new TApPreview(this);
    ApPreview1->setObjectName(QStringLiteral("ApPreview1"));
    ApPreview1->setGutter(3);
    ApPreview1->setMinZoom(10);
    ApPreview1->setZoom(80);
    ApPreview1->ZoomIncrement = 20;
    ApPreview1->ZoomStyle = apVariableZoom;
    ApPreview1->Shadow().setVisible(false);
    ApPreview1->setPagesPerSheet(apOnePage);
    ApPreview1->setPaperSize(A4);
    ApPreview1->setOrientation(apPortrait);
    ApPreview1->Margins().setPen(TPen{clSilver, 1, psDot});
    ApPreview1->Margins().setVisible(true);
    ApPreview1->Canvas().setCompareGraphics(true);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(myToolBar);
    disposition->addWidget(PB);
    disposition->addWidget(ApPreview1, 1);

    for (QToolButton* cache : {BTNfirst, BTNprecedent, BTNsuivant, BTNlast, BTNimprimerPageUnique})
        m_actions.value(cache)->setVisible(false);

    TApPreview* p = ApPreview1;
    connect(BTNfirst, &QToolButton::clicked, this, [p] { p->FirstPage(); });
    connect(BTNprecedent, &QToolButton::clicked, this, [p] { p->PrevPage(); });
    connect(BTNsuivant, &QToolButton::clicked, this, [p] { p->NextPage(); });
    connect(BTNlast, &QToolButton::clicked, this, [p] { p->LastPage(); });
    connect(BTNzoomMoins, &QToolButton::clicked, this, [p] { p->ZoomOut(); });
    connect(BTNzoomPlus, &QToolButton::clicked, this, [p] { p->ZoomIn(); });
    connect(toutes, &QAction::triggered, this, &TFeditions::outeslespages1Click);
    connect(courante, &QAction::triggered, this, &TFeditions::Lapagecourante1Click);
    connect(BTNimprimerPageUnique, &QToolButton::clicked, this, &TFeditions::BTNimprimerPageUniqueClick);
    connect(BTNfermer, &QToolButton::clicked, this, &QDialog::accept);

    ApPreview1->BeforePrint = [this](TApPreview*) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        PB->setVisible(true);
    };
    ApPreview1->OnPrintProgress = [this](TApPreview*, int imprimees, int total) {
        PB->setMaximum(total);
        PB->setValue(imprimees);
    };
    ApPreview1->AfterPrint = [this](TApPreview*) {
        PB->setVisible(false);
        QApplication::restoreOverrideCursor();
    };
}

QToolButton* TFeditions::bouton(const QString& nom, const QString& aide, const QIcon& icone) {
    auto* b = new QToolButton(myToolBar);
    b->setObjectName(nom);
    b->setToolTip(aide);
    b->setIcon(icone);
    b->setFixedSize(42, 41);
    // A tool bar shows or hides its widgets through their actions.
    QAction* action = myToolBar->addWidget(b);
    action->setObjectName(nom + QStringLiteral("Action"));
    m_actions.insert(b, action);
    return b;
}

void TFeditions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window brought back from the task bar keeps its document.
    if (!event->spontaneous())
        FormShow();
}

void TFeditions::FormShow() {
    ApPreview1->Clear();
    nommerDocument();
    if (m_tag == documentFichesParties)
        editerFichesDeParties();
    else if (m_tag == documentFichesDoubles)
        editerFichesDoubles();
    else if (joueursParEquipe(m_tag) > 0)
        editerComposition(m_tag, joueursParEquipe(m_tag));
    else if (m_tag >= premierDocumentFrais && m_tag <= dernierDocumentFrais) {
        if (m_feuilleDeFrais)
            editerFeuilleDeFrais(*ApPreview1, *m_feuilleDeFrais, m_tag);
        afficherNavigation();
    }
}

void TFeditions::nommerDocument() {
    // The expense claim of line n is that of tab n; every other document is the active sheet's.
    const bool frais = m_tag >= premierDocumentFrais && m_tag <= dernierDocumentFrais;
    QString nom = m_services.libelleOnglet(frais ? m_tag - premierDocumentFrais : m_services.ongletActif());
    if (nom.trimmed().isEmpty())
        nom = QStringLiteral("VOREN");
    setWindowTitle(nom);
    ApPreview1->ApPrinter().Title = nom;
}

void TFeditions::editerFichesDeParties() {
    typeFeuille& f = feuilleCourante;
    const int code = f.GENREFEUILLE;
    if (code == k_genreCoupe)
        fichesPartiesCoupe();
    else
        m_services.afficherPlanArbitrage();
    const bool simples =
        nombreDoubles(code) > 0 &&
        demanderOuiNon(QStringLiteral("Edition de toutes les fiches de parties ou des fiches de parties des "
                                      "simples uniquement.\r\rLes simples uniquement ?"));
    const QString rencontre = texteRencontre();
    const QList<PlacementFiche> placements = placementFichesParties(code, simples);
    ApPreview1->Clear();
    ApPreview1->setOrientation(apPortrait);
    ApPreview1->BeginUpdate();
    for (const PlacementFiche& fiche : placements) {
        while (ApPreview1->PageCount() < fiche.page)
            ApPreview1->NewPage();
        const typePAP& pap = fichesParties[fiche.partie - 1];
        ficheDePartie(fiche.quart, fiche.partie, f.TITREGENERAL, ApPreview1->Canvas(), pap.ARBITRE,
                      pap.JOUEUR2, pap.JOUEUR1, rencontre, f.DATERENCONTRE, f.POULERENCONTRE,
                      f.DIVISIONRENCONTRE);
    }
    ApPreview1->EndUpdate();
    ApPreview1->FirstPage();
    afficherNavigation();
    // The umpire-plan window saved the type and the records it built together; they stay as it
    // left them, so the sheet's umpiring type always describes its per-game records.
}

void TFeditions::editerFichesDoubles() {
    const typeFeuille& f = feuilleCourante;
    const int code = f.GENREFEUILLE;
    const int doubles = std::min(nombreDoubles(code), 2);
    QList<int> parties;
    for (int n = 1; n <= doubles; ++n) {
        const int partie = partieDouble(code, n);
        if (partie >= 1 && partie <= static_cast<int>(fichesParties.size()))
            parties << partie;
    }
    // The pairs are those the doubles window wrote; the umpire-plan window then gives the umpires.
    QList<typePAP> fiches;
    for (const int partie : parties)
        fiches << fichesParties[partie - 1];
    m_services.afficherPlanArbitrage();
    for (int i = 0; i < parties.size(); ++i)
        fiches[i].ARBITRE = fichesParties[parties[i] - 1].ARBITRE;
    const QString rencontre = texteRencontre();
    ApPreview1->Clear();
    ApPreview1->setOrientation(apPortrait);
    ApPreview1->BeginUpdate();
    for (int i = 0; i < parties.size(); ++i)
        ficheDePartie(i + 1, parties[i], f.TITREGENERAL, ApPreview1->Canvas(), fiches[i].ARBITRE,
                      fiches[i].JOUEUR2, fiches[i].JOUEUR1, rencontre, f.DATERENCONTRE, f.POULERENCONTRE,
                      f.DIVISIONRENCONTRE);
    ApPreview1->EndUpdate();
    ApPreview1->FirstPage();
}

void TFeditions::editerComposition(int code, int nbJoueurs) {
    QString titre = texteRencontre().remove(QStringLiteral("Entente : "));
    if (titre.trimmed() == QLatin1String("/"))
        titre.clear();
    const QString titreGeneral = feuilleCourante.TITREGENERAL;
    ApPreview1->setOrientation(apPortrait);
    ApPreview1->BeginUpdate();
    TApCanvas& canvas = ApPreview1->Canvas();
    const bool pro = code == k_genrePro;
    for (int cote = 0; cote < 2; ++cote) {
        const QString club = libelleEquipe(cote, 1);
        if (pro) {
            compositionPro(titreGeneral, titre, club, code, cote == 0 ? 10 : 150, cote, nbJoueurs, canvas);
            continue;
        }
        const long double haut = cote == 0 ? 20 : 160;
        compositionEquipe(titreGeneral, titre, club, code, haut, cote, nbJoueurs, canvas);
        joueursComposition(code, haut, cote + 1, canvas);
        piedComposition(code, haut, canvas);
    }
    ApPreview1->EndUpdate();
    ApPreview1->FirstPage();
    afficherNavigation();
}

void TFeditions::afficherNavigation() {
    const int pages = ApPreview1->PageCount();
    for (QToolButton* b : {BTNfirst, BTNprecedent, BTNsuivant, BTNlast, BTNimprimer})
        m_actions.value(b)->setVisible(pages > 1);
    m_actions.value(BTNimprimerPageUnique)->setVisible(pages < 2);
}

void TFeditions::outeslespages1Click() {
    ApPreview1->Print();
}

void TFeditions::Lapagecourante1Click() {
    ApPreview1->PrintCurrentPage();
}

void TFeditions::BTNimprimerPageUniqueClick() {
    ApPreview1->Print();
}
