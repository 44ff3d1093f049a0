#include "FeuillesDeTest.h"
#include "InstantaneClasseur.h"

#include "data/Classeur.h"
#include "data/EcrivainXML.h"
#include "data/FichierXmlFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersSpeciaux.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The text of the element at a path from the root ("recto/equipeX/JOUEUR3/CARTONS"); a null text
// when the document lacks it.
QString valeurXML(const QByteArray& octets, const QString& chemin) {
    QDomDocument document;
    if (!document.setContent(octets))
        return QString();
    QDomElement e = document.documentElement();
    for (const QString& nom : chemin.split('/')) {
        e = e.firstChildElement(nom);
        if (e.isNull())
            return QString();
    }
    return e.text().isNull() ? QStringLiteral("") : e.text();
}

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

// Latin-1 and Windows-1252 letters, markup characters and line breaks, wherever a text goes.
const QString k_nomClub = QStringLiteral("Pongistes & Cie <Œuvre> €");
const QString k_rapport = QStringLiteral("Rien à signaler.\r\nSalle à 12 °C, cœur « chaud »\rfin");

// A sheet of the format with every value the file carries set, and the columns it does not carry
// set away from a new sheet's values. Leaves it as the current sheet.
int creerFeuilleComplete(int code) {
    const int id = creerFeuilleDeTest(code, "X");
    typeFeuille& f = feuilleCourante;
    f.NUMEROJOURNEE = "3";
    f.ARBITRAGEPARTAGE = 1;
    f.SCOREACQUIS = 2;
    f.NOMJA = "DUPONT";
    f.PRENOMJA = "Gaëlle";
    f.VILLEJA = "12 rue de l'Église";
    f.CODEPOSTALJA = "40000 Mont-de-Marsan";
    f.NUMEROLICENCEJA = "401234";
    f.NUMEROCLUBJA = "10400001";
    f.NOMCLUBJA = "Œuvre & Ping";
    f.LIEURENCONTRE = "Salle Šimon";
    f.LIGUERENCONTRE = "NOUVELLE AQUITAINE";
    f.DATERENCONTRE = "12/10/2026";
    f.HEURERENCONTRE = "15H00";
    f.DIVISIONRENCONTRE = "R2";
    f.POULERENCONTRE = "B";
    f.NIVEAURENCONTRE = "Régional";
    f.GENRERENCONTRE = "Masculin";
    f.PHASE = "1";
    f.TITREGENERAL = "Championnat € <jeunes>";
    f.BASE_CHARGEE = 1;
    f.PARTIENONCOMPTABILISEE = 4;
    f.PRESENTATION = 1;
    f.COMPTAGE = 2;
    f.POINTSRENCONTRE = 14;
    f.PAP = 2;
    f.VERROU = 1;
    f.MANCHESGAGNANTES = 2;
    enregistrerFeuille(id);

    const int nbJoueurs = formatFeuille(code).nbJoueurs;
    for (int cote = 0; cote < 2; ++cote) {
        typeEquipe e;
        e.LETTRE = cote == 0 ? "A" : "X";
        e.NUMEROCLUB = cote == 0 ? "10400001" : "10400002";
        e.NOMCLUB = k_nomClub;
        e.NUMEROENTENTE = "E" + QString::number(cote);
        e.NOMENTENTE = "Entente Noël";
        e.NUMEROEQUIPE = 2 + cote;
        e.TOTALPOINTS = 8 - cote;
        e.NOMCAPITAINE = "LEFÈVRE";
        e.PRENOMCAPITAINE = "Anaïs";
        e.NUMEROLICENCECAPITAINE = "4012" + QString::number(cote);
        e.DOUBLE1 = code == 6500 ? "5" : "AB";
        e.DOUBLE2 = code == 6500 ? "" : "CD";
        e.SETS = 20 + cote;
        e.DETAILPOINTS = 300 + cote;
        e.FORFAIT = cote;
        ecrireEquipe(e, idEquipe(id, cote));
        for (int p = 1; p <= nbJoueurs; ++p) {
            typeJoueurEquipe j;
            j.NUMEROLICENCEJOUEUR = QStringLiteral("40%1%2").arg(cote).arg(p);
            j.NOMJOUEUR = "MÜLLER " + lettreJoueur(cote, p, code).toUpper();
            j.PRENOMJOUEUR = "Zoé";
            j.POINTSCLASSEMENTSJOUEUR = QStringLiteral("%1 / N%2").arg(1500 + p).arg(p);
            j.DATEMUTATIONJOUEUR = "01/07/2026";
            j.NATIONALITEJOUEUR = "Française";
            j.CATEGORIESPORTIVE = "S";
            j.CATEGORIEADMINISTRATIVE = p <= 3 ? "V1" : "J2";
            j.TYPELICENCE = "T";
            j.DATEVALIDATIONLICENCE = "02/09/2026";
            ecrireJoueurEquipe(j, idJoueurEquipe(id, cote, p));
        }
    }

    const int nbParties = formatFeuille(code).nbParties;
    for (int g = 1; g <= nbParties; ++g) {
        typeScore s;
        if (code == 7000)
            s.SCORE = {"11", QStringLiteral("%1").arg(g % 10, 2, 10, QChar('0')), "1", "0", "-1"};
        else
            s.SCORE = {"07", "-09", "11", g % 2 ? "-1" : "-13", "-1"};
        s.POINTSA = code == 7000 ? 11 * g : 1;
        s.POINTSX = code == 7000 ? 5 * g : 0;
        s.PARTIEJOUEE = g == 2 ? 3 : 1;
        ecrireScore(s, idPartie(id, g));
    }

    // Player 3 of side X booked in the first slot; an official sent off in the fifth.
    ecrireCarton({.NOMPRENOM = "MÜLLER Zoé",
                  .ASSOCIATION = "Œuvre",
                  .JAUNE = 1,
                  .MOTIF = "  retard  ",
                  .NROEQUIPE = 1,
                  .NROJOUEUR = 2},
                 idCarton(id, 0));
    ecrireCarton({.NOMPRENOM = "Coach € Ŝ", .ROUGE = 1, .MOTIF = "propos"}, idCarton(id, 4));
    ecrireReserve({.HEURE = 9,
                   .MINUTE = 5,
                   .SCOREA = 3,
                   .SCOREX = 2,
                   .NOTERESERVE = "Filet\r\nà vérifier",
                   .GENRERESERVE = 1},
                  idReserve(id, 0));
    ecrireReserve({.HEURE = 17,
                   .MINUTE = 45,
                   .SCOREA = 8,
                   .SCOREX = 6,
                   .NOTERESERVE = "Réclamation « A »",
                   .GENRERESERVE = 2},
                  idReserve(id, 2));
    ecrireArbitre({.NOM = "BERNARD", .PRENOM = "Françoise", .NUMLICENCE = "4099"}, idArbitre(id, 0));
    ecrireArbitre({.NOM = "ŒIL", .PRENOM = "Louis", .NUMLICENCE = "4098"}, idArbitre(id, 2));
    ecrireVerso({.RAPPORTJA = k_rapport}, id);
    chargerFeuille(id);
    return id;
}

// What the import of sheet source's file must give as sheet copie: the same records, but for the
// values the file does not carry, which are a new sheet's.
void verifierCopie(int source, int copie) {
    chargerFeuille(source);
    typeFeuille feuille = feuilleCourante;
    const auto equipes = equipesFeuille;
    const auto joueurs = joueursFeuille;
    const auto scores = scoresFeuille;
    chargerFeuille(copie);

    const typeFeuille neuve;
    feuille.IDFEUILLE = copie;
    feuille.BASE_CHARGEE = neuve.BASE_CHARGEE;
    feuille.PARTIENONCOMPTABILISEE = neuve.PARTIENONCOMPTABILISEE;
    feuille.PRESENTATION = neuve.PRESENTATION;
    feuille.COMPTAGE = neuve.COMPTAGE;
    feuille.POINTSRENCONTRE = neuve.POINTSRENCONTRE;
    feuille.PAP = neuve.PAP;
    feuille.VERROU = neuve.VERROU;
    feuille.MANCHESGAGNANTES = neuve.MANCHESGAGNANTES;
    QCOMPARE(feuilleCourante, feuille);
    for (int cote = 0; cote < 2; ++cote) {
        typeEquipe e = equipes[cote];
        e.IDEQUIPE = idEquipe(copie, cote);
        QCOMPARE(equipesFeuille[cote], e);
    }
    for (int i = 0; i < 12; ++i) {
        typeJoueurEquipe j = joueurs[i];
        // Every position of a side with a club gets its row, filled or not.
        j.IDJOUEUREQUIPE = idJoueurEquipe(copie, i / 6, i % 6 + 1);
        j.SEXE.clear(); // not in the file
        QCOMPARE(joueursFeuille[i], j);
    }
    for (int g = 1; g <= 20; ++g) {
        typeScore s = scores[g - 1];
        s.IDSCORE = idPartie(copie, g);
        QCOMPARE(scoresFeuille[g - 1], s);
    }
    for (int n = 0; n < 10; ++n) {
        typeCarton c = lireCarton(idCarton(source, n));
        if (c.IDCARTON != 0)
            c.IDCARTON = idCarton(copie, n);
        c.MOTIF = c.MOTIF.trimmed();
        QCOMPARE(lireCarton(idCarton(copie, n)), c);
    }
    for (int n = 0; n < 4; ++n) {
        typeReserve r = lireReserve(idReserve(source, n));
        if (r.IDRESERVE != 0)
            r.IDRESERVE = idReserve(copie, n);
        r.NOTERESERVE = r.NOTERESERVE.trimmed();
        QCOMPARE(lireReserve(idReserve(copie, n)), r);
    }
    for (int n = 0; n < 3; ++n) {
        typeArbitre a = lireArbitre(idArbitre(source, n));
        if (a.IDARBITRE != 0)
            a.IDARBITRE = idArbitre(copie, n);
        QCOMPARE(lireArbitre(idArbitre(copie, n)), a);
    }
    QCOMPARE(lireVerso(copie).RAPPORTJA, lireVerso(source).RAPPORTJA.trimmed());
}

// A small file of the other software's kind: one side, one player, one game, one reserve.
QByteArray petitFichier() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
        "<liste><recto><typeFeuille><ONGLET>Import</ONGLET>"
        "<GENREFEUILLE>Coupe de France des clubs</GENREFEUILLE><CODEFEUILLE>305</CODEFEUILLE>"
        "<SCOREACQUIS/></typeFeuille>"
        "<equipeA><NUMEROCLUB>10400001</NUMEROCLUB><NUMEROEQUIPE>1</NUMEROEQUIPE>"
        "<JOUEUR1><NUMEROLICENCEJOUEUR>401</NUMEROLICENCEJOUEUR><NOMJOUEUR>NOM</NOMJOUEUR>"
        "</JOUEUR1></equipeA>"
        "<equipeX><NUMEROCLUB/><NOMCLUB>ignored</NOMCLUB></equipeX>"
        "<parties><PARTIE1><MANCHE1>07</MANCHE1><MANCHE2>-11</MANCHE2>"
        "<POINTSA>1</POINTSA><POINTSX>0</POINTSX><CODEREMARQUE1>1</CODEREMARQUE1></PARTIE1>"
        "</parties></recto>"
        "<verso><reserves><RESERVE1><CODEGENRE>1</CODEGENRE><HEURE>9</HEURE>"
        "<MINUTE>05</MINUTE></RESERVE1></reserves></verso></liste>\n");
}

class FenetresEssai : public FenetresFeuilleXML {
public:
    QString libelle = QStringLiteral("Feuille 1");
    QStringList appels;

    QString libelleOngletActif() override { return libelle; }
    void fermerBanniere() override { appels << QStringLiteral("bannière"); }
    void fermerRecapitulation() override { appels << QStringLiteral("récapitulation"); }
    void ajouterOngletFeuille(const QString& l) override { appels << QStringLiteral("onglet ") + l; }
};

void ajouterOngletClasseur(int id, int place) {
    Table& t = *data().CDSonglets;
    t.ajouter();
    t.fixer("IDONGLET", id);
    t.fixer("PLACE", place);
    t.fixer("LIBELLE", QStringLiteral("Feuille %1").arg(id));
    t.poster();
}

QString messageRefus(const QString& chemin, const QString& raison) {
    return QStringLiteral("Le fichier\r%1\rn'est pas une feuille au format XML : %2.\rAucune feuille n'a été "
                          "ajoutée.\rAbandon")
        .arg(chemin, raison);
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
        QByteArray elements;
        for (int n = 0; n < 10000; ++n)
            elements += "<E" + QByteArray::number(n) + "/>";
        QTest::newRow("more elements than a sheet") << avec("<verso>", "<verso>" + elements)
                                                    << QStringLiteral("le document contient trop d'éléments");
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
        fenetres.libelle = QStringLiteral("Équipe 1 / SM-2 (aller)");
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
        script.attendreMessage("impossible de créer le dossier VORENxml");
        exporterFeuilleXML(fenetres);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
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
            QStringLiteral("Le fichier\r%1\rn'a pas pu être enregistré : dossier absent, disque plein "
                           "ou accès refusé ?\rLe fichier précédent n'a pas été modifié.")
                .arg(fichier));
        exporterFeuilleXML(fenetres);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The import closes the two windows, adds the sheet and its tab at the end, and shows it.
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
        QCOMPARE(fenetres.appels, (QStringList{"bannière", "récapitulation", "onglet Feuille 1"}));
        Table& onglets = *data().CDSonglets;
        QVERIFY(chercher(onglets, "IDONGLET", id + 1));
        QCOMPARE(onglets.entier("PLACE"), 1);
        verifierCopie(id, id + 1);
        QVERIFY(!QFileInfo::exists(cheminClasseur)); // left to the next save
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

    void importerFichierSpecial_data() { lignesFichiersSpeciaux(); }

    // Said at once and nothing read: no wait for a pipe's writer, no endless read of a device.
    void importerFichierSpecial() {
        QFETCH(QString, genre);
        DossierProgrammeTemporaire dossier;
        cheminClasseur = dossier.chemin("classeur.ren");
        creerFeuilleComplete(305);
        ajouterOngletClasseur(1, 0);
        const Instantane avant = instantane();
        const QString chemin = dossier.chemin("feuille.xml");
        QVERIFY(creerFichierSpecial(genre, chemin));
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

QTEST_GUILESS_MAIN(TestFichierXmlFeuille)
#include "tst_fichierxmlfeuille.moc"
