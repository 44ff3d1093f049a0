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

} // namespace

TexteMisEnPage mettreEnPage(const QString& texte, int drapeaux, const QRectF& cadre,
                            const QFontMetricsF& mesure, std::optional<qreal> largeurUneLigne) {
    const bool uneLigne = drapeaux & dtUneLigne;
    QStringList lignes;
    for (const QString& paragraphe : paragraphes(texte, uneLigne)) {
        if (!uneLigne && (drapeaux & dtCoupureMots))
            lignes << couperEntreMots(paragraphe, cadre.width(), mesure);
        else
            lignes << paragraphe;
    }
    const qreal hauteurLigne = mesure.height();
    qreal haut = cadre.top();
    if (uneLigne && (drapeaux & dtBas))
        haut = cadre.bottom() - hauteurLigne;
    else if (uneLigne && (drapeaux & dtCentreVertical))
        haut = cadre.top() + (cadre.height() - hauteurLigne) / 2;

    // The lines after the first that the box cannot hold whole are left out: cut by its edge they
    // would be half shown, or hidden yet still in the document's text.
    lignes.resize(qMin(lignes.size(), qsizetype(lignesEntieres(cadre.bottom() - haut, hauteurLigne))));
    TexteMisEnPage resultat;
    resultat.deborde = haut < cadre.top() || haut + hauteurLigne > cadre.bottom();
    for (QString ligne : std::as_const(lignes)) {
        qreal largeur =
            largeurUneLigne && lignes.size() == 1 ? *largeurUneLigne : mesure.horizontalAdvance(ligne);
        if ((drapeaux & dtPointsSuspension) && largeur > cadre.width()) {
            ligne = couperAvecPoints(ligne, cadre.width(),
                                     [&mesure](const QString& t) { return mesure.horizontalAdvance(t); });
            largeur = mesure.horizontalAdvance(ligne);
        }
        qreal x = cadre.left();
        if (drapeaux & dtCentre)
            x += (cadre.width() - largeur) / 2;
        else if (drapeaux & dtDroite)
            x = cadre.right() - largeur;
        resultat.lignes.append({ligne, QPointF(x, haut + mesure.ascent())});
        haut += hauteurLigne;
    }
    return resultat;
}
