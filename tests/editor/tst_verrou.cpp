#include "CartoucheDeTest.h"
#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "SignatureDeTest.h"
#include "config/ModeleTable.h"
#include "config/fenetres/TFrecapitulationReglages.h"
#include "config/fenetres/TFverification.h"
#include "data/Classeur.h"
#include "data/FeuillesDeTest.h"
#include "data/FichierXmlFeuille.h"
#include "data/InstantaneClasseur.h"
#include "data/RequetesFeuille.h"
#include "data/SaisieDoubles.h"
#include "data/Signatures.h"
#include "data/VerrouFeuille.h"
#include "editor/cartouches/TFconfigurationComplement.h"
#include "editor/cartouches/TFsaisieJA.h"
#include "editor/cartouches/TFsaisieRencontre.h"
#include "editor/compositions/TFsaisieDoubles.h"
#include "editor/compositions/TFsaisieJoueurs.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/onglets/PanneauOnglet.h"
#include "editor/onglets/TFchoixCouleurs.h"
#include "editor/onglets/TFordreOnglets.h"
#include "editor/saisie/SaisieScores.h"
#include "editor/verso/TFarbitrage.h"
#include "editor/verso/TFcartons.h"
#include "editor/verso/TFgestionArbitres.h"
#include "editor/verso/TFgestionRemplacants.h"
#include "editor/verso/TFrapportJA.h"
#include "editor/verso/TFrapportJugeArbitrageSaisie.h"
#include "editor/verso/TFreserves.h"
#include "platform/Programme.h"
#include "sheets/ConvDisplay.h"
#include "sheets/PageRapportJA.h"
#include "support/ConfigurationDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <map>

// ---- Every write to a sheet, as the user makes it, in each state ---------------------------------

namespace {

const QString k_verrouillee = QStringLiteral("La feuille est verrouillée\rAbandon");
const QList<QPoint> k_trait = {{20, 20}, {120, 20}, {120, 60}};

// The states that take a write: bit v set for VERROU v.
constexpr int k_modifiable = 0b001;
constexpr int k_jusquAuBlocage = 0b011;
constexpr int k_toujours = 0b111;

// One run of a write: the window and the sheet, the script of the prompts, and whether the state
// takes it (when it does not, the refusal is said where the write would happen).
struct Essai {
    TFprincipale& p;
    DialoguesScriptes& script;
    int id;
    bool permis;
    // The sheet shown editable while its row holds the state.
    bool montreeModifiable = false;

    int cle(int n) const { return id * 100 + n; }
    SaisieScores& saisie() { return *enfant<SaisieScores>(p, "saisieScores"); }
    QLineEdit* caseScore(int n) { return enfant<QLineEdit>(p, QStringLiteral("EditScore%1").arg(n)); }
    void refus() {
        if (!permis)
            script.attendreMessage(k_verrouillee);
    }
    void attendre(const QString& message, Reponse reponse = Reponse::Ok) {
        if (permis)
            script.attendreMessage(message, reponse);
    }
    // A private command of the main window, as its menu item runs it (the item itself is
    // disabled in the states that refuse it).
    void commande(const char* nom) { QVERIFY(QMetaObject::invokeMethod(&p, nom)); }
    // The boxes of a game opened while the sheet still took entries: the state, shown and stored,
    // came after.
    void ouvrirAvantVerrou(int partie) {
        const int verrou = verrouEnregistre(id);
        etat(k_feuilleModifiable);
        saisie().ouvrirPartie(partie);
        etat(verrou);
        QVERIFY(saisie().ouverte());
    }
    // The sheet's state put in memory and in its row as it stands, past the writers' check.
    void etat(int verrou) {
        feuilleCourante.VERROU = montreeModifiable ? k_feuilleModifiable : verrou;
        Table& feuilles = *data().CDSfeuilles;
        QVERIFY(chercher(feuilles, QStringLiteral("IDFEUILLE"), id));
        feuilles.fixer("VERROU", verrou);
        feuilles.poster();
        QCOMPARE(verrouEnregistre(id), verrou);
    }
    void taper(int n, const QString& texte) {
        QTest::keyClicks(caseScore(n), texte);
        QTest::keyClick(caseScore(n), Qt::Key_Return);
    }
    // A window shown through the dialog seam: the handler works it, then the window is hidden and
    // answers its result.
    template <class F> void fenetre(std::function<void(F&)> travail) {
        script.attendreModal([travail](QDialog* d) {
            auto* f = qobject_cast<F*>(d);
            if (!f)
                return -2;
            f->show();
            travail(*f);
            f->hide();
            return f->result();
        });
    }
};

// A write made in the window a command of the main window opens: the window worked (and, given a
// signature's place in the sheet's keys, the pad it opens signed), the refusal where the state
// refuses it, then the command.
template <class F>
std::function<void(Essai&)> parFenetre(std::function<void(F&)> travail, const char* commande,
                                       int signature = 0) {
    return [commande, travail, signature](Essai& e) {
        e.fenetre<F>(travail);
        if (signature)
            e.script.attendreModal(signerAuPad(e.cle(signature), k_trait));
        e.refus();
        e.commande(commande);
    };
}

// The first row of a back-page grid entered in its panel (the fields filled by `remplir`), then the
// grid saved.
template <class F> void premiereLigne(F& f, const std::function<void()>& remplir) {
    f.template findChild<QPushButton*>("BTN0")->click();
    remplir();
    f.BTNok->click();
    f.BTNsauver->click();
}

// A signature of the sheet's front (the pad's tag: 1 the referee, 2 captain A) drawn on the pad after
// the question about the pen tablet.
std::function<void(Essai&)> signatureAuRecto(int tag, const char* commande) {
    return [tag, commande](Essai& e) {
        e.refus();
        e.attendre("Cette fonction nécessite l'utilisation d'une tablette graphique à stylet\r"
                   "Voulez-vous continuer?",
                   Reponse::Oui);
        if (e.permis)
            e.script.attendreModal(signerAuPad(tag, k_trait));
        e.commande(commande);
    };
}

struct Ecriture {
    int etats = k_modifiable;
    std::function<void(Essai&)> faire;
    int genre = 205;
    // Added to the test sheet before the workbook is written.
    std::function<void(int id)> preparer = {};
    // Whether a write that is taken changes the workbook.
    bool modifie = true;
};

const std::map<QString, Ecriture>& ecritures() {
    static const std::map<QString, Ecriture> toutes = {
        {"game validated",
         {k_modifiable,
          [](Essai& e) {
              e.ouvrirAvantVerrou(2);
              e.refus();
              for (int n = 1; n <= 3; ++n)
                  e.taper(n, "05");
              QVERIFY(!e.saisie().ouverte());
          }}},
        {"player forfeit",
         {k_modifiable,
          [](Essai& e) {
              e.ouvrirAvantVerrou(2);
              e.refus();
              if (e.permis)
                  e.fenetre<QDialog>([](QDialog& d) { enfant<QPushButton>(d, "BTNforfaitA")->click(); });
              e.taper(1, "f");
              QVERIFY(!e.saisie().ouverte());
          }}},
        {"game between two absent players",
         {k_modifiable,
          [](Essai& e) {
              e.refus();
              e.attendre("Partie entre 2 joueurs absents, elle est donc non jouée.\r");
              e.saisie().ouvrirPartie(2);
          },
          205,
          [](int id) {
              ecrireJoueurEquipe(typeJoueurEquipe{}, id * 100 + 1);  // B, who plays game 2
              ecrireJoueurEquipe(typeJoueurEquipe{}, id * 100 + 11); // Y
          }}},
        {"cup relay",
         {k_modifiable,
          [](Essai& e) {
              e.ouvrirAvantVerrou(1);
              e.refus();
              e.taper(1, "11");
              e.taper(2, "02");
              QVERIFY(!e.saisie().ouverte());
          },
          7000}},
        {"team forfeit",
         {k_modifiable,
          [](Essai& e) {
              e.refus();
              e.saisie().forfaitEquipe(1);
          }}},
        {"decided score",
         {k_modifiable,
          [](Essai& e) {
              e.refus();
              e.attendre("Arrêt au score acquis? \r", Reponse::Oui);
              declencher(e.p, "BTNscoreAcquis");
          }}},
        {"erase the last game",
         {k_modifiable,
          [](Essai& e) {
              e.refus();
              e.attendre("Confirmez-vous vouloir effacer le dernier score enregistré ?\r", Reponse::Oui);
              // The tool button is hidden in the states that refuse it.
              e.saisie().BTNeffacerPartieClick();
          },
          205, [](int id) { jouerPartie(id, 1); }}},
        {"line-up",
         {k_modifiable,
          [](Essai& e) {
              e.fenetre<TFsaisieJoueurs>([](TFsaisieJoueurs& f) {
                  f.champNomCapitaine->setText("CAPITAINE");
                  f.champPrenomCapitaine->setText("Jean");
                  f.champNumeroLicenceCapitaine->setText("C1");
                  f.BTNsauvegardeJoueurs->click();
              });
              e.refus();
              e.attendre("la base du club 01750001 n'a pas pu être chargée dans le classeur.\relle n'est "
                         "pas présente dans le dossier VORENbasesClubs.\r\rVous devez la télécharger pour "
                         "qu'elle soit incluse automatiquement dans le classeur.");
              e.commande("CartouchequipeA1Click");
          }}},
        {"doubles",
         {k_modifiable, parFenetre<TFsaisieDoubles>(
                            [](TFsaisieDoubles& f) {
                                for (int cadre : {k_doubleA1, k_doubleX1})
                                    for (int n : {0, 1})
                                        f.cadres[size_t(cadre)]->cac[size_t(n)]->setChecked(true);
                                f.BTNJAenregistrer->click();
                            },
                            "Saisiedesdoubles1Click")}},
        {"referee block",
         {k_modifiable, parFenetre<TFsaisieJA>(
                            [](TFsaisieJA& f) {
                                f.champJAnom->setText(QStringLiteral("DURAND"));
                                f.champJAprenom->setText(QStringLiteral("Luc"));
                                f.champJAnumerolicence->setText(QStringLiteral("9312345"));
                                f.champJAnumeroClub->clear();
                                f.BTNJAenregistrerClick();
                            },
                            "CartoucheJugeArbitre1Click")}},
        {"match block",
         {k_modifiable, parFenetre<TFsaisieRencontre>(
                            [](TFsaisieRencontre& f) {
                                remplirCartoucheStandard(f);
                                f.BTNsauvegarderRencontre->click();
                            },
                            "CartoucheRencontre1Click")}},
        {"preset match day",
         {k_modifiable,
          [](Essai& e) {
              e.fenetre<TFsaisieRencontre>([&e](TFsaisieRencontre& f) {
                  e.fenetre<TFconfigurationComplement>([&e](TFconfigurationComplement& v) {
                      e.refus();
                      v.BTNsauvegarderRencontre->click();
                      if (!e.permis)
                          v.BTNabandonRencontre->click();
                  });
                  f.PopupMenuSelCFG->actions()[0]->menu()->actions()[0]->trigger();
                  f.BTNabandonRencontre->click();
              });
              e.commande("CartoucheRencontre1Click");
          },
          205,
          [](int) {
              ajouterEntree(1, 1, QStringLiteral("Automne"));
              Table& j = *data().CDScfgJournee;
              j.ajouter();
              j.fixer("IDJOURNEE", 1);
              j.fixer("IDTABLE", 1);
              j.fixer("NUMEROJOURNEE", "4");
              j.fixer("NOMCLUBLOCAL", "RENNES TT");
              j.fixer("NOMCLUBVISITEUR", "BREST TT");
              j.fixer("NOMJA", "MARTIN");
              j.poster();
          }}},
        {"umpire plan",
         {k_modifiable, parFenetre<TFarbitrage>(
                            [](TFarbitrage& f) {
                                f.CBtypeChange(1);
                                f.BTNfermerClick();
                            },
                            "Arbitrage1Click")}},
        {"umpire of the sheet",
         {k_modifiable,
          [](Essai& e) {
              e.fenetre<TFarbitrage>([](TFarbitrage& f) { f.BTNajouterArbitreClick(); });
              e.fenetre<TFgestionArbitres>([](TFgestionArbitres& f) {
                  f.Enom->setText(QStringLiteral("MARTIN"));
                  f.Eprenom->setText(QStringLiteral("Paul"));
                  f.Elicence->setText(QStringLiteral("123"));
                  f.RGarbitreVersoClick(0);
              });
              e.refus();
              e.commande("Arbitrage1Click");
          }}},
        {"cards",
         {k_modifiable, parFenetre<TFcartons>(
                            [](TFcartons& f) {
                                premiereLigne(f, [&f] {
                                    f.RGcarton->bouton(1)->click();
                                    f.RGjoueurs->bouton(0)->click();
                                    f.Emotif->setText(QStringLiteral("Retard"));
                                });
                            },
                            "Saisiecartons1Click")}},
        {"cards-page signature",
         {k_modifiable, parFenetre<TFcartons>([](TFcartons& f) { f.BTNsignatureJA->click(); },
                                              "Saisiecartons1Click", 30001)}},
        {"reserves",
         {k_modifiable, parFenetre<TFreserves>(
                            [](TFreserves& f) {
                                premiereLigne(f, [&f] {
                                    f.RG->bouton(1)->click();
                                    f.Eheures->setText(QStringLiteral("20"));
                                    f.Eminutes->setText(QStringLiteral("15"));
                                    f.Memo->setPlainText(QStringLiteral("Joueur non qualifié"));
                                });
                            },
                            "Rclamationsrserves1Click")}},
        {"reserve signature",
         {k_modifiable, parFenetre<TFreserves>(
                            [](TFreserves& f) {
                                f.findChild<QPushButton*>("BTN0")->click();
                                f.BTNsignatureA->click();
                            },
                            "Rclamationsrserves1Click", 10001)}},
        {"referee's remarks",
         {k_modifiable, parFenetre<TFrapportJA>(
                            [](TFrapportJA& f) {
                                f.Memo->setPlainText(QStringLiteral("Salle froide"));
                                f.BTNsauver->click();
                            },
                            "RapportJA1Click")}},
        {"venue report",
         {k_toujours,
          [](Essai& e) {
              e.fenetre<TFrapportJugeArbitrageSaisie>([&e](TFrapportJugeArbitrageSaisie& f) {
                  f.Esol->setText(QStringLiteral("parquet"));
                  e.refus();
                  e.attendre(entreesManquantesRapportJA(f.rapport()));
                  e.attendre(QStringLiteral("Enregistrement effectué"));
                  f.BTNsauverClick();
              });
              e.commande("RapportdeJugeArbitrage1Click");
          }}},
        {"substitutes",
         {k_modifiable,
          parFenetre<TFgestionRemplacants>([](TFgestionRemplacants& f) { f.BTNsauvegardeJoueurs->click(); },
                                           "ProABgestiondesremplaants1Click"),
          6500,
          {},
          false}},
        {"teams swapped",
         {k_modifiable,
          [](Essai& e) {
              e.refus();
              e.commande("Inverserles2quipes1Click");
          }}},
        {"sheet destroyed",
         {k_modifiable,
          [](Essai& e) {
              e.refus();
              e.attendre(
                  "Confirmez-vous la destruction de cette feuille ?\rAttention, ceci est irréversible.",
                  Reponse::Oui);
              e.commande("Dtruirelafeuille1Click");
          }}},
        {"tab renamed",
         {k_toujours,
          [](Essai& e) {
              e.script.attendreSaisie(QStringLiteral("Dax 3"), QStringLiteral("Essai"));
              e.commande("Renommerlesonglets1Click");
          }}},
        {"tabs reordered",
         {k_toujours,
          [](Essai& e) {
              e.fenetre<TFordreOnglets>([](TFordreOnglets& f) {
                  f.deposerOnglet(f.panneaux()[1], f.panneaux()[0]);
                  f.BTNfermer->click();
              });
              e.commande("Ordonnerlesonglets1Click");
          },
          205,
          [](int id) {
              ajouterOnglet(creerFeuilleDeTest(405), 1, QStringLiteral("Deux"));
              chargerFeuille(id);
          }}},
        {"tab recoloured",
         {k_toujours,
          [](Essai& e) {
              e.fenetre<TFchoixCouleurs>([](TFchoixCouleurs& f) { f.choisirCouleur(f.panneaux()[0]); });
              e.script.attendreCouleur(QColor(0, 128, 255));
              e.commande("Changerlacouleurdelafeuille1Click");
          }}},
        {"sheet brought from its XML file",
         {k_toujours,
          [](Essai& e) {
              const QString fichier = dossierProgramme() + QStringLiteral("feuille.xml");
              QVERIFY(ecrireFichier(fichier, documentFeuilleXML(QString())));
              e.script.attendreOuvrirFichier(fichier);
              e.commande("ImporterunefeuilleauformatXML1Click");
          }}},
        {"administrator's viewer",
         {k_toujours,
          [](Essai& e) {
              e.script.attendreModal([](QDialog*) { return 1; });
              e.fenetre<TFverification>([](TFverification& f) {
                  for (int i = 0; i < f.TC->count(); ++i)
                      if (f.TC->tabText(i) == QStringLiteral("onglets"))
                          f.TC->setCurrentIndex(i);
                  ModeleTable& m = *f.modele;
                  QVERIFY(
                      m.setData(m.index(0, m.table()->positionColonne("LIBELLE")), QStringLiteral("Vue")));
              });
              QTest::keyClick(e.p.windowHandle(), Qt::Key_F12, Qt::ControlModifier);
              QApplication::processEvents();
          }}},
        {"scoreboard's side of a tab",
         {k_toujours,
          [](Essai& e) {
              e.script.attendreMessage(
                  QStringLiteral("Déplacez la fenêtre sur l'écran secondaire.\rAgrandissez-la au maximum "
                                 "...\r... puis effectuez les réglages"));
              declencher(e.p, "affichage1");
              e.fenetre<TFrecapitulationReglages>([](TFrecapitulationReglages& f) {
                  f.findChildren<TcadreEcranSecondaire*>()
                      .at(0)
                      ->choix->button(TcadreEcranSecondaire::gauche)
                      ->click();
              });
              declencher(e.p, "rglages1");
          }}},
        {"captain's signature", {k_modifiable, signatureAuRecto(2, "CapitaineA1Click")}},
        {"referee's signature", {k_jusquAuBlocage, signatureAuRecto(1, "JugeArbitre1Click")}},
        {"block",
         {k_jusquAuBlocage,
          [](Essai& e) {
              e.refus();
              e.attendre(signaturesManquantes() + "\r\rVoulez-vous continuer quand même ?\r", Reponse::Oui);
              e.attendre("Si vous bloquez la feuille plus aucune modification ne sera possible\r"
                         "Voulez-vous continuer?\r",
                         Reponse::Oui);
              e.commande("Bloquerlafeuille1Click");
          }}},
        {"unlock",
         {k_jusquAuBlocage,
          [](Essai& e) {
              e.refus();
              e.attendre("Les deux capitaines ont signé la feuille\rla feuille est verrouillée\r\r"
                         "Si vous déverrouillez la feuille, toutes les signatures seront détruites.\r\r"
                         "Confirmez-vous le déverrouillage de la feuille?\r",
                         Reponse::Oui);
              e.commande("BTNverrouClick");
          },
          205, [](int id) { ecrireSignature(id * 100 + 1, "BM"); }}},
    };
    return toutes;
}

} // namespace

class TestVerrou : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        fixerResolutionEcran(96, 96);
    }
    void init() { viderClasseur(); }

    // Only a captain's command changes the state: stored beside the other captain's signature it
    // locks, otherwise the sheet stays editable; the referee's leaves the state as it was.
    void afterASignature_data() {
        QTest::addColumn<int>("verrou");
        QTest::addColumn<int>("signataire");
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("autre");
        QTest::addColumn<int>("attendu");
        QTest::newRow("A after X") << 0 << 2 << 0 << true << 1;
        QTest::newRow("X after A") << 0 << 3 << 0 << true << 1;
        QTest::newRow("first captain") << 0 << 2 << 0 << false << 0;
        QTest::newRow("captain left blank") << 0 << 3 << -1 << true << 0;
        QTest::newRow("referee in state 1") << 1 << 1 << 0 << true << 1;
        QTest::newRow("referee in state 0") << 0 << 1 << 0 << true << 0;
        QTest::newRow("referee left blank in state 1") << 1 << 1 << -1 << true << 1;
    }
    void afterASignature() {
        QFETCH(int, verrou);
        QFETCH(int, signataire);
        QFETCH(int, tag);
        QFETCH(bool, autre);
        QFETCH(int, attendu);
        QCOMPARE(verrouApresSignature(verrou, signataire, tag, autre), attendu);
    }

    // Unlocking removes the sheet's fourteen signatures and nobody else's, and the file written
    // holds the editable state beside them.
    void unlockWritesTheFileOnce() {
        DossierProgrammeTemporaire dossier;
        const int autre = creerFeuilleDeTest(305);
        ecrireSignature(autre * 100 + 2, "BM");
        const int id = creerFeuilleDeTest(305);
        for (int cle : signaturesDeLaFeuille(id))
            ecrireSignature(cle, "BM");
        feuilleCourante.VERROU = k_feuilleVerrouillee;
        enregistrerFeuille(id);
        cheminClasseur = dossier.chemin("essai.ren");

        QVERIFY(deverrouillerFeuille());
        QCOMPARE(feuilleCourante.VERROU, k_feuilleModifiable);
        viderClasseur();
        QVERIFY(chargerClasseur());
        chargerFeuille(id);
        QCOMPARE(feuilleCourante.VERROU, k_feuilleModifiable);
        for (int cle : signaturesDeLaFeuille(id))
            QVERIFY2(!signatureExiste(cle), qPrintable(QString::number(cle)));
        QVERIFY(signatureExiste(autre * 100 + 2));
        cheminClasseur.clear();
    }

    void blockNeverLowers_data() {
        QTest::addColumn<int>("verrou");
        QTest::newRow("editable") << 0;
        QTest::newRow("locked") << 1;
        QTest::newRow("blocked") << 2;
    }
    void blockNeverLowers() {
        QFETCH(int, verrou);
        const int id = creerFeuilleDeTest(305);
        feuilleCourante.VERROU = verrou;
        bloquerFeuille();
        QCOMPARE(feuilleCourante.VERROU, k_feuilleBloquee);
        chargerFeuille(id);
        QCOMPARE(feuilleCourante.VERROU, k_feuilleBloquee);
    }

    // Every command and window that writes a sheet or the workbook's tabs, in each state: what
    // the state takes is written as without a lock, and reaches the file at once (read back, the
    // file holds what memory holds; the last sheet destroyed closes the workbook, whose file then
    // holds no sheet); what it refuses is said where the write would happen and leaves the
    // workbook, in memory and in its file, byte for byte as it was. The state that holds is the
    // one stored in the sheet's row, also when the sheet in memory says it is editable.
    void everyWriteInEachState_data() {
        QTest::addColumn<QString>("ecriture");
        QTest::addColumn<int>("verrou");
        QTest::addColumn<bool>("montreeModifiable");
        for (const auto& [nom, ecriture] : ecritures()) {
            for (int verrou : {k_feuilleModifiable, k_feuilleVerrouillee, k_feuilleBloquee})
                QTest::addRow("%s, state %d", qPrintable(nom), verrou) << nom << verrou << false;
            for (int verrou : {k_feuilleVerrouillee, k_feuilleBloquee})
                QTest::addRow("%s, state %d shown editable", qPrintable(nom), verrou)
                    << nom << verrou << true;
        }
    }
    void everyWriteInEachState() {
        QFETCH(QString, ecriture);
        QFETCH(int, verrou);
        QFETCH(bool, montreeModifiable);
        const Ecriture& e = ecritures().at(ecriture);
        PrincipaleDeTest principale;
        viderClasseur();
        const int id = creerFeuilleDeTest(e.genre);
        if (e.preparer)
            e.preparer(id);
        feuilleCourante.VERROU = verrou;
        enregistrerFeuille(id);
        ajouterOnglet(id, 0, QStringLiteral("Essai"));
        principale.enregistrerEtOuvrir();
        const QString chemin = cheminClasseur;
        const QByteArray fichier = lireFichier(chemin);
        const Instantane tables = instantane();

        if (montreeModifiable)
            feuilleCourante.VERROU = k_feuilleModifiable;

        DialoguesScriptes script;
        Essai essai{principale.fenetre(), script, id, (e.etats & (1 << verrou)) != 0, montreeModifiable};
        e.faire(essai);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        if (essai.permis) {
            QVERIFY(!script.messagesVus().contains(k_verrouillee));
            if (e.modifie)
                QVERIFY(instantane() != tables);
            if (cheminClasseur.isEmpty()) {
                QVERIFY(chargerClasseur(chemin));
                QCOMPARE(data().CDSfeuilles->nombreLignes(), 0);
            } else {
                const QList<QList<QByteArray>> memoire = lignesTriees();
                const QList<QList<QByteArray>> fichier = lignesDuFichier(chemin);
                QVERIFY2(fichier == memoire, qPrintable(tableDifferente(fichier, memoire)));
            }
        } else {
            QVERIFY(instantane() == tables);
            QVERIFY(lireFichier(chemin) == fichier);
        }
    }
};

QTEST_MAIN(TestVerrou)
#include "tst_verrou.moc"
