#include "pdf/CanevasPeintPDF.h"

#include "pdf/TexteDansCadre.h"
#include "platform/AjustementTexte.h"
#include "preview/ApFontMapper.h"

#include <QPainter>

namespace {

QColor couleurWindowsQt(quint32 couleurWindows) {
    return QColor(couleurWindows & 0xFF, (couleurWindows >> 8) & 0xFF, (couleurWindows >> 16) & 0xFF);
}

// A font size is in points of a 96-per-inch screen: its characters are size × 96 / 72 pixels of the
// page high, whatever the page's resolution (rounded as the system's MulDiv does).
int hauteurCaracteres(int taille) {
    return qMax(1, (taille * 96 + 36) / 72);
}

// The smallest font size whose characters are taillePlusPetite points high on a page of that many
// pixels per inch.
int tailleMinimale(int resolution) {
    int taille = 1;
    while (hauteurCaracteres(taille) * 72 < taillePlusPetite * resolution)
        ++taille;
    return taille;
}

// A text that stays on one line: no line break of its own, and either no word break or the
// single-line flag.
bool uneSeuleLigne(const QString& texte, int drapeaux) {
    return !texte.contains(QLatin1Char('\r')) && !texte.contains(QLatin1Char('\n')) &&
           (!(drapeaux & dtCoupureMots) || (drapeaux & dtUneLigne));
}

} // namespace

CanevasPeintPDF::CanevasPeintPDF(QPainter& peintre, int resolutionX, int resolutionY)
    : CanevasPDF(resolutionX, resolutionY), m_peintre(peintre) {
    m_peintre.setBackgroundMode(Qt::TransparentMode);
}

QPointF CanevasPeintPDF::point(long double x, long double y) const {
    return QPointF(mmVersPixelX(x), mmVersPixelY(y));
}

QFont CanevasPeintPDF::policeQt(const PolicePDF& police) const {
    QFont qt;
    qt.setFamilies(famillesPolice(police.nom));
    qt.setPixelSize(hauteurCaracteres(police.taille));
    qt.setBold(police.gras);
    qt.setStrikeOut(police.barre);
    return qt;
}

void CanevasPeintPDF::appliquerPolice(const PolicePDF& police) {
    if (m_policeAppliquee == police)
        return;
    m_peintre.setFont(policeQt(police));
    m_mesure.emplace(m_peintre.font(), m_peintre.device());
    m_policeAppliquee = police;
}

void CanevasPeintPDF::appliquerStylo() {
    if (!Pen.visible) {
        m_peintre.setPen(Qt::NoPen);
        return;
    }
    m_peintre.setPen(
        QPen(couleurWindowsQt(Pen.couleur), Pen.largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void CanevasPeintPDF::dessinerTexte(const QString& texte, int drapeaux, long double gauche, long double haut,
                                    long double droite, long double bas) {
    if (texte.isEmpty())
        return;
    const QRectF cadre(rectanglePDF(gauche, haut + 1, droite, bas));
    PolicePDF police = Font;
    QString aEcrire = texte;
    std::optional<qreal> largeurMesuree;
    appliquerPolice(police);
    // A line too wide for its box is drawn smaller, then cut, as on the sheets on screen and paper.
    if ((drapeaux & dtPointsSuspension) && uneSeuleLigne(texte, drapeaux)) {
        const auto largeur = [&](const QString& t, int taille) {
            if (taille == police.taille)
                return m_mesure->horizontalAdvance(t);
            PolicePDF essai = police;
            essai.taille = taille;
            return QFontMetricsF(policeQt(essai), m_peintre.device()).horizontalAdvance(t);
        };
        const TexteAjuste ajuste =
            ajusterAUneLigne(texte, police.taille, tailleMinimale(resolutionY), cadre.width(), largeur);
        aEcrire = ajuste.texte;
        police.taille = ajuste.taille;
        largeurMesuree = ajuste.largeur;
        appliquerPolice(police);
    }
    const TexteMisEnPage miseEnPage = mettreEnPage(aEcrire, drapeaux, cadre, *m_mesure, largeurMesuree);
    m_peintre.setPen(couleurWindowsQt(police.couleur));
    // Lines that run out of their box are cut at its edges, as the system's text drawing does.
    if (miseEnPage.deborde)
        m_peintre.setClipRect(cadre);
    for (const LigneTexte& ligne : miseEnPage.lignes) {
        if (!ligne.texte.isEmpty())
            m_peintre.drawText(ligne.origine, ligne.texte);
    }
    if (miseEnPage.deborde)
        m_peintre.setClipping(false);
}

void CanevasPeintPDF::dessinerTrait(long double x1, long double y1, long double x2, long double y2) {
    if (!Pen.visible)
        return;
    appliquerStylo();
    m_peintre.drawLine(point(x1, y1), point(x2, y2));
}

void CanevasPeintPDF::dessinerCadre(long double gauche, long double haut, long double droite,
                                    long double bas) {
    appliquerStylo();
    m_peintre.setBrush(Brush.plein ? QBrush(couleurWindowsQt(Brush.couleur)) : QBrush(Qt::NoBrush));
    m_peintre.drawRect(QRectF(rectanglePDF(gauche, haut, droite, bas)));
    m_peintre.setBrush(Qt::NoBrush);
}

void CanevasPeintPDF::dessinerImage(const QImage& image, long double gauche, long double haut,
                                    long double droite, long double bas) {
    // A one-bit picture would go into the PDF as a stencil, its white left out: the picture is
    // copied as it is, white included (in the pixel format the PDF writer takes as it is).
    const QImage opaque = image.depth() == 1 ? image.convertToFormat(QImage::Format_RGB32) : image;
    m_peintre.drawImage(QRectF(rectanglePDF(gauche, haut, droite, bas)), opaque);
}
