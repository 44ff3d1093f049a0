// The referee's expense sheet: amounts held exactly and shown to the cent, the numbers each field
// accepts and the messages it gives, the lines of the workbook's tabs and the printed claim forms.

#include "sheets/PageDecrite.h"

#include "data/Enregistrements.h"
#include "editor/ServicesDeTest.h"
#include "editor/editions/TFcadreFrais.h"
#include "editor/editions/TFeditions.h"
#include "editor/editions/TFfeuilleDeFrais.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/Montants.h"
#include "support/DialoguesScriptes.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <optional>

namespace {

const QString erreurKm = QStringLiteral("Vous devez indiquer un nombre entier de km.\rAbandon\r");
const QString erreurPourcentage = QStringLiteral("Vous devez indiquer un pourcentage entier .\rAbandon\r");
const QString horsLimites = QStringLiteral("Le pourcentage est un entier compris entre 0 et 100.\rAbandon\r");

// The main window's tab strip: "Journée 1" to "Journée n"; selecting a tab loads test sheet 7.
class OngletsDeTest : public ServicesDeTest {
public:
    explicit OngletsDeTest(int nombre = 3) {
        for (int i = 1; i <= nombre; ++i)
            onglets << QStringLiteral("Journée %1").arg(i);
    }
    void selectionnerOnglet(int index) override {
        ServicesDeTest::selectionnerOnglet(index);
        chargerFeuille(7);
    }
};

// The expense window and its print window, over the test tab strip, as the window owner makes them;
// the test program's own.
struct FenetresFrais {
    OngletsDeTest onglets;
    TFeditions editions{onglets};
    TFfeuilleDeFrais feuilleDeFrais{onglets, editions};
};

std::optional<FenetresFrais> g_fenetres;

OngletsDeTest& onglets() {
    return g_fenetres->onglets;
}

TFfeuilleDeFrais& fenetre() {
    return g_fenetres->feuilleDeFrais;
}

TFcadreFrais& ligne(int n) {
    return *fenetre().ligne(n);
}

void saisir(QLineEdit* champ, const QString& texte) {
    champ->setText(texte);
}

// The texts whose box's top is at a given height of the page, in drawing order.
QStringList textesA(const QStringList& objets, long double y) {
    QStringList textes;
    for (const QString& objet : objets) {
        const QString boite = objet.section(QLatin1Char(' '), 1, 1); // left,top-right,bottom
        if (objet.startsWith(QLatin1String("B ")) &&
            boite.section(QLatin1Char(','), 1, 1).section(QLatin1Char('-'), 0, 0) == mm(y))
            textes << texteObjet(objet);
    }
    return textes;
}

} // namespace

class TestFeuilleDeFrais : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { g_fenetres.emplace(); }
    void cleanupTestCase() { g_fenetres.reset(); }
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(304, 0);
        onglets() = OngletsDeTest();
        fenetre().FormShow();
    }
    void cleanup() { fenetre().done(0); }

    void montants_data();
    void montants();
    void entiers_data();
    void entiers();
    void ouverture();
    void deplacementEtVacation();
    void repartitions();
    void demiCentime();
    void kmRefuses_data();
    void kmRefuses();
    void pourcentagesRefuses_data();
    void pourcentagesRefuses();
    void vacationDeChaqueLigne();
    void tarifVacation();
    void tarifKm();
    void totalNul();
    void sansOnglet();
    void beaucoupDOnglets();
    void largeurDesEcrans_data();
    void largeurDesEcrans();
    void separateurDecimalIntact();
    void clavier();
    void verification_data();
    void verification();
    void pageImprimee();
};

void TestFeuilleDeFrais::montants_data() {
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("affiche");
    QTest::addColumn<QString>("groupe");
    QTest::newRow("virgule") << "18,5"
                             << "18.50 €"
                             << "18.50 €";
    QTest::newRow("forme montant") << "15.00 €"
                                   << "15.00 €"
                                   << "15.00 €";
    QTest::newRow("blancs autour") << "  7.5  "
                                   << "7.50 €"
                                   << "7.50 €";
    QTest::newRow("demi centime") << "0.875"
                                  << "0.88 €"
                                  << "0.88 €";
    QTest::newRow("demi centime négatif") << "-0,875"
                                          << "-0.88 €"
                                          << "-0.88 €";
    QTest::newRow("1.005 n'est pas binaire") << "1.005"
                                             << "1.01 €"
                                             << "1.01 €";
    QTest::newRow("sous le demi") << "2.004999"
                                  << "2.00 €"
                                  << "2.00 €";
    QTest::newRow("septième décimale") << "0.0049995"
                                       << "0.01 €"
                                       << "0.01 €";
    QTest::newRow("groupes") << "1234567,5"
                             << "1234567.50 €"
                             << "1 234 567.50 €";
    QTest::newRow("sans entier") << ",25"
                                 << "0.25 €"
                                 << "0.25 €";
    QTest::newRow("lettres") << "abc"
                             << ""
                             << "";
    QTest::newRow("blanc dedans") << "1 000"
                                  << ""
                                  << "";
    QTest::newRow("point seul") << "."
                                << ""
                                << "";
    QTest::newRow("vide") << ""
                          << ""
                          << "";
}

void TestFeuilleDeFrais::montants() {
    QFETCH(QString, saisie);
    QFETCH(QString, affiche);
    QFETCH(QString, groupe);
    const std::optional<Montant> m = Montant::lire(saisie);
    QCOMPARE(m.has_value(), !affiche.isEmpty());
    if (m) {
        QCOMPARE(m->texte(), affiche);
        QCOMPARE(m->texteGroupe(), groupe);
    }
}

void TestFeuilleDeFrais::entiers_data() {
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<bool>("entier");
    QTest::addColumn<int>("valeur");
    QTest::newRow("simple") << "120" << true << 120;
    QTest::newRow("blancs devant") << "  7" << true << 7;
    QTest::newRow("négatif") << "-3" << true << -3;
    QTest::newRow("virgule") << "12,0" << false << 0;
    QTest::newRow("blanc derrière") << "7 " << false << 0;
    QTest::newRow("lettres") << "abc" << false << 0;
    QTest::newRow("trop grand") << "99999999999" << false << 0;
}

void TestFeuilleDeFrais::entiers() {
    QFETCH(QString, saisie);
    QFETCH(bool, entier);
    QFETCH(int, valeur);
    QCOMPARE(lireEntier(saisie).has_value(), entier);
    if (entier)
        QCOMPARE(*lireEntier(saisie), valeur);
}

void TestFeuilleDeFrais::ouverture() {
    QCOMPARE(fenetre().lignes().size(), 3);
    QCOMPARE(fenetre().champTarifVacation->text(), QStringLiteral("15.00 €"));
    QCOMPARE(fenetre().champTarifKm->text(), QStringLiteral("0.25 €"));
    TFcadreFrais& l = ligne(2);
    QCOMPARE(l.objectName(), QStringLiteral("cadreFrais2"));
    QCOMPARE(l.Tag(), 2);
    QCOMPARE(l.Enom->text(), QStringLiteral("Journée 3"));
    QCOMPARE(l.Evacation->text(), QStringLiteral("15.00 €"));
    QCOMPARE(l.ErepartitionL1->text(), QStringLiteral("100"));
    QCOMPARE(l.ErepartitionV2->text(), QStringLiteral("0"));
    QVERIFY(l.Enbkm->text().isEmpty());
    QVERIFY(l.BTNimprimer->isHidden());
}

void TestFeuilleDeFrais::deplacementEtVacation() {
    TFcadreFrais& l = ligne(0);
    saisir(l.Enbkm, QStringLiteral(" 120"));
    l.validerKm();
    QCOMPARE(l.Enbkm->text(), QStringLiteral("120"));
    QCOMPARE(l.Efraiskm->text(), QStringLiteral("30.00 €"));
    QCOMPARE(l.Etotal->text(), QStringLiteral("45.00 €"));
    QCOMPARE(l.EtotalL->text(), QStringLiteral("45.00 €"));
    QCOMPARE(l.EtotalV->text(), QStringLiteral("0.00 €"));
    QVERIFY(!l.BTNimprimer->isHidden());
    saisir(l.Evacation, QStringLiteral("18,5"));
    l.validerVacation();
    QCOMPARE(l.Evacation->text(), QStringLiteral("18.50 €"));
    QCOMPARE(l.Etotal->text(), QStringLiteral("48.50 €"));
}

void TestFeuilleDeFrais::repartitions() {
    TFcadreFrais& l = ligne(0);
    saisir(l.Enbkm, QStringLiteral("120"));
    l.validerKm();
    saisir(l.ErepartitionL1, QStringLiteral("60"));
    l.validerRepartition(l.ErepartitionL1);
    saisir(l.ErepartitionL2, QStringLiteral("50"));
    l.validerRepartition(l.ErepartitionL2);
    QCOMPARE(l.EtotalL1->text(), QStringLiteral("18.00 €"));
    QCOMPARE(l.EtotalV1->text(), QStringLiteral("12.00 €"));
    QCOMPARE(l.ErepartitionV1->text(), QStringLiteral("40"));
    QCOMPARE(l.EtotalL2->text(), QStringLiteral("7.50 €"));
    QCOMPARE(l.EtotalV2->text(), QStringLiteral("7.50 €"));
    QCOMPARE(l.ErepartitionV2->text(), QStringLiteral("50"));
    QCOMPARE(l.EtotalL->text(), QStringLiteral("25.50 €"));
    QCOMPARE(l.EtotalV->text(), QStringLiteral("19.50 €"));
}

// Halves of a cent go away from zero; the totals add the unrounded parts.
void TestFeuilleDeFrais::demiCentime() {
    TFcadreFrais& l = ligne(1);
    saisir(l.Enbkm, QStringLiteral("7"));
    saisir(l.ErepartitionL1, QStringLiteral("50"));
    saisir(l.ErepartitionL2, QStringLiteral("50"));
    saisir(l.Evacation, QStringLiteral("0.01"));
    l.validerKm();
    QCOMPARE(l.Efraiskm->text(), QStringLiteral("1.75 €"));
    QCOMPARE(l.EtotalL1->text(), QStringLiteral("0.88 €"));
    QCOMPARE(l.EtotalV1->text(), QStringLiteral("0.88 €"));
    QCOMPARE(l.EtotalL2->text(), QStringLiteral("0.01 €"));
    QCOMPARE(l.EtotalL->text(), QStringLiteral("0.88 €"));
    // 3 km at 0.335: 1.005 exactly, which a binary real holds as 1.00499...
    saisir(fenetre().champTarifKm, QStringLiteral("0,335"));
    fenetre().appliquerTarifKm();
    saisir(l.Enbkm, QStringLiteral("3"));
    saisir(l.ErepartitionL1, QStringLiteral("100"));
    l.validerKm();
    QCOMPARE(fenetre().champTarifKm->text(), QStringLiteral("0.34 €"));
    QCOMPARE(l.Efraiskm->text(), QStringLiteral("1.01 €"));
}

// A refused kilometre count empties its field and the amounts computed from it.
void TestFeuilleDeFrais::kmRefuses_data() {
    QTest::addColumn<QString>("saisie");
    QTest::newRow("virgule") << "12,0";
    QTest::newRow("blanc derrière") << "7 ";
    QTest::newRow("lettres") << "douze";
}

void TestFeuilleDeFrais::kmRefuses() {
    QFETCH(QString, saisie);
    TFcadreFrais& l = ligne(0);
    saisir(l.Enbkm, QStringLiteral("120"));
    l.validerKm();
    DialoguesScriptes script;
    script.attendreMessage(erreurKm);
    saisir(l.Enbkm, saisie);
    l.validerKm();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QVERIFY(l.Enbkm->text().isEmpty());
    QVERIFY(l.Efraiskm->text().isEmpty());
    QVERIFY(l.Etotal->text().isEmpty());
    QVERIFY(l.EtotalL->text().isEmpty());
    QVERIFY(l.BTNimprimer->isHidden());
}

// The messages of a share: a whole number out of range gets the second only, a text beginning
// with an out-of-range number both, a text without digits the first only. Nothing is computed from
// a refused share: the field is emptied and the line recomputed from it.
void TestFeuilleDeFrais::pourcentagesRefuses_data() {
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("150") << "150" << QStringList{horsLimites};
    QTest::newRow("-1") << "-1" << QStringList{horsLimites};
    QTest::newRow("999x") << "999x" << QStringList{erreurPourcentage, horsLimites};
    QTest::newRow("sans chiffre") << "moitié" << QStringList{erreurPourcentage};
    QTest::newRow("50,5") << "50,5" << QStringList{erreurPourcentage};
}

void TestFeuilleDeFrais::pourcentagesRefuses() {
    QFETCH(QString, saisie);
    QFETCH(QStringList, messages);
    TFcadreFrais& l = ligne(0);
    saisir(l.Enbkm, QStringLiteral("120"));
    l.validerKm();
    DialoguesScriptes script;
    for (const QString& message : messages)
        script.attendreMessage(message);
    saisir(l.ErepartitionL1, saisie);
    l.validerRepartition(l.ErepartitionL1);
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QVERIFY(l.ErepartitionL1->text().isEmpty());
    QCOMPARE(l.EtotalL1->text(), QStringLiteral("0.00 €"));
    QCOMPARE(l.ErepartitionV1->text(), QStringLiteral("100"));
    QCOMPARE(l.EtotalV1->text(), QStringLiteral("30.00 €"));
}

// A fee that cannot be read counts as the line's own last fee, never another line's.
void TestFeuilleDeFrais::vacationDeChaqueLigne() {
    TFcadreFrais& premiere = ligne(0);
    saisir(premiere.Enbkm, QStringLiteral("10"));
    saisir(premiere.Evacation, QStringLiteral("40"));
    premiere.validerVacation();
    QCOMPARE(premiere.Etotal->text(), QStringLiteral("42.50 €"));
    TFcadreFrais& seconde = ligne(1);
    saisir(seconde.Enbkm, QStringLiteral("10"));
    saisir(seconde.Evacation, QStringLiteral("quinze"));
    seconde.calculerFrais();
    QCOMPARE(seconde.Etotal->text(), QStringLiteral("17.50 €"));
    DialoguesScriptes script;
    script.attendreMessage(
        QStringLiteral("Erreur dans la saisie du tarif vacation d'une équipe.\rAbandon\r"));
    seconde.validerVacation();
    QVERIFY(seconde.Evacation->text().isEmpty());
}

// The fee tariff rewrites every line's fee, also one edited by hand; a wrong one keeps the tariff.
void TestFeuilleDeFrais::tarifVacation() {
    TFcadreFrais& l = ligne(0);
    saisir(l.Enbkm, QStringLiteral("120"));
    saisir(l.Evacation, QStringLiteral("40"));
    l.validerVacation();
    saisir(fenetre().champTarifVacation, QStringLiteral("1234,5"));
    fenetre().appliquerTarifVacation();
    QCOMPARE(fenetre().champTarifVacation->text(), QStringLiteral("1 234.50 €"));
    QCOMPARE(l.Evacation->text(), QStringLiteral("1234.50 €"));
    QCOMPARE(ligne(2).Evacation->text(), QStringLiteral("1234.50 €"));
    QCOMPARE(l.Etotal->text(), QStringLiteral("1264.50 €"));
    DialoguesScriptes script;
    script.attendreMessage(QStringLiteral("Erreur dans la saisie du tarif vacation.\rAbandon\r"));
    saisir(fenetre().champTarifVacation, QStringLiteral("gratuit"));
    fenetre().appliquerTarifVacation();
    QVERIFY(fenetre().champTarifVacation->text().isEmpty());
    QCOMPARE(fenetre().tarifVacation(), Montant::euros(1234, 50));
    QCOMPARE(l.Evacation->text(), QStringLiteral("1234.50 €"));
}

void TestFeuilleDeFrais::tarifKm() {
    TFcadreFrais& l = ligne(0);
    saisir(l.Enbkm, QStringLiteral("100"));
    l.validerKm();
    saisir(fenetre().champTarifKm, QStringLiteral("0,3"));
    fenetre().appliquerTarifKm();
    QCOMPARE(l.Efraiskm->text(), QStringLiteral("30.00 €"));
    DialoguesScriptes script;
    script.attendreMessage(QStringLiteral("Erreur dans la saisie du tarif kilométrique.\rAbandon\r"));
    saisir(fenetre().champTarifKm, QStringLiteral("0.3x"));
    fenetre().appliquerTarifKm();
    QCOMPARE(fenetre().champTarifKm->text(), QStringLiteral("0.3x"));
    QCOMPARE(fenetre().tarifKm(), Montant::euros(0, 30));
}

void TestFeuilleDeFrais::totalNul() {
    TFcadreFrais& l = ligne(0);
    saisir(l.Evacation, QStringLiteral("0"));
    saisir(l.Enbkm, QStringLiteral("0"));
    l.validerKm();
    QCOMPARE(l.Etotal->text(), QStringLiteral("0.00 €"));
    QVERIFY(l.BTNimprimer->isHidden());
}

void TestFeuilleDeFrais::sansOnglet() {
    onglets() = OngletsDeTest(0);
    fenetre().FormShow();
    QVERIFY(fenetre().lignes().isEmpty());
    QVERIFY(fenetre().findChildren<TFcadreFrais*>().isEmpty());
}

// The lines sit in a scrolling area: the last one of many tabs is reachable.
void TestFeuilleDeFrais::beaucoupDOnglets() {
    onglets() = OngletsDeTest(40);
    fenetre().FormShow();
    QCOMPARE(fenetre().findChildren<TFcadreFrais*>().size(), 40);
    auto* defilement = fenetre().findChild<QScrollArea*>();
    QVERIFY(defilement);
    QVERIFY(defilement->widget()->isAncestorOf(&ligne(39)));
    QCOMPARE(ligne(39).y(), 50 * 39);
    QVERIFY(defilement->widget()->height() >= ligne(39).geometry().bottom());
}

// The window a 1366x768 screen gives it, or a 1280x720 one (1920x1080 at 150 %), holds the whole
// width of its lines, a vertical scroll bar beside them or not: no horizontal one.
void TestFeuilleDeFrais::largeurDesEcrans_data() {
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<int>("nombreOnglets");
    QTest::newRow("1366x768") << QSize(1290, 700) << 3;
    QTest::newRow("1366x768, many tabs") << QSize(1290, 700) << 40;
    QTest::newRow("1280x720") << QSize(1260, 680) << 3;
    QTest::newRow("1280x720, many tabs") << QSize(1260, 680) << 40;
}

void TestFeuilleDeFrais::largeurDesEcrans() {
    QFETCH(QSize, taille);
    QFETCH(int, nombreOnglets);
    onglets() = OngletsDeTest(nombreOnglets);
    fenetre().show();
    fenetre().resize(taille);
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre()));
    auto* defilement = fenetre().findChild<QScrollArea*>(QStringLiteral("defilementLignes"));
    QVERIFY(defilement);
    QCOMPARE(defilement->verticalScrollBar()->isVisible(), nombreOnglets > 3);
    QVERIFY2(defilement->widget()->width() <= defilement->viewport()->width(),
             qPrintable(QStringLiteral("%1 in %2")
                            .arg(defilement->widget()->width())
                            .arg(defilement->viewport()->width())));
    QVERIFY(!defilement->horizontalScrollBar()->isVisible());
    const TFcadreFrais& derniere = ligne(nombreOnglets - 1);
    QVERIFY(derniere.rect().contains(derniere.BTNimprimer->geometry()));
}

// Under a program-wide locale with "," as decimal separator, the window reads and shows "." and
// leaves that locale as it was, while it is open and after.
void TestFeuilleDeFrais::separateurDecimalIntact() {
    const QLocale precedente;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    fenetre().done(0);
    fenetre().FormShow();
    TFcadreFrais& l = ligne(0);
    saisir(l.Enbkm, QStringLiteral("3"));
    l.validerKm();
    saisir(l.Evacation, QStringLiteral("18,5"));
    l.validerVacation();
    const QString vacation = l.Evacation->text();
    const QString total = l.Etotal->text();
    const QString pendant = QLocale().decimalPoint();
    fenetre().done(0);
    const QString apres = QLocale().decimalPoint();
    const QString nom = QLocale().name();
    QLocale::setDefault(precedente);
    fenetre().FormShow();
    QCOMPARE(vacation, QStringLiteral("18.50 €"));
    QCOMPARE(total, QStringLiteral("19.25 €"));
    QCOMPARE(pendant, QStringLiteral(","));
    QCOMPARE(apres, QStringLiteral(","));
    QCOMPARE(nom, QStringLiteral("fr_FR"));
}

// The keyboard starts on the fee and the Tab key goes from field to fill to field to fill, line
// after line; Enter validates a field and leaves the window open; leaving a field validates it too.
void TestFeuilleDeFrais::clavier() {
    fenetre().show();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre()));
    QCOMPARE(QApplication::focusWidget(), fenetre().champTarifVacation);
    ligne(0).Enbkm->setText(QStringLiteral("10"));
    ligne(1).Enbkm->setText(QStringLiteral("20"));
    QStringList parcours;
    for (int i = 0; i < 8; ++i) {
        QWidget* champ = QApplication::focusWidget();
        QVERIFY(champ);
        parcours << champ->parentWidget()->objectName() + QLatin1Char('.') + champ->objectName();
        QTest::keyClick(champ, Qt::Key_Tab);
    }
    QCOMPARE(parcours, QStringList({".champTarifVacation", ".champTarifKm", "cadreFrais0.Enbkm",
                                    "cadreFrais0.Evacation", ".ErepartitionL1", ".ErepartitionL2",
                                    "cadreFrais0.BTNimprimer", "cadreFrais1.Enbkm"}));
    TFcadreFrais& l = ligne(0);
    l.Enbkm->clear();
    l.Enbkm->setFocus();
    QTest::keyClicks(l.Enbkm, QStringLiteral("120"));
    QTest::keyClick(l.Enbkm, Qt::Key_Return);
    QCOMPARE(l.Efraiskm->text(), QStringLiteral("30.00 €"));
    QVERIFY(fenetre().isVisible());
    l.ErepartitionL1->setFocus();
    l.ErepartitionL1->selectAll();
    QTest::keyClicks(l.ErepartitionL1, QStringLiteral("60"));
    l.Enbkm->setFocus();
    QCOMPARE(l.EtotalL1->text(), QStringLiteral("18.00 €"));
    fenetre().hide();
}

// Printing a line selects its tab, then checks the line and the sheet.
void TestFeuilleDeFrais::verification_data() {
    QTest::addColumn<QString>("km");
    QTest::addColumn<QString>("vacation");
    QTest::addColumn<bool>("sansJugeArbitre");
    // The share left empty, as a refused entry leaves it.
    QTest::addColumn<QString>("partVide");
    QTest::addColumn<QString>("message");
    const QString vacation = QStringLiteral("Erreur de saisie \"Vacation\".\rrecommencez");
    QTest::newRow("km") << " "
                        << "15.00 €" << false << ""
                        << "Erreur de saisie \"nombre de km\".\rrecommencez";
    QTest::newRow("vacation") << "10"
                              << " " << false << "" << vacation;
    QTest::newRow("part du déplacement") << "10"
                                         << "15.00 €" << false << "ErepartitionL1" << vacation;
    QTest::newRow("part de la vacation") << "10"
                                         << "15.00 €" << false << "ErepartitionL2" << vacation;
    QTest::newRow("juge-arbitre") << "10"
                                  << "15.00 €" << true << ""
                                  << "La  feuille est incomplète (nom du JA ou Equipes).\rAbandon";
}

void TestFeuilleDeFrais::verification() {
    QFETCH(QString, km);
    QFETCH(QString, vacation);
    QFETCH(bool, sansJugeArbitre);
    QFETCH(QString, partVide);
    QFETCH(QString, message);
    if (sansJugeArbitre) {
        feuilleCourante.NOMJA.clear();
        enregistrerFeuille(7);
    }
    TFcadreFrais& l = ligne(1);
    saisir(l.Enbkm, km);
    saisir(l.Evacation, vacation);
    if (!partVide.isEmpty())
        saisir(l.findChild<QLineEdit*>(partVide), QString());
    DialoguesScriptes script;
    script.attendreMessage(message);
    l.BTNimprimerClick();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(onglets().selectionnes, QList<int>{1});
}

// The claim page: the receiving club's copy, the cut line, the visiting club's copy 130 mm lower.
void TestFeuilleDeFrais::pageImprimee() {
    TFcadreFrais& l = ligne(1);
    saisir(l.Enbkm, QStringLiteral("120"));
    saisir(l.ErepartitionL1, QStringLiteral("60"));
    saisir(l.ErepartitionL2, QStringLiteral("50"));
    l.validerKm();
    QStringList objets;
    int pages = 0;
    DialoguesScriptes script;
    script.attendreModal([&](QDialog* fenetreImpression) {
        auto* editions = qobject_cast<TFeditions*>(fenetreImpression);
        if (!editions)
            return 0;
        editions->FormShow();
        const TApBaseObjectList& liste = editions->preview().Pages().GetPage(1)->Objects();
        for (int i = 0; i < liste.Count(); ++i)
            objets << decrireObjet(*liste.Items(i));
        pages = editions->preview().PageCount();
        return 0;
    });
    l.BTNimprimerClick();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(g_fenetres->editions.Tag(), 10001);
    QCOMPARE(pages, 1);
    verifierContient(objets, {"R 25,50-185,58 w6", "R 135,89-165,95 w6", "R 110,122-165,130 w6",
                              "L 15,150-195,150 w6", "R 25,180-185,188 w6", "R 135,237-165,243 w6",
                              "B 25,38-185,42.73 12B c m |CHAMPIONNAT PAR EQUIPES|",
                              "B 25,43-185,46.94 10B c m |Divisions Régionales|",
                              "B 25,52-185,56.73 12 c m |FRAIS DE JUGE-ARBITRAGE|",
                              "B 25,182-185,186.73 12 c m |FRAIS DE JUGE-ARBITRAGE|"});
    QCOMPARE(textesA(objets, 62), QStringList{"NOM et Prénom :     martin  paul"});
    QCOMPARE(textesA(objets, 68),
             (QStringList{"Rencontre :     PING ANGERS 1 / TT CHOLET 2", "Date: 12/10/2025"}));
    QCOMPARE(textesA(objets, 80), (QStringList{"Déplacement :", "0.25 € x 120 km", "=", "30.00 €"}));
    QCOMPARE(textesA(objets, 90), (QStringList{"Total :", "45.00 €"}));
    QCOMPARE(textesA(objets, 96), (QStringList{"Répartition vacation:", "15.00 € x 50%", "=", "7.50 €"}));
    QCOMPARE(textesA(objets, 102),
             (QStringList{"Répartition déplacement:", "30.00 € x 60%", "=", "18.00 €"}));
    QCOMPARE(textesA(objets, 108), (QStringList{"Somme à régler :", "25.50 €"}));
    QCOMPARE(textesA(objets, 116).mid(1), (QStringList{"Association :", "PING ANGERS 1"}));
    QCOMPARE(textesA(objets, 226), (QStringList{"Répartition vacation:", "15.00 € x 50%", "=", "7.50 €"}));
    QCOMPARE(textesA(objets, 232),
             (QStringList{"Répartition déplacement:", "30.00 € x 40%", "=", "12.00 €"}));
    QCOMPARE(textesA(objets, 238), (QStringList{"Somme à régler :", "19.50 €"}));
    QCOMPARE(textesA(objets, 246).mid(1), (QStringList{"Association :", "TT CHOLET 2"}));
}

QTEST_MAIN(TestFeuilleDeFrais)
#include "tst_feuilledefrais.moc"
