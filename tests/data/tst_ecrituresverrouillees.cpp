#include "FeuillesDeTest.h"
#include "InstantaneClasseur.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "data/Tdata.h"
#include "data/VerrouFeuille.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>
#include <map>

// The writers of a sheet's records check the state stored in the sheet's row, whatever path the
// write comes by: a signed or blocked sheet's records stay as they are.

namespace {

// A drawing with ink, as the signature pad hands it over.
QImage trait() {
    QImage surface(200, 80, QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter peintre(&surface);
    peintre.fillRect(QRect(20, 20, 100, 4), Qt::black);
    return surface;
}

struct Ecriture {
    std::function<void(int id)> faire;
    // The states (bit v for VERROU v) that take it.
    int etats = 0b001;
};

// Every writer, each with a value the sheet does not hold yet.
const std::map<QString, Ecriture>& ecritures() {
    static const std::map<QString, Ecriture> toutes = {
        {"team", {[](int id) {
             typeEquipe e = lireEquipe(idEquipe(id, 0));
             e.NOMCAPITAINE = "AUTRE";
             ecrireEquipe(e, idEquipe(id, 0));
         }}},
        {"team in memory", {[](int id) {
             equipesFeuille[1].TOTALPOINTS = 14;
             ecrireEquipeCourante(idEquipe(id, 1), 1);
         }}},
        {"player",
         {[](int id) { ecrireJoueurEquipe(joueurDeTest("REMPLACANT", "Paul"), idJoueurEquipe(id, 0, 2)); }}},
        {"game played", {[](int id) {
             typeScore s = lireScore(idPartie(id, 1));
             s.SCORE[0] = "-05";
             ecrireScore(s, idPartie(id, 1));
         }}},
        {"game given to nobody, no row yet",
         {[](int id) { ecrireScore(typeScore{.PARTIEJOUEE = 0}, idPartie(id, 4)); }}},
        {"every column of a game", {[](int id) { ecrireLigneScore(typeScore{}, idPartie(id, 1)); }}},
        {"game sheet", {[](int id) {
             ecrirePAP({0, "A", "X", "Y"}, idPartie(id, 2));
         }}},
        {"card", {[](int id) { ecrireCarton({.NOMPRENOM = "DUPONT", .JAUNE = 1}, idCarton(id, 1)); }}},
        {"umpire", {[](int id) { ecrireArbitre({.NOM = "MARTIN", .PRENOM = "Luc"}, idArbitre(id, 1)); }}},
        {"reserve", {[](int id) {
             ecrireReserve({.HEURE = 20, .NOTERESERVE = "Balle", .GENRERESERVE = 1}, idReserve(id, 1));
         }}},
        {"referee's remarks", {[](int id) { ecrireVerso({.RAPPORTJA = "Autre"}, id); }}},
        {"sheet row", {[](int id) {
             typeFeuille f = feuilleCourante;
             f.LIEURENCONTRE = "AILLEURS";
             ecrireLigneFeuille(f, id);
         }}},
        {"referee in memory", {[](int id) {
             feuilleCourante.NOMJA = "AUTRE";
             enregistrerFeuille(id);
         }}},
        {"link to the federation's match", {[](int id) {
             rencontreCourante.IDrencontre = 99;
             enregistrerFeuille(id);
         }}},
        {"captain's signature", {[](int id) { stockerSignature(trait(), id, 2); }}},
        {"cards-page signature", {[](int id) {
             QCOMPARE(stockerSignature(trait(), id, idSignatureCartons(id, 1)) == StockageSignature::Refusee,
                      verrouEnregistre(id) != k_feuilleModifiable);
         }}},
        {"captain's signature erased", {[](int id) {
             QImage vide(200, 80, QImage::Format_RGB32);
             vide.fill(Qt::white);
             stockerSignature(vide, id, 3);
         }}},
        {"referee's signature", {[](int id) { stockerSignature(trait(), id, 1); }, 0b011}},
    };
    return toutes;
}

// A sheet with a record in each table, stored in that state; the current sheet.
int feuilleSignee(int verrou) {
    const int id = creerFeuilleDeTest(205);
    jouerPartie(id, 1);
    ecrireCarton({.NOMPRENOM = "LEROY", .ROUGE = 1}, idCarton(id, 0));
    ecrireArbitre({.NOM = "BERNARD", .PRENOM = "Anne"}, idArbitre(id, 0));
    ecrireReserve({.HEURE = 15, .NOTERESERVE = "Filet", .GENRERESERVE = 1}, idReserve(id, 0));
    ecrireVerso({.RAPPORTJA = "Rien"}, id);
    ecrireSignature(idSignatureFeuille(id, 3), "BM");
    chargerFeuille(id);
    feuilleCourante.VERROU = verrou;
    enregistrerFeuille(id);
    return id;
}

} // namespace

class TestEcrituresVerrouillees : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    // Each writer in each state: a state that refuses the write leaves every table as it was; the
    // editable sheet takes it (the case is no write that changes nothing).
    void everyWriterInEachState_data() {
        QTest::addColumn<QString>("ecriture");
        QTest::addColumn<int>("verrou");
        for (const auto& [nom, ecriture] : ecritures())
            for (int verrou : {k_feuilleModifiable, k_feuilleVerrouillee, k_feuilleBloquee})
                QTest::addRow("%s, state %d", qPrintable(nom), verrou) << nom << verrou;
    }
    void everyWriterInEachState() {
        QFETCH(QString, ecriture);
        QFETCH(int, verrou);
        const Ecriture& e = ecritures().at(ecriture);
        const int id = feuilleSignee(verrou);
        const Instantane avant = instantane();

        e.faire(id);
        QCOMPARE(instantane() != avant, (e.etats & (1 << verrou)) != 0);
    }

    // What a signed or blocked sheet's row still takes: its tab's caption, its state raised, and
    // the unlock of a signed sheet; a blocked sheet is never lowered, and writing the row as it
    // stands changes nothing.
    void lockedRowTakesItsStateAndTab_data() {
        QTest::addColumn<int>("verrou");
        QTest::addColumn<QString>("onglet");
        QTest::addColumn<int>("nouveau");
        QTest::addColumn<bool>("pris");
        QTest::newRow("tab of a signed sheet") << 1 << "Poule B" << 1 << true;
        QTest::newRow("tab of a blocked sheet") << 2 << "Poule B" << 2 << true;
        QTest::newRow("signed sheet blocked") << 1 << QString() << 2 << true;
        QTest::newRow("signed sheet unlocked") << 1 << QString() << 0 << true;
        QTest::newRow("blocked sheet lowered to signed") << 2 << QString() << 1 << false;
        QTest::newRow("blocked sheet unlocked") << 2 << QString() << 0 << false;
        QTest::newRow("blocked sheet written as it is") << 2 << QString() << 2 << true;
    }
    void lockedRowTakesItsStateAndTab() {
        QFETCH(int, verrou);
        QFETCH(QString, onglet);
        QFETCH(int, nouveau);
        QFETCH(bool, pris);
        const int id = feuilleSignee(verrou);
        typeFeuille attendue = feuilleCourante;
        if (!onglet.isEmpty())
            feuilleCourante.ONGLET = onglet;
        feuilleCourante.VERROU = nouveau;
        enregistrerFeuille(id);
        if (pris)
            attendue = feuilleCourante;
        chargerFeuille(id);
        QCOMPARE(feuilleCourante, attendue);
    }

    // The entry routines' refusal also reads the stored state: a sheet shown editable while its
    // row is signed refuses the entry before any window writes.
    void storedStateRefusesWhatMemoryShowsEditable() {
        feuilleSignee(k_feuilleVerrouillee);
        feuilleCourante.VERROU = k_feuilleModifiable;
        QCOMPARE(refusModification(), QStringLiteral("La feuille est verrouillée\rAbandon"));
        QVERIFY(refusModification(Modification::JugeArbitre).isEmpty());
        feuilleSignee(k_feuilleBloquee);
        feuilleCourante.VERROU = k_feuilleModifiable;
        QCOMPARE(refusModification(Modification::JugeArbitre),
                 QStringLiteral("La feuille est verrouillée\rAbandon"));
        // Nothing unblocks a sheet, nor takes its signatures away.
        QVERIFY(!deverrouillerFeuille());
        QVERIFY(signatureExiste(idSignatureFeuille(feuilleCourante.IDFEUILLE, 3)));
        QCOMPARE(verrouEnregistre(feuilleCourante.IDFEUILLE), k_feuilleBloquee);
    }

    // The check reads the sheets' table without moving it: a caller in the middle of changing a
    // sheet's row, with a filter on, goes on with the same row and the same filter.
    void checkLeavesTheSheetsTableWhereItWas() {
        const int signee = feuilleSignee(k_feuilleBloquee);
        const int id = creerFeuilleDeTest(205);
        Table& feuilles = *data().CDSfeuilles;
        ouvrirLigne(feuilles, QStringLiteral("IDFEUILLE"), id);
        QVERIFY(feuilles.fixerFiltre(QStringLiteral("IDFEUILLE = %1").arg(id)));
        feuilles.filtrer(true);
        ecrireVerso({.RAPPORTJA = "Autre"}, signee);
        ecrireVerso({.RAPPORTJA = "Salle"}, id);
        feuilles.fixer("NOMJA", QStringLiteral("DURAND"));
        feuilles.poster();
        QCOMPARE(feuilles.filtre(), QStringLiteral("IDFEUILLE = %1").arg(id));
        QVERIFY(feuilles.filtrageActif());
        QCOMPARE(feuilles.nombreLignes(), 1);
        chargerFeuille(id);
        QCOMPARE(feuilleCourante.NOMJA, QStringLiteral("DURAND"));
        chargerFeuille(signee);
        QVERIFY(feuilleCourante.NOMJA.isEmpty());
        QCOMPARE(lireVerso(signee).RAPPORTJA, QStringLiteral("Rien"));
        QCOMPARE(lireVerso(id).RAPPORTJA, QStringLiteral("Salle"));
    }
};

QTEST_MAIN(TestEcrituresVerrouillees)
#include "tst_ecrituresverrouillees.moc"
