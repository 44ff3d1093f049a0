#pragma once

// A sheet with every value of the sheet XML file set, the check of an imported copy, and small
// documents, for the tests of the file and of its commands.

#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"

#include <QDomDocument>
#include <QTest>

// The text of the element at a path from the root ("recto/equipeX/JOUEUR3/CARTONS"); a null text
// when the document lacks it.
inline QString valeurXML(const QByteArray& octets, const QString& chemin) {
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

// Latin-1 and Windows-1252 letters, markup characters and line breaks, wherever a text goes.
inline const QString k_nomClub = QStringLiteral("Pongistes & Cie <Œuvre> €");
inline const QString k_rapport = QStringLiteral("Rien à signaler.\r\nSalle à 12 °C, cœur « chaud »\rfin");

// A sheet of the format with every value the file carries set, and the columns it does not carry
// set away from a new sheet's values. Leaves it as the current sheet.
inline int creerFeuilleComplete(int code) {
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
    // Signed last: a signed sheet's records take no write.
    feuilleCourante.VERROU = 1;
    enregistrerFeuille(id);
    chargerFeuille(id);
    return id;
}

// What the import of sheet source's file must give as sheet copie: the same records, but for the
// values the file does not carry, which are a new sheet's.
inline void verifierCopie(int source, int copie) {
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
inline QByteArray petitFichier() {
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

inline void ajouterOngletClasseur(int id, int place) {
    Table& t = *data().CDSonglets;
    t.ajouter();
    t.fixer("IDONGLET", id);
    t.fixer("PLACE", place);
    t.fixer("LIBELLE", QStringLiteral("Feuille %1").arg(id));
    t.poster();
}
