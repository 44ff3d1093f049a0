#include "FeuillesDeTest.h"
#include "FeuillesXmlDeTest.h"
#include "InstantaneClasseur.h"

#include "data/Classeur.h"
#include "data/EcrivainXML.h"
#include "data/FichierXmlFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "platform/Windows1252.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

int nombreEnfants(const QByteArray& octets, const QString& chemin) {
    QDomDocument document;
    document.setContent(octets);
    QDomElement e = document.documentElement();
    for (const QString& nom : chemin.split('/'))
        e = e.firstChildElement(nom);
    return e.childNodes().count();
}

// What xmllint says of the document; empty when it reads it without a word.
QString avisXmllint(const QByteArray& octets) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("feuille.xml");
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size())
        return QStringLiteral("cannot write");
    fichier.close();
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), chemin});
    if (!xmllint.waitForFinished(20000))
        return QStringLiteral("xmllint did not run");
    const QString sortie = QString::fromLocal8Bit(xmllint.readAllStandardError());
    return xmllint.exitCode() == 0 ? sortie
                                   : QStringLiteral("exit %1: %2").arg(xmllint.exitCode()).arg(sortie);
}

} // namespace

class TestFichierXmlFeuille : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        QVERIFY2(!QStandardPaths::findExecutable("xmllint").isEmpty(), "xmllint (libxml2-utils) is missing");
    }
    void init() {
        viderClasseur();
        cheminClasseur.clear();
    }

    void ecrivainLatin1_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("Latin-1 letters as bytes")
            << QStringLiteral("Gaëlle à Noël") << QByteArray("Ga\xEBlle \xE0 No\xEBl");
        QTest::newRow("Windows-1252 letters as references")
            << QStringLiteral("€ œ Œ Š ‘’ …")
            << QByteArray("&#8364; &#339; &#338; &#352; &#8216;&#8217; &#8230;");
        QTest::newRow("markup escaped")
            << QStringLiteral("a & b <c> \"d\"") << QByteArray("a &amp; b &lt;c&gt; &quot;d&quot;");
        QTest::newRow("carriage return kept")
            << QStringLiteral("1\r\n2\r3\t4") << QByteArray("1&#13;\n2&#13;3\t4");
        QTest::newRow("beyond the basic plane")
            << QStringLiteral("x\U0001F3D3y") << QByteArray("x&#127955;y");
        QTest::newRow("characters XML cannot carry")
            << (QStringLiteral("a") + QChar(0x01) + QChar(0xD800) + QChar(0xFFFF) + "b")
            << QByteArray("a???b");
    }

    void ecrivainLatin1() {
        QFETCH(QString, texte);
        QFETCH(QByteArray, octets);
        QCOMPARE(EcrivainXML::contenu(texte), octets);
        EcrivainXML x;
        x.ouvrir("liste");
        x.element("T", texte);
        x.fermer();
        QCOMPARE(avisXmllint(x.document()), QString());
    }

    void allerRetour_data() {
        QTest::addColumn<int>("code");
        for (int code : tousLesFormats)
            QTest::addRow("%d", code) << code;
    }

    // Every value the export writes comes back from the import; xmllint reads the file.
    void allerRetour() {
        QFETCH(int, code);
        const int source = creerFeuilleComplete(code);
        const QByteArray octets = documentFeuilleXML(QStringLiteral("Seniors & vétérans"));
        QCOMPARE(avisXmllint(octets), QString());
        QVERIFY(octets.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
        QVERIFY(!octets.contains("\xC3")); // no UTF-8
        QVERIFY(octets.contains("Pongistes &amp; Cie &lt;&#338;uvre&gt; &#8364;"));

        const Instantane avant = instantane();
        QString erreur;
        const std::optional<QString> libelle = ajouterFeuilleXML(octets, source + 1, &erreur);
        QVERIFY2(libelle, qPrintable(erreur));
        QCOMPARE(*libelle, QStringLiteral("Feuille %1").arg(source));
        QVERIFY(instantane() != avant);
        verifierCopie(source, source + 1);
        QVERIFY(lirePAP(idPartie(source + 1, 1)).IDPAP == 0); // the per-game sheets stay behind
    }

    // The values the other software reads: derived texts, letters, players and remarks.
    void valeursEcrites() {
        const int id = creerFeuilleComplete(4018);
        feuilleCourante.SCOREACQUIS = 2;
        feuilleCourante.PARTIENONCOMPTABILISEE = 4;
        const QByteArray x = documentFeuilleXML(QString());
        QCOMPARE(valeurXML(x, "NOTEPERSO"), QString(""));
        QCOMPARE(valeurXML(x, "recto/typeFeuille/IDFEUILLE"), QString::number(id));
        QCOMPARE(valeurXML(x, "recto/typeFeuille/CODEFEUILLE"), QString("4018"));
        QCOMPARE(valeurXML(x, "recto/typeFeuille/GENREFEUILLE"), libelleGenreFeuille(4018));
        QCOMPARE(valeurXML(x, "recto/equipeA/NOMCLUB"), k_nomClub);
        QCOMPARE(valeurXML(x, "recto/equipeA/NOMCAPITAINE"), QString("LEFÈVRE"));
        QCOMPARE(valeurXML(x, "recto/equipeA/PRENOMCAPITAINE"), QString("Anaïs"));
        QCOMPARE(valeurXML(x, "recto/equipeX/JOUEUR3/CATEGORIESPORTIVEJOUEUR"), QString("S"));
        QCOMPARE(valeurXML(x, "recto/equipeX/JOUEUR3/CARTONS"), QString("J"));
        QCOMPARE(valeurXML(x, "recto/equipeX/JOUEUR2/CARTONS"), QString(""));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE1/LETTREA"), QString("A"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE1/LETTREX"), QString("W"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE1/JOUEURA"), QString("MÜLLER A  Zoé"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE9/LETTREA"), QString("Double 1"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE9/JOUEURA"), QString("MÜLLER A  Z / MÜLLER B  Z"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE1/MANCHE4"), QString(""));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE2/MANCHE4"), QString("-13"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE2/CODEREMARQUE1"), QString("3"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE2/REMARQUE1"), QString("joueur A absent"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE1/REMARQUE1"), QString("partie jouée"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE2/CODEREMARQUE2"), QString(""));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE3/CODEREMARQUE2"), QString("1"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE4/REMARQUE2"), QString("partie non comptabilisée"));
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE5/CODEREMARQUE2"), QString(""));
        QCOMPARE(valeurXML(x, "verso/cartons/CARTON1/NOM"), QString("MÜLLER Zoé"));
        QCOMPARE(valeurXML(x, "verso/cartons/CARTON1/JAUNE"), QString("1"));
        QCOMPARE(valeurXML(x, "verso/cartons/CARTON1/ROUGE"), QString(""));
        QCOMPARE(valeurXML(x, "verso/cartons/CARTON1/MOTIF"), QString("retard"));
        QCOMPARE(nombreEnfants(x, "verso/cartons/CARTON2"), 7); // a missing card
        QCOMPARE(nombreEnfants(x, "verso/cartons/CARTON5"), 9);
        QCOMPARE(valeurXML(x, "verso/reserves/RESERVE1/GENRE"), QString("Réserve"));
        QCOMPARE(valeurXML(x, "verso/reserves/RESERVE1/HEURE"), QString("9"));
        QCOMPARE(valeurXML(x, "verso/reserves/RESERVE1/MINUTE"), QString("05"));
        QCOMPARE(valeurXML(x, "verso/reserves/RESERVE2/CODEGENRE"), QString(""));
        QCOMPARE(valeurXML(x, "verso/reserves/RESERVE2/HEURE"), QString(""));
        QCOMPARE(valeurXML(x, "verso/reserves/RESERVE3/GENRE"), QString("Réclamation"));
        QCOMPARE(valeurXML(x, "verso/arbitres/ARBITRE2/NOM"), QString(""));
        QCOMPARE(valeurXML(x, "verso/RAPPORTJA"), k_rapport);
    }

    // A sheet of which only the clubs are known: team numbers, players, games and incidents left
    // blank go out blank, never as a value nobody entered, and come back blank.
    void feuilleSansSaisie_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("team number A") << "recto/equipeA/NUMEROEQUIPE"
                                       << "";
        QTest::newRow("team number X") << "recto/equipeX/NUMEROEQUIPE"
                                       << "";
        QTest::newRow("captain's licence") << "recto/equipeA/NUMEROLICENCECAPITAINE"
                                           << "";
        QTest::newRow("player's licence") << "recto/equipeA/JOUEUR1/NUMEROLICENCEJOUEUR"
                                          << "";
        QTest::newRow("player's points") << "recto/equipeX/JOUEUR2/POINTSCLASSEMENTSJOUEUR"
                                         << "";
        QTest::newRow("player's card") << "recto/equipeX/JOUEUR2/CARTONS"
                                       << "";
        QTest::newRow("referee's licence") << "recto/typeFeuille/NUMEROLICENCEJA"
                                           << "";
        QTest::newRow("date") << "recto/typeFeuille/DATERENCONTRE"
                              << "";
        QTest::newRow("time") << "recto/typeFeuille/HEURERENCONTRE"
                              << "";
        QTest::newRow("set") << "recto/parties/PARTIE1/MANCHE1"
                             << "";
        QTest::newRow("game points A") << "recto/parties/PARTIE1/POINTSA"
                                       << "";
        QTest::newRow("game points X") << "recto/parties/PARTIE5/POINTSX"
                                       << "";
        QTest::newRow("game played") << "recto/parties/PARTIE1/CODEREMARQUE1"
                                     << "";
        QTest::newRow("game remark") << "recto/parties/PARTIE1/REMARQUE1"
                                     << "";
        QTest::newRow("game not counted") << "recto/parties/PARTIE1/CODEREMARQUE2"
                                          << "";
        QTest::newRow("card") << "verso/cartons/CARTON1/JAUNE"
                              << "";
        QTest::newRow("reserve kind") << "verso/reserves/RESERVE1/CODEGENRE"
                                      << "";
        QTest::newRow("reserve hour") << "verso/reserves/RESERVE1/HEURE"
                                      << "";
        QTest::newRow("reserve minute") << "verso/reserves/RESERVE1/MINUTE"
                                        << "";
        QTest::newRow("reserve score") << "verso/reserves/RESERVE4/SCOREX"
                                       << "";
        QTest::newRow("umpire's licence") << "verso/arbitres/ARBITRE1/NUMLICENCE"
                                          << "";
        // What the file writes as numbers whatever was entered: the totals of a match not started
        // and the decided score switched off.
        QTest::newRow("total") << "recto/equipeA/TOTALPOINTS"
                               << "0";
        QTest::newRow("decided score") << "recto/typeFeuille/SCOREACQUIS"
                                       << "-1";
    }

    void feuilleSansSaisie() {
        QFETCH(QString, element);
        QFETCH(QString, attendu);
        reinitialiserFeuilleCourante();
        const int id = 7;
        feuilleCourante.IDFEUILLE = id;
        feuilleCourante.GENREFEUILLE = 205;
        feuilleCourante.ONGLET = QStringLiteral("Clubs seuls");
        enregistrerFeuille(id);
        for (int cote = 0; cote < 2; ++cote)
            ecrireEquipe({.LETTRE = cote == 0 ? "A" : "X",
                          .NUMEROCLUB = cote == 0 ? "01750001" : "01750002",
                          .NOMCLUB = cote == 0 ? "Club A" : "Club X"},
                         id * 100 + cote);
        chargerFeuille(id);
        const QByteArray x = documentFeuilleXML(QString());
        QCOMPARE(valeurXML(x, element), attendu);

        QVERIFY(ajouterFeuilleXML(x, id + 1));
        chargerFeuille(id + 1);
        QCOMPARE(equipesFeuille[0].NOMCLUB, QString("Club A"));
        QCOMPARE(equipesFeuille[0].NUMEROEQUIPE, 0);
        QCOMPARE(equipesFeuille[1].NUMEROEQUIPE, 0);
        QCOMPARE(documentFeuilleXML(QString()).replace("<IDFEUILLE>8<", "<IDFEUILLE>7<"), x);
    }

    // A five-game sheet still has twenty game items; letters left by a longer sheet's drawing
    // never reach them, and the import makes twenty rows.
    void cinqParties() {
        for (typeParties& p : lettresParties)
            p = {QStringLiteral("Q"), QStringLiteral("Q")};
        const int id = creerFeuilleComplete(205);
        const QByteArray x = documentFeuilleXML(QString());
        QCOMPARE(nombreEnfants(x, "recto/parties"), 20);
        QCOMPARE(valeurXML(x, "recto/parties/PARTIE5/LETTREA"), QString("B"));
        for (int g = 6; g <= 20; ++g) {
            const QString partie = QStringLiteral("recto/parties/PARTIE%1/").arg(g);
            for (const char* element :
                 {"LETTREA", "JOUEURA", "LETTREX", "JOUEURX", "MANCHE1", "POINTSA", "CODEREMARQUE1"})
                QCOMPARE(valeurXML(x, partie + element), QString(""));
        }
        QVERIFY(ajouterFeuilleXML(x, id + 1));
        for (int g = 6; g <= 20; ++g) {
            Table& scores = *data().CDSscores;
            QVERIFY(chercher(scores, "IDSCORE", QString::number(idPartie(id + 1, g))));
            QCOMPARE(scores.texte("SCORE0"), QString("-1"));
            QCOMPARE(scores.entier("POINTSA"), -1);
            QCOMPARE(scores.entier("PARTIEJOUEE"), -1);
        }
    }

    // Rows depend on their key value; a side without club gets no players; what the file lacks
    // is a new sheet's.
    void fichierPartiel() {
        const Instantane avant = instantane();
        QString erreur;
        QCOMPARE(ajouterFeuilleXML(petitFichier(), 7, &erreur).value_or("refused"), QStringLiteral("Import"));
        QCOMPARE(erreur, QString());
        chargerFeuille(7);
        QCOMPARE(feuilleCourante.GENREFEUILLE, 305); // the code, never the caption
        QCOMPARE(feuilleCourante.SCOREACQUIS, -1);
        QCOMPARE(feuilleCourante.MANCHESGAGNANTES, 3);
        QCOMPARE(feuilleCourante.VERROU, 0);
        QCOMPARE(equipesFeuille[0].NUMEROEQUIPE, 1);
        QCOMPARE(joueursFeuille[0].NOMJOUEUR, QString("NOM"));
        QCOMPARE(lireEquipe(idEquipe(7, 1)), (typeEquipe{.IDEQUIPE = 701, .LETTRE = "X"}));
        for (int p = 1; p <= 6; ++p)
            QVERIFY(!chercher(*data().CDSjoueurEquipe, "IDJOUEUREQUIPE", idJoueurEquipe(7, 1, p)));
        QVERIFY(chercher(*data().CDSjoueurEquipe, "IDJOUEUREQUIPE", idJoueurEquipe(7, 0, 2)));
        QCOMPARE(scoresFeuille[0].SCORE, (std::array<QString, 5>{"07", "-11", "-1", "-1", "-1"}));
        QCOMPARE(lireReserve(idReserve(7, 0)),
                 (typeReserve{.IDRESERVE = 700, .HEURE = 9, .MINUTE = 5, .GENRERESERVE = 1}));
        QCOMPARE(data().CDScartons->nombreLignes(), 0);
        QCOMPARE(data().CDSarbitres->nombreLignes(), 0);
        QCOMPARE(data().CDSverso->nombreLignes(), 0);
        Table& onglets = *data().CDSonglets;
        QCOMPARE(onglets.nombreLignes(), 1);
        onglets.premier();
        QCOMPARE(onglets.entier("IDONGLET"), 7);
        QCOMPARE(onglets.entier("PLACE"), 0);
        QCOMPARE(onglets.texte("LIBELLE"), QString("Import"));
        QCOMPARE(onglets.entier("ECRANSECONDAIREG"), 1);
        QCOMPARE(onglets.entier("ECRANSECONDAIRED"), 0);
        QCOMPARE(onglets.entier("COULEUR"), 16777215);
        QVERIFY(avant != instantane());
    }

    // Files written before the export's names were settled, and by other software.
    void autresNomsEtCodages() {
        QByteArray ancien = petitFichier();
        ancien.replace("</NOMJOUEUR>",
                       "</NOMJOUEUR><CATEGORIESPORTIVE>S</CATEGORIESPORTIVE>"
                       "<CATEGORIEADMINISTRATIVE>V1</CATEGORIEADMINISTRATIVE><TYPELICENCE>T</TYPELICENCE>"
                       "<DATEVALIDATIONLICENCE>01/09/2026</DATEVALIDATIONLICENCE><SEXE>F</SEXE>");
        ancien.replace(
            "<verso>",
            "<verso><cartons><CARTONS2><NOM>Coach \x80</NOM><ROUGE>1</ROUGE><NROEQUIPE>0</NROEQUIPE>"
            "</CARTONS2></cartons>");
        ancien.replace("<ONGLET>Import</ONGLET>", "<ONGLET>Caf\xE9 \x9C</ONGLET>");
        QCOMPARE(ajouterFeuilleXML(ancien, 3).value_or("refused"), QStringLiteral("Café œ"));
        const typeJoueurEquipe j = lireJoueurEquipe(idJoueurEquipe(3, 0, 1));
        QCOMPARE(j.CATEGORIESPORTIVE, QString("S"));
        QCOMPARE(j.CATEGORIEADMINISTRATIVE, QString("V1"));
        QCOMPARE(j.TYPELICENCE, QString("T"));
        QCOMPARE(j.DATEVALIDATIONLICENCE, QString("01/09/2026"));
        QCOMPARE(j.SEXE, QString("F"));
        QCOMPARE(lireCarton(idCarton(3, 1)),
                 (typeCarton{.IDCARTON = 301, .NOMPRENOM = "Coach €", .ROUGE = 1, .NROEQUIPE = 0}));

        QByteArray utf8 = petitFichier();
        utf8.replace("ISO-8859-1", "UTF-8");
        utf8.replace("<ONGLET>Import</ONGLET>", QStringLiteral("<ONGLET>Noël €</ONGLET>").toUtf8());
        QCOMPARE(ajouterFeuilleXML(utf8, 4).value_or("refused"), QStringLiteral("Noël €"));
        QByteArray cp1252 = petitFichier();
        cp1252.replace("ISO-8859-1", "windows-1252");
        cp1252.replace("<ONGLET>Import</ONGLET>", "<ONGLET>No\xEBl \x80</ONGLET>");
        QCOMPARE(ajouterFeuilleXML(cp1252, 5).value_or("refused"), QStringLiteral("Noël €"));
    }

    // A UTF-8 file's texts are kept as the workbook can hold them: a letter outside its code page
    // as its base letter, any other character left out and named in the warning of the file's
    // import, never stored as "?".
    void textesHorsWindows1252() {
        QByteArray utf8 = petitFichier();
        utf8.replace("ISO-8859-1", "UTF-8");
        utf8.replace("<ONGLET>Import</ONGLET>", QStringLiteral("<ONGLET>Łódź → 2</ONGLET>").toUtf8());
        utf8.replace("<verso>", QStringLiteral("<verso><RAPPORTJA>Rien 😀 à signaler</RAPPORTJA>").toUtf8());
        QString refuse;
        QCOMPARE(ajouterFeuilleXML(utf8, 6, nullptr, &refuse).value_or("refused"), QStringLiteral("Lódz  2"));
        QCOMPARE(refuse, QStringLiteral("→"));
        QCOMPARE(lireVerso(6).RAPPORTJA, QStringLiteral("Rien  à signaler"));

        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("feuille.xml");
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(utf8);
        fichier.close();
        QString message;
        QCOMPARE(ajouterFichierFeuilleXML(chemin, 7, message).value_or("refused"), QStringLiteral("Lódz  2"));
        QCOMPARE(message, Windows1252::messageCaractereRefuse(QStringLiteral("→")));
        QString sansPerte;
        QVERIFY(ajouterFeuilleXML(petitFichier(), 8, nullptr, &sansPerte));
        QCOMPARE(sansPerte, QString());
    }

    void fichiersRefuses_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("raison");
        const QByteArray bon = petitFichier();
        auto avec = [&bon](const QByteArray& avant, const QByteArray& apres) {
            QByteArray d = bon;
            d.replace(avant, apres);
            return d;
        };
        const QString malForme = QStringLiteral("le texte n'est pas du XML bien formé");
        QTest::newRow("empty file") << QByteArray() << malForme;
        QTest::newRow("no XML") << QByteArray("VOREN classeur\n") << malForme;
        QTest::newRow("cut short") << bon.left(bon.size() / 2) << malForme;
        QTest::newRow("two roots") << bon + "<liste/>" << malForme;
        QTest::newRow("unknown encoding") << avec("ISO-8859-1", "EBCDIC-XYZ") << malForme;
        QTest::newRow("undeclared entity") << avec("Import", "&nbsp;") << malForme;
        QTest::newRow("other root") << avec("liste>", "feuille>")
                                    << QStringLiteral("le document ne commence pas par l'élément liste");
        QTest::newRow("no format code") << avec("<CODEFEUILLE>305</CODEFEUILLE>", "")
                                        << QStringLiteral("l'élément recto/typeFeuille/CODEFEUILLE manque");
        QTest::newRow("empty format code")
            << avec("<CODEFEUILLE>305</CODEFEUILLE>", "<CODEFEUILLE> </CODEFEUILLE>")
            << QStringLiteral("l'élément recto/typeFeuille/CODEFEUILLE manque");
        QTest::newRow("no sheet record") << avec("typeFeuille>", "feuille>")
                                         << QStringLiteral("l'élément recto/typeFeuille/CODEFEUILLE manque");
        QTest::newRow("unknown format")
            << avec(">305<", ">1234<") << QStringLiteral("le code de feuille 1234 est inconnu");
        QTest::newRow("format not a number")
            << avec(">305<", ">trois<")
            << QStringLiteral("\"trois\" n'est pas un nombre entier (élément recto/typeFeuille/CODEFEUILLE)");
        QTest::newRow("set on one digit")
            << avec("<MANCHE1>07<", "<MANCHE1>7<")
            << QStringLiteral("\"7\" n'est pas un score de manche (élément recto/parties/PARTIE1/MANCHE1)");
        QTest::newRow("set with a letter")
            << avec("<MANCHE2>-11<", "<MANCHE2>-1l<")
            << QStringLiteral("\"-1l\" n'est pas un score de manche (élément recto/parties/PARTIE1/MANCHE2)");
        QTest::newRow("cup mark outside the cup")
            << avec("<MANCHE2>-11<", "<MANCHE3>1</MANCHE3><MANCHE2>-11<")
            << QStringLiteral("\"1\" n'est pas un score de manche (élément recto/parties/PARTIE1/MANCHE3)");
        QTest::newRow("team number")
            << avec("<NUMEROEQUIPE>1<", "<NUMEROEQUIPE>un<")
            << QStringLiteral("\"un\" n'est pas un nombre entier (élément recto/equipeA/NUMEROEQUIPE)");
        QTest::newRow("points with decimals")
            << avec("<POINTSA>1<", "<POINTSA>1.5<")
            << QStringLiteral("\"1.5\" n'est pas un nombre entier (élément recto/parties/PARTIE1/POINTSA)");
        QTest::newRow("number too large")
            << avec("<POINTSX>0<", "<POINTSX>99999999999<")
            << QStringLiteral(
                   "\"99999999999\" n'est pas un nombre entier (élément recto/parties/PARTIE1/POINTSX)");
        QTest::newRow("reserve hour")
            << avec("<HEURE>9<", "<HEURE>9h<")
            << QStringLiteral("\"9h\" n'est pas un nombre entier (élément verso/reserves/RESERVE1/HEURE)");
        // The export writes no document type: one is refused before any of its entities is used.
        auto avecDTD = [&bon](const QByteArray& dtd, const QByteArray& onglet) {
            QByteArray d = bon;
            d.replace("?>\n", "?>\n" + dtd + "\n");
            d.replace("Import", onglet);
            return d;
        };
        const QString dtd = QStringLiteral("définition de type de document non admise");
        QTest::newRow("internal entity")
            << avecDTD("<!DOCTYPE liste [<!ENTITY e \"Import\">]>", "&e;") << dtd;
        QTest::newRow("many references")
            << avecDTD("<!DOCTYPE liste [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>",
                       QByteArray("&e;").repeated(100000))
            << dtd;
        QTest::newRow("parameter entity")
            << avecDTD("<!DOCTYPE liste [<!ENTITY % p \"x\">]>", "Import") << dtd;
        QTest::newRow("external entity")
            << avecDTD("<!DOCTYPE liste [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>", "&e;") << dtd;
        QTest::newRow("entity of an external type")
            << avecDTD("<!DOCTYPE liste SYSTEM \"feuille.dtd\">", "&nbsp;") << dtd;
        // A sheet needs five levels; past a few more the file is refused as soon as it reaches them.
        const QString imbrication = QStringLiteral("les éléments sont imbriqués trop profondément");
        auto imbrique = [&avec](int profondeur) {
            return avec("<verso>", "<verso>" + QByteArray("<a>").repeated(profondeur - 2) +
                                       QByteArray("</a>").repeated(profondeur - 2));
        };
        QTest::newRow("elements 33 deep") << imbrique(33) << imbrication;
        QTest::newRow("elements 100000 deep") << imbrique(100000) << imbrication;
        QByteArray elements;
        for (int n = 0; n < 10000; ++n)
            elements += "<E" + QByteArray::number(n) + "/>";
        QTest::newRow("more elements than a sheet") << avec("<verso>", "<verso>" + elements)
                                                    << QStringLiteral("le document contient trop d'éléments");
        // Elements deeper than a sheet's are not kept, but counted all the same.
        QTest::newRow("more elements than a sheet, too deep to be kept")
            << avec("<verso>",
                    "<verso><a><b><c><d>" + QByteArray("<e/>").repeated(10000) + "</d></c></b></a>")
            << QStringLiteral("le document contient trop d'éléments (plus de 10000)");
        QTest::newRow("text past the limit")
            << avec("<verso>", "<verso><RAPPORTJA>" + QByteArray(16 * 1024 * 1024 + 1, 'x') + "</RAPPORTJA>")
            << QStringLiteral("le document contient trop de texte");
        QTest::newRow("card flag")
            << avec("<verso>", "<verso><cartons><CARTON1><NOM>X</NOM><JAUNE>oui</JAUNE></CARTON1></cartons>")
            << QStringLiteral("\"oui\" n'est pas un nombre entier (élément verso/cartons/CARTON1/JAUNE)");
    }

    // Refused whole, with the reason; the workbook keeps every row it had.
    void fichiersRefuses() {
        QFETCH(QByteArray, document);
        QFETCH(QString, raison);
        creerFeuilleComplete(305);
        ajouterOngletClasseur(1, 0);
        const Instantane avant = instantane();
        QString erreur;
        QVERIFY(!ajouterFeuilleXML(document, 2, &erreur));
        QVERIFY2(erreur.startsWith(raison), qPrintable(erreur));
        QCOMPARE(instantane(), avant);
    }
};

QTEST_GUILESS_MAIN(TestFichierXmlFeuille)
#include "tst_fichierxmlfeuille.moc"
