#include "editor/editions/TFfeuilleDeFrais.h"

#include "data/Enregistrements.h"
#include "data/Uchaines.h"
#include "editor/editions/TFcadreFrais.h"
#include "editor/editions/TFeditions.h"
#include "editor/principale/ServicesPrincipale.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"
#include "preview/TApPreview.h"
#include "sheets/FeuilleCommun.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

const Montant vacationParDefaut = Montant::euros(15);
const Montant tarifKmParDefaut = Montant::euros(0, 25);
constexpr int pasLignes = 50;

QLabel* libelle(QWidget* parent, const QString& texte, int x, int y, int largeur = 150) {
    auto* l = new QLabel(texte, parent);
    l->setGeometry(x, y, largeur, 20);
    return l;
}

} // namespace

bool champQuitteOuValide(const QEvent* evenement) {
    if (evenement->type() == QEvent::FocusOut) {
        const Qt::FocusReason raison = static_cast<const QFocusEvent*>(evenement)->reason();
        return raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason;
    }
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<const QKeyEvent*>(evenement)->key();
        return touche == Qt::Key_Return || touche == Qt::Key_Enter;
    }
    return false;
}

TFfeuilleDeFrais::TFfeuilleDeFrais(ServicesPrincipale& services, TFeditions& editions, QWidget* parent)
    : QDialog(parent), m_services(services), m_editions(editions) {
    setObjectName(QStringLiteral("FfeuilleDeFrais"));
    setWindowTitle(QStringLiteral("Feuille de frais"));
    resize(1290, 700);

    auto* barre = new QToolBar(this);
    barre->setObjectName(QStringLiteral("myToolBar"));
    auto* fermer = new QToolButton(barre);
    fermer->setObjectName(QStringLiteral("BTNfermer"));
    fermer->setToolTip(QStringLiteral("Fermeture de la fenêtre"));
    fermer->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    barre->addWidget(fermer);
    connect(fermer, &QToolButton::clicked, this, &QDialog::accept);

    // Tariffs, notice and column captions above the lines.
    auto* entete = new QWidget(this);
    entete->setFixedHeight(200);
    libelle(entete, QStringLiteral("Vacation arbitrage"), 10, 12);
    champTarifVacation = new QLineEdit(entete);
    champTarifVacation->setObjectName(QStringLiteral("champTarifVacation"));
    champTarifVacation->setGeometry(170, 10, 120, 24);
    champTarifVacation->installEventFilter(this);
    libelle(entete, QStringLiteral("tarif au km"), 10, 42);
    champTarifKm = new QLineEdit(entete);
    champTarifKm->setObjectName(QStringLiteral("champTarifKm"));
    champTarifKm->setGeometry(170, 40, 120, 24);
    champTarifKm->installEventFilter(this);
    auto* memo = new QPlainTextEdit(entete);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setPlainText(
        QStringLiteral("La feuille de frais est à utiliser en fonction des consignes données par la "
                       "commission sportive"));
    memo->setStyleSheet(QStringLiteral("color: red;"));
    memo->setGeometry(320, 10, 600, 54);
    libelle(entete, QStringLiteral("Frais"), 300, 120);
    libelle(entete, QStringLiteral("Nb km"), 168, 170, 50);
    libelle(entete, QStringLiteral("Frais km"), 220, 170, 80);
    libelle(entete, QStringLiteral("Vacation"), 302, 170, 80);
    libelle(entete, QStringLiteral("Total"), 384, 170, 80);
    libelle(entete, QStringLiteral("Equipe locale"), 600, 120);
    libelle(entete, QStringLiteral("Equipe visiteuse"), 950, 120);
    for (const int x : {470, 818}) {
        libelle(entete, QStringLiteral("Répartition en %"), x, 145);
        libelle(entete, QStringLiteral("frais km"), x + 44, 170, 80);
        libelle(entete, QStringLiteral("vacation"), x + 168, 170, 80);
        libelle(entete, QStringLiteral("Total"), x + 250, 170, 80);
    }

    // The lines scroll: a workbook may hold more tabs than the screen has room for.
    m_defilement = new QScrollArea(this);
    m_defilement->setObjectName(QStringLiteral("defilementLignes"));
    m_contenu = new QWidget;
    m_contenu->setObjectName(QStringLiteral("contenuLignes"));
    m_defilement->setWidget(m_contenu);
    m_defilement->setWidgetResizable(false);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(barre);
    disposition->addWidget(entete);
    disposition->addWidget(m_defilement, 1);
}

void TFfeuilleDeFrais::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Brought back from the task bar, the window keeps what was typed.
    if (!event->spontaneous())
        FormShow();
}

void TFfeuilleDeFrais::FormShow() {
    libererLignes();
    m_tarifVacation = vacationParDefaut;
    m_tarifKm = tarifKmParDefaut;
    champTarifVacation->setText(m_tarifVacation.texte());
    champTarifKm->setText(m_tarifKm.texte());
    centrerFenetre(this);
    const int onglets = m_services.nombreOnglets();
    for (int n = 0; n < onglets; ++n) {
        auto* ligne = new TFcadreFrais(*this, n, m_contenu);
        ligne->move(10, pasLignes * n);
        ligne->Enom->setText(m_services.libelleOnglet(n));
        ligne->Evacation->setText(m_tarifVacation.texte());
        ligne->show();
        m_lignes.append(ligne);
    }
    const int largeur = m_lignes.isEmpty() ? 0 : m_lignes.first()->width() + 20;
    m_contenu->resize(largeur, pasLignes * onglets);
}

void TFfeuilleDeFrais::libererLignes() {
    qDeleteAll(m_lignes);
    m_lignes.clear();
}

void TFfeuilleDeFrais::done(int resultat) {
    libererLignes();
    QDialog::done(resultat);
}

TFcadreFrais* TFfeuilleDeFrais::ligne(int index) const {
    return index >= 0 && index < m_lignes.size() ? m_lignes.at(index) : nullptr;
}

void TFfeuilleDeFrais::imprimerFrais(int n) {
    m_editions.setFeuilleDeFrais(this);
    m_editions.setTag(premierDocumentFrais + n);
    dialogues().executerModal(&m_editions);
}

bool TFfeuilleDeFrais::eventFilter(QObject* objet, QEvent* evenement) {
    if (champQuitteOuValide(evenement)) {
        if (objet == champTarifVacation)
            appliquerTarifVacation();
        else if (objet == champTarifKm)
            appliquerTarifKm();
    }
    return QDialog::eventFilter(objet, evenement);
}

void TFfeuilleDeFrais::appliquerTarifVacation() {
    if (const std::optional<Montant> vacation = Montant::lire(champTarifVacation->text())) {
        m_tarifVacation = *vacation;
        champTarifVacation->setText(vacation->texteGroupe());
    } else {
        dialogues().message(TypeMessage::Erreur,
                            QStringLiteral("Erreur dans la saisie du tarif vacation.\rAbandon\r"),
                            Boutons::Ok);
        champTarifVacation->clear();
    }
    for (TFcadreFrais* ligne : std::as_const(m_lignes)) {
        ligne->Evacation->setText(m_tarifVacation.texte());
        ligne->calculerFrais();
    }
}

void TFfeuilleDeFrais::appliquerTarifKm() {
    const std::optional<Montant> tarif = Montant::lire(champTarifKm->text());
    if (!tarif) {
        dialogues().message(TypeMessage::Erreur,
                            QStringLiteral("Erreur dans la saisie du tarif kilométrique.\rAbandon\r"),
                            Boutons::Ok);
        return;
    }
    m_tarifKm = *tarif;
    champTarifKm->setText(tarif->texteGroupe());
    for (TFcadreFrais* ligne : std::as_const(m_lignes))
        ligne->calculerFrais();
}

// ---- the claim page

namespace {

QString ligneNiveau(const typeFeuille& f) {
    if (f.NIVEAURENCONTRE == QLatin1String("National"))
        return QStringLiteral("ProA - Pro B - Divisions Nationales");
    if (f.NIVEAURENCONTRE == QStringLiteral("Régional"))
        return QStringLiteral("Divisions Régionales");
    if (f.NIVEAURENCONTRE == QStringLiteral("Départemental"))
        return QStringLiteral("Divisions Départementales");
    return f.TITREGENERAL;
}

QString nomClubFrais(int cote) {
    const typeEquipe& equipe = equipesFeuille[cote];
    return equipe.NOMCLUB + QLatin1Char(' ') + QString::number(equipe.NUMEROEQUIPE);
}

void police(TApCanvas& canvas, int taille, bool gras) {
    canvas.Font.Size = taille;
    canvas.Font.Style = gras ? fsBold : 0;
}

void gauche(TApCanvas& canvas, long double x, long double y, const QString& texte) {
    canvas.TextOut(x, y, texte, apMillimeters);
}

void droite(TApCanvas& canvas, long double x, long double y, const QString& texte) {
    canvas.TextOutRight(x, y, texte, apMillimeters);
}

void cadre(TApCanvas& canvas, long double x1, long double y1, long double x2, long double y2) {
    canvas.Pen.Style = psSolid;
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(x1, y1, x2, y2, apMillimeters);
}

// "a x b" followed by its unit.
QString produit(const QString& a, const QString& b, const QString& unite) {
    return (a + QStringLiteral(" x ") + b + unite).trimmed();
}

// A line of the sum: its label, how it is worked out when it says, and "=" its amount.
void ligneMontant(TApCanvas& canvas, long double y, const QString& libelle,
                  const std::optional<QString>& calcul, const QString& montant) {
    gauche(canvas, 25, y, libelle);
    if (calcul)
        gauche(canvas, 80, y, *calcul);
    gauche(canvas, 130, y, QStringLiteral("="));
    droite(canvas, 157, y, montant);
}

struct Exemplaire {
    long double d;
    QString club;
    QString partVacation, pourcentVacation;
    QString partDeplacement, pourcentDeplacement;
    QString somme;
};

void dessinerExemplaire(TApCanvas& canvas, const TFfeuilleDeFrais& fenetre, const TFcadreFrais& ligne,
                        const Exemplaire& e, const QString& recevant, const QString& visiteur) {
    const typeFeuille& f = feuilleCourante;
    const long double d = e.d;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 4;
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = clBlack;
    police(canvas, 12, true);
    canvas.TextOutCenter(105, d + 38, f.TITREGENERAL, apMillimeters);
    police(canvas, 10, true);
    canvas.TextOutCenter(105, d + 43, ligneNiveau(f), apMillimeters);
    canvas.Pen.Width = 6;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = 0xD4D4D4;
    canvas.Rectangle(25, d + 50, 185, d + 58, apMillimeters);
    canvas.Brush.Style = bsClear;
    police(canvas, 12, false);
    canvas.TextOutCenter(105, d + 52, QStringLiteral("FRAIS DE JUGE-ARBITRAGE"), apMillimeters);
    police(canvas, 8, false);
    gauche(canvas, 25, d + 62,
           QStringLiteral("NOM et Prénom :     ") + f.NOMJA + QStringLiteral("  ") + f.PRENOMJA);
    gauche(canvas, 25, d + 68,
           QStringLiteral("Rencontre :     ") + recevant + QStringLiteral(" / ") + visiteur);
    droite(canvas, 185, d + 68, QStringLiteral("Date: ") + f.DATERENCONTRE.left(10));
    ligneMontant(canvas, d + 74, QStringLiteral("Vacation arbitrage :"), std::nullopt,
                 ligne.Evacation->text());
    ligneMontant(canvas, d + 80, QStringLiteral("Déplacement :"),
                 produit(fenetre.champTarifKm->text(), ligne.Enbkm->text(), QStringLiteral(" km")),
                 ligne.Efraiskm->text());
    police(canvas, 8, true);
    droite(canvas, 130, d + 90, QStringLiteral("Total :"));
    cadre(canvas, 135, d + 89, 165, d + 95);
    droite(canvas, 157, d + 90, ligne.Etotal->text());
    police(canvas, 8, false);
    ligneMontant(canvas, d + 96, QStringLiteral("Répartition vacation:"),
                 produit(ligne.Evacation->text(), e.pourcentVacation, QStringLiteral("%")), e.partVacation);
    ligneMontant(canvas, d + 102, QStringLiteral("Répartition déplacement:"),
                 produit(ligne.Efraiskm->text(), e.pourcentDeplacement, QStringLiteral("%")),
                 e.partDeplacement);
    police(canvas, 8, true);
    droite(canvas, 130, d + 108, QStringLiteral("Somme à régler :"));
    droite(canvas, 157, d + 108, e.somme);
    cadre(canvas, 135, d + 107, 165, d + 113);
    police(canvas, 8, false);
    gauche(canvas, 25, d + 116,
           QStringLiteral("Somme payée par M.     ......................................"));
    droite(canvas, 130, d + 116, QStringLiteral("Association :"));
    gauche(canvas, 135, d + 116, e.club);
    canvas.TextOutCenter(67.5, d + 124, QStringLiteral("Signature du Juge-Arbitre"), apMillimeters);
    cadre(canvas, 110, d + 122, 165, d + 130);
}

} // namespace

void editerFeuilleDeFrais(TApPreview& preview, const TFfeuilleDeFrais& fenetre, int tag) {
    const TFcadreFrais* ligne = fenetre.findChild<TFcadreFrais*>(QStringLiteral("cadreFrais") +
                                                                 QString::number(tag - premierDocumentFrais));
    if (!ligne)
        return;
    const bool recoitA = feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A");
    const QString recevant = nomClubFrais(recoitA ? 0 : 1);
    const QString visiteur = nomClubFrais(recoitA ? 1 : 0);
    preview.setPaperSize(A4);
    preview.setOrientation(apPortrait);
    preview.BeginUpdate();
    TApCanvas& canvas = preview.Canvas();
    commencerPage(canvas);
    dessinerExemplaire(canvas, fenetre, *ligne,
                       {0, recevant, ligne->EtotalL2->text(), ligne->ErepartitionL2->text(),
                        ligne->EtotalL1->text(), ligne->ErepartitionL1->text(), ligne->EtotalL->text()},
                       recevant, visiteur);
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 6;
    canvas.Line(15, 150, 195, 150, apMillimeters);
    dessinerExemplaire(canvas, fenetre, *ligne,
                       {130, visiteur, ligne->EtotalV2->text(), ligne->ErepartitionV2->text(),
                        ligne->EtotalV1->text(), ligne->ErepartitionV1->text(), ligne->EtotalV->text()},
                       recevant, visiteur);
    preview.EndUpdate();
    preview.FirstPage();
}
