// Every field of the editor's windows that fills a text of the workbook or of the configuration
// file takes at most what its column holds, typed or pasted: what the referee sees at entry is what
// is kept, and then printed or read back from the file.

#include "FenetresDeTest.h"
#include "config/Configuration.h"
#include "config/JourneesConfiguration.h"
#include "config/MaintenanceConfiguration.h"
#include "config/fenetres/TFcfgMaintenanceJournees.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "editor/cartouches/TFconfigurationComplement.h"
#include "editor/cartouches/TFsaisieJA.h"
#include "editor/cartouches/TFsaisieRencontre.h"
#include "editor/cartouches/TFsaisieRencontreCDF.h"
#include "editor/cartouches/TFsaisieRencontreProAB.h"
#include "editor/compositions/TFconfigurationEquipe.h"
#include "editor/compositions/TFsaisieJoueurs.h"
#include "editor/configuration/TFconfiguration.h"
#include "editor/configuration/TFconfigurationArbitres.h"
#include "editor/configuration/TFconfigurationJA.h"
#include "editor/controles/TChampDate.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/verso/TFcartons.h"
#include "editor/verso/TFgestionArbitres.h"
#include "editor/verso/TFrapportJugeArbitrageSaisie.h"
#include "platform/Horloge.h"
#include "platform/fenetres/SaisieWindows1252.h"
#include "sheets/RapportJA.h"
#include "support/ConfigurationDeTest.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/Frappe.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Longer than any column: letters the code page holds, no blank that a save would trim, no league's
// first letters.
QString texteLong(const QString& motif, int longueur) {
    QString t;
    while (t.size() < longueur + 7)
        t += motif;
    return t;
}
const QString k_tape = QStringLiteral("XAVIÈRE-HÉLÈNE-BÉNÉDICTE-");
const QString k_colle = QStringLiteral("ZOÉ-ÉDOUARD-ÉMILE-");

QString colonneDe(Table& t, const QString& cle, int id, const QString& colonne) {
    return chercher(t, cle, id) ? t.texte(colonne) : QStringLiteral("<aucune ligne>");
}

} // namespace

class TestLongueursChamps : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;
    std::unique_ptr<FenetresDeTest> m_fenetres;
    std::unique_ptr<TFcfgMaintenanceJournees> m_maintenance;
    int m_id = 0;

    QDialog* fenetre(const QString& nom) {
        FenetresEditeur& f = m_fenetres->fenetres;
        if (nom == QLatin1String("FsaisieRencontre"))
            return &f.saisieRencontre();
        if (nom == QLatin1String("FsaisieRencontreCDF"))
            return &f.saisieRencontreCDF();
        if (nom == QLatin1String("FsaisieRencontreProAB"))
            return &f.saisieRencontreProAB();
        if (nom == QLatin1String("FsaisieJA"))
            return &f.saisieJA();
        if (nom == QLatin1String("FconfigurationComplement"))
            return &f.configurationComplement();
        if (nom == QLatin1String("FsaisieJoueurs"))
            return &f.saisieJoueurs();
        if (nom == QLatin1String("FgestionArbitres"))
            return &f.gestionArbitres();
        if (nom == QLatin1String("Fcartons"))
            return &f.cartons();
        if (nom == QLatin1String("Fconfiguration"))
            return &f.configuration();
        if (nom == QLatin1String("FconfigurationJA"))
            return &f.configurationJA();
        if (nom == QLatin1String("FconfigurationArbitres"))
            return &f.configurationArbitres();
        if (nom == QLatin1String("FconfigurationEquipe"))
            return &f.configurationEquipe();
        if (nom == QLatin1String("FcfgMaintenanceJournees")) {
            // Made for one showing, as the editor makes it, over a file that holds one set of days.
            ouvrirConfiguration();
            ajouterEntree(1, 1, QStringLiteral("Phase 1"));
            if (!enregistrerConfiguration())
                return nullptr;
            m_maintenance = std::make_unique<TFcfgMaintenanceJournees>(&m_fenetres->principale);
            filtrerSaisiesWindows1252(*m_maintenance);
            return m_maintenance.get();
        }
        return &f.rapportJugeArbitrage();
    }

    static int format(const QString& fenetre) {
        if (fenetre == QLatin1String("FsaisieRencontreCDF"))
            return 7000;
        if (fenetre == QLatin1String("FsaisieRencontreProAB"))
            return 6500;
        return 405;
    }

    // The windows whose save this test drives; the others' fields keep to the same lengths.
    static bool enregistrable(const QString& fenetre) {
        return fenetre != QLatin1String("FconfigurationComplement") &&
               fenetre != QLatin1String("FsaisieJoueurs") && fenetre != QLatin1String("FgestionArbitres") &&
               fenetre != QLatin1String("Fcartons") && fenetre != QLatin1String("FconfigurationEquipe");
    }

    // The window's other fields filled so that its save passes, then saved.
    bool enregistrer(QDialog* d, QLineEdit* champ) {
        DialoguesScriptes script;
        const auto remplir = [champ](QLineEdit* autre, const QString& texte) {
            if (autre != champ)
                autre->setText(texte);
        };
        if (auto* f = qobject_cast<TFsaisieRencontre*>(d)) {
            for (auto [autre, texte] : {std::pair{f->champLieuRencontre, "SALLE"},
                                        {f->champLigueRencontre, "BRETAGNE"},
                                        {f->champDivisionRencontre, "PR"},
                                        {f->champPouleRencontre, "B"},
                                        {f->champNumeroJournee, "5"},
                                        {f->champPhase, "2"},
                                        {f->champtitreGeneral, "Championnat"}})
                remplir(autre, QString::fromUtf8(texte));
            f->RGcomptage->setItemIndex(0);
            f->RGcomptageClick();
            f->RadioGroupNiveau->setItemIndex(1);
            f->RadioGroupTypeRencontre->setItemIndex(0);
            f->champDateRencontre->setDate(QDate(2025, 3, 7));
            f->champHeure->setText(QStringLiteral("20"));
            f->BTNsauvegarderRencontre->click();
        } else if (auto* f = qobject_cast<TFsaisieRencontreCDF*>(d)) {
            for (auto [autre, texte] : {std::pair{f->champLieuRencontre, "GYMNASE"},
                                        {f->champLigueRencontre, "ALSACE"},
                                        {f->champPouleRencontre, "C"},
                                        {f->champRencontre, "Tour 2"}})
                remplir(autre, QString::fromUtf8(texte));
            f->champNiveau->setCurrentIndex(0);
            f->champHeure->setText(QStringLiteral("14"));
            f->BTNsauvegarderRencontre->click();
        } else if (auto* f = qobject_cast<TFsaisieRencontreProAB*>(d)) {
            for (auto [autre, texte] : {std::pair{f->champLieuRencontre, "PALAIS"},
                                        {f->champLigueRencontre, "PACA"},
                                        {f->champPhase, "1"},
                                        {f->champNumeroJournee, "3"},
                                        {f->champtitreGeneral, "TITRE"}})
                remplir(autre, QString::fromUtf8(texte));
            f->RGpro->setItemIndex(0);
            f->RadioGroupTypeRencontre->setItemIndex(1);
            f->champDateRencontre->setDate(QDate(2025, 3, 7));
            f->champHeure->setText(QStringLiteral("19"));
            f->BTNsauvegarderRencontre->click();
        } else if (auto* f = qobject_cast<TFsaisieJA*>(d)) {
            for (auto [autre, texte] : {std::pair{f->champJAnom, "NOM"},
                                        {f->champJAprenom, "Prénom"},
                                        {f->champJAnumerolicence, "4912345"}})
                remplir(autre, QString::fromUtf8(texte));
            if (!f->champJAnumeroClub->text().isEmpty())
                script.attendreMessage(
                    QStringLiteral("la base du club ") + f->champJAnumeroClub->text() +
                    QStringLiteral(
                        " n'a pas pu être chargée dans le classeur.\relle n'est pas présente dans le "
                        "dossier VORENbasesClubs.\r\rVous devez la télécharger pour qu'elle soit "
                        "incluse automatiquement dans le classeur."));
            f->BTNJAenregistrer->click();
        } else if (auto* f = qobject_cast<TFrapportJugeArbitrageSaisie*>(d)) {
            script.attendreMessage(entreesManquantesRapportJA(f->rapport()));
            script.attendreMessage(QStringLiteral("Enregistrement effectué"));
            f->BTNsauver->click();
        } else if (auto* f = qobject_cast<TFconfiguration*>(d)) {
            script.attendreMessage(
                QStringLiteral("Voulez-vous effectuer une sauvegarde de cette configuration ?"),
                Reponse::Oui);
            script.attendreSaisie(QStringLiteral("Phase 1"));
            script.attendreMessage(QStringLiteral("Enregistrement effectué"));
            f->BTNfermer->click();
        } else if (auto* f = qobject_cast<TFconfigurationJA*>(d)) {
            for (auto [autre, texte] : {std::pair{f->champJAnom, "NOM"},
                                        {f->champJAprenom, "Prénom"},
                                        {f->champJAnumerolicence, "4912345"}})
                remplir(autre, QString::fromUtf8(texte));
            f->BTNsauvegarde->click();
        } else if (auto* f = qobject_cast<TFconfigurationArbitres*>(d)) {
            for (auto [autre, texte] : {std::pair{f->Enom, "NOM"}, {f->Eprenom, "Prénom"}})
                remplir(autre, QString::fromUtf8(texte));
            f->BTNJAenregistrer->click();
            // The list is written as the window closes.
            f->BTNfermer->click();
        } else if (auto* f = qobject_cast<TFcfgMaintenanceJournees*>(d)) {
            f->cadres()[0]->BTNsauver->click();
        } else {
            return false;
        }
        [&] { QVERIFY2(script.termine(), qPrintable(script.rapport())); }();
        return true;
    }

    // What the sheet's row of the table holds in that column; for a table of the configuration,
    // what its file holds in its first row, read back.
    QString stocke(const QString& table, const QString& colonne) {
        Tdata& d = data();
        if (table.startsWith(QLatin1String("CDScfg"))) {
            creerTablesConfiguration();
            if (!chargerConfiguration())
                return QStringLiteral("<fichier non lu>");
            Table& t = *d.table(table);
            return colonneDe(t, t.colonnes().first().nom, 1, colonne);
        }
        if (table == QLatin1String("CDSfeuilles"))
            return colonneDe(*d.CDSfeuilles, QStringLiteral("IDFEUILLE"), m_id, colonne);
        return colonneDe(*d.CDSrapportRencontre, QStringLiteral("IDrapportRencontre"), m_id, colonne);
    }

private Q_SLOTS:
    void init() {
        fixerHorloge([] { return QDateTime(QDate(2025, 3, 7), QTime(14, 30, 15)); });
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QDir().mkpath(m_dossier->chemin(QStringLiteral("VORENini")));
        creerTablesClasseur();
        creerTablesConfiguration();
        cheminClasseur = m_dossier->chemin(QStringLiteral("ouvert.ren"));
        m_fenetres = std::make_unique<FenetresDeTest>();
    }
    void cleanup() {
        m_maintenance.reset();
        m_fenetres.reset();
        data().verrouClasseur().liberer();
        fixerHorloge({});
        cheminClasseur.clear();
        m_dossier.reset();
    }

    void champs_data();
    void champs();
    void descriptionJournees();
};

// window, field (a player's under its line), the characters the field takes, and the table and
// columns that keep them.
void TestLongueursChamps::champs_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("colonnes");
    const auto ligne = [](const char* fenetre, const char* champ, int longueur, const char* table,
                          QStringList colonnes) {
        QTest::addRow("%s %s", fenetre, champ) << QString::fromLatin1(fenetre) << QString::fromLatin1(champ)
                                               << longueur << QString::fromLatin1(table) << colonnes;
    };
    for (const char* bloc : {"FsaisieRencontre", "FsaisieRencontreCDF", "FsaisieRencontreProAB"}) {
        ligne(bloc, "champLieuRencontre", 64, "CDSfeuilles", {"LIEURENCONTRE"});
        ligne(bloc, "champLigueRencontre", 40, "CDSfeuilles", {"LIGUERENCONTRE"});
    }
    ligne("FsaisieRencontre", "champDivisionRencontre", 20, "CDSfeuilles", {"DIVISIONRENCONTRE"});
    ligne("FsaisieRencontre", "champPouleRencontre", 20, "CDSfeuilles", {"POULERENCONTRE"});
    ligne("FsaisieRencontre", "champNumeroJournee", 20, "CDSfeuilles", {"NUMEROJOURNEE"});
    ligne("FsaisieRencontre", "champPhase", 20, "CDSfeuilles", {"PHASE"});
    ligne("FsaisieRencontre", "champtitreGeneral", 50, "CDSfeuilles", {"TITREGENERAL"});
    ligne("FsaisieRencontreCDF", "champPouleRencontre", 20, "CDSfeuilles", {"POULERENCONTRE"});
    // Kept as typed in a column of 15 and trimmed in one of 20.
    ligne("FsaisieRencontreCDF", "champRencontre", 15, "CDSfeuilles", {"GENRERENCONTRE", "PHASE"});
    ligne("FsaisieRencontreProAB", "champNumeroJournee", 20, "CDSfeuilles", {"NUMEROJOURNEE"});
    ligne("FsaisieRencontreProAB", "champPhase", 20, "CDSfeuilles", {"PHASE"});
    ligne("FsaisieRencontreProAB", "champtitreGeneral", 50, "CDSfeuilles", {"TITREGENERAL"});
    ligne("FsaisieJA", "champJAnom", 64, "CDSfeuilles", {"NOMJA"});
    ligne("FsaisieJA", "champJAprenom", 15, "CDSfeuilles", {"PRENOMJA"});
    ligne("FsaisieJA", "champJAville", 100, "CDSfeuilles", {"VILLEJA"});
    ligne("FsaisieJA", "champJAcodepostal", 50, "CDSfeuilles", {"CODEPOSTALJA"});
    ligne("FsaisieJA", "champJAnumerolicence", 8, "CDSfeuilles", {"NUMEROLICENCEJA"});
    ligne("FsaisieJA", "champJAnumeroClub", 8, "CDSfeuilles", {"NUMEROCLUBJA"});
    ligne("FsaisieJA", "champJAclub", 32, "CDSfeuilles", {"NOMCLUBJA"});
    ligne("FconfigurationComplement", "champNomJA", 64, "CDSfeuilles", {"NOMJA"});
    ligne("FconfigurationComplement", "champPrenomJA", 15, "CDSfeuilles", {"PRENOMJA"});
    ligne("FconfigurationComplement", "champAdresseJA", 100, "CDSfeuilles", {"VILLEJA"});
    ligne("FconfigurationComplement", "champVilleJA", 50, "CDSfeuilles", {"CODEPOSTALJA"});
    ligne("FconfigurationComplement", "champNumeroLicenceJA", 8, "CDSfeuilles", {"NUMEROLICENCEJA"});
    ligne("FconfigurationComplement", "champNumeroClubJA", 8, "CDSfeuilles", {"NUMEROCLUBJA"});
    ligne("FconfigurationComplement", "champClubJA", 32, "CDSfeuilles", {"NOMCLUBJA"});
    for (const char* cote : {"Locale", "Visiteuse"}) {
        const QByteArray c(cote);
        ligne("FconfigurationComplement", "nomEquipe" + c, 70, "CDSequipes", {"NOMCLUB"});
        ligne("FconfigurationComplement", "numeroClubEquipe" + c, 20, "CDSequipes", {"NUMEROCLUB"});
        ligne("FconfigurationComplement", "nomEquipe" + c + "Entente", 40, "CDSequipes", {"NOMENTENTE"});
    }
    ligne("FconfigurationComplement", "numeroclubEquipeLocaleEntente", 20, "CDSequipes", {"NUMEROENTENTE"});
    ligne("FconfigurationComplement", "numeroClubEquipeVisiteuseEntente", 20, "CDSequipes",
          {"NUMEROENTENTE"});
    ligne("FsaisieJoueurs", "champNumeroClub", 20, "CDSequipes", {"NUMEROCLUB"});
    ligne("FsaisieJoueurs", "champNomClub", 70, "CDSequipes", {"NOMCLUB"});
    ligne("FsaisieJoueurs", "champNumeroEntente", 20, "CDSequipes", {"NUMEROENTENTE"});
    ligne("FsaisieJoueurs", "champNomEntente", 40, "CDSequipes", {"NOMENTENTE"});
    ligne("FsaisieJoueurs", "champNomCapitaine", 64, "CDSequipes", {"NOMCAPITAINE"});
    ligne("FsaisieJoueurs", "champPrenomCapitaine", 15, "CDSequipes", {"PRENOMCAPITAINE"});
    ligne("FsaisieJoueurs", "champNumeroLicenceCapitaine", 8, "CDSequipes", {"NUMEROLICENCECAPITAINE"});
    ligne("FsaisieJoueurs", "cadreJoueur1/champNomJ", 64, "CDSjoueurEquipe", {"NOMJOUEUR"});
    ligne("FsaisieJoueurs", "cadreJoueur1/champPrenomJ", 15, "CDSjoueurEquipe", {"PRENOMJOUEUR"});
    ligne("FsaisieJoueurs", "cadreJoueur1/champNumeroLicenceJ", 8, "CDSjoueurEquipe",
          {"NUMEROLICENCEJOUEUR"});
    ligne("FsaisieJoueurs", "cadreJoueur1/champPointsJ", 16, "CDSjoueurEquipe", {"POINTSCLASSEMENTSJOUEUR"});
    ligne("FsaisieJoueurs", "cadreJoueur1/champMutationJ", 10, "CDSjoueurEquipe", {"DATEMUTATIONJOUEUR"});
    ligne("FsaisieJoueurs", "cadreJoueur1/champNationaliteJ", 15, "CDSjoueurEquipe", {"NATIONALITEJOUEUR"});
    ligne("FgestionArbitres", "Enom", 64, "CDSarbitres", {"NOM"});
    ligne("FgestionArbitres", "Eprenom", 15, "CDSarbitres", {"PRENOM"});
    ligne("FgestionArbitres", "Elicence", 8, "CDSarbitres", {"NUMLICENCE"});
    ligne("Fcartons", "Emotif", 100, "CDScartons", {"MOTIF"});
    for (const char* champ : {"Esol", "Emurs", "Eballes"})
        ligne("FrapportJugeArbitrageSaisie", champ, 100, "CDSrapportRencontre",
              {QString::fromLatin1(champ + 1).toUpper()});
    for (const char* champ : {"Etable1", "Efilet1", "Eeclairage1", "Etable2", "Efilet2", "Eeclairage2"})
        ligne("FrapportJugeArbitrageSaisie", champ, 50, "CDSrapportRencontre",
              {QString::fromLatin1(champ + 1).toUpper()});
    for (const char* champ :
         {"Emaillot_couleur0", "Emaillot_conformite0", "Eshort_couleur0", "Eshort_conformite0",
          "Emaillot_couleur1", "Emaillot_conformite1", "Eshort_couleur1", "Eshort_conformite1"})
        ligne("FrapportJugeArbitrageSaisie", champ, 25, "CDSrapportRencontre",
              {QString::fromLatin1(champ + 1).toUpper()});

    // The configuration's windows: the set of match days (its day's row), the address books, the
    // team type's clubs (filled by the club choice only) and the maintenance's descriptions.
    for (auto [champ, longueur, colonne] : {std::tuple{"champLieuRencontre", 64, "LIEURENCONTRE"},
                                            {"champLigueRencontre", 40, "LIGUERENCONTRE"},
                                            {"champDivisionRencontre", 20, "DIVISIONRENCONTRE"},
                                            {"champPouleRencontre", 20, "POULERENCONTRE"},
                                            {"champtitreGeneral", 50, "TITREGENERAL"},
                                            {"champNomClubL", 70, "NOMCLUBLOCAL"},
                                            {"champNumeroClubL", 20, "NUMEROCLUBLOCAL"},
                                            {"champNomEntenteL", 40, "NOMENTENTELOCAL"},
                                            {"champNumeroEntenteL", 20, "NUMEROENTENTELOCAL"},
                                            {"champNomClubV", 70, "NOMCLUBVISITEUR"},
                                            {"champNumeroClubV", 20, "NUMEROCLUBVISITEUR"},
                                            {"champNomEntenteV", 40, "NOMENTENTEVISITEUR"},
                                            {"champNumeroEntenteV", 20, "NUMEROENTENTEVISITEUR"},
                                            {"champNomJA", 64, "NOMJA"},
                                            {"champPrenomJA", 15, "PRENOMJA"},
                                            {"champAdresseJA", 100, "VILLEJA"},
                                            {"champVilleJA", 50, "CODEPOSTALJA"},
                                            {"champClubJA", 32, "NOMCLUBJA"},
                                            {"champNumeroClubJA", 8, "NUMEROCLUBJA"},
                                            {"champNumeroLicenceJA", 8, "NUMEROLICENCEJA"}})
        ligne("Fconfiguration", champ, longueur, "CDScfgJournee", {QString::fromLatin1(colonne)});
    ligne("FconfigurationJA", "champJAnom", 64, "CDScfgJA", {"NOMJA"});
    ligne("FconfigurationJA", "champJAprenom", 15, "CDScfgJA", {"PRENOMJA"});
    ligne("FconfigurationJA", "champJAville", 100, "CDScfgJA", {"VILLEJA"});
    ligne("FconfigurationJA", "champJAcodepostal", 50, "CDScfgJA", {"CODEPOSTALJA"});
    ligne("FconfigurationJA", "champJAnumerolicence", 8, "CDScfgJA", {"NUMEROLICENCEJA"});
    ligne("FconfigurationJA", "champJAnumeroClub", 8, "CDScfgJA", {"NUMEROCLUBJA"});
    ligne("FconfigurationJA", "champJAclub", 32, "CDScfgJA", {"NOMCLUBJA"});
    ligne("FconfigurationArbitres", "Enom", 64, "CDScfgArbitres", {"NOM"});
    ligne("FconfigurationArbitres", "Eprenom", 15, "CDScfgArbitres", {"PRENOM"});
    ligne("FconfigurationArbitres", "Elicence", 8, "CDScfgArbitres", {"NUMEROLICENCE"});
    ligne("FconfigurationEquipe", "champNumeroClub", 70, "CDScfgEquipe", {"NOMCLUB"});
    ligne("FconfigurationEquipe", "champNumeroEntente", 40, "CDScfgEquipe", {"NOMENTENTE"});
    ligne("FcfgMaintenanceJournees", "cadre_1/Edescriptif", 200, "CDScfgTableGenerale", {"DESCRIPTIF"});
}

// Typed key by key past its length, the field keeps the beginning that fits; pasted over past it
// too; and the save keeps what the field shows, whole.
void TestLongueursChamps::champs() {
    QFETCH(QString, fenetre);
    QFETCH(QString, champ);
    QFETCH(int, longueur);
    QFETCH(QString, table);
    QFETCH(QStringList, colonnes);
    m_id = creerFeuilleDeTest(format(fenetre));
    DialoguesScriptes script;
    QDialog* d = this->fenetre(fenetre);
    QVERIFY(d);
    d->show();
    QWidget* dans = d;
    const QStringList chemin = champ.split(u'/');
    for (qsizetype i = 0; dans && i + 1 < chemin.size(); ++i)
        dans = dans->findChild<QWidget*>(chemin[i]);
    QVERIFY(dans);
    auto* ligne = dans->findChild<QLineEdit*>(chemin.last());
    QVERIFY(ligne);
    if (ligne->isReadOnly()) {
        // Filled by a choice or a search: the field shows what its column keeps, from its start.
        ligne->setText(texteLong(k_colle, longueur));
        QCOMPARE(ligne->text(), texteLong(k_colle, longueur).left(longueur));
        QCOMPARE(ligne->cursorPosition(), 0);
    } else {
        ligne->clear();
        ligne->setFocus();
        frapper(ligne, texteLong(k_tape, longueur));
        QCOMPARE(ligne->text(), texteLong(k_tape, longueur).left(longueur));

        QGuiApplication::clipboard()->setText(texteLong(k_colle, longueur));
        ligne->selectAll();
        ligne->paste();
        QCOMPARE(ligne->text(), texteLong(k_colle, longueur).left(longueur));
    }

    if (!enregistrable(fenetre))
        return;
    const QString montre = ligne->text();
    QVERIFY(enregistrer(d, ligne));
    for (const QString& colonne : colonnes)
        QCOMPARE(stocke(table, colonne), montre);
    d->hide();
}

// The description of a set of match days is asked in a box that stops the typing at what its
// column holds: the file keeps what the box showed.
void TestLongueursChamps::descriptionJournees() {
    const int longueur = longueurColonne(QStringLiteral("CDScfgTableGenerale"), QStringLiteral("DESCRIPTIF"));
    JourneesConfiguration journees;
    journees.preparerConfiguration();
    DialoguesScriptes script;
    script.attendreSaisie(texteLong(k_colle, longueur));
    script.attendreMessage(QStringLiteral("Enregistrement effectué"));
    QVERIFY(journees.sauverJourneesCFG());
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QVERIFY(script.saisiesVues().last().endsWith(QStringLiteral("|%1").arg(longueur)));
    QCOMPARE(stocke(QStringLiteral("CDScfgTableGenerale"), QStringLiteral("DESCRIPTIF")),
             texteLong(k_colle, longueur).left(longueur));
}

QTEST_MAIN(TestLongueursChamps)
#include "tst_longueurschamps.moc"
