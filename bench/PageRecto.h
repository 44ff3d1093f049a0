#pragma once

// The front page of a fully played six-player sheet as bench_recto paints it on a 600 pixels-per-inch
// A4 landscape page image: the sheet, its page recorded, the same page as plain QPainter primitives,
// and the witness that says whether a page image shows what the recorded page holds.

#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "preview/ApCanvas.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/ApResource.h"
#include "sheets/ConvDisplay.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/ModesImpression.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace recto {

constexpr int ppp = 600;

inline QSize taillePage() {
    return {qRound(297 / 25.4 * ppp), qRound(210 / 25.4 * ppp)};
}

inline void remplirFeuilleJouee() {
    creerTablesClasseur();
    viderClasseur();
    reinitialiserFeuilleCourante();
    fixerResolutionEcran(96, 96);
    feuilleCourante.IDFEUILLE = 3;
    feuilleCourante.GENREFEUILLE = 6020;
    feuilleCourante.LETTRECLUBRECEVANT = QStringLiteral("A");
    feuilleCourante.NOMJA = QStringLiteral("Martin");
    feuilleCourante.PRENOMJA = QStringLiteral("paul");
    feuilleCourante.DATERENCONTRE = QStringLiteral("12/10/2025");
    feuilleCourante.NIVEAURENCONTRE = QStringLiteral("National");
    feuilleCourante.GENRERENCONTRE = QStringLiteral("Masculin");
    feuilleCourante.TITREGENERAL = QStringLiteral("CHAMPIONNAT DE FRANCE PAR EQUIPES");
    for (int cote = 0; cote < 2; ++cote) {
        typeEquipe& equipe = equipesFeuille[cote];
        equipe.NUMEROCLUB = QStringLiteral("490%1").arg(cote);
        equipe.NOMCLUB = cote == 0 ? QStringLiteral("PING ANGERS") : QStringLiteral("TT CHOLET");
        equipe.NUMEROEQUIPE = 1;
        equipe.TOTALPOINTS = cote == 0 ? 12 : 8;
        equipe.NOMCAPITAINE = QStringLiteral("Capitaine%1").arg(cote);
        ecrireEquipe(equipe, 300 + cote);
        for (int j = 0; j < 6; ++j) {
            typeJoueurEquipe& joueur = joueursFeuille[cote * 6 + j];
            joueur.NUMEROLICENCEJOUEUR = QStringLiteral("49%1%2000").arg(cote).arg(j);
            joueur.NOMJOUEUR = QStringLiteral("JOUEUR%1%2").arg(cote).arg(j);
            joueur.PRENOMJOUEUR = QStringLiteral("prenom");
            joueur.POINTSCLASSEMENTSJOUEUR = QStringLiteral("1500 / 15");
            ecrireJoueurEquipe(joueur, 300 + cote * 10 + j);
        }
    }
    for (int g = 0; g < 20; ++g) {
        typeScore& score = scoresFeuille[g];
        score.SCORE = {QStringLiteral("07"), QStringLiteral("-09"), QStringLiteral("11"),
                       QStringLiteral("-05"), QStringLiteral("08")};
        score.POINTSA = g % 3 == 0 ? 0 : 1;
        score.POINTSX = 1 - score.POINTSA;
        score.PARTIEJOUEE = 1;
    }
}

// The front page recorded afresh into document; its page, or nullptr when it recorded no object.
inline TApPage* enregistrerRecto(TApPageList& document) {
    document.SetPaperSize(A4);
    document.SetOrientation(apLandscape);
    document.Clear();
    feuilleCouranteRecto(document.Canvas());
    TApPage* page = document.CurrentPage() < 1 ? nullptr : document.GetPage(document.CurrentPage());
    return page && page->Objects().Count() > 0 ? page : nullptr;
}

// Only the object objet of the recorded page, painted as the page paints it (the clips recorded
// before it apply).
inline void peindreObjetSeul(TApPageList& document, TApPage& page, QPainter& peintre, int objet) {
    const TApPageDrawInfo info{page.PageNumber(), ppp, ppp, document.Count(), 0};
    peintre.save();
    for (int i = 0; i <= objet; ++i) {
        TApBaseObject* o = page.Objects().Items(i);
        if (i == objet || o->ObjectType() == otClipRect || o->ObjectType() == otRemoveClip)
            o->Draw(peintre, info);
    }
    peintre.restore();
}

// ---- the same page as plain QPainter primitives

struct Trait {
    QLineF ligne;
    QPen stylo;
};
struct Texte {
    QRectF cadre;
    int drapeaux;
    QString texte;
    QFont police;
    QColor couleur;
};
struct Image {
    QRectF cadre;
    QImage image;
};
struct Decoupe {
    std::optional<QRectF> cadre;
};
using Primitive = std::variant<Trait, Texte, Image, Decoupe>;

struct Primitives {
    std::vector<Primitive> liste;
    // The recorded object each primitive comes from.
    std::vector<int> objets;
};

inline QRectF enPixels(const TApRealRect& r) {
    return QRectF(QPointF(double(r.Left * ppp), double(r.Top * ppp)),
                  QPointF(double(r.Right * ppp), double(r.Bottom * ppp)));
}

// The primitives of a recorded page, taken once.
inline Primitives primitivesDeLaPage(const TApPage& page) {
    const TApBaseObjectList& objets = page.Objects();
    Primitives primitives;
    const auto ajouter = [&](int objet, Primitive primitive) {
        primitives.liste.push_back(std::move(primitive));
        primitives.objets.push_back(objet);
    };
    for (int i = 0; i < objets.Count(); ++i) {
        const TApBaseObject* objet = objets.Items(i);
        switch (objet->ObjectType()) {
        case otLine:
        case otRectangle: {
            const auto* forme = static_cast<const TApSimpleSolidShape*>(objet);
            const QRectF r = enPixels(forme->Rect());
            QPen stylo(Qt::black, forme->Pen()->largeurPixels(ppp));
            if (objet->ObjectType() == otLine)
                ajouter(i, Trait{QLineF(r.topLeft(), r.bottomRight()), stylo});
            else
                for (const QLineF& cote :
                     {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                      QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())})
                    ajouter(i, Trait{cote, stylo});
            break;
        }
        case otTextBox:
        case otText: {
            const auto* texte = static_cast<const TApBaseTextObject*>(objet);
            int drapeaux = Qt::AlignVCenter | Qt::TextWordWrap;
            if (objet->ObjectType() == otTextBox) {
                const auto* boite = static_cast<const TApTextBoxObject*>(objet);
                drapeaux |= boite->Alignment() == taCenter         ? Qt::AlignHCenter
                            : boite->Alignment() == taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
            }
            QRectF cadre = enPixels(texte->Rect());
            if (objet->ObjectType() == otText)
                cadre.setSize(QSizeF(ppp * 4, ppp / 4));
            ajouter(i, Texte{cadre, drapeaux, texte->Text(), texte->Font()->ApplyTo(ppp), Qt::black});
            break;
        }
        case otGraphic: {
            const auto* image = static_cast<const TApGraphicObject*>(objet);
            ajouter(i, Image{enPixels(image->Rect()), image->Graphic()->image()});
            break;
        }
        case otClipRect:
            ajouter(i, Decoupe{enPixels(static_cast<const TApClipRectObject*>(objet)->Rect())});
            break;
        case otRemoveClip:
            ajouter(i, Decoupe{});
            break;
        }
    }
    return primitives;
}

inline void peindrePrimitive(QPainter& peintre, const Primitive& primitive) {
    if (const auto* trait = std::get_if<Trait>(&primitive)) {
        peintre.setPen(trait->stylo);
        peintre.drawLine(trait->ligne);
    } else if (const auto* texte = std::get_if<Texte>(&primitive)) {
        peintre.setFont(texte->police);
        peintre.setPen(texte->couleur);
        peintre.drawText(texte->cadre, texte->drapeaux, texte->texte);
    } else if (const auto* image = std::get_if<Image>(&primitive)) {
        peintre.drawImage(image->cadre, image->image);
    } else if (const auto* decoupe = std::get_if<Decoupe>(&primitive)) {
        peintre.setClipping(decoupe->cadre.has_value());
        if (decoupe->cadre)
            peintre.setClipRect(*decoupe->cadre);
    }
}

// Only the primitives of the recorded object objet, with the clips before them.
inline void peindrePrimitivesSeules(const Primitives& primitives, QPainter& peintre, int objet) {
    peintre.save();
    for (size_t i = 0; i < primitives.liste.size() && primitives.objets[i] <= objet; ++i)
        if (primitives.objets[i] == objet || std::holds_alternative<Decoupe>(primitives.liste[i]))
            peindrePrimitive(peintre, primitives.liste[i]);
    peintre.restore();
}

// ---- the witness

// What a page image must show, taken from the recorded page and from one way of painting it, each
// object painted alone: every pixel an object inks where no other object inks is the pixel that
// object alone paints (a text's own glyphs, a line's own pixels, a picture's); every pixel no object
// inks stays white; and each line and rectangle side is in its pen's colour along its length. A
// page left black, lines in a pale grey or texts other than those recorded are refused.
class TemoinRecto {
public:
    // Paints only one recorded object (by its index in the page), with the page's clip at that point.
    using PeintureSeule = std::function<void(QPainter&, int objet)>;

    TemoinRecto(const TApPage& page, const PeintureSeule& peindreSeul) {
        const QSize taille = taillePage();
        m_encre = QImage(taille, QImage::Format_RGB32);
        m_encre.fill(Qt::white);
        m_proprietaire = QImage(taille, QImage::Format_Grayscale16);
        m_proprietaire.fill(0);
        if (m_encre.isNull() || m_proprietaire.isNull()) {
            m_defaut = QStringLiteral("no memory for the witness's images of the page");
            return;
        }
        const TApPageDrawInfo info{1, ppp, ppp, 1, 0};
        std::optional<QRect> decoupe;
        const TApBaseObjectList& objets = page.Objects();
        for (int i = 0; i < objets.Count(); ++i) {
            TApBaseObject* objet = objets.Items(i);
            if (objet->ObjectType() == otClipRect)
                decoupe = enPixels(static_cast<const TApClipRectObject*>(objet)->Rect()).toAlignedRect();
            else if (objet->ObjectType() == otRemoveClip)
                decoupe.reset();
            if (!objet->estVisible())
                continue;
            if (objet->ObjectType() == otLine || objet->ObjectType() == otRectangle)
                attendreTraits(static_cast<const TApSimpleSolidShape&>(*objet), decoupe);
            const QString nom =
                objet->ObjectType() == otText || objet->ObjectType() == otTextBox
                    ? QStringLiteral("\"%1\"").arg(static_cast<const TApBaseTextObject*>(objet)->Text())
                    : QStringLiteral("object %1").arg(i);
            // Where it may paint: what it covers, with room around for a painting that lays it out
            // otherwise (the plain primitives' texts are boxed differently).
            QRect zone = static_cast<TApVisibleObject*>(objet)->BoundsRect(info).versQt();
            if (const auto* forme = dynamic_cast<const TApBaseSolidShape*>(objet))
                zone |= forme->DeviceRect(ppp, ppp).versQt().normalized();
            zone = zone.adjusted(-ppp / 4, -ppp / 4, ppp / 4, ppp / 4) & QRect(QPoint(), taille);
            if (!attendreSeul(zone, nom, [&](QPainter& p) { peindreSeul(p, i); }))
                return;
        }
    }

    // Why image does not show the page, empty when it does.
    QString pageFausse(const QImage& image) const {
        if (!m_defaut.isEmpty())
            return m_defaut;
        if (image.size() != m_encre.size())
            return QStringLiteral("no page image to paint on (%1 x %2 pixels)")
                .arg(m_encre.width())
                .arg(m_encre.height());
        const QImage page = image.convertToFormat(QImage::Format_RGB32);
        // Each object's own pixels seen, and those that strayed.
        std::vector<qint64> siens(m_noms.size(), 0), egares(m_noms.size(), 0);
        qint64 tachesBlanc = 0;
        QRect ouTaches;
        for (int y = 0; y < page.height(); ++y) {
            const auto* vu = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            const auto* attendu = reinterpret_cast<const QRgb*>(m_encre.constScanLine(y));
            const auto* qui = reinterpret_cast<const quint16*>(m_proprietaire.constScanLine(y));
            for (int x = 0; x < page.width(); ++x) {
                if (qui[x] == k_partage)
                    continue;
                if (qui[x] == 0) {
                    if (ecart(vu[x], qRgb(255, 255, 255)) > k_ecartLissage) {
                        ++tachesBlanc;
                        ouTaches |= QRect(x, y, 1, 1);
                    }
                } else {
                    ++siens[qui[x] - 1];
                    egares[qui[x] - 1] += ecart(vu[x], attendu[x]) > k_ecartLissage;
                }
            }
        }
        int traitsFaux = 0;
        for (const TraitAttendu& trait : m_traits)
            traitsFaux += !traitVu(page, trait);
        QStringList objetsFaux;
        for (size_t i = 0; i < siens.size(); ++i)
            if (egares[i] * 100 > siens[i])
                objetsFaux.append(m_noms[i]);
        QStringList raisons;
        if (traitsFaux > 0)
            raisons.append(QStringLiteral("%1 of %2 lines or rectangle sides not seen in their pen's colour")
                               .arg(traitsFaux)
                               .arg(m_traits.size()));
        if (!objetsFaux.isEmpty())
            raisons.append(QStringLiteral("%1 of %2 texts and figures not as painted alone (%3)")
                               .arg(objetsFaux.size())
                               .arg(m_noms.size())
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
        return QStringLiteral("the page image does not show the recorded page: ") +
               raisons.join(QStringLiteral("; "));
    }

private:
    struct TraitAttendu {
        QLineF ligne;
        QColor encre;
        // Where the page's clip lets it show.
        std::optional<QRect> decoupe;
    };

    static constexpr quint16 k_partage = 0xFFFF;
    // How far a pixel may stray from the one expected, and an object's pixels that may stray (one
    // in a hundred): a large glyph drawn as an outline at another place on the device (the plain
    // primitives' texts sit at fractions of a pixel) has its smoothed edges a few levels apart, a
    // few of them by up to a ninth of the range. A pale grey for black, or another glyph, strays in
    // most of its pixels and far beyond.
    static constexpr int k_ecartLissage = 24;

    static int ecart(QRgb a, QRgb b) {
        return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
    }

    void attendreTraits(const TApSimpleSolidShape& forme, const std::optional<QRect>& decoupe) {
        const TApPen* stylo = forme.Pen();
        if (!stylo || stylo->Color == clNone || stylo->Style != psSolid)
            return;
        const QRectF r = enPixels(forme.Rect());
        const QColor encre = couleurQt(stylo->Color);
        if (forme.ObjectType() == otLine) {
            m_traits.push_back({QLineF(r.topLeft(), r.bottomRight()), encre, decoupe});
            return;
        }
        for (const QLineF& cote :
             {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
              QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())})
            m_traits.push_back({cote, encre, decoupe});
    }

    // Paints one object alone within zone and takes its pixels: those not white become its own,
    // or shared where another object's already are. False, with the reason kept, when it paints
    // up to the zone's edge (it may go further than the witness looks).
    bool attendreSeul(const QRect& zone, const QString& nom, const std::function<void(QPainter&)>& peindre) {
        QImage seul(zone.size(), QImage::Format_RGB32);
        seul.fill(Qt::white);
        {
            QPainter peintre(&seul);
            peintre.translate(-zone.topLeft());
            peindre(peintre);
        }
        // Where its ink may reach the zone's edge: only where the page ends.
        const QRect page(QPoint(), m_encre.size());
        const bool bordLibre[] = {zone.left() == page.left(), zone.top() == page.top(),
                                  zone.right() == page.right(), zone.bottom() == page.bottom()};
        bool encre = false, bord = false;
        const quint16 numero = quint16(m_noms.size() + 1);
        for (int y = 0; y < seul.height(); ++y) {
            const auto* pixel = reinterpret_cast<const QRgb*>(seul.constScanLine(y));
            auto* encrePage = reinterpret_cast<QRgb*>(m_encre.scanLine(zone.top() + y)) + zone.left();
            auto* qui = reinterpret_cast<quint16*>(m_proprietaire.scanLine(zone.top() + y)) + zone.left();
            for (int x = 0; x < seul.width(); ++x) {
                if ((pixel[x] & 0xFFFFFF) == 0xFFFFFF)
                    continue;
                encre = true;
                bord = bord || (x == 0 && !bordLibre[0]) || (y == 0 && !bordLibre[1]) ||
                       (x == seul.width() - 1 && !bordLibre[2]) || (y == seul.height() - 1 && !bordLibre[3]);
                qui[x] = qui[x] == 0 ? numero : k_partage;
                encrePage[x] = pixel[x];
            }
        }
        if (bord) {
            m_defaut = QStringLiteral(
                           "the witness cannot see the whole of %1: it paints beyond (%2, %3) to (%4, %5)")
                           .arg(nom)
                           .arg(zone.left())
                           .arg(zone.top())
                           .arg(zone.right())
                           .arg(zone.bottom());
            return false;
        }
        if (encre)
            m_noms.append(nom);
        return true;
    }

    // Whether the line shows in its pen's colour at each eighth of its length the clip lets show:
    // a pixel within one of the point of that colour (each component within a quarter of the range).
    static bool traitVu(const QImage& page, const TraitAttendu& trait) {
        for (int huitieme = 1; huitieme < 8; ++huitieme) {
            const QPoint point = trait.ligne.pointAt(huitieme / 8.0).toPoint();
            if (trait.decoupe && !trait.decoupe->contains(point))
                continue;
            bool vu = false;
            for (int dy = -1; dy <= 1 && !vu; ++dy)
                for (int dx = -1; dx <= 1 && !vu; ++dx) {
                    const QPoint p = point + QPoint(dx, dy);
                    if (!page.valid(p))
                        continue;
                    const QRgb pixel = page.pixel(p);
                    vu = qAbs(qRed(pixel) - trait.encre.red()) < 64 &&
                         qAbs(qGreen(pixel) - trait.encre.green()) < 64 &&
                         qAbs(qBlue(pixel) - trait.encre.blue()) < 64;
                }
            if (!vu)
                return false;
        }
        return true;
    }

    std::vector<TraitAttendu> m_traits;
    // Each object that inks, by its number in m_proprietaire less one.
    QStringList m_noms;
    // What each object paints alone, where it inks.
    QImage m_encre;
    // Whose pixel each is: 0 none (white), an object's number, or k_partage (several objects').
    QImage m_proprietaire;
    QString m_defaut;
};

} // namespace recto
