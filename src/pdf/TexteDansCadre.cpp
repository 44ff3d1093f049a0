#include "pdf/TexteDansCadre.h"

#include "pdf/CanevasPDF.h"
#include "platform/AjustementTexte.h"

namespace {

QStringList paragraphes(QString texte, bool uneLigne) {
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (uneLigne)
        return {texte.replace(QLatin1Char('\n'), QLatin1Char(' '))};
    return texte.split(QLatin1Char('\n'));
}

void retirerEspacesFinaux(QString& ligne) {
    while (ligne.endsWith(QLatin1Char(' ')))
        ligne.chop(1);
}

// Lines are broken before the word that would pass the right edge; the blanks at the break are
// dropped, those inside a line kept. A word wider than the box stays alone on its line.
QStringList couperEntreMots(const QString& paragraphe, qreal largeur, const QFontMetricsF& mesure) {
    QStringList lignes;
    QString ligne;
    qsizetype i = 0;
    while (i < paragraphe.size()) {
        const bool blancs = paragraphe.at(i) == QLatin1Char(' ');
        qsizetype fin = i;
        while (fin < paragraphe.size() && (paragraphe.at(fin) == QLatin1Char(' ')) == blancs)
            ++fin;
        const QString morceau = paragraphe.mid(i, fin - i);
        i = fin;
        if (blancs) {
            if (!ligne.isEmpty() || lignes.isEmpty())
                ligne += morceau;
            continue;
        }
        QString essai = ligne + morceau;
        if (!ligne.trimmed().isEmpty() && mesure.horizontalAdvance(essai) > largeur) {
            retirerEspacesFinaux(ligne);
            lignes << ligne;
            essai = morceau;
        }
        ligne = essai;
    }
    lignes << ligne;
    return lignes;
}

// A text meant for one line: the single-line flag, or no break of its own and either no word break
// or a box that holds a single line whole.
bool pourUneLigne(const QString& texte, int drapeaux, qreal hauteurCadre, qreal hauteurLigne) {
    if (drapeaux & dtUneLigne)
        return true;
    if (texte.contains(QLatin1Char('\r')) || texte.contains(QLatin1Char('\n')))
        return false;
    return !(drapeaux & dtCoupureMots) || lignesEntieres(hauteurCadre, hauteurLigne) < 2;
}

qreal gaucheLigne(int drapeaux, const QRectF& cadre, qreal largeur) {
    if (drapeaux & dtCentre)
        return cadre.left() + (cadre.width() - largeur) / 2;
    if (drapeaux & dtDroite)
        return cadre.right() - largeur;
    return cadre.left();
}

// The top of a single line of that height: the vertical centre and the bottom act only on it.
qreal hautUneLigne(int drapeaux, const QRectF& cadre, qreal hauteurLigne) {
    if ((drapeaux & dtUneLigne) && (drapeaux & dtBas))
        return cadre.bottom() - hauteurLigne;
    if ((drapeaux & dtUneLigne) && (drapeaux & dtCentreVertical))
        return cadre.top() + (cadre.height() - hauteurLigne) / 2;
    return cadre.top();
}

} // namespace

TexteMisEnPage mettreEnPage(const QString& texte, int drapeaux, const QRectF& cadre, int taille,
                            int tailleMinimale, const MesureATaille& mesure) {
    const bool uneLigne = drapeaux & dtUneLigne;
    const bool ajuster = drapeaux & dtPointsSuspension;
    const QFontMetricsF& police = mesure(taille);
    const auto largeurA = [&mesure](const QString& t, int essai) {
        return mesure(essai).horizontalAdvance(t);
    };
    TexteMisEnPage resultat;

    if (ajuster && pourUneLigne(texte, drapeaux, cadre.height(), police.height())) {
        const TexteAjuste ajuste = ajusterAUneLigne(paragraphes(texte, true).constFirst(), taille,
                                                    tailleMinimale, cadre.width(), largeurA);
        const QFontMetricsF& mesureLigne = mesure(ajuste.taille);
        const qreal largeur = ajuste.largeur ? *ajuste.largeur : mesureLigne.horizontalAdvance(ajuste.texte);
        const qreal haut = hautUneLigne(drapeaux, cadre, mesureLigne.height());
        resultat.deborde = haut < cadre.top() || haut + mesureLigne.height() > cadre.bottom();
        resultat.lignes.append({ajuste.texte,
                                QPointF(gaucheLigne(drapeaux, cadre, largeur), haut + mesureLigne.ascent()),
                                ajuste.taille});
        return resultat;
    }

    QStringList lignes;
    for (const QString& paragraphe : paragraphes(texte, uneLigne)) {
        if (!uneLigne && (drapeaux & dtCoupureMots))
            lignes << couperEntreMots(paragraphe, cadre.width(), police);
        else
            lignes << paragraphe;
    }
    const qreal hauteurLigne = police.height();
    qreal haut = hautUneLigne(drapeaux, cadre, hauteurLigne);
    // The lines after the first that the box cannot hold whole are left out: cut by its edge they
    // would be half shown, or hidden yet still in the document's text.
    lignes.resize(qMin(lignes.size(), qsizetype(lignesEntieres(cadre.bottom() - haut, hauteurLigne))));
    resultat.deborde = haut < cadre.top() || haut + hauteurLigne > cadre.bottom();
    for (const QString& ligne : std::as_const(lignes)) {
        LigneTexte placee{ligne, QPointF(), taille};
        qreal largeur = police.horizontalAdvance(ligne);
        qreal base = haut + police.ascent();
        if (ajuster && largeur > cadre.width()) {
            const TexteAjuste ajuste =
                ajusterAUneLigne(ligne, taille, tailleMinimale, cadre.width(), largeurA);
            const QFontMetricsF& mesureLigne = mesure(ajuste.taille);
            placee.texte = ajuste.texte;
            placee.taille = ajuste.taille;
            largeur = ajuste.largeur ? *ajuste.largeur : mesureLigne.horizontalAdvance(ajuste.texte);
            base = haut + (hauteurLigne - mesureLigne.height()) / 2 + mesureLigne.ascent();
        }
        placee.origine = QPointF(gaucheLigne(drapeaux, cadre, largeur), base);
        resultat.lignes.append(placee);
        haut += hauteurLigne;
    }
    return resultat;
}
