#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "SignatureDeTest.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "data/Tdata.h"
#include "data/VerrouFeuille.h"
#include "editor/cartouches/TFsaisieJA.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/verso/TFarbitrage.h"
#include "editor/verso/TFcartons.h"
#include "editor/verso/TFrapportJA.h"
#include "editor/verso/TFreserves.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/ConvDisplay.h"
#include "sheets/PageDecrite.h"
#include "support/EcrituresFichier.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString questionEcraser = QStringLiteral("Une signature existe déjà, voulez-vous l'écraser?");
const QString questionTablette = QStringLiteral(
    "Cette fonction nécessite l'utilisation d'une tablette graphique à stylet\rVoulez-vous continuer?");
const QString questionDeverrouiller =
    QStringLiteral("Les deux capitaines ont signé la feuille\rla feuille est verrouillée\r\r"
                   "Si vous déverrouillez la feuille, toutes les signatures seront détruites.\r\r"
                   "Confirmez-vous le déverrouillage de la feuille?\r");
const QString questionBloquer = QStringLiteral(
    "Si vous bloquez la feuille plus aucune modification ne sera possible\rVoulez-vous continuer?\r");
const QString questionSauvegarde = QStringLiteral("Voulez-vous effectuer une sauvegarde ?");
const QList<QPoint> k_trait = {{20, 20}, {120, 20}, {120, 60}};

// The state of the sheet as the workbook file holds it now, read into the tables in place of
// those in memory.
int verrouDuFichier(int id) {
    viderClasseur();
    if (!chargerClasseur())
        return -1;
    chargerFeuille(id);
    return feuilleCourante.VERROU;
}

const char* commandeDe(int signataire) {
    static const char* commandes[] = {"", "JugeArbitre1", "CapitaineA1", "CapitaineX1"};
    return commandes[signataire];
}

// The recorded objects of the page the preview shows.
QStringList objetsApercu(TApPreview& APV) {
    QStringList objets;
    const TApBaseObjectList& liste = APV.Pages().GetPage(APV.PageNumber())->Objects();
    for (int i = 0; i < liste.Count(); ++i)
        objets << decrireObjet(*liste.Items(i));
    return objets;
}

QSize tailleSignature(int id) {
    return QImage::fromData(lireSignature(id)).size();
}

bool contientCommencant(const QStringList& objets, const QString& debut, const QString& fin = QString()) {
    for (const QString& objet : objets)
        if (objet.startsWith(debut) && objet.endsWith(fin))
            return true;
    return false;
}

} // namespace

class TestCommandesVerso : public QObject {
    Q_OBJECT

    std::optional<PrincipaleDeTest> m_principale;
    int m_id = 0;

    TFprincipale& p() { return m_principale->fenetre(); }
    int cle(int n) const { return m_id * 100 + n; }

    // One sheet of the standard format in a workbook opened through the open command.
    void ouvrirClasseur() {
        viderClasseur();
        m_id = creerFeuilleDeTest(305);
        ajouterOnglet(m_id, 0, QStringLiteral("Dax 1 / SM 2"));
        m_principale->enregistrerEtOuvrir();
    }

    // The signature command of the signer as the user answers it: Yes to both questions, then
    // the stroke drawn on the pad (nothing: the pad left blank).
    void signer(DialoguesScriptes& script, int signataire, bool existe, const QList<QPoint>& trait) {
        if (existe)
            script.attendreMessage(questionEcraser, Reponse::Oui);
        script.attendreMessage(questionTablette, Reponse::Oui);
        script.attendreModal(signerAuPad(signataire, trait));
        if (existe && trait.isEmpty())
            script.attendreMessage(QStringLiteral("Voulez-vous effacer la signature existante ?"),
                                   Reponse::Oui);
        declencher(p(), commandeDe(signataire));
    }

private Q_SLOTS:
    void initTestCase() { fixerResolutionEcran(96, 96); }
    void init() {
        m_principale.emplace();
        ouvrirClasseur();
    }
    void cleanup() { m_principale.reset(); }

    // Signatures in turn (signer, drawn or blank) from a state: the state after each, which the
    // file holds at once with the signatures.
    void lockTransitions_data() {
        QTest::addColumn<int>("depart");
        QTest::addColumn<QList<int>>("signataires"); // negative: the pad left blank
        QTest::addColumn<QList<int>>("etats");
        QTest::newRow("A then X") << 0 << QList<int>{2, 3} << QList<int>{0, 1};
        QTest::newRow("X then A") << 0 << QList<int>{3, 2} << QList<int>{0, 1};
        QTest::newRow("referee, then the captains") << 0 << QList<int>{1, 2, 3} << QList<int>{0, 0, 1};
        QTest::newRow("referee in state 1 stays 1") << 1 << QList<int>{1} << QList<int>{1};
        QTest::newRow("captain re-signs blank") << 0 << QList<int>{2, -2, 3} << QList<int>{0, 0, 0};
    }
    void lockTransitions() {
        QFETCH(int, depart);
        QFETCH(QList<int>, signataires);
        QFETCH(QList<int>, etats);
        feuilleCourante.VERROU = depart;
        enregistrerFeuille(m_id);
        p().majEtatCommandes();
        for (qsizetype i = 0; i < signataires.size(); ++i) {
            const int signataire = qAbs(signataires[i]);
            const bool vierge = signataires[i] < 0;
            DialoguesScriptes script;
            signer(script, signataire, signatureExiste(cle(signataire)), vierge ? QList<QPoint>{} : k_trait);
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
            QCOMPARE(signatureExiste(cle(signataire)), !vierge);
            QCOMPARE(feuilleCourante.VERROU, etats[i]);
            QCOMPARE(verrouDuFichier(m_id), etats[i]);
            QCOMPARE(signatureExiste(cle(signataire)), !vierge);
        }
        const bool verrouillee = etats.last() == k_feuilleVerrouillee;
        QCOMPARE(boutonVisible(bouton(p(), "BTNverrou")), verrouillee);
        QCOMPARE(action(p(), "CapitaineA1")->isEnabled(), !verrouillee);
        QCOMPARE(action(p(), "Saisiecartons1")->isEnabled(), !verrouillee);
        QVERIFY(action(p(), "JugeArbitre1")->isEnabled());
        // The state is in the sheet's row, and a later save keeps it.
        QVERIFY(p().sauverClasseur());
        viderClasseur();
        QVERIFY(chargerClasseur());
        chargerFeuille(m_id);
        QCOMPARE(feuilleCourante.VERROU, etats.last());
    }

    // No to either question leaves the signature as it was; the tablet question comes also when
    // nobody has signed yet.
    void signatureQuestionsAnsweredNo() {
        DialoguesScriptes script;
        script.attendreMessage(questionTablette, Reponse::Non);
        declencher(p(), "CapitaineA1");
        ecrireSignature(cle(3), "BM");
        script.attendreMessage(questionEcraser, Reponse::Non);
        declencher(p(), "CapitaineX1");
        script.attendreMessage(questionEcraser, Reponse::Oui);
        script.attendreMessage(questionTablette, Reponse::Non);
        declencher(p(), "CapitaineX1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireSignature(cle(3)), QByteArray("BM"));
        QVERIFY(!signatureExiste(cle(2)));
    }

    // The unlock button takes away the fourteen signatures of the sheet after its question, and
    // the sheet is editable again; No keeps everything.
    void unlock() {
        DialoguesScriptes script;
        signer(script, 2, false, k_trait);
        signer(script, 3, false, k_trait);
        for (int c : signaturesDeLaFeuille(m_id))
            if (!signatureExiste(c))
                ecrireSignature(c, "JPG");
        QCOMPARE(feuilleCourante.VERROU, k_feuilleVerrouillee);

        script.attendreMessage(questionDeverrouiller, Reponse::Non);
        declencher(p(), "BTNverrou");
        QCOMPARE(feuilleCourante.VERROU, k_feuilleVerrouillee);
        QCOMPARE(data().CDSsignatures->nombreLignes(), 14);

        script.attendreMessage(questionDeverrouiller, Reponse::Oui);
        EcrituresFichier ecritures(cheminClasseur);
        declencher(p(), "BTNverrou");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        // The signatures gone and the editable state reach the file in one write.
        QCOMPARE(ecritures.nombre(), 1);
        QCOMPARE(feuilleCourante.VERROU, k_feuilleModifiable);
        QCOMPARE(data().CDSsignatures->nombreLignes(), 0);
        QVERIFY(!boutonVisible(bouton(p(), "BTNverrou")));
        QVERIFY(action(p(), "CapitaineA1")->isEnabled());
        viderClasseur();
        QVERIFY(chargerClasseur());
        QCOMPARE(data().CDSsignatures->nombreLignes(), 0);
    }

    // Block with nothing signed: the missing signatures first, then the block question; a No to
    // either leaves the sheet editable; both Yes block it and only the display commands remain.
    void block_data() {
        QTest::addColumn<QList<Reponse>>("reponses");
        QTest::addColumn<int>("attendu");
        QTest::newRow("No to the report") << QList<Reponse>{Reponse::Non} << 0;
        QTest::newRow("No to the block") << QList<Reponse>{Reponse::Oui, Reponse::Non} << 0;
        QTest::newRow("Yes to both") << QList<Reponse>{Reponse::Oui, Reponse::Oui} << 2;
    }
    void block() {
        QFETCH(QList<Reponse>, reponses);
        QFETCH(int, attendu);
        const QString manquantes = signaturesManquantes();
        QVERIFY(manquantes.startsWith(QStringLiteral("Signature(s) manquante(s)\r\r")));
        DialoguesScriptes script;
        script.attendreMessage(manquantes + QStringLiteral("\r\rVoulez-vous continuer quand même ?\r"),
                               reponses[0]);
        if (reponses.size() > 1)
            script.attendreMessage(questionBloquer, reponses[1]);
        declencher(p(), "Bloquerlafeuille1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(feuilleCourante.VERROU, attendu);
        const bool bloquee = attendu == k_feuilleBloquee;
        // The block reaches the file at once, not at the next save.
        QCOMPARE(verrouDuFichier(m_id), attendu);
        p().afficherFeuilleActive();
        for (const char* nom : {"JugeArbitre1", "CapitaineA1", "Bloquerlafeuille1", "Saisiecartons1"})
            QCOMPARE(action(p(), nom)->isEnabled(), !bloquee);
        QVERIFY(!boutonVisible(bouton(p(), "BTNverrou")));
    }

    // A card with the three signatures of the cards page, a reserve with captain A's signature
    // under it and the referee's remarks, each entered through its window from the main window's
    // commands: the back page shown afterwards holds them in their slots.
    // "Cartouche Juge Arbitre" saves the workbook when the referee is saved; "Arbitrage" opens the
    // umpire-plan window, whose closing writes the plan and PAP 0 of a new sheet to the file; the
    // cup relay has no plan.
    void refereeAndUmpireCommands() {
        DialoguesScriptes script;
        script.attendreModal([](QDialog* d) {
            auto* fenetre = qobject_cast<TFsaisieJA*>(d);
            if (!fenetre)
                return -2;
            fenetre->FormShow();
            fenetre->champJAnom->setText(QStringLiteral("DURAND"));
            fenetre->champJAprenom->setText(QStringLiteral("Luc"));
            fenetre->champJAnumerolicence->setText(QStringLiteral("9312345"));
            fenetre->champJAnumeroClub->clear();
            fenetre->BTNJAenregistrerClick();
            return fenetre->Tag;
        });
        declencher(p(), "CartoucheJugeArbitre1");
        script.attendreModal([](QDialog* d) {
            auto* fenetre = qobject_cast<TFarbitrage*>(d);
            if (!fenetre)
                return -2;
            fenetre->FormShow();
            fenetre->BTNfermerClick();
            return 0;
        });
        declencher(p(), "Arbitrage1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        viderClasseur();
        QVERIFY(chargerClasseur());
        chargerFeuille(m_id);
        QCOMPARE(feuilleCourante.NOMJA, QStringLiteral("DURAND"));
        QCOMPARE(feuilleCourante.PAP, 0);
        QVERIFY(!lirePAP(m_id * 100).JOUEUR1.isEmpty());

        feuilleCourante.GENREFEUILLE = 7000;
        script.attendreMessage(QStringLiteral("Il n'y a pas de plan d'arbitrage pour cette feuille."));
        declencher(p(), "Arbitrage1");
    }

    void backPageThroughTheWindows() {
        DialoguesScriptes script;
        script.attendreModal([](QDialog* d) {
            auto* fenetre = qobject_cast<TFcartons*>(d);
            if (!fenetre)
                return -2;
            fenetre->show();
            fenetre->findChild<QPushButton*>("BTN0")->click();
            fenetre->RGcarton->bouton(1)->click();
            fenetre->RGjoueurs->bouton(0)->click();
            fenetre->Emotif->setText(QStringLiteral("Retard"));
            fenetre->BTNok->click();
            fenetre->BTNsignatureJA->click();
            fenetre->BTNsignatureA->click();
            fenetre->BTNsignatureX->click();
            fenetre->BTNsauver->click();
            fenetre->BTNfermer->click();
            return 0;
        });
        script.attendreModal(signerAuPad(cle(30001), {{10, 10}, {90, 10}, {90, 40}}));
        script.attendreModal(signerAuPad(cle(30002), {{10, 10}, {70, 10}, {70, 90}}));
        script.attendreModal(signerAuPad(cle(30003), {{10, 10}, {150, 10}}));
        declencher(p(), "Saisiecartons1");

        script.attendreModal([](QDialog* d) {
            auto* fenetre = qobject_cast<TFreserves*>(d);
            if (!fenetre)
                return -2;
            fenetre->show();
            fenetre->findChild<QPushButton*>("BTN1")->click();
            fenetre->RG->bouton(1)->click();
            fenetre->Eheures->setText(QStringLiteral("15"));
            fenetre->Eminutes->setText(QStringLiteral("7"));
            fenetre->EscoreA->setText(QStringLiteral("3"));
            fenetre->EscoreX->setText(QStringLiteral("2"));
            fenetre->Memo->setPlainText(QStringLiteral("Joueur non qualifié"));
            fenetre->BTNsignatureA->click();
            fenetre->BTNok->click();
            fenetre->BTNsauver->click();
            fenetre->BTNfermer->click();
            return 0;
        });
        script.attendreModal(signerAuPad(cle(10002), {{10, 10}, {50, 10}, {50, 70}}));
        declencher(p(), "Rclamationsrserves1");

        script.attendreModal([](QDialog* d) {
            auto* fenetre = qobject_cast<TFrapportJA*>(d);
            if (!fenetre)
                return -2;
            fenetre->show();
            fenetre->Memo->setPlainText(QStringLiteral("Salle froide\nballes neuves"));
            fenetre->BTNfermer->click();
            return 0;
        });
        script.attendreMessage(questionSauvegarde, Reponse::Oui);
        declencher(p(), "RapportJA1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        // Saved row 1 is the sheet's first reserve, with its signature.
        QCOMPARE(lireReserve(cle(0)).NOTERESERVE, QString("Joueur non qualifié"));
        QVERIFY(signatureExiste(cle(10001)) && !signatureExiste(cle(10002)));
        QCOMPARE(lireVerso(m_id).RAPPORTJA, QString("Salle froide\r\nballes neuves"));

        const QStringList objets = objetsApercu(*enfant<TApPreview>(p(), "APV"));
        const auto image = [](int id) {
            const QSize taille = tailleSignature(id);
            return QStringLiteral(" 8800c6 %1x%2").arg(taille.width()).arg(taille.height());
        };
        verifierContient(objets, {"B 8,22-53,28 8 g m |jA  prenom|",
                                  "B 155,91-257,162 6 g h |Réserve : 15H07      score A : 3   score X : 2\r"
                                  "Joueur non qualifié|",
                                  "B 8,105-144,163 8 g h |Salle froide\r\nballes neuves|"});
        // The cards page's referee, captain A and captain X signatures.
        QVERIFY2(contientCommencant(objets, "I 57,78-", image(cle(30001))), qPrintable(objets.join('\n')));
        QVERIFY2(contientCommencant(objets, "I 11,78-", image(cle(30002))), qPrintable(objets.join('\n')));
        QVERIFY2(contientCommencant(objets, "I 103,78-", image(cle(30003))), qPrintable(objets.join('\n')));
        QVERIFY2(contientCommencant(objets, "I 261,91-", image(cle(10001))), qPrintable(objets.join('\n')));
    }
};

QTEST_MAIN(TestCommandesVerso)
#include "tst_commandesverso.moc"
