#pragma once

// The witness that says whether an image shows a recorded page: bench_recto's 600 pixels-per-inch
// page image, or the part of bench_saisie's window where the preview paints the page.

#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/ApResource.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <QTransform>

#include <functional>
#include <optional>
#include <vector>

// What an image must show, taken from the recorded page and from one way of painting it, each object
// painted alone: every pixel an object inks where no other object inks is the pixel that object alone
// paints (a text's own glyphs, a line's own pixels, a picture's); every pixel no object inks stays
// white; each line and rectangle side shows its pen's colour along its length; and each text large
// enough for its glyphs to have solid strokes shows them in its font's colour. The pens' and fonts'
// colours come from the record, not from the painting: a painting that draws every line or text pale
// is refused, though the witness takes each object's own pixels from that same painting.
class TemoinPage {
public:
    // Paints only one recorded object (by its index in the page), with the page's clip at that point,
    // in the page's device pixels at k_ppp per inch (the painter takes them to the image).
    using PeintureSeule = std::function<void(QPainter&, int objet)>;
    static constexpr int k_ppp = 600;

    // An image of taille pixels, where versImage takes the page's device pixels.
    TemoinPage(const TApPage& page, const QSize& taille, const QTransform& versImage,
               const PeintureSeule& peindreSeul)
        : m_versImage(versImage), m_echelle(versImage.mapRect(QRectF(0, 0, 1, 1)).width()) {
        m_encre = QImage(taille, QImage::Format_RGB32);
        m_encre.fill(Qt::white);
        m_proprietaire = QImage(taille, QImage::Format_Grayscale16);
        m_proprietaire.fill(0);
        if (m_encre.isNull() || m_proprietaire.isNull()) {
            m_defaut = QStringLiteral("no memory for the witness's images of the page");
            return;
        }
        const TApPageDrawInfo info{1, k_ppp, k_ppp, 1, 0};
        // A quarter of an inch, in the image's pixels.
        const int marge = qMax(4, qCeil(m_echelle * k_ppp / 4));
        std::optional<QRect> decoupe;
        const TApBaseObjectList& objets = page.Objects();
        for (int i = 0; i < objets.Count(); ++i) {
            TApBaseObject* objet = objets.Items(i);
            if (objet->ObjectType() == otClipRect)
                decoupe = dansLImage(static_cast<const TApClipRectObject*>(objet)->Rect()).toAlignedRect();
            else if (objet->ObjectType() == otRemoveClip)
                decoupe.reset();
            if (!objet->estVisible())
                continue;
            if (objet->ObjectType() == otLine || objet->ObjectType() == otRectangle)
                attendreTraits(static_cast<const TApSimpleSolidShape&>(*objet), decoupe);
            Objet attendu{QStringLiteral("object %1").arg(i), {}, {}};
            if (objet->ObjectType() == otText || objet->ObjectType() == otTextBox) {
                const auto& texte = static_cast<const TApBaseTextObject&>(*objet);
                attendu.nom = QStringLiteral("\"%1\"").arg(texte.Text());
                attendreLettres(texte, info, attendu);
            }
            // Where it may paint: what it covers, with room around for a painting that lays it out
            // otherwise (the plain primitives' texts are boxed differently).
            QRect zone = static_cast<TApVisibleObject*>(objet)->BoundsRect(info).versQt();
            if (const auto* forme = dynamic_cast<const TApBaseSolidShape*>(objet))
                zone |= forme->DeviceRect(k_ppp, k_ppp).versQt().normalized();
            zone = versImage.mapRect(QRectF(zone)).toAlignedRect().adjusted(-marge, -marge, marge, marge) &
                   QRect(QPoint(), taille);
            if (!attendreSeul(zone, std::move(attendu), [&](QPainter& p) { peindreSeul(p, i); }))
                return;
        }
    }

    // Why image does not show the page, empty when it does; the pixels of ignoree (what lies over
    // the page) are not looked at.
    QString pageFausse(const QImage& image, const QRegion& ignoree = QRegion()) const {
        if (!m_defaut.isEmpty())
            return m_defaut;
        if (image.size() != m_encre.size())
            return QStringLiteral("the image is %1 x %2 pixels, not the page's %3 x %4")
                .arg(image.width())
                .arg(image.height())
                .arg(m_encre.width())
                .arg(m_encre.height());
        const QImage page = image.convertToFormat(QImage::Format_RGB32);
        QImage cachee(page.size(), QImage::Format_Grayscale8);
        cachee.fill(0);
        {
            QPainter peintre(&cachee);
            for (const QRect& r : ignoree)
                peintre.fillRect(r, Qt::white);
        }
        // Each object's own pixels seen and those that strayed; within a text's lines, its pixels
        // and those of its font's colour.
        std::vector<qint64> siens(m_objets.size(), 0), egares(m_objets.size(), 0),
            dansLettres(m_objets.size(), 0), pleines(m_objets.size(), 0);
        qint64 tachesBlanc = 0;
        QRect ouTaches;
        for (int y = 0; y < page.height(); ++y) {
            const auto* vu = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            const auto* attendu = reinterpret_cast<const QRgb*>(m_encre.constScanLine(y));
            const auto* qui = reinterpret_cast<const quint16*>(m_proprietaire.constScanLine(y));
            const uchar* cache = cachee.constScanLine(y);
            for (int x = 0; x < page.width(); ++x) {
                if (qui[x] == k_partage || cache[x])
                    continue;
                if (qui[x] == 0) {
                    if (ecart(vu[x], qRgb(255, 255, 255)) > k_ecartLissage) {
                        ++tachesBlanc;
                        ouTaches |= QRect(x, y, 1, 1);
                    }
                    continue;
                }
                const size_t o = qui[x] - 1;
                ++siens[o];
                egares[o] += ecart(vu[x], attendu[x]) > k_ecartLissage;
                if (const Objet& objet = m_objets[o]; objet.lettres && objet.lettres->contains(x, y)) {
                    ++dansLettres[o];
                    pleines[o] += part(vu[x], objet.couleur) >= k_partPleine;
                }
            }
        }
        int traitsFaux = 0;
        for (const TraitAttendu& trait : m_traits)
            traitsFaux += !traitVu(page, cachee, trait);
        QStringList objetsFaux, textesPales;
        for (size_t i = 0; i < m_objets.size(); ++i) {
            if (egares[i] * 100 > siens[i])
                objetsFaux.append(m_objets[i].nom);
            if (pleines[i] * k_lettresPleines < dansLettres[i])
                textesPales.append(m_objets[i].nom);
        }
        QStringList raisons;
        if (traitsFaux > 0)
            raisons.append(QStringLiteral("%1 of %2 lines or rectangle sides not seen in their pen's colour")
                               .arg(traitsFaux)
                               .arg(m_traits.size()));
        if (!textesPales.isEmpty())
            raisons.append(QStringLiteral("%1 texts not seen in their font's colour (%2)")
                               .arg(textesPales.size())
                               .arg(textesPales.mid(0, 5).join(QStringLiteral(", "))));
        if (!objetsFaux.isEmpty())
            raisons.append(QStringLiteral("%1 of %2 texts and figures not as painted alone (%3)")
                               .arg(objetsFaux.size())
                               .arg(m_objets.size())
                               .arg(objetsFaux.mid(0, 5).join(QStringLiteral(", "))));
        if (tachesBlanc > 0)
            raisons.append(
                QStringLiteral("%1 pixels inked where the page is blank, within (%2, %3) to (%4, %5)")
                    .arg(tachesBlanc)
                    .arg(ouTaches.left())
                    .arg(ouTaches.top())
                    .arg(ouTaches.right())
                    .arg(ouTaches.bottom()));
        if (raisons.isEmpty())
            return {};
        return QStringLiteral("the image does not show the recorded page: ") +
               raisons.join(QStringLiteral("; "));
    }

private:
    struct TraitAttendu {
        QLineF ligne;
        QColor encre;
        // How much of its pen's colour its most inked pixel shows at least (a line thinner than a
        // pixel is smoothed into a pale one).
        double part;
        // Where the page's clip lets it show.
        std::optional<QRect> decoupe;
    };
    // An object that inks, as the witness knows it.
    struct Objet {
        QString nom;
        // A text held to its font's colour: where its lines go (its box's outline left out) ...
        std::optional<QRect> lettres;
        // ... and that colour.
        QColor couleur;
    };

    static constexpr quint16 k_partage = 0xFFFF;
    // How far a pixel may stray from the one expected, and an object's pixels that may stray (one
    // in a hundred): a large glyph drawn as an outline at another place on the device (the plain
    // primitives' texts sit at fractions of a pixel) has its smoothed edges a few levels apart, a
    // few of them by up to a ninth of the range. A pale grey for black, or another glyph, strays in
    // most of its pixels and far beyond.
    static constexpr int k_ecartLissage = 24;
    // A pixel full of its colour shows at least three quarters of it. A text is held to its font's
    // colour where its em is at least k_emPlein pixels (its strokes then two pixels or more), and at
    // least one of k_lettresPleines of its pixels within its lines must be full of it: its strokes'
    // cores are (two thirds of them at 600 pixels per inch), their smoothed edges not.
    static constexpr double k_partPleine = 0.75;
    static constexpr double k_emPlein = 24;
    static constexpr int k_lettresPleines = 4;

    static int ecart(QRgb a, QRgb b) {
        return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
    }

    // How much of couleur a pixel shows over white: 0 for white, 1 for the colour itself; 0 too for a
    // pixel of another hue, or for a colour that cannot be told from white.
    static double part(QRgb pixel, const QColor& couleur) {
        const int composantes[] = {couleur.red(), couleur.green(), couleur.blue()};
        const int vues[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        int k = 0;
        for (int j = 1; j < 3; ++j)
            if (composantes[j] < composantes[k])
                k = j;
        if (composantes[k] == 255)
            return 0;
        const double a = double(255 - vues[k]) / (255 - composantes[k]);
        for (int j = 0; j < 3; ++j)
            if (qAbs(vues[j] - (255 - a * (255 - composantes[j]))) > k_ecartLissage)
                return 0;
        return a;
    }

    QRectF dansLImage(const TApRealRect& r) const {
        return m_versImage.mapRect(QRectF(QPointF(double(r.Left * k_ppp), double(r.Top * k_ppp)),
                                          QPointF(double(r.Right * k_ppp), double(r.Bottom * k_ppp))));
    }

    // A text's font's colour and where its lines go, when its glyphs are large enough in the image
    // to be held to it: a text box's inner rectangle, within its outline; a plain text has none, its
    // glyphs go anywhere it paints.
    void attendreLettres(const TApBaseTextObject& texte, const TApPageDrawInfo& info, Objet& objet) const {
        const TApFont* police = texte.Font();
        if (!police || police->Size * k_ppp / 72.0 * m_echelle < k_emPlein)
            return;
        objet.couleur = couleurQt(police->Color);
        if (texte.ObjectType() != otTextBox) {
            objet.lettres = QRect(QPoint(), m_encre.size());
            return;
        }
        const int trait = texte.Pen() ? texte.Pen()->largeurPixels(k_ppp) : 0;
        const QRect ou = static_cast<const TApTextBoxObject&>(texte).TextRect(info).versQt().adjusted(
            trait, trait, -trait, -trait);
        objet.lettres = m_versImage.mapRect(QRectF(ou)).toAlignedRect();
    }

    void attendreTraits(const TApSimpleSolidShape& forme, const std::optional<QRect>& decoupe) {
        const TApPen* stylo = forme.Pen();
        if (!stylo || stylo->Color == clNone || stylo->Style != psSolid)
            return;
        // A pen of a pixel or less is drawn one of the image's pixels wide, whatever the scale. Thinner
        // than two pixels, a line may fall across two rows, each showing part of its colour.
        const int largeur = stylo->largeurPixels(k_ppp);
        const double largeurImage = largeur <= 1 ? 1.0 : largeur * m_echelle;
        const double partVue = k_partPleine * qMin(1.0, largeurImage / 2);
        const QColor encre = couleurQt(stylo->Color);
        const TApRealRect r = forme.Rect();
        const QPointF a(double(r.Left * k_ppp), double(r.Top * k_ppp)),
            b(double(r.Right * k_ppp), double(r.Bottom * k_ppp));
        const auto ajouter = [&](const QLineF& ligne) {
            m_traits.push_back({m_versImage.map(ligne), encre, partVue, decoupe});
        };
        if (forme.ObjectType() == otLine) {
            ajouter(QLineF(a, b));
            return;
        }
        const QPointF c(b.x(), a.y()), d(a.x(), b.y());
        for (const QLineF& cote : {QLineF(a, c), QLineF(c, b), QLineF(b, d), QLineF(d, a)})
            ajouter(cote);
    }

    // Paints one object alone within zone and takes its pixels: those not white become its own,
    // or shared where another object's already are. False, with the reason kept, when it paints
    // up to the zone's edge (it may go further than the witness looks).
    bool attendreSeul(const QRect& zone, Objet objet, const std::function<void(QPainter&)>& peindre) {
        QImage seul(zone.size(), QImage::Format_RGB32);
        seul.fill(Qt::white);
        {
            QPainter peintre(&seul);
            peintre.translate(-zone.topLeft());
            peintre.setTransform(m_versImage, true);
            peindre(peintre);
        }
        // Where its ink may reach the zone's edge: only where the image ends.
        const QRect image(QPoint(), m_encre.size());
        const bool bordLibre[] = {zone.left() == image.left(), zone.top() == image.top(),
                                  zone.right() == image.right(), zone.bottom() == image.bottom()};
        bool encre = false, bord = false;
        const quint16 numero = quint16(m_objets.size() + 1);
        for (int y = 0; y < seul.height(); ++y) {
            const auto* pixel = reinterpret_cast<const QRgb*>(seul.constScanLine(y));
            auto* encreImage = reinterpret_cast<QRgb*>(m_encre.scanLine(zone.top() + y)) + zone.left();
            auto* qui = reinterpret_cast<quint16*>(m_proprietaire.scanLine(zone.top() + y)) + zone.left();
            for (int x = 0; x < seul.width(); ++x) {
                if ((pixel[x] & 0xFFFFFF) == 0xFFFFFF)
                    continue;
                encre = true;
                bord = bord || (x == 0 && !bordLibre[0]) || (y == 0 && !bordLibre[1]) ||
                       (x == seul.width() - 1 && !bordLibre[2]) || (y == seul.height() - 1 && !bordLibre[3]);
                qui[x] = qui[x] == 0 ? numero : k_partage;
                encreImage[x] = pixel[x];
            }
        }
        if (bord) {
            m_defaut = QStringLiteral(
                           "the witness cannot see the whole of %1: it paints beyond (%2, %3) to (%4, %5)")
                           .arg(objet.nom)
                           .arg(zone.left())
                           .arg(zone.top())
                           .arg(zone.right())
                           .arg(zone.bottom());
            return false;
        }
        if (encre)
            m_objets.push_back(std::move(objet));
        return true;
    }

    // Whether the line shows its pen's colour at each eighth of its length that the clip lets show
    // and nothing lies over: a pixel within one of the point showing as much of it as expected.
    static bool traitVu(const QImage& page, const QImage& cachee, const TraitAttendu& trait) {
        for (int huitieme = 1; huitieme < 8; ++huitieme) {
            const QPoint point = trait.ligne.pointAt(huitieme / 8.0).toPoint();
            if ((trait.decoupe && !trait.decoupe->contains(point)) ||
                (page.valid(point) && cachee.constScanLine(point.y())[point.x()]))
                continue;
            bool vu = false;
            for (int dy = -1; dy <= 1 && !vu; ++dy)
                for (int dx = -1; dx <= 1 && !vu; ++dx) {
                    const QPoint p = point + QPoint(dx, dy);
                    vu = page.valid(p) && part(page.pixel(p), trait.encre) >= trait.part;
                }
            if (!vu)
                return false;
        }
        return true;
    }

    QTransform m_versImage;
    // The image's pixels to a page's device pixel.
    double m_echelle;
    std::vector<TraitAttendu> m_traits;
    // Each object that inks, by its number in m_proprietaire less one.
    std::vector<Objet> m_objets;
    // What each object paints alone, where it inks.
    QImage m_encre;
    // Whose pixel each is: 0 none (white), an object's number, or k_partage (several objects').
    QImage m_proprietaire;
    QString m_defaut;
};

// Only the object objet of a recorded page, painted as the page paints it in device pixels at
// TemoinPage::k_ppp per inch (the clips recorded before it apply).
inline void peindreObjetSeul(TApPageList& document, TApPage& page, QPainter& peintre, int objet) {
    const TApPageDrawInfo info{page.PageNumber(), TemoinPage::k_ppp, TemoinPage::k_ppp, document.Count(), 0};
    peintre.save();
    for (int i = 0; i <= objet; ++i) {
        TApBaseObject* o = page.Objects().Items(i);
        if (i == objet || o->ObjectType() == otClipRect || o->ObjectType() == otRemoveClip)
            o->Draw(peintre, info);
    }
    peintre.restore();
}
