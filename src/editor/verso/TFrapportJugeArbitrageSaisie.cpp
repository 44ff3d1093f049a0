#include "editor/verso/TFrapportJugeArbitrageSaisie.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "editor/controles/ChampColonne.h"
#include "editor/controles/TRadioGroup.h"
#include "pdf/TdataPDF.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"
#include "preview/fenetres/ApPrinter.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/PageRapportJA.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int k_lignesGrille = k_lignesArbitresRapport + 1;
const QStringList k_titresGrille{QStringLiteral("Nom et prénom"), QStringLiteral("N° de licence"),
                                 QStringLiteral("GRADE")};
constexpr int k_largeursGrille[3] = {300, 150, 150};
const QStringList k_colonnesGrille{QStringLiteral("ARBITRENOMPRENOM1"), QStringLiteral("ARBITRELICENCE1"),
                                   QStringLiteral("ARBITREGRADE1")};

// The grid's cells keep to their column's length as they are typed.
class DelegueLongueur : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editeur = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* ligne = qobject_cast<QLineEdit*>(editeur))
            limiterAColonne(ligne, QStringLiteral("CDSrapportRencontre"),
                            {k_colonnesGrille.value(index.column())});
        return editeur;
    }
};

QLabel* titre(const QString& texte, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TFrapportJugeArbitrageSaisie::TFrapportJugeArbitrageSaisie(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrapportJugeArbitrageSaisie"));
    setWindowTitle(QStringLiteral("  Rapport de Juge-Arbitrage  "));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* barre = new QToolBar(this);
    barre->setObjectName(QStringLiteral("ToolBar1"));
    barre->setIconSize(QSize(24, 24));
    QStyle* s = style();
    BTNsauver = boutonTexte(QStringLiteral("BTNsauver"), QStringLiteral("Enregistrer"),
                            QStringLiteral("sauvegarder le rapport de la rencontre"),
                            s->standardIcon(QStyle::SP_DialogSaveButton), this);
    BTNimprimer =
        boutonTexte(QStringLiteral("BTNimprimer"), QStringLiteral("Imprimer"), QStringLiteral("Imprimer"),
                    s->standardIcon(QStyle::SP_FileDialogDetailedView), this);
    BTNpdf = boutonTexte(QStringLiteral("BTNpdf"), QStringLiteral("PDF"),
                         QStringLiteral("Edition format PDF"), s->standardIcon(QStyle::SP_FileIcon), this);
    auto* menuPdf = new QMenu(BTNpdf);
    menuPdf->setObjectName(QStringLiteral("PopupMenuPDF"));
    RapportPDF1 = menuPdf->addAction(QStringLiteral("Rapport uniquement"));
    RapportPDF1->setObjectName(QStringLiteral("RapportPDF1"));
    RapportPDF2 = menuPdf->addAction(QStringLiteral("Rapport + Recto + Verso"));
    RapportPDF2->setObjectName(QStringLiteral("RapportPDF2"));
    attacherMenuDeroulant(BTNpdf, menuPdf);
    ToolButton1 = boutonTexte(QStringLiteral("ToolButton1"), QStringLiteral("Zoom +"),
                              QStringLiteral("Zoom +"), s->standardIcon(QStyle::SP_ArrowUp), this);
    ToolButton2 = boutonTexte(QStringLiteral("ToolButton2"), QStringLiteral("Zoom -"),
                              QStringLiteral("Zoom -"), s->standardIcon(QStyle::SP_ArrowDown), this);
    BTNfermer = boutonTexte(QStringLiteral("BTNfermer"), QStringLiteral("Fermer"),
                            QStringLiteral("Fermeture de la fenêtre"),
                            s->standardIcon(QStyle::SP_DialogCloseButton), this);
    for (QToolButton* b : {BTNsauver, BTNimprimer, BTNpdf, ToolButton1, ToolButton2, BTNfermer}) {
        QAction* action = barre->addWidget(b);
        // A tool bar shows or hides its widgets through their actions.
        if (b == BTNimprimer || b == BTNpdf)
            m_actionsApercu << action;
    }
    connect(BTNsauver, &QToolButton::clicked, this, &TFrapportJugeArbitrageSaisie::BTNsauverClick);
    connect(BTNimprimer, &QToolButton::clicked, this, &TFrapportJugeArbitrageSaisie::BTNimprimerClick);
    connect(RapportPDF1, &QAction::triggered, this, &TFrapportJugeArbitrageSaisie::RapportPDF1Click);
    connect(RapportPDF2, &QAction::triggered, this, &TFrapportJugeArbitrageSaisie::RapportPDF2Click);
    connect(ToolButton1, &QToolButton::clicked, this, &TFrapportJugeArbitrageSaisie::ToolButton1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &TFrapportJugeArbitrageSaisie::ToolButton2Click);
    connect(BTNfermer, &QToolButton::clicked, this, &TFrapportJugeArbitrageSaisie::BTNfermerClick);

    classeurRapportRencontre = new QTabWidget(this);
    classeurRapportRencontre->setObjectName(QStringLiteral("classeurRapportRencontre"));
    classeurRapportRencontre->setDocumentMode(true);
    auto* defilement = new QScrollArea(classeurRapportRencontre);
    defilement->setObjectName(QStringLiteral("ScrollBox1"));
    defilement->setWidgetResizable(true);
    defilement->setWidget(construireSaisie());
    classeurRapportRencontre->addTab(defilement, QStringLiteral("Saisie des renseignements "));
    ApPreview1 = new TApPreview(classeurRapportRencontre);
    ApPreview1->setObjectName(QStringLiteral("ApPreview1"));
    ApPreview1->setOrientation(apLandscape);
    ApPreview1->setMinZoom(10);
    ApPreview1->setZoom(100);
    classeurRapportRencontre->addTab(ApPreview1, QStringLiteral("Visualiser le rapport de Juge-Arbitrage"));
    connect(classeurRapportRencontre, &QTabWidget::currentChanged, this,
            &TFrapportJugeArbitrageSaisie::classeurRapportRencontreChange);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(barre);
    disposition->addWidget(classeurRapportRencontre, 1);
    setWindowState(Qt::WindowMaximized);
    m_entrees.suivre([this] { return rapport(); });
}

QLineEdit* TFrapportJugeArbitrageSaisie::champ(const QString& nom, const QString& colonne) {
    auto* e = new QLineEdit(this);
    e->setObjectName(nom);
    if (!colonne.isEmpty())
        limiterAColonne(e, QStringLiteral("CDSrapportRencontre"), {colonne});
    return e;
}

TRadioGroup* TFrapportJugeArbitrageSaisie::groupe(const QString& nom) {
    auto* g = new TRadioGroup(nom, QString(), {QStringLiteral("oui"), QStringLiteral("non")}, this, 2);
    g->setFlat(true);
    return g;
}

QWidget* TFrapportJugeArbitrageSaisie::construireSaisie() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("PNsaisie"));
    auto* g = new QGridLayout(page);
    int ligne = 0;
    const auto etiquette = [page](const QString& texte) { return new QLabel(texte, page); };
    const auto section = [&](const QString& texte) { g->addWidget(titre(texte, page), ligne++, 0, 1, 6); };

    section(QStringLiteral("CONTROLES"));
    Esol = champ(QStringLiteral("Esol"), QStringLiteral("SOL"));
    Emurs = champ(QStringLiteral("Emurs"), QStringLiteral("MURS"));
    g->addWidget(titre(QStringLiteral("Salle : "), page), ligne, 0);
    g->addWidget(etiquette(QStringLiteral("Sol")), ligne, 1);
    g->addWidget(Esol, ligne++, 2, 1, 4);
    g->addWidget(etiquette(QStringLiteral("Murs")), ligne, 1);
    g->addWidget(Emurs, ligne++, 2, 1, 4);

    RG_vestiaires = groupe(QStringLiteral("RG_vestiaires"));
    RG_douches = groupe(QStringLiteral("RG_douches"));
    RG_public = groupe(QStringLiteral("RG_public"));
    g->addWidget(titre(QStringLiteral("Installations :"), page), ligne, 0);
    g->addWidget(etiquette(QStringLiteral("Vestiaires pour chaque équipe ")), ligne, 1);
    g->addWidget(RG_vestiaires, ligne, 2);
    g->addWidget(etiquette(QStringLiteral("Douches")), ligne, 3);
    g->addWidget(RG_douches, ligne++, 4);
    g->addWidget(etiquette(QStringLiteral("Emplacement pour public")), ligne, 1);
    g->addWidget(RG_public, ligne++, 2);

    Etemperature = champ(QStringLiteral("Etemperature"), QString());
    Etemperature->setMaxLength(4);
    Etemperature->setMaximumWidth(80);
    auto* temperature = new QHBoxLayout;
    temperature->addWidget(Etemperature);
    temperature->addWidget(etiquette(QStringLiteral("°C")));
    temperature->addStretch();
    g->addWidget(titre(QStringLiteral("Conditions de jeu :"), page), ligne, 0);
    g->addWidget(etiquette(QStringLiteral("Température")), ligne, 1);
    g->addLayout(temperature, ligne++, 2);

    Eballes = champ(QStringLiteral("Eballes"), QStringLiteral("BALLES"));
    g->addWidget(titre(QStringLiteral("Matériel :"), page), ligne, 0);
    g->addWidget(etiquette(QStringLiteral("Balles (marque, type, couleur) :")), ligne, 1);
    g->addWidget(Eballes, ligne++, 2, 1, 4);
    g->addWidget(titre(QStringLiteral("TABLE 1"), page), ligne, 2);
    g->addWidget(titre(QStringLiteral("TABLE 2"), page), ligne++, 3, 1, 2);
    Etable1 = champ(QStringLiteral("Etable1"), QStringLiteral("TABLE1"));
    Etable2 = champ(QStringLiteral("Etable2"), QStringLiteral("TABLE2"));
    Efilet1 = champ(QStringLiteral("Efilet1"), QStringLiteral("FILET1"));
    Efilet2 = champ(QStringLiteral("Efilet2"), QStringLiteral("FILET2"));
    Eeclairage1 = champ(QStringLiteral("Eeclairage1"), QStringLiteral("ECLAIRAGE1"));
    Eeclairage2 = champ(QStringLiteral("Eeclairage2"), QStringLiteral("ECLAIRAGE2"));
    const std::tuple<QString, QLineEdit*, QLineEdit*> materiel[] = {
        {QStringLiteral("Tables (marque et état)"), Etable1, Etable2},
        {QStringLiteral("Filets (marque et état)"), Efilet1, Efilet2},
        {QStringLiteral("Eclairage (espace de jeu)"), Eeclairage1, Eeclairage2}};
    for (const auto& [libelle, un, deux] : materiel) {
        g->addWidget(etiquette(libelle), ligne, 1);
        g->addWidget(un, ligne, 2);
        g->addWidget(deux, ligne++, 3, 1, 2);
    }

    section(QStringLiteral("TENUE SPORTIVE"));
    g->addWidget(titre(QStringLiteral("MAILLOT"), page), ligne, 2, 1, 2);
    g->addWidget(titre(QStringLiteral("SHORT OU JUPETTE"), page), ligne++, 4, 1, 2);
    for (int k = 0; k < 4; ++k)
        g->addWidget(etiquette(k % 2 == 0 ? QStringLiteral("Couleur") : QStringLiteral("Conformité")), ligne,
                     2 + k);
    ++ligne;
    QLineEdit** tenues[2][4] = {
        {&Emaillot_couleur0, &Emaillot_conformite0, &Eshort_couleur0, &Eshort_conformite0},
        {&Emaillot_couleur1, &Emaillot_conformite1, &Eshort_couleur1, &Eshort_conformite1}};
    const char* noms[4] = {"maillot_couleur", "maillot_conformite", "short_couleur", "short_conformite"};
    for (int e = 0; e < 2; ++e) {
        g->addWidget(
            etiquette(e == 0 ? QStringLiteral("Equipe recevante") : QStringLiteral("Equipe visiteuse")),
            ligne, 1);
        for (int k = 0; k < 4; ++k) {
            const QString suffixe = QString::fromLatin1(noms[k]) + QString::number(e);
            *tenues[e][k] = champ(QStringLiteral("E") + suffixe, suffixe.toUpper());
            g->addWidget(*tenues[e][k], ligne, 2 + k);
        }
        ++ligne;
    }

    section(QStringLiteral("ARBITRAGE DES PARTIES"));
    RG_arbitres = groupe(QStringLiteral("RG_arbitres"));
    g->addWidget(etiquette(QStringLiteral("Arbitres officiels")), ligne, 1);
    g->addWidget(RG_arbitres, ligne++, 2);
    grille = new QTableWidget(k_lignesGrille, 3, page);
    grille->setObjectName(QStringLiteral("grille"));
    grille->horizontalHeader()->hide();
    grille->verticalHeader()->hide();
    grille->setItemDelegate(new DelegueLongueur(grille));
    for (int c = 0; c < 3; ++c)
        grille->setColumnWidth(c, k_largeursGrille[c]);
    grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setFixedSize(602 + 2 * grille->frameWidth(),
                         k_lignesGrille * grille->verticalHeader()->defaultSectionSize() +
                             2 * grille->frameWidth());
    g->addWidget(grille, ligne++, 1, 1, 5, Qt::AlignLeft);
    RG_arbitrage_non_joueurs = groupe(QStringLiteral("RG_arbitrage_non_joueurs"));
    RG_arbitrage_joueurs = groupe(QStringLiteral("RG_arbitrage_joueurs"));
    RG_arbitrage_partage = groupe(QStringLiteral("RG_arbitrage_partage"));
    const std::pair<QString, TRadioGroup*> modes[] = {
        {QStringLiteral("Arbitrage par non joueurs de l'équipe recevante"), RG_arbitrage_non_joueurs},
        {QStringLiteral("Arbitrage par joueurs de l'équipe recevante"), RG_arbitrage_joueurs},
        {QStringLiteral("Arbitrage partagé"), RG_arbitrage_partage}};
    for (const auto& [libelle, rg] : modes) {
        g->addWidget(etiquette(libelle), ligne, 1);
        g->addWidget(rg, ligne++, 2);
    }

    section(QStringLiteral("QUALITE DE L'ORGANISATION ET DE L'ACCUEIL"));
    Memo_qualite = new QPlainTextEdit(page);
    Memo_qualite->setObjectName(QStringLiteral("Memo_qualite"));
    Memo_qualite->setTabChangesFocus(true);
    Memo_qualite->setFixedHeight(90);
    g->addWidget(Memo_qualite, ligne++, 1, 1, 5);

    section(QStringLiteral("DIVERS"));
    Etel_domicile = champ(QStringLiteral("Etel_domicile"), QStringLiteral("TEL_DOMICILE"));
    Etel_travail = champ(QStringLiteral("Etel_travail"), QStringLiteral("TEL_TRAVAIL"));
    for (QLineEdit* tel : {Etel_domicile, Etel_travail}) {
        tel->setInputMask(QStringLiteral("99-99-99-99-99;_"));
        tel->setMaximumWidth(160);
    }
    g->addWidget(etiquette(QStringLiteral("Tél. (domicile)")), ligne, 1);
    g->addWidget(Etel_domicile, ligne, 2);
    g->addWidget(etiquette(QStringLiteral("Tél. (portable)")), ligne, 3);
    g->addWidget(Etel_travail, ligne++, 4);
    Edistance_ar = champ(QStringLiteral("Edistance_ar"), QString());
    Edistance_ar->setMaxLength(4);
    Edistance_ar->setMaximumWidth(80);
    auto* distance = new QHBoxLayout;
    distance->addWidget(Edistance_ar);
    distance->addWidget(etiquette(QStringLiteral("km")));
    distance->addStretch();
    g->addWidget(etiquette(QStringLiteral("Distance aller et retour (domicile => salle)")), ligne, 1);
    g->addLayout(distance, ligne++, 2);
    RG_frais_regles = groupe(QStringLiteral("RG_frais_regles"));
    Emontant = champ(QStringLiteral("Emontant"), QString());
    Emontant->setMaxLength(7);
    Emontant->setMaximumWidth(100);
    auto* montant = new QHBoxLayout;
    montant->addWidget(Emontant);
    montant->addWidget(etiquette(QStringLiteral("€")));
    montant->addStretch();
    g->addWidget(etiquette(QStringLiteral("Frais réglés")), ligne, 1);
    g->addWidget(RG_frais_regles, ligne, 2);
    g->addWidget(etiquette(QStringLiteral("Montant")), ligne, 3);
    g->addLayout(montant, ligne++, 4);
    g->setRowStretch(ligne, 1);
    g->setColumnStretch(5, 1);
    return page;
}

QList<QPair<QString, QLineEdit*>> TFrapportJugeArbitrageSaisie::champsTextes() const {
    return {{QStringLiteral("SOL"), Esol},
            {QStringLiteral("MURS"), Emurs},
            {QStringLiteral("BALLES"), Eballes},
            {QStringLiteral("TABLE1"), Etable1},
            {QStringLiteral("FILET1"), Efilet1},
            {QStringLiteral("ECLAIRAGE1"), Eeclairage1},
            {QStringLiteral("TABLE2"), Etable2},
            {QStringLiteral("FILET2"), Efilet2},
            {QStringLiteral("ECLAIRAGE2"), Eeclairage2},
            {QStringLiteral("MAILLOT_COULEUR0"), Emaillot_couleur0},
            {QStringLiteral("MAILLOT_CONFORMITE0"), Emaillot_conformite0},
            {QStringLiteral("SHORT_COULEUR0"), Eshort_couleur0},
            {QStringLiteral("SHORT_CONFORMITE0"), Eshort_conformite0},
            {QStringLiteral("MAILLOT_COULEUR1"), Emaillot_couleur1},
            {QStringLiteral("MAILLOT_CONFORMITE1"), Emaillot_conformite1},
            {QStringLiteral("SHORT_COULEUR1"), Eshort_couleur1},
            {QStringLiteral("SHORT_CONFORMITE1"), Eshort_conformite1},
            {QStringLiteral("TEL_DOMICILE"), Etel_domicile},
            {QStringLiteral("TEL_TRAVAIL"), Etel_travail}};
}

QList<QPair<QString, TRadioGroup*>> TFrapportJugeArbitrageSaisie::groupes() const {
    return {{QStringLiteral("RG_VESTIAIRES"), RG_vestiaires},
            {QStringLiteral("RG_DOUCHES"), RG_douches},
            {QStringLiteral("RG_PUBLIC"), RG_public},
            {QStringLiteral("RG_ARBITRES"), RG_arbitres},
            {QStringLiteral("RG_ARBITRAGE_NON_JOUEURS"), RG_arbitrage_non_joueurs},
            {QStringLiteral("RG_ARBITRAGE_JOUEURS"), RG_arbitrage_joueurs},
            {QStringLiteral("RG_ARBITRAGE_PARTAGE"), RG_arbitrage_partage},
            {QStringLiteral("RG_FRAIS_REGLES"), RG_frais_regles}};
}

typeRapportJA TFrapportJugeArbitrageSaisie::rapport() const {
    typeRapportJA r;
    QHash<QString, QString*> textes;
    for (const auto& [colonne, valeur] : textesRapportJA(r))
        textes.insert(colonne, valeur);
    for (const auto& [colonne, edit] : champsTextes())
        *textes.value(colonne) = edit->text();
    r.MEMO_QUALITE = Memo_qualite->toPlainText();
    for (int ligne = 1; ligne < k_lignesGrille; ++ligne)
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem* item = grille->item(ligne, c);
            r.arbitres[size_t(ligne - 1)][size_t(c)] = item ? item->text() : QString();
        }
    QHash<QString, int*> reponses;
    for (const auto& [colonne, valeur] : reponsesRapportJA(r))
        reponses.insert(colonne, valeur);
    for (const auto& [colonne, rg] : groupes())
        *reponses.value(colonne) = rg->ItemIndex();
    r.TEMPERATURE = Etemperature->text();
    r.DISTANCE_AR = Edistance_ar->text();
    r.MONTANT = Emontant->text();
    return r;
}

void TFrapportJugeArbitrageSaisie::afficher(const typeRapportJA& rapport) {
    typeRapportJA r = rapport;
    QHash<QString, QString*> textes;
    for (const auto& [colonne, valeur] : textesRapportJA(r))
        textes.insert(colonne, valeur);
    for (const auto& [colonne, edit] : champsTextes())
        edit->setText(*textes.value(colonne));
    Memo_qualite->setPlainText(r.MEMO_QUALITE);
    for (int ligne = 1; ligne < k_lignesGrille; ++ligne)
        for (int c = 0; c < 3; ++c)
            grille->setItem(ligne, c, new QTableWidgetItem(r.arbitres[size_t(ligne - 1)][size_t(c)]));
    QHash<QString, int*> reponses;
    for (const auto& [colonne, valeur] : reponsesRapportJA(r))
        reponses.insert(colonne, valeur);
    for (const auto& [colonne, rg] : groupes())
        rg->setItemIndex(*reponses.value(colonne));
    Etemperature->setText(r.TEMPERATURE);
    Edistance_ar->setText(r.DISTANCE_AR);
    Emontant->setText(r.MONTANT);
}

void TFrapportJugeArbitrageSaisie::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFrapportJugeArbitrageSaisie::effacerRapportJA() {
    afficher(typeRapportJA());
    grille->setRowCount(k_lignesGrille);
    grille->setColumnCount(3);
    for (int c = 0; c < 3; ++c) {
        grille->setColumnWidth(c, k_largeursGrille[c]);
        auto* item = new QTableWidgetItem(k_titresGrille[c]);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        QFont gras = item->font();
        gras.setBold(true);
        item->setFont(gras);
        grille->setItem(0, c, item);
    }
}

void TFrapportJugeArbitrageSaisie::FormShow() {
    classeurRapportRencontre->setCurrentIndex(0);
    montrerImpressionEtPDF(false);
    centrerFenetre(this);
    effacerRapportJA();
    const int id = feuilleCourante.IDFEUILLE;
    if (typeRapportJA r; lireRapportJA(id, r)) {
        afficher(r);
    } else {
        for (int k = 0; k < 3; ++k) {
            const typeArbitre arbitre = lireArbitre(id * 100 + k);
            if (arbitre.IDARBITRE == 0)
                continue;
            grille->setItem(k + 1, 0,
                            new QTableWidgetItem(arbitre.NOM + QStringLiteral(" ") + arbitre.PRENOM));
            grille->setItem(k + 1, 1, new QTableWidgetItem(arbitre.NUMLICENCE));
        }
    }
    m_entrees.retenir();
}

bool TFrapportJugeArbitrageSaisie::BTNsauverClick() {
    // The report on the venue and the referee's expenses are his own document, not the record the
    // captains signed: it is taken in every state, after the sheet is sent too.
    const typeRapportJA r = rapport();
    const QString manquants = entreesManquantesRapportJA(r);
    if (!manquants.isEmpty())
        avertir(manquants);
    const QString refus = refusRapportJA(r);
    if (!refus.isEmpty()) {
        signalerErreur(refus);
        return false;
    }
    ecrireRapportJA(r, feuilleCourante.IDFEUILLE);
    // Typed at the venue, it must outlive a power cut before the next save: the file is written
    // now. A write that fails says so itself, and closing asks again.
    if (enregistrerClasseur()) {
        m_entrees.retenir();
        informer(QStringLiteral("Enregistrement effectué"));
    } else if (cheminClasseur.isEmpty()) {
        m_entrees.retenir();
        avertir(QStringLiteral("Le rapport est gardé dans le classeur, qui n'a pas encore de fichier : il y "
                               "sera écrit au premier enregistrement du classeur, une fois le cartouche "
                               "Rencontre rempli."));
    }
    return true;
}

void TFrapportJugeArbitrageSaisie::classeurRapportRencontreChange(int index) {
    if (index == 0) {
        montrerImpressionEtPDF(false);
        return;
    }
    dessinerRapportJA();
}

void TFrapportJugeArbitrageSaisie::dessinerRapportJA() {
    ApPreview1->Clear();
    ApPreview1->setPaperSize(A4);
    ApPreview1->setOrientation(apLandscape);
    ApPreview1->BeginUpdate();
    ::dessinerRapportJA(ApPreview1->Canvas(), rapport());
    ApPreview1->EndUpdate();
    ApPreview1->FirstPage();
    montrerImpressionEtPDF(true);
}

void TFrapportJugeArbitrageSaisie::montrerImpressionEtPDF(bool visibles) {
    for (QAction* action : std::as_const(m_actionsApercu))
        action->setVisible(visibles);
}

void TFrapportJugeArbitrageSaisie::BTNimprimerClick() {
    ApPreview1->Print();
}

void TFrapportJugeArbitrageSaisie::ToolButton1Click() {
    ApPreview1->ZoomIn();
}

void TFrapportJugeArbitrageSaisie::ToolButton2Click() {
    ApPreview1->ZoomOut();
}

void TFrapportJugeArbitrageSaisie::editerPDF(int mode) {
    if (!signatureExiste(feuilleCourante.IDFEUILLE * 100 + 1) &&
        !demanderOuiNon(
            QStringLiteral("La signature numérique du JA n'existe pas\rle document PDF ne sera pas "
                           "signé\rVoulez-vous continuer?"),
            TypeMessage::Avertissement))
        return;
    editerRapportPDF(rapport(), mode, resolutionImprimante());
}

void TFrapportJugeArbitrageSaisie::RapportPDF1Click() {
    editerPDF(1);
}

void TFrapportJugeArbitrageSaisie::RapportPDF2Click() {
    editerPDF(2);
}

void TFrapportJugeArbitrageSaisie::BTNfermerClick() {
    reject();
}

// Entries refused by the save (a number that cannot be stored), or that the file did not take, keep
// the window open with them: the next opening would reload the report and lose them. So does
// Escape on the question.
void TFrapportJugeArbitrageSaisie::reject() {
    if (m_entrees.fermetureAcceptee(QStringLiteral("Voulez-vous effectuer une sauvegarde ?"),
                                    [this] { BTNsauverClick(); }))
        QDialog::reject();
}
