#pragma once

// What the sheet tests share: a document whose recorded page objects are written as short lines
// that read like the layout tables, and a standard sheet to draw.
//
//   L x1,y1-x2,y2 w1 [rouge]            line, pen width
//   R x1,y1-x2,y2 w4                    rectangle
//   B l,t-r,b 8BS g|d|c h|m|b |text| [rouge]   text box: size, Bold, Strike-out, alignment, vertical
//   T cX,y 13B |text|                   text: X is its left edge plus half its measured width
//   C l,t-r,b  /  RC                    clip rectangle and its removal
//   I l,t-r,b cc0020 283x165            picture: copy mode, pixel size
//
// Lengths are millimetres rounded to the hundredth.

#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "preview/ApCanvas.h"
#include "preview/ApFontMapper.h"
#include "preview/ApFuncs.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/ApResource.h"
#include "sheets/ConvDisplay.h"
#include "sheets/ModesImpression.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

inline QString mm(long double valeur) {
    const long double centiemes = std::round(valeur * 100);
    QString texte = QString::number(static_cast<double>(centiemes / 100), 'f', 2);
    while (texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    if (texte.endsWith(QLatin1Char('.')))
        texte.chop(1);
    return texte == QLatin1String("-0") ? QStringLiteral("0") : texte;
}

inline QString rectangleMm(const TApRealRect& r) {
    return QStringLiteral("%1,%2-%3,%4").arg(mm(r.Left), mm(r.Top), mm(r.Right), mm(r.Bottom));
}

inline QString policeDecrite(const TApFont* police) {
    if (!police)
        return QStringLiteral("?");
    QString texte = QString::number(police->Size);
    if (police->Style & fsBold)
        texte += QLatin1Char('B');
    if (police->Style & fsStrikeOut)
        texte += QLatin1Char('S');
    return texte;
}

inline QString decrireObjet(const TApBaseObject& objet) {
    const auto rouge = [](TColor couleur) { return couleur == clRed ? QStringLiteral(" rouge") : QString(); };
    switch (objet.ObjectType()) {
    case otLine:
    case otRectangle: {
        const auto& forme = static_cast<const TApSimpleSolidShape&>(objet);
        const TApPen* stylo = forme.Pen();
        QString texte =
            QStringLiteral("%1 %2 w%3")
                .arg(objet.ObjectType() == otLine ? "L" : "R", rectangleMm(forme.Rect(apMillimeters)))
                .arg(stylo ? stylo->Width : -1);
        if (stylo && stylo->Style == psClear)
            texte += QStringLiteral(" invisible");
        return texte + rouge(stylo ? stylo->Color : clBlack);
    }
    case otTextBox: {
        const auto& boite = static_cast<const TApTextBoxObject&>(objet);
        static const char* alignements[] = {"g", "d", "c"};
        static const char* verticaux[] = {"h", "m", "b"};
        return QStringLiteral("B %1 %2 %3 %4 |%5|")
                   .arg(rectangleMm(boite.Rect(apMillimeters)), policeDecrite(boite.Font()),
                        alignements[boite.Alignment() % 3], verticaux[boite.VertAlignment() % 3],
                        boite.Text()) +
               rouge(boite.Font() ? boite.Font()->Color : clBlack);
    }
    case otText: {
        const auto& texte = static_cast<const TApTextObject&>(objet);
        TFont police;
        police.Name = texte.Font()->Name;
        police.Size = texte.Font()->Size;
        police.Style = texte.Font()->Style;
        const long double largeur = GetTextSizeInches(texte.Text(), police).Width * 25.4L;
        const TApRealRect r = texte.Rect(apMillimeters);
        return QStringLiteral("T c%1,%2 %3 |%4|")
            .arg(mm(r.Left + largeur / 2), mm(r.Top), policeDecrite(texte.Font()), texte.Text());
    }
    case otClipRect:
        return QStringLiteral("C ") +
               rectangleMm(static_cast<const TApClipRectObject&>(objet).Rect(apMillimeters));
    case otRemoveClip:
        return QStringLiteral("RC");
    case otGraphic: {
        const auto& image = static_cast<const TApGraphicObject&>(objet);
        const TGraphic* graphique = image.Graphic();
        return QStringLiteral("I %1 %2 %3x%4")
            .arg(rectangleMm(image.Rect(apMillimeters)))
            .arg(image.CopyMode, 6, 16, QLatin1Char('0'))
            .arg(graphique ? graphique->Width() : 0)
            .arg(graphique ? graphique->Height() : 0);
    }
    }
    return QStringLiteral("?");
}

// The one-line texts of the current page that run out of their frame: a text box's frame is the
// clip in force when it was drawn, else the box itself; a text fits when its measured width and
// the box's padding lie within the frame's width. Texts with line breaks of their own, and boxes
// two lines tall or more, are meant to break into lines and are left out. Answers their
// descriptions.
inline QStringList textesHorsCadre(const TApPageList& document) {
    QStringList hors;
    const TApBaseObjectList& liste = document.GetPage(document.CurrentPage())->Objects();
    std::optional<TApRealRect> clip;
    for (int i = 0; i < liste.Count(); ++i) {
        const TApBaseObject& objet = *liste.Items(i);
        if (objet.ObjectType() == otClipRect)
            clip = static_cast<const TApClipRectObject&>(objet).Rect(apMillimeters);
        else if (objet.ObjectType() == otRemoveClip)
            clip.reset();
        if (objet.ObjectType() != otTextBox)
            continue;
        const auto& boite = static_cast<const TApTextBoxObject&>(objet);
        TFont police;
        police.Name = boite.Font()->Name;
        police.Size = boite.Font()->Size;
        police.Style = boite.Font()->Style;
        const TApRealRect r = boite.Rect(apMillimeters);
        const long double hauteurLigne = FontHeightInches(police) * 25.4L;
        if (boite.Text().contains(QLatin1Char('\r')) || boite.Text().contains(QLatin1Char('\n')) ||
            r.Bottom - r.Top >= 2 * hauteurLigne)
            continue;
        const TApRealRect cadre = clip.value_or(r);
        // Measured as the box draws its lines.
        FontMapper().MeasureResolution = DefaultMapperResolution;
        const long double largeur = FontMapper().TextWidth(*boite.Font(), boite.Text()) * 25.4L;
        if (largeur + 2 * boite.Padding(apMillimeters) > cadre.Right - cadre.Left + 0.01L)
            hors << decrireObjet(objet);
    }
    return hors;
}

// A line of text as the page paints it: where its ink stands and the part of the page it may show
// in (its box less the padding, within the clip in force), in millimetres.
struct LigneDessinee {
    QString objet; // its object's description
    int numero = 0;
    TApRealRect encre;
    TApRealRect cadre;
};

inline TApRealRect intersection(const TApRealRect& a, const TApRealRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// The ink of a line whose left end is at x and whose top is at y (millimetres).
inline TApRealRect encreLigne(const TApFont& police, const QString& ligne, long double x, long double y) {
    const int resolution = DefaultMapperResolution;
    const QFontMetricsF mesure(police.ApplyTo(resolution));
    const QRectF encre = mesure.tightBoundingRect(ligne);
    const long double mm = 25.4L / resolution, base = y + mesure.ascent() * mm;
    return {x + encre.left() * mm, base + encre.top() * mm, x + encre.right() * mm,
            base + encre.bottom() * mm};
}

// The lines of the texts of the current page, broken, measured and placed as the text boxes draw
// them (TApTextBoxObject::Draw); a text written at a point is one line without frame.
inline QList<LigneDessinee> lignesDessinees(const TApPageList& document) {
    QList<LigneDessinee> lignes;
    const TApBaseObjectList& liste = document.GetPage(document.CurrentPage())->Objects();
    std::optional<TApRealRect> clip;
    TApFontMapper& mapper = FontMapper();
    for (int i = 0; i < liste.Count(); ++i) {
        const TApBaseObject& objet = *liste.Items(i);
        if (objet.ObjectType() == otClipRect)
            clip = static_cast<const TApClipRectObject&>(objet).Rect(apMillimeters);
        else if (objet.ObjectType() == otRemoveClip)
            clip.reset();
        if (objet.ObjectType() != otTextBox && objet.ObjectType() != otText)
            continue;
        const auto& texte = static_cast<const TApBaseTextObject&>(objet);
        if (!texte.Font() || texte.Text().trimmed().isEmpty())
            continue;
        const TApFont& police = *texte.Font();
        mapper.MeasureResolution = DefaultMapperResolution;
        const long double hauteurLigne = mapper.TextHeight(police, texte.Text()) * 25.4L;
        const TApRealRect r = texte.Rect(apMillimeters);
        if (objet.ObjectType() == otText) {
            const TApRealRect encre = encreLigne(police, texte.Text(), r.Left, r.Top);
            lignes.append({decrireObjet(objet), 0, encre, clip.value_or(encre)});
            continue;
        }
        const auto& boite = static_cast<const TApTextBoxObject&>(objet);
        const long double marge = boite.Padding(apMillimeters);
        const long double hauteurTexte = boite.TextHeight(apMillimeters);
        long double haut = r.Top;
        if (boite.VertAlignment() == apMiddle)
            haut += (r.Bottom - r.Top - hauteurTexte) / 2;
        else if (boite.VertAlignment() == apBottom)
            haut = r.Bottom - hauteurTexte;
        const long double gauche = r.Left + marge, droite = r.Right - marge;
        const TApRealRect cadre = intersection(TApRealRect{gauche, r.Top + marge, droite, r.Bottom - marge},
                                               clip.value_or(TApRealRect{r.Left, r.Top, r.Right, r.Bottom}));
        const int res = DefaultMapperResolution;
        const long double coupure = std::round((droite - gauche) / 25.4L * res) / res;
        const QStringList morceaux = TApFontMapper::couperLignes(
            texte.Text(), coupure, [&](const QString& t) { return mapper.TextWidth(police, t); },
            boite.WordBreak());
        for (int n = 0; n < morceaux.size(); ++n) {
            QString ligne = morceaux.at(n);
            while (!ligne.isEmpty() && ligne.back() <= QLatin1Char(' '))
                ligne.chop(1);
            ligne.remove(QLatin1Char('\r'));
            if (ligne.trimmed().isEmpty())
                continue;
            const long double largeur = mapper.TextWidth(police, ligne) * 25.4L;
            long double x = gauche;
            if (boite.Alignment() == taRightJustify)
                x = droite - largeur;
            else if (boite.Alignment() == taCenter)
                x = gauche + (droite - gauche - largeur) / 2;
            lignes.append({decrireObjet(objet), n,
                           encreLigne(police, ligne, x, haut + marge + n * hauteurLigne), cadre});
        }
    }
    return lignes;
}

// What is wrong with the texts of the current page: a line whose ink runs out of its box (or its
// clip), cut there, or off the paper, and two lines whose ink prints over each other, each by more
// than a tenth of a millimetre (a descender of 8 points in a row of 5 mm, as the layouts have,
// reaches its padding).
inline QStringList defautsDesTextes(const TApPageList& document) {
    constexpr long double jeu = 0.1L;
    const QList<LigneDessinee> lignes = lignesDessinees(document);
    const TApRealSize papier = document.GetPage(document.CurrentPage())->PageSize(apMillimeters);
    QStringList defauts;
    const auto ligneNommee = [](const LigneDessinee& l) {
        return QStringLiteral("%1 (line %2 at %3)").arg(l.objet).arg(l.numero + 1).arg(rectangleMm(l.encre));
    };
    for (const LigneDessinee& l : lignes) {
        if (l.encre.Left < l.cadre.Left - jeu || l.encre.Right > l.cadre.Right + jeu ||
            l.encre.Top < l.cadre.Top - jeu || l.encre.Bottom > l.cadre.Bottom + jeu)
            defauts << QStringLiteral("out of %1: %2").arg(rectangleMm(l.cadre), ligneNommee(l));
        if (l.encre.Left < 0 || l.encre.Top < 0 || l.encre.Right > papier.Width ||
            l.encre.Bottom > papier.Height)
            defauts << QStringLiteral("off the paper: %1").arg(ligneNommee(l));
    }
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        for (qsizetype j = i + 1; j < lignes.size(); ++j) {
            const TApRealRect a = intersection(lignes[i].encre, lignes[i].cadre);
            const TApRealRect b = intersection(lignes[j].encre, lignes[j].cadre);
            const TApRealRect commun = intersection(a, b);
            if (commun.Right - commun.Left > jeu && commun.Bottom - commun.Top > jeu)
                defauts << QStringLiteral("over each other: %1 / %2")
                               .arg(ligneNommee(lignes[i]), ligneNommee(lignes[j]));
        }
    }
    return defauts;
}

// Each expected line must be among the recorded objects; the message names the missing ones.
inline void verifierContient(const QStringList& objets, const QStringList& attendus) {
    QStringList manquants;
    for (const QString& attendu : attendus) {
        if (!objets.contains(attendu))
            manquants << attendu;
    }
    if (!manquants.isEmpty())
        QFAIL(qPrintable(
            QStringLiteral("missing:\n  %1\namong:\n  %2")
                .arg(manquants.join(QStringLiteral("\n  ")), objets.join(QStringLiteral("\n  ")))));
}

inline void verifierAbsents(const QStringList& objets, const QStringList& absents) {
    for (const QString& absent : absents)
        QVERIFY2(!objets.contains(absent), qPrintable(QStringLiteral("unexpected: ") + absent));
}

inline QString texteObjet(const QString& objet) {
    const qsizetype debut = objet.indexOf(QLatin1Char('|'));
    const qsizetype fin = objet.lastIndexOf(QLatin1Char('|'));
    return debut >= 0 && fin > debut ? objet.mid(debut + 1, fin - debut - 1) : QString();
}

inline void verifierAucunTexteCommencant(const QStringList& objets, const QString& debut) {
    for (const QString& objet : objets)
        QVERIFY2(!texteObjet(objet).startsWith(debut), qPrintable(QStringLiteral("unexpected: ") + objet));
}

inline void verifierAucunTexteContenant(const QStringList& objets, const QString& morceau) {
    for (const QString& objet : objets)
        QVERIFY2(!texteObjet(objet).contains(morceau), qPrintable(QStringLiteral("unexpected: ") + objet));
}

// Signatures are the pictures drawn with the AND copy mode.
inline void verifierAucuneImageSignature(const QStringList& objets) {
    for (const QString& objet : objets)
        QVERIFY2(!(objet.startsWith(QLatin1String("I ")) && objet.contains(QLatin1String(" 8800c6 "))),
                 qPrintable(QStringLiteral("unexpected signature: ") + objet));
}

inline void verifierAucunBarre(const QStringList& objets) {
    for (const QString& objet : objets) {
        const QStringList champs = objet.split(QLatin1Char(' '));
        QVERIFY2(!(champs.first() == QLatin1String("B") && champs.value(2).contains(QLatin1Char('S'))),
                 qPrintable(QStringLiteral("struck out: ") + objet));
    }
}

// A picture as the signature window stores it.
inline QByteArray imageSignature(int largeur, int hauteur, const char* format) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < largeur; ++x)
        image.setPixel(x, (x * 7) % hauteur, qRgb(0, 0, 0));
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, format);
    return octets;
}

inline typeJoueurEquipe joueurDeTest(const QString& licence, const QString& nom, const QString& prenom,
                                     const QString& points, const QString& nationalite) {
    typeJoueurEquipe joueur;
    joueur.NUMEROLICENCEJOUEUR = licence;
    joueur.NOMJOUEUR = nom;
    joueur.PRENOMJOUEUR = prenom;
    joueur.POINTSCLASSEMENTSJOUEUR = points;
    joueur.NATIONALITEJOUEUR = nationalite;
    return joueur;
}

inline typeScore score(const QStringList& manches, int pointsA, int pointsX, int jouee = 1) {
    typeScore resultat;
    for (int k = 0; k < 5; ++k)
        resultat.SCORE[k] = manches.value(k, QStringLiteral("-1"));
    resultat.POINTSA = pointsA;
    resultat.POINTSX = pointsX;
    resultat.PARTIEJOUEE = jouee;
    return resultat;
}

// An A4 document, landscape unless told, whose current page the tests draw on.
class PageDeTest {
public:
    explicit PageDeTest(TApOrientation orientation = apLandscape) {
        m_document.SetPaperSize(A4);
        m_document.SetOrientation(orientation);
        if (m_document.Count() == 0)
            m_document.NewPage();
    }
    TApCanvas& canvas() { return m_document.Canvas(); }
    TApPageList& document() { return m_document; }
    void nouvellePage() { m_document.NewPage(); }
    // The objects of the current page, one line each.
    QStringList objets() const {
        QStringList lignes;
        const TApBaseObjectList& liste = m_document.GetPage(m_document.CurrentPage())->Objects();
        for (int i = 0; i < liste.Count(); ++i)
            lignes << decrireObjet(*liste.Items(i));
        return lignes;
    }

private:
    TApPageList m_document;
};

// What an earlier page may leave on the canvas: a page routine sets what it draws with.
inline void laisserUnCanvasUse(TApCanvas& canvas) {
    canvas.CopyMode = 0x8800C6;
    canvas.Font.Size = 20;
    canvas.Font.Style = fsStrikeOut;
    canvas.Font.Color = clRed;
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 7;
    canvas.Pen.Style = psClear;
    canvas.WordBreak = false;
}

// The objects of a page drawn by dessiner on a fresh document, on a canvas an earlier page has used
// when apresPageUsee.
inline QStringList objetsDessines(void (*dessiner)(TApCanvas&), bool apresPageUsee = false) {
    PageDeTest page;
    if (apresPageUsee)
        laisserUnCanvasUse(page.canvas());
    dessiner(page.canvas());
    return page.objets();
}

// The workbook tables, created once and emptied for each test.
inline void preparerClasseurDeTest() {
    static const bool creees = (creerTablesClasseur(), true);
    Q_UNUSED(creees);
    viderClasseur();
}

inline void ecrireSignatureDeTest(int idSignature, const QByteArray& image) {
    Table& signatures = *data().CDSsignatures;
    signatures.effacerFiltre();
    if (!signatures.localiser(QStringLiteral("IDsignature"), idSignature))
        signatures.ajouter();
    signatures.fixer(QStringLiteral("IDsignature"), idSignature);
    signatures.fixer(QStringLiteral("SIGNATURE"), image);
    signatures.poster();
}

// The cards, reserves, report and umpires of the sheet, all removed.
inline void viderIncidentsDeTest() {
    for (Table* table : {data().CDScartons, data().CDSreserves, data().CDSverso, data().CDSarbitres}) {
        table->effacerFiltre();
        table->vider();
    }
}

inline void ecrireReserveDeTest(int id, int genre, int heure, int minute, int scoreA, int scoreX,
                                const QString& note) {
    typeReserve reserve;
    reserve.GENRERESERVE = genre;
    reserve.HEURE = heure;
    reserve.MINUTE = minute;
    reserve.SCOREA = scoreA;
    reserve.SCOREX = scoreX;
    reserve.NOTERESERVE = note;
    ecrireReserve(reserve, id);
}

inline void ecrireRapportDeTest(int idFeuille, const QString& texte) {
    typeVerso verso;
    verso.RAPPORTJA = texte;
    ecrireVerso(verso, idFeuille);
}

inline void ecrireArbitreDeTest(int id, const QString& nom, const QString& prenom, const QString& licence) {
    typeArbitre arbitre;
    arbitre.NOM = nom;
    arbitre.PRENOM = prenom;
    arbitre.NUMLICENCE = licence;
    ecrireArbitre(arbitre, id);
}

// Sheet 7 of a given format, played: side A won games 1 to 3, game 4 was not entered, side X won
// game 5. Side A's first player holds a yellow card. Screen at 96 dots per inch, font Arial.
inline void remplirFeuilleType(int code, int presentation) {
    reinitialiserFeuilleCourante();
    fixerResolutionEcran(96, 96);
    policeFeuille = QStringLiteral("Arial");
    feuilleVierge = false;
    feuilleSansScores = false;
    typeFeuille& f = feuilleCourante;
    f.IDFEUILLE = 7;
    f.GENREFEUILLE = code;
    f.PRESENTATION = presentation;
    f.LETTRECLUBRECEVANT = QStringLiteral("A");
    f.NUMEROJOURNEE = QStringLiteral("3");
    f.PHASE = QStringLiteral("2");
    f.NOMJA = QStringLiteral("martin");
    f.PRENOMJA = QStringLiteral("paul");
    f.VILLEJA = QStringLiteral("Angers");
    f.CODEPOSTALJA = QStringLiteral("49000");
    f.NUMEROLICENCEJA = QStringLiteral("4912345");
    f.LIEURENCONTRE = QStringLiteral("Salle Jean Moulin");
    f.LIGUERENCONTRE = QStringLiteral("Pays de la Loire");
    f.DATERENCONTRE = QStringLiteral("12/10/2025 14:30");
    f.HEURERENCONTRE = QStringLiteral("14h30");
    f.DIVISIONRENCONTRE = QStringLiteral("PR");
    f.POULERENCONTRE = QStringLiteral(" B ");
    f.NIVEAURENCONTRE = QStringLiteral("Régional");
    f.GENRERENCONTRE = QStringLiteral("Masculin");
    f.TITREGENERAL = QStringLiteral("CHAMPIONNAT PAR EQUIPES");
    enregistrerFeuille(f.IDFEUILLE);

    typeEquipe& a = equipesFeuille[0];
    a.NUMEROCLUB = QStringLiteral("4901");
    a.NOMCLUB = QStringLiteral("PING ANGERS");
    a.NUMEROEQUIPE = 1;
    a.TOTALPOINTS = 3;
    a.SETS = 9;
    a.DETAILPOINTS = 180;
    a.NOMCAPITAINE = QStringLiteral("Durand");
    a.PRENOMCAPITAINE = QStringLiteral("marc");
    a.NUMEROLICENCECAPITAINE = QStringLiteral("4933333");
    typeEquipe& x = equipesFeuille[1];
    x.NUMEROCLUB = QStringLiteral("4902");
    x.NOMCLUB = QStringLiteral("TT CHOLET");
    x.NUMEROEQUIPE = 2;
    x.TOTALPOINTS = -1;
    x.NOMCAPITAINE = QStringLiteral("PETIT");
    x.PRENOMCAPITAINE = QStringLiteral("lucie");
    ecrireEquipe(a, 700);
    ecrireEquipe(x, 701);

    joueursFeuille[0] = joueurDeTest("4911111", "Dupont", "jean", "1523 / 12", "F");
    joueursFeuille[1] = joueurDeTest("4912222", "MARTIN", "Eric", "980 / 9", "");
    joueursFeuille[6] = joueurDeTest("4921111", "Moreau", "luc", "1204 / 11", "F");
    joueursFeuille[7] = joueurDeTest("4922222", "leroy", "anne", "612", "ES");
    for (int j = 2; j < 6; ++j) {
        joueursFeuille[j] =
            joueurDeTest(QStringLiteral("491%1").arg(j), QStringLiteral("JOUEUR%1").arg(j), "a", "", "");
        joueursFeuille[6 + j] =
            joueurDeTest(QStringLiteral("492%1").arg(j), QStringLiteral("ADVERSE%1").arg(j), "b", "", "");
    }
    for (int i = 0; i < 12; ++i) {
        joueursFeuille[i].IDJOUEUREQUIPE = 700 + (i < 6 ? i : i + 4);
        ecrireJoueurEquipe(joueursFeuille[i], joueursFeuille[i].IDJOUEUREQUIPE);
    }

    for (typeScore& s : scoresFeuille)
        s = typeScore();
    scoresFeuille[0] = score({"07", "-09", "11"}, 1, 0);
    scoresFeuille[1] = score({"05", "08", "06"}, 1, 0);
    scoresFeuille[2] = score({"-10", "09", "07", "08"}, 1, 0);
    scoresFeuille[4] = score({"-05", "-08", "-06"}, 0, 1);
    for (int g = 5; g < 20; ++g)
        scoresFeuille[g] = score({"04", "04", "04"}, 1, 0);

    // The referee and both captains have signed.
    for (int signataire = 1; signataire <= 3; ++signataire)
        ecrireSignatureDeTest(700 + signataire, imageSignature(300, 100, "BMP"));

    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("DUPONT Jean");
    carton.JAUNE = 1;
    carton.NROEQUIPE = 0;
    carton.NROJOUEUR = 0;
    ecrireCarton(carton, 700);
}

// The test sheet with every name as long as its field takes: players and captains of 60
// characters with their first names, clubs, referee, town, place, league, cards and umpires; a
// reserve and a report longer than their boxes. With motSansBlanc, the names and the place are an
// 80-letter word, which the reserve and the report hold too.
inline void remplirNomsLongs(bool motSansBlanc = false) {
    const QString mot =
        QStringLiteral("MONTMORENCY-LAVAL-ROCHEFOUCAULD-DOUDEAUVILLE-CLERMONT-TONNERRE-CHATEAUBRIAND-SAY");
    const QString nom =
        motSansBlanc ? mot : QStringLiteral("VAN DER HOOGENBAND-LEFEBVRE DE LA TOUR D'AUVERGNE");
    const QString prenom = QStringLiteral("Jean-Christophe");
    const QString club = QStringLiteral("ASSOCIATION SPORTIVE ET CULTURELLE DE VILLENEUVE-SAINT-GEORGES");
    typeFeuille& f = feuilleCourante;
    f.NOMJA = nom;
    f.PRENOMJA = prenom;
    f.VILLEJA = QStringLiteral("Saint-Rémy-en-Bouzemont-Saint-Genest-et-Isson");
    f.CODEPOSTALJA = QStringLiteral("51290");
    f.LIEURENCONTRE =
        motSansBlanc ? mot : QStringLiteral("Gymnase municipal Pierre de Coubertin, salle annexe numéro 2");
    f.LIGUERENCONTRE = QStringLiteral("Provence-Alpes-Côte d'Azur et Corse réunies en une seule ligue");
    enregistrerFeuille(f.IDFEUILLE);
    for (int cote = 0; cote < 2; ++cote) {
        typeEquipe& equipe = equipesFeuille[cote];
        equipe.NOMCLUB = club;
        equipe.NOMCAPITAINE = nom;
        equipe.PRENOMCAPITAINE = prenom;
        ecrireEquipe(equipe, f.IDFEUILLE * 100 + cote);
    }
    for (typeJoueurEquipe& joueur : joueursFeuille) {
        joueur.NOMJOUEUR = nom;
        joueur.PRENOMJOUEUR = prenom;
        ecrireJoueurEquipe(joueur, joueur.IDJOUEUREQUIPE);
    }
    typeCarton carton = lireCarton(f.IDFEUILLE * 100);
    carton.NOMPRENOM = nom + QLatin1Char(' ') + prenom;
    carton.ASSOCIATION = club.left(15);
    carton.MOTIF = QStringLiteral("Comportement antisportif répété envers l'arbitre et le public présent");
    ecrireCarton(carton, f.IDFEUILLE * 100);
    for (int u = 0; u < 3; ++u)
        ecrireArbitreDeTest(f.IDFEUILLE * 100 + u, nom, prenom, QStringLiteral("4912345678"));
    QString longTexte;
    for (int i = 0; i < 40; ++i)
        longTexte +=
            QStringLiteral("Le capitaine conteste la décision de l'arbitre sur la balle de match. ") +
            (motSansBlanc && i == 0 ? mot + QLatin1Char(' ') : QString());
    ecrireReserveDeTest(f.IDFEUILLE * 100, 1, 15, 7, 3, 2, longTexte);
    ecrireRapportDeTest(f.IDFEUILLE, longTexte);
}

// Words repeated up to the size of a text column of the table, the last one cut there; a memo
// takes 2000 characters.
inline QString texteDeLaTaille(const Table& table, const QString& colonne, const QString& mots) {
    const int p = table.positionColonne(colonne);
    const int taille = p >= 0 && table.colonnes()[p].taille > 0 ? table.colonnes()[p].taille : 2000;
    QString texte = mots;
    while (texte.size() < taille)
        texte += QLatin1Char(' ') + mots;
    return texte.left(taille);
}

// The test sheet with every text the referee's own pages print as long as its column takes: the
// match and referee blocks, the clubs, ten cards with every mark, four reserves, the remarks.
inline void remplirChampsAuPlusLong() {
    typeFeuille& f = feuilleCourante;
    const struct {
        const char* colonne;
        QString* champ;
        const char* mots;
    } champs[] = {{"TITREGENERAL", &f.TITREGENERAL, "CHAMPIONNAT DE FRANCE PAR EQUIPES MASCULIN"},
                  {"NIVEAURENCONTRE", &f.NIVEAURENCONTRE, "Départemental"},
                  {"DIVISIONRENCONTRE", &f.DIVISIONRENCONTRE, "PRE-REGIONALE"},
                  {"GENRERENCONTRE", &f.GENRERENCONTRE, "Masculin"},
                  {"POULERENCONTRE", &f.POULERENCONTRE, "POULE"},
                  {"NUMEROJOURNEE", &f.NUMEROJOURNEE, "JOURNEE"},
                  {"PHASE", &f.PHASE, "PHASE"},
                  {"LIEURENCONTRE", &f.LIEURENCONTRE, "Gymnase municipal Pierre de Coubertin, salle annexe"},
                  {"DATERENCONTRE", &f.DATERENCONTRE, "28/12/2025 20:45"},
                  {"HEURERENCONTRE", &f.HEURERENCONTRE, "20:45"},
                  {"NOMJA", &f.NOMJA, "DE KERGUÉLEN DU PLESSIS-HERVÉ"},
                  {"PRENOMJA", &f.PRENOMJA, "Anne-Marguerite"},
                  {"NUMEROLICENCEJA", &f.NUMEROLICENCEJA, "4912345678"},
                  {"NOMCLUBJA", &f.NOMCLUBJA, "ASSOCIATION PONGISTE DE SAINT-BARTHÉLEMY-D'ANJOU"},
                  {"VILLEJA", &f.VILLEJA, "Saint-Rémy-en-Bouzemont-Saint-Genest-et-Isson"},
                  {"CODEPOSTALJA", &f.CODEPOSTALJA, "51290 CEDEX"}};
    for (const auto& c : champs)
        *c.champ =
            texteDeLaTaille(*data().CDSfeuilles, QString::fromLatin1(c.colonne), QString::fromUtf8(c.mots));
    enregistrerFeuille(f.IDFEUILLE);
    for (int cote = 0; cote < 2; ++cote) {
        typeEquipe& equipe = equipesFeuille[cote];
        equipe.NOMCLUB = texteDeLaTaille(*data().CDSequipes, QStringLiteral("NOMCLUB"),
                                         QStringLiteral("ASSOCIATION PONGISTE DE SAINT-BARTHÉLEMY-D'ANJOU"));
        equipe.NUMEROEQUIPE = 99;
        ecrireEquipe(equipe, f.IDFEUILLE * 100 + cote);
    }
    const Table& cartons = *data().CDScartons;
    for (int i = 0; i < 10; ++i) {
        typeCarton carton;
        carton.NOMPRENOM = texteDeLaTaille(cartons, QStringLiteral("NOMPRENOM"),
                                           QStringLiteral("DE KERGUÉLEN DU PLESSIS-HERVÉ Anne-Marguerite"));
        carton.ASSOCIATION =
            texteDeLaTaille(cartons, QStringLiteral("ASSOCIATION"), QStringLiteral("AP ANJOU"));
        carton.MOTIF = texteDeLaTaille(cartons, QStringLiteral("MOTIF"),
                                       QStringLiteral("Comportement antisportif envers l'arbitre"));
        carton.JAUNE = carton.JAUNEROUGE1 = carton.JAUNEROUGE2 = carton.ROUGE = 1;
        carton.NROEQUIPE = i % 2;
        carton.NROJOUEUR = i / 2 % 4;
        ecrireCarton(carton, f.IDFEUILLE * 100 + i);
    }
    const QString note = texteDeLaTaille(
        *data().CDSreserves, QStringLiteral("NOTERESERVE"),
        QStringLiteral("Le capitaine conteste la décision de l'arbitre sur la balle de match."));
    for (int k = 0; k < 4; ++k)
        ecrireReserveDeTest(f.IDFEUILLE * 100 + k, 1 + k % 2, 23, 59, 99, 99, note);
    ecrireRapportDeTest(f.IDFEUILLE, note);
}
