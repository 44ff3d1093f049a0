#include "data/BasesClubs.h"
#include "data/Tdata.h"
#include "exchange/BasesLicencies.h"
#include "exchange/ServeurFederation.h"
#include "exchange/ServiceWeb.h"
#include "exchange/fenetres/AttenteServeur.h"
#include "exchange/fenetres/TFattenteServeur.h"
#include "exchange/fenetres/TFbases.h"
#include "exchange/fenetres/TFcadreBaseLicencies.h"
#include "exchange/fenetres/TFconstructionBase.h"
#include "exchange/fenetres/recherche/TFclubs.h"
#include "platform/Horloge.h"
#include "platform/Reseau.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const QString routeLicences = QStringLiteral("/recherchelicence/recup_licence.php");
const QDateTime instantFixe(QDate(2024, 3, 15), QTime(9, 30, 5), Qt::LocalTime);
const QString baseIndisponible = QStringLiteral("Cette base n'est pas disponible.\rou ce club n'existe "
                                                "plus.\rAvez-vous effectué correctement la saisie?");

// "name=club number" of each row of a panel, in panel order.
QStringList lignesPanneau(const TFbases& fenetre, const QScrollArea* panneau) {
    QStringList lignes;
    for (const TFcadreBaseLicencies* ligne : fenetre.lignes()) {
        if (ligne->parentWidget() == panneau->widget())
            lignes << ligne->objectName() + '=' + ligne->numeroClub->text();
    }
    return lignes;
}

void ajouterInscrit(const QString& club, const QString& nomClub, const QString& licence) {
    Table& inscrits = *data().CDSinscrits;
    inscrits.ajouter();
    inscrits.fixer("IDLICENCIE", licence.toInt());
    inscrits.fixer("NOM", "INSCRIT");
    inscrits.fixer("NUMEROLICENCE", licence);
    inscrits.fixer("NUMEROCLUB", club);
    inscrits.fixer("NOMCLUB", nomClub);
    inscrits.fixer("MAJ", "10/02/2024 10:00:00");
    inscrits.poster();
}

} // namespace

class TestTFbases : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFederation> m_serveur;
    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;
    // The import window the window owner gives the base manager.
    std::unique_ptr<TFconstructionBase> m_import;

    // The bases of clubs 08950012 and 08950013 downloaded, and registered players of 08950050.
    void preparer() {
        DialoguesScriptes script;
        QVERIFY(telechargerBaseClub("08950012"));
        QVERIFY(telechargerBaseClub("08950013"));
        ajouterInscrit("08950050", "Club Inscrit", "9550001");
        listeBasesClubs();
        m_serveur->oublier();
    }

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        // A slow answer shows the wait window, as in the program.
        installerAttenteServeur();
        m_serveur = std::make_unique<ServeurFederation>();
        m_import = std::make_unique<TFconstructionBase>();
    }
    void cleanupTestCase() {
        m_import.reset();
        m_serveur.reset();
    }

    void init() {
        m_serveur->oublier();
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        oublierSessionWeb();
        viderClasseur();
        fixerHorloge([] { return instantFixe; });
        fixerSondeReseau([] { return true; });
        preparer();
    }

    void cleanup() {
        fixerHorloge({});
        fixerSondeReseau({});
        m_dossier.reset();
    }

    void lignesEtCoches() {
        TFbases fenetre(*m_import);
        fenetre.show();
        QCOMPARE(lignesPanneau(fenetre, fenetre.SBbasesDisque),
                 QStringList({"base_1=08950012", "base_3=08950013"}));
        QCOMPARE(lignesPanneau(fenetre, fenetre.SBbasesClasseur), QStringList({"base_2=08950050"}));
        QTest::mouseClick(fenetre.BTNselectionner, Qt::LeftButton);
        QStringList coches;
        for (const TFcadreBaseLicencies* ligne : fenetre.lignes())
            coches << QString::number(ligne->coche());
        // The workbook's bases have no tick box.
        QCOMPARE(coches, QStringList({"1", "0", "1"}));
        QTest::mouseClick(fenetre.BTNdeselectionner, Qt::LeftButton);
        QVERIFY(!fenetre.lignes()[0]->coche() && !fenetre.lignes()[2]->coche());
    }

    // A club name of 32 characters, capitals, shows whole in its row, and the row whole in the
    // window, which fits a laptop screen (768 pixels less the title bar and a task bar).
    void nomDeClubEntier_data() {
        QTest::addColumn<bool>("choixDuClub");
        QTest::newRow("TFbases") << false;
        QTest::newRow("TFclubs") << true;
    }
    void nomDeClubEntier() {
        QFETCH(bool, choixDuClub);
        const QString nom = QStringLiteral("MWMW MOMMENHEIM WAMBRECHIES WMWM");
        QCOMPARE(nom.size(), 32);
        ajouterInscrit("08950060", nom, "9550002");
        listeBasesClubs();
        std::unique_ptr<QDialog> fenetre;
        if (choixDuClub)
            fenetre = std::make_unique<TFclubs>();
        else
            fenetre = std::make_unique<TFbases>(*m_import);
        fenetre->show();
        QTest::qWait(0);
        QVERIFY2(fenetre->width() <= 1366 && fenetre->height() <= 768 - 80,
                 qPrintable(QStringLiteral("%1x%2").arg(fenetre->width()).arg(fenetre->height())));
        const QList<TFcadreBaseLicencies*> lignes = fenetre->findChildren<TFcadreBaseLicencies*>();
        const auto ligne = std::find_if(lignes.begin(), lignes.end(), [&](const TFcadreBaseLicencies* l) {
            return l->nomClub->text() == nom;
        });
        QVERIFY(ligne != lignes.end());
        QLineEdit* champ = (*ligne)->nomClub;
        QCOMPARE(champ->cursorPosition(), 0);
        QVERIFY2(champ->fontMetrics().horizontalAdvance(nom) + 8 <= champ->width(),
                 qPrintable(QString::number(champ->width())));
        const auto* zone =
            qobject_cast<QScrollArea*>((*ligne)->parentWidget()->parentWidget()->parentWidget());
        QVERIFY(zone);
        QVERIFY2(
            (*ligne)->geometry().right() < zone->viewport()->width(),
            qPrintable(
                QStringLiteral("%1 in %2").arg((*ligne)->geometry().right()).arg(zone->viewport()->width())));
    }

    void importerUneNouvelleBase() {
        QVERIFY(QFile::remove(cheminBaseClub("08950013")));
        DialoguesScriptes script;
        TFbases fenetre(*m_import);
        fenetre.show();
        int lignesRefusees = -1;
        QStringList clubs;
        script.attendreModal([&](QDialog* d) {
            if (d != m_import.get())
                return -2;
            TFconstructionBase* recherche = m_import.get();
            recherche->show();
            QTest::keyClicks(recherche->champNomClub, "1234");
            QTest::keyClick(recherche->champNomClub, Qt::Key_Return);
            lignesRefusees = int(recherche->lignes().size());
            recherche->champNomClub->setText("75");
            QTest::keyClick(recherche->champNomClub, Qt::Key_Return);
            for (const TcadreClub* ligne : recherche->lignes())
                clubs << ligne->objectName() + '=' + ligne->numeroClub->text();
            QTest::mouseClick(recherche->BTNvalider, Qt::LeftButton);
            recherche->lignes()[1]->cac->setChecked(true);
            QTest::mouseClick(recherche->BTNvalider, Qt::LeftButton);
            return recherche->result();
        });
        script.attendreMessage(
            QStringLiteral("Il ne peut y avoir que 2 caractères (département) ou 8 caractères (n° club)"));
        script.attendreMessage(QStringLiteral("Aucun club n'est sélectionné"));
        script.attendreMessage(QStringLiteral("Terminé"));
        QTest::mouseClick(fenetre.BTNcreerBase, Qt::LeftButton);
        QCOMPARE(lignesPanneau(fenetre, fenetre.SBbasesDisque),
                 QStringList({"base_1=08950012", "base_3=08950013"}));

        QStringList requetes;
        for (const QJsonValue& r : m_serveur->journal()) {
            const QJsonArray champs = r.toObject().value("champs").toArray();
            requetes << r.toObject().value("chemin").toString() + '?' +
                            champs.at(0).toArray().at(0).toString() + '=' +
                            champs.at(0).toArray().at(1).toString();
        }
        QCOMPARE(requetes,
                 QStringList({"/rechercheclub/recup_club.php?dep=75", routeLicences + "?club=08950013"}));
    }

    void abandonDeLImport() {
        DialoguesScriptes script;
        TFbases fenetre(*m_import);
        fenetre.show();
        script.attendreModal([&](QDialog* d) {
            if (d != m_import.get())
                return -2;
            TFconstructionBase* recherche = m_import.get();
            recherche->show();
            QTest::mouseClick(recherche->BTNabandonner, Qt::LeftButton);
            return recherche->result();
        });
        QTest::mouseClick(fenetre.BTNcreerBase, Qt::LeftButton);
        QCOMPARE(m_serveur->journal().size(), 0);
    }

    void miseAJourEnEchecGardeLaBase() {
        const QString chemin = cheminBaseClub("08950012");
        const QByteArray avant = lireFichier(chemin);
        m_serveur->panne(routeLicences, "non_xml");
        DialoguesScriptes script;
        TFbases fenetre(*m_import);
        fenetre.show();
        script.attendreMessage(QStringLiteral("Aucune base n'est sélectionnée.\r"));
        QTest::mouseClick(fenetre.BTNmaj, Qt::LeftButton);

        fenetre.lignes()[0]->cac->setChecked(true);
        QTest::mouseClick(fenetre.BTNmaj, Qt::LeftButton);
        const QStringList vus = script.messagesVus();
        script.reinitialiser();
        QCOMPARE(vus.size(), 3);
        QVERIFY(vus.at(1).startsWith("La réponse du serveur n'est pas un document XML valable"));
        QCOMPARE(vus.at(2), QStringLiteral("Terminé"));
        QCOMPARE(lireFichier(chemin), avant);
        QCOMPARE(lignesPanneau(fenetre, fenetre.SBbasesDisque),
                 QStringList({"base_1=08950012", "base_3=08950013"}));
    }

    // The user ends the wait for a slow answer, by "Annuler" or Escape: that one message, the next
    // club not asked for, both bases as they were, and soon.
    void attenteAnnulee_data() {
        QTest::addColumn<bool>("echap");
        QTest::newRow("Annuler") << false;
        QTest::newRow("Escape") << true;
    }

    void attenteAnnulee() {
        QFETCH(bool, echap);
        const QString chemin12 = cheminBaseClub("08950012");
        const QString chemin13 = cheminBaseClub("08950013");
        const QByteArray avant12 = lireFichier(chemin12);
        const QByteArray avant13 = lireFichier(chemin13);
        m_serveur->panne(routeLicences, "goutte", {{"secondes", 30}});
        DialoguesScriptes script;
        TFbases fenetre(*m_import);
        fenetre.show();
        fenetre.lignes()[0]->cac->setChecked(true);
        fenetre.lignes()[2]->cac->setChecked(true);
        QTimer guet;
        connect(&guet, &QTimer::timeout, &fenetre, [&] {
            auto* attente = qobject_cast<TFattenteServeur*>(QApplication::activeModalWidget());
            if (!attente || !attente->isVisible())
                return;
            QCOMPARE(attente->windowTitle(), QStringLiteral("Attente du serveur"));
            if (echap)
                QTest::keyClick(attente, Qt::Key_Escape);
            else
                QTest::mouseClick(attente->BTNannuler, Qt::LeftButton);
        });
        guet.start(50);
        script.attendreMessage(QStringLiteral("L'échange avec le serveur a été annulé."));
        script.attendreMessage(QStringLiteral("Terminé"));
        QElapsedTimer chrono;
        chrono.start();
        QTest::mouseClick(fenetre.BTNmaj, Qt::LeftButton);
        guet.stop();
        QVERIFY2(chrono.elapsed() < 10000, qPrintable(QString::number(chrono.elapsed())));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(m_serveur->journal().size(), 1);
        QCOMPARE(lireFichier(chemin12), avant12);
        QCOMPARE(lireFichier(chemin13), avant13);
        QCOMPARE(lignesPanneau(fenetre, fenetre.SBbasesDisque),
                 QStringList({"base_1=08950012", "base_3=08950013"}));
    }

    // "Non" changes nothing, the ticks included: unticking one of the two bases afterwards and
    // answering "Oui" deletes only the other one.
    void destructionDesBases() {
        const QString gardee = cheminBaseClub("08950012");
        const QString detruite = cheminBaseClub("08950013");
        DialoguesScriptes script;
        TFbases fenetre(*m_import);
        fenetre.show();
        fenetre.lignes()[0]->cac->setChecked(true);
        fenetre.lignes()[2]->cac->setChecked(true);
        script.attendreMessage(QStringLiteral("Confirmez-vous la destruction des bases sélectionnées ?"),
                               Reponse::Non);
        QTest::mouseClick(fenetre.BTNdetruire, Qt::LeftButton);
        QVERIFY(QFile::exists(gardee) && QFile::exists(detruite));
        QVERIFY(fenetre.lignes()[0]->cac->isChecked() && fenetre.lignes()[2]->cac->isChecked());
        fenetre.lignes()[0]->cac->click();
        script.attendreMessage(QStringLiteral("Confirmez-vous la destruction des bases sélectionnées ?"),
                               Reponse::Oui);
        QTest::mouseClick(fenetre.BTNdetruire, Qt::LeftButton);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(QFile::exists(gardee));
        QVERIFY(!QFile::exists(detruite));
        QCOMPARE(lignesPanneau(fenetre, fenetre.SBbasesDisque), QStringList({"base_1=08950012"}));
    }
};

QTEST_MAIN(TestTFbases)
#include "tst_tfbases.moc"
