#include "data/FeuillesXmlDeTest.h"
#include "data/InstantaneClasseur.h"

#include "data/Classeur.h"
#include "data/FichierXmlFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "editor/ServicesDeTest.h"
#include "editor/principale/CommandesXmlFeuille.h"
#include "support/CheminsSansFichier.h"
#include "support/ClasseursNomsLongs.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"
#include "support/SupportReduit.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

namespace {

// The main window with one tab, "Feuille 1", the active one.
class FenetresEssai : public ServicesDeTest {
public:
    FenetresEssai() {
        onglets << QStringLiteral("Feuille 1");
        actif = 0;
    }
};

QString messageRefus(const QString& chemin, const QString& raison) {
    return QStringLiteral("Le fichier\r%1\rn'est pas une feuille au format XML : %2.\rAucune feuille n'a été "
                          "ajoutée.\rAbandon")
        .arg(chemin, raison);
}

} // namespace

// The sheet XML export and import commands: what they ask, what they tell, what they write.
class TestCommandesXmlFeuille : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() {
        viderClasseur();
        cheminClasseur.clear();
    }

    void commandesSansClasseur() {
        DossierProgrammeTemporaire dossier;
        FenetresEssai fenetres;
        DialoguesScriptes script;
        script.attendreMessage("Aucune feuille chargée.\rAbandon\r");
        script.attendreMessage("Aucune feuille chargée.\rAbandon\r");
        exporterFeuilleXML(fenetres);
        importerFeuilleXML(fenetres);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(fenetres.appels.isEmpty());
        QVERIFY(!QFileInfo::exists(dossier.chemin("VORENxml")));
    }

    // The file is named after the workbook and the tab; a second export of the same name replaces it.
    void exporter() {
        DossierProgrammeTemporaire dossier;
        cheminClasseur = dossier.chemin("VORENclasseur/journée 3.ren");
        creerFeuilleComplete(306);
        FenetresEssai fenetres;
        fenetres.onglets[0] = QStringLiteral("Équipe 1 / SM-2 (aller)");
        const QString fichier = dossier.chemin("VORENxml/journée 3_Equipe1SM2aller.xml");
        {
            DialoguesScriptes script;
            script.attendreSaisie(std::nullopt, "Note personnelle (catégorie d'âge par exemple)");
            script.attendreMessage("La feuille est dans le dossier VORENxml\r");
            exporterFeuilleXML(fenetres);
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QFile lu(fichier);
        QVERIFY(lu.open(QIODevice::ReadOnly));
        const QByteArray premier = lu.readAll();
        lu.close();
        QCOMPARE(premier, documentFeuilleXML(QString()));
        {
            DialoguesScriptes script;
            script.attendreSaisie(QStringLiteral("Benjamins"));
            script.attendreMessage("La feuille est dans le dossier VORENxml\r");
            exporterFeuilleXML(fenetres);
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QVERIFY(lu.open(QIODevice::ReadOnly));
        QCOMPARE(valeurXML(lu.readAll(), "NOTEPERSO"), QString("Benjamins"));
        QCOMPARE(QDir(dossier.chemin("VORENxml")).entryList(QDir::Files).size(), 1);
        QVERIFY(!QFileInfo::exists(cheminClasseur)); // the export writes no workbook
    }

    void exporterSansDossier() {
        DossierProgrammeTemporaire dossier;
        cheminClasseur = dossier.chemin("classeur.ren");
        creerFeuilleComplete(306);
        FenetresEssai fenetres;
        QFile bouchon(dossier.chemin("VORENxml"));
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
        bouchon.close();
        DialoguesScriptes script;
        script.attendreSaisie(QStringLiteral("note"));
        script.attendreMessage("impossible de créer le dossier VORENxml (le fichier existe déjà)");
        exporterFeuilleXML(fenetres);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // On a full USB key: the system's reason, and the previous copy of the sheet kept.
    void exporterSurSupportPlein() {
        SupportReduit cle(256 * 1024);
        if (!cle.monte())
            QSKIP(qPrintable(cle.raison()));
        fixerDossierProgramme(cle.chemin());
        cheminClasseur = cle.chemin("classeur.ren");
        creerFeuilleComplete(306);
        FenetresEssai fenetres;
        const QString fichier = cle.chemin("VORENxml/classeur_Feuille1.xml");
        QVERIFY(QDir().mkpath(cle.chemin("VORENxml")));
        QVERIFY(enregistrerFichierAtomique(fichier, "ancien"));
        QVERIFY(cle.remplir(0));
        DialoguesScriptes script;
        script.attendreSaisie(QStringLiteral("note"));
        script.attendreMessage(
            QStringLiteral("Le fichier\r%1\rn'a pas pu être enregistré : plus de place sur le "
                           "disque.\rLe fichier précédent n'a pas été modifié.")
                .arg(fichier));
        exporterFeuilleXML(fenetres);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(fichier), QByteArray("ancien"));
        fixerDossierProgramme(QString());
    }

    // A workbook's name too long for the XML file's name beside it: the file is written, then
    // written again over the first, nothing left beside it.
    void exporterNomClasseurLong_data() { lignesClasseursNomsLongs(); }
    void exporterNomClasseurLong() {
        QFETCH(SystemeFichiers, systeme);
        QFETCH(QString, classeur);
        QFETCH(QString, copie);
        const QString fichier = copie + "_Feuille1.xml";
        SupportReduit cle(8 * 1024 * 1024, systeme);
        if (!cle.monte() && cle.horsDePortee())
            QSKIP(qPrintable(cle.raison()));
        QVERIFY2(cle.monte(), qPrintable(cle.raison()));
        fixerDossierProgramme(cle.chemin());
        const auto retour = qScopeGuard([] { fixerDossierProgramme(QString()); });
        cheminClasseur = cle.chemin("VORENclasseur/" + classeur);
        creerFeuilleComplete(306);
        FenetresEssai fenetres;
        for (const QString note : {"premier", "second"}) {
            DialoguesScriptes script;
            script.attendreSaisie(note);
            script.attendreMessage("La feuille est dans le dossier VORENxml\r");
            exporterFeuilleXML(fenetres);
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(QDir(cle.chemin("VORENxml")).entryList(QDir::Files | QDir::Hidden), QStringList{fichier});
        QCOMPARE(valeurXML(lireFichier(cle.chemin("VORENxml/" + fichier)), "NOTEPERSO"), QString("second"));
    }

    void exporterSansEcrire() {
        DossierProgrammeTemporaire dossier;
        cheminClasseur = dossier.chemin("classeur.ren");
        creerFeuilleComplete(306);
        FenetresEssai fenetres;
        const QString fichier = dossier.chemin("VORENxml/classeur_Feuille1.xml");
        QVERIFY(QDir().mkpath(fichier)); // a folder where the file goes
        DialoguesScriptes script;
        script.attendreSaisie(QStringLiteral("note"));
        script.attendreMessage(
            QStringLiteral("Le fichier\r%1\rn'a pas pu être enregistré : un dossier porte ce nom.")
                .arg(fichier));
        exporterFeuilleXML(fenetres);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The import closes the two windows, adds the sheet and its tab at the end, shows it, and has
    // the workbook written at once.
    void importer() {
        DossierProgrammeTemporaire dossier;
        cheminClasseur = dossier.chemin("classeur.ren");
        const int id = creerFeuilleComplete(4014);
        ajouterOngletClasseur(id, 0);
        const QString fichier = dossier.chemin("feuille.xml");
        QVERIFY(enregistrerFichierAtomique(fichier, documentFeuilleXML(QStringLiteral("note"))));
        FenetresEssai fenetres;
        DialoguesScriptes script;
        script.attendreOuvrirFichier(fichier);
        importerFeuilleXML(fenetres);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(script.filtresVus(), QStringList{QStringLiteral("Fichiers VOREN XML (*.xml)")});
        QCOMPARE(fenetres.appels, (QStringList{"fermerBandeau", "fermerRecapitulation", "onglet Feuille 1",
                                               "sauverClasseur"}));
        Table& onglets = *data().CDSonglets;
        QVERIFY(chercher(onglets, "IDONGLET", id + 1));
        QCOMPARE(onglets.entier("PLACE"), 1);
        verifierCopie(id, id + 1);
    }

    void importerAnnuleOuRefuse() {
        DossierProgrammeTemporaire dossier;
        cheminClasseur = dossier.chemin("classeur.ren");
        creerFeuilleComplete(305);
        ajouterOngletClasseur(1, 0);
        const Instantane avant = instantane();
        FenetresEssai fenetres;
        const QString mauvais = dossier.chemin("mauvais.xml");
        QByteArray document = petitFichier();
        document.replace(">305<", ">1234<");
        QVERIFY(enregistrerFichierAtomique(mauvais, document));
        const QString grand = dossier.chemin("grand.xml");
        QFile fichierGrand(grand);
        QVERIFY(fichierGrand.open(QIODevice::WriteOnly) && fichierGrand.resize(16 * 1024 * 1024 + 1));
        fichierGrand.close();
        {
            DialoguesScriptes script;
            script.attendreOuvrirFichier(QString());
            script.attendreOuvrirFichier(mauvais);
            script.attendreMessage(
                messageRefus(mauvais, QStringLiteral("le code de feuille 1234 est inconnu")));
            script.attendreOuvrirFichier(dossier.chemin("absent.xml"));
            script.attendreMessage(QStringLiteral("Le fichier\r%1\rne peut pas être lu.\rAbandon")
                                       .arg(dossier.chemin("absent.xml")));
            script.attendreOuvrirFichier(grand);
            script.attendreMessage(
                QStringLiteral("Le fichier\r%1\rest trop grand pour être une feuille au format XML.\rAbandon")
                    .arg(grand));
            importerFeuilleXML(fenetres);
            importerFeuilleXML(fenetres);
            importerFeuilleXML(fenetres);
            importerFeuilleXML(fenetres);
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QVERIFY(!fenetres.appels.filter("onglet").size());
        QCOMPARE(instantane(), avant);
    }

    void importerCheminSansFichier_data() { lignesCheminsSansFichier(); }

    // Said at once and nothing read: no wait for a pipe's writer, no endless read of a device.
    void importerCheminSansFichier() {
        QFETCH(QString, genre);
        DossierProgrammeTemporaire dossier;
        cheminClasseur = dossier.chemin("classeur.ren");
        creerFeuilleComplete(305);
        ajouterOngletClasseur(1, 0);
        const Instantane avant = instantane();
        const QString chemin = dossier.chemin("feuille.xml");
        QVERIFY(creerCheminSansFichier(genre, chemin));
        FenetresEssai fenetres;
        DialoguesScriptes script;
        script.attendreOuvrirFichier(chemin);
        script.attendreMessage(messageRefus(
            chemin, QStringLiteral("ce n'est pas un fichier ordinaire (dossier, tube ou périphérique)")));
        GardeBlocage garde;
        importerFeuilleXML(fenetres);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(instantane(), avant);
    }

    // A workbook that holds as many sheets as identifiers allow takes no more.
    void importerClasseurComplet() {
        DossierProgrammeTemporaire dossier;
        cheminClasseur = dossier.chemin("classeur.ren");
        ecrireLigneFeuille(typeFeuille{.GENREFEUILLE = 305}, k_idFeuilleMaximum);
        FenetresEssai fenetres;
        DialoguesScriptes script;
        script.attendreMessage(messageClasseurComplet());
        importerFeuilleXML(fenetres);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(fenetres.appels.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCommandesXmlFeuille)
#include "tst_commandesxmlfeuille.moc"
