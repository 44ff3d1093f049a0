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
    m_policeAppliquee = police;
}

const QFontMetricsF& CanevasPeintPDF::mesure(PolicePDF police, int taille) {
    police.taille = 0;
    if (m_policeMesuree != police) {
        m_mesures.clear();
        m_policeMesuree = police;
    }
    auto trouvee = m_mesures.find(taille);
    if (trouvee == m_mesures.end()) {
        police.taille = taille;
        trouvee = m_mesures.emplace(taille, QFontMetricsF(policeQt(police), m_peintre.device())).first;
    }
    return trouvee->second;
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
    const TexteMisEnPage miseEnPage =
        mettreEnPage(texte, drapeaux, cadre, police.taille, tailleMinimale(resolutionY),
                     [this, &police](int taille) -> const QFontMetricsF& { return mesure(police, taille); });
    m_peintre.setPen(couleurWindowsQt(police.couleur));
    // Lines that run out of their box are cut at its edges, as the system's text drawing does.
    if (miseEnPage.deborde)
        m_peintre.setClipRect(cadre);
    for (const LigneTexte& ligne : miseEnPage.lignes) {
        if (ligne.texte.isEmpty())
            continue;
        police.taille = ligne.taille;
        appliquerPolice(police);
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
