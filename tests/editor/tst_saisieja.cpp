#include "FenetresDeTest.h"
#include "config/Configuration.h"
#include "data/BasesClubs.h"
#include "data/FeuillesDeTest.h"
#include "editor/cartouches/TFsaisieJA.h"
#include "exchange/fenetres/recherche/TFclubs.h"
#include "exchange/fenetres/recherche/TFsaisieVexo.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LicenciesDeTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

const QString k_maj = QStringLiteral("01/09/2026 10:00:00");

void inscrire(int id, const QString& club, const QString& nomClub, const QString& nom, const QString& prenom,
              const QString& licence) {
    inscrireLicencie(id, club, licence, nom, prenom, nomClub, k_maj);
}

// A club's base file of one licensee, as the licence-base windows write it.
void ecrireBase(const QString& chemin, const QString& club, const QString& nomClub, const QString& nom,
                const QString& licence) {
    QVERIFY(ecrireBaseLicencie(chemin, club, licence, nom, "marie", nomClub, k_maj));
}

} // namespace

class TestSaisieJA : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        creerTablesConfiguration();
    }

    // Clubs 01 and 02 registered in the workbook, 03 and 04 only as base files.
    void init() {
        viderClasseur();
        QDir(m_dossier.chemin("VORENbasesClubs")).removeRecursively();
        QDir().mkpath(m_dossier.chemin("VORENbasesClubs"));
        QDir().mkpath(m_dossier.chemin("VORENini"));
        inscrire(1, "01", "Club A", "d''artagnan", "jean", "L1");
        inscrire(2, "02", "Club B", "MARTIN", "paul", "L2");
        ecrireBase(base("ClubC"), "03", "Club C", "DURAND", "C1");
        ecrireBase(base("ClubD"), "04", "Club D", "PETIT", "D1");
        listeBasesClubs();
        m_feuille = creerFeuilleDeTest(205);
        feuilleCourante.DATERENCONTRE = "20/09/2026";
        enregistrerFeuille(m_feuille);
        m_fenetres.emplace();
        m_ja = &m_fenetres->fenetres.saisieJA();
        m_ja->FormShow();
    }
    void cleanup() {
        m_ja = nullptr;
        m_fenetres.reset();
    }

    // Enter in the licence field: the registered players first (any club's), else the club's base
    // file; each refusal with its message.
    void rechercheLicence_data() {
        QTest::addColumn<QString>("club");
        QTest::addColumn<QString>("licence");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("champs"); // name, first name, address, town, licence, club, club name
        const QStringList inchange = {"ANCIEN", "Old", "rue", "75000 Paris", "", "", "avant"};
        auto avec = [&](const QString& club, const QString& licence) {
            QStringList c = inchange;
            c[4] = licence;
            c[5] = club;
            return c;
        };
        QTest::newRow("another registered club's licence")
            << "02"
            << "L1" << QString() << QStringList{"D'ARTAGNAN", "Jean", "", "", "L1", "01", "Club A"};
        QTest::newRow("missing from the registered players") << "01"
                                                             << "ZZ" << QString() << avec("01", "ZZ");
        QTest::newRow("base file") << "03"
                                   << "C1" << QString()
                                   << QStringList{"DURAND", "Marie", "", "", "C1", "03", "Club C"};
        QTest::newRow("missing from the base file") << "03"
                                                    << "ZZ"
                                                    << "ZZ n'est pas licencié au club Club C\rRecommencez."
                                                    << QStringList{"", "", "", "", "", "03", "avant"};
        QTest::newRow("not a base") << "04"
                                    << "D1"
                                    << "%1 n'est pas une base de licenciés.\rAbandon\r" << avec("04", "D1");
        QTest::newRow("no club number") << " "
                                        << "L1"
                                        << "Vous devez commencer par saisir le n° du club" << avec(" ", "L1");
        QTest::newRow("no licence") << "01"
                                    << " "
                                    << "Vous n'avez pas saisi le n° de licence" << avec("01", " ");
        QTest::newRow("unknown club") << "99"
                                      << "L1"
                                      << "La base de ce club n'est pas chargée.\rAbandon" << avec("99", "L1");
    }
    void rechercheLicence() {
        QFETCH(QString, club);
        QFETCH(QString, licence);
        QFETCH(QString, message);
        QFETCH(QStringList, champs);
        // The base of club 04 is damaged after the club list read it.
        QFile abime(base("ClubD"));
        QVERIFY(abime.open(QIODevice::WriteOnly));
        abime.write("pas une table");
        abime.close();
        remplir({"ANCIEN", "Old", "rue", "75000 Paris", licence, club, "avant"});
        DialoguesScriptes script;
        if (!message.isEmpty())
            script.attendreMessage(QString(message).replace("%1", base("ClubD")));
        QTest::keyClick(m_ja->champJAnumerolicence, Qt::Key_Return);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(champs_(), champs);
    }

    // The three fields a save needs, each with its message and nothing written.
    void champsObligatoires_data() {
        QTest::addColumn<int>("vide");
        QTest::addColumn<QString>("message");
        QTest::newRow("name") << 0 << "Le champ NOM ne peut pas être vide.\rRecommencez.";
        QTest::newRow("first name") << 1 << "Le champ PRENOM ne peut pas être vide.\rRecommencez.";
        QTest::newRow("licence") << 4 << "Le champ NUMERO LICENCE ne peut pas être vide.\rRecommencez.";
    }
    void champsObligatoires() {
        QFETCH(int, vide);
        QFETCH(QString, message);
        QStringList valeurs = {"DUPONT", "Jean", "", "", "123", "", ""};
        valeurs[vide] = "  ";
        remplir(valeurs);
        DialoguesScriptes script;
        script.attendreMessage(message);
        m_ja->Tag = 0;
        m_ja->BTNJAenregistrerClick();
        QCOMPARE(m_ja->Tag, 0);
        chargerFeuille(m_feuille);
        QCOMPARE(feuilleCourante.NOMJA, QString());
    }

    // Saving stores the seven trimmed fields, then checks the club's base: none without a club
    // number; the half-year warning for players updated in another half-year (the referee stays
    // stored); a club known only by its base file is imported; a club without base says so.
    void enregistrement_data() {
        QTest::addColumn<QString>("club");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("inscritsApres");
        QTest::newRow("no club number") << ""
                                        << "20/03/2027" << QString() << 2;
        QTest::newRow("same half-year") << "01"
                                        << "20/09/2026" << QString() << 2;
        QTest::newRow("players of another half-year")
            << "01"
            << "20/03/2027"
            << "ATTENTION : la date de mise à jour de la base incluse dans le classeur n'est pas de la même "
               "phase que la date de la rencontre\rVeuillez vérifier et mettre à jour si nécessaire"
            << 2;
        QTest::newRow("base file imported") << "03"
                                            << "20/03/2027" << QString() << 3;
        QTest::newRow("no base") << "77"
                                 << "20/09/2026"
                                 << "la base du club 77 n'a pas pu être chargée dans le classeur.\relle "
                                    "n'est pas présente dans le "
                                    "dossier VORENbasesClubs.\r\rVous devez la télécharger pour qu'elle soit "
                                    "incluse automatiquement "
                                    "dans le classeur."
                                 << 2;
    }
    void enregistrement() {
        QFETCH(QString, club);
        QFETCH(QString, date);
        QFETCH(QString, message);
        QFETCH(int, inscritsApres);
        feuilleCourante.DATERENCONTRE = date;
        remplir({" DUPONT ", "Jean ", " 1 rue", "75000 Paris", " 123", club, "Club"});
        DialoguesScriptes script;
        if (!message.isEmpty())
            script.attendreMessage(message);
        m_ja->BTNJAenregistrerClick();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(m_ja->Tag, 1);
        chargerFeuille(m_feuille);
        const typeFeuille& f = feuilleCourante;
        QCOMPARE((QStringList{f.NOMJA, f.PRENOMJA, f.VILLEJA, f.CODEPOSTALJA, f.NUMEROLICENCEJA,
                              f.NUMEROCLUBJA, f.NOMCLUBJA}),
                 (QStringList{"DUPONT", "Jean", "1 rue", "75000 Paris", "123", club, "Club"}));
        QCOMPARE(nombreInscrits(), inscritsApres);
    }

    // The referees of the configuration in the menu by name; one without address empties the
    // address field.
    void arbitreConfigure() {
        Table& t = *data().CDScfgJA;
        for (auto [id, nom] : {std::pair{7, "ZED"}, std::pair{5, "ALPHA"}}) {
            t.ajouter();
            t.fixer("IDJA", id);
            t.fixer("NOMJA", nom);
            t.fixer("PRENOMJA", "Luc");
            t.fixer("NUMEROLICENCEJA", QString::number(id));
            t.fixer("NUMEROCLUBJA", "01");
            t.fixer("NOMCLUBJA", "Club A");
            t.poster();
        }
        QVERIFY(enregistrerConfiguration());
        m_ja->FormShow();
        const QList<QAction*> actions = m_ja->PopupMenuSelJA->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QString("ALPHA Luc"));
        remplir({"A", "B", "vieille adresse", "ville", "9", "02", "Club B"});
        actions[0]->trigger();
        QCOMPARE(champs_(), (QStringList{"ALPHA", "Luc", "", "", "5", "01", "Club A"}));
    }

    // The left button searches by name; the licence picked fills the referee from the club's
    // base file. The club number comes first.
    void rechercheLicencie() {
        remplir({"", "", "", "", "", "", ""});
        {
            DialoguesScriptes script;
            script.attendreMessage("Vous devez commencer par saisir le n° du club ou choisir le club");
            QTest::mouseClick(m_ja->BTNlancerRechercheVexoJA, Qt::LeftButton);
        }
        remplir({"", "", "rue", "", "", "03", ""});
        clubsRecherche = "avant";
        DialoguesScriptes script;
        QString fenetreMontree, clubsMontres;
        script.attendreModal([&](QDialog* fenetre) {
            fenetreMontree = fenetre->metaObject()->className();
            clubsMontres = clubsRecherche;
            if (auto* recherche = qobject_cast<TFsaisieVexo*>(fenetre))
                recherche->choisir("C1");
            return 0;
        });
        QTest::mouseClick(m_ja->BTNlancerRechercheVexoJA, Qt::LeftButton);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(champs_(), (QStringList{"DURAND", "Marie", "", "", "C1", "03", "Club C"}));
        QCOMPARE(fenetreMontree, QString("TFsaisieVexo"));
        QCOMPARE(clubsMontres, QString("03"));
        QCOMPARE(clubsRecherche, QString("avant"));
    }

    // A club chosen fills its number and name and imports its base; a cancelled choice changes
    // nothing.
    void choixClub() {
        remplir({"A", "B", "C", "D", "E", "01", "Club A"});
        DialoguesScriptes script;
        script.attendreModal([](QDialog*) { return 0; });
        m_ja->BTNclubClick();
        QCOMPARE(champs_(), (QStringList{"A", "B", "C", "D", "E", "01", "Club A"}));
        int index = -1;
        for (size_t i = 0; i < basesClubs.size(); ++i)
            if (basesClubs[i].NUMEROCLUB == "03")
                index = int(i);
        QVERIFY(index >= 0);
        script.attendreModal([index](QDialog* fenetre) {
            qobject_cast<TFclubs*>(fenetre)->choisir(index);
            return 1;
        });
        m_ja->BTNclubClick();
        QCOMPARE(champs_(), (QStringList{"", "", "", "", "", "03", "Club C"}));
        QCOMPARE(nombreInscrits(), 3);
        QCOMPARE(indexBaseChoisie, -1);
    }

private:
    QString base(const QString& nom) const {
        return m_dossier.chemin("VORENbasesClubs/baseClub_" + nom + ".cds");
    }
    QList<QLineEdit*> lignes() const {
        return {m_ja->champJAnom,        m_ja->champJAprenom,        m_ja->champJAville,
                m_ja->champJAcodepostal, m_ja->champJAnumerolicence, m_ja->champJAnumeroClub,
                m_ja->champJAclub};
    }
    void remplir(const QStringList& valeurs) {
        for (int i = 0; i < 7; ++i)
            lignes()[i]->setText(valeurs[i]);
    }
    QStringList champs_() const {
        QStringList textes;
        for (QLineEdit* champ : lignes())
            textes << champ->text();
        return textes;
    }

    DossierProgrammeTemporaire m_dossier;
    std::optional<FenetresDeTest> m_fenetres;
    TFsaisieJA* m_ja = nullptr;
    int m_feuille = 0;
};

QTEST_MAIN(TestSaisieJA)
#include "tst_saisieja.moc"
