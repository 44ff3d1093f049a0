// The front page of a fully played six-player sheet: recording its objects and painting them on
// a 600 pixels-per-inch A4 landscape page, beside the same primitives painted straight with
// QPainter. The first should stay within 1.5 times the second. Each fails, with its reason, when
// the page image does not show every line of the page and ink in the box of each of its texts.

#include "LancementBancs.h"
#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "preview/ApCanvas.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/ApResource.h"
#include "sheets/ConvDisplay.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/ModesImpression.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <variant>
#include <vector>

namespace {

constexpr int ppp = 600;

void remplirFeuilleJouee() {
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

QImage& pageImage() {
    static QImage image(qRound(297 / 25.4 * ppp), qRound(210 / 25.4 * ppp), QImage::Format_RGB32);
    return image;
}

void preparerDocument(TApPageList& document) {
    document.SetPaperSize(A4);
    document.SetOrientation(apLandscape);
    document.Clear();
}

// What the page must show, taken from its recorded objects (primitivesDeLaPage): each line, seen
// dark at a quarter, half and three quarters of its length; each text that is not blank, seen as ink
// within its box beside the lines' own. A frame alone, or a page left half drawn, shows neither.
struct PageAttendue {
    std::vector<QLineF> traits;
    std::vector<std::pair<QRect, QString>> textes;
    // The lines alone, widened by a few pixels: what in a text's box is not a text's ink.
    QImage lignes;
};
PageAttendue& pageAttendue() {
    static PageAttendue attendue;
    return attendue;
}

// A pixel dark enough to be ink, not the edge of a smoothed line.
bool encre(QRgb pixel) {
    return qGray(pixel) < 160;
}

// Why the page image does not show every line and text of the page, empty when it does.
QString pageIncomplete(const QImage& image) {
    if (image.isNull())
        return QStringLiteral("no page image to paint on (%1 MB)")
            .arg(qRound(297 / 25.4 * ppp) * qRound(210 / 25.4 * ppp) * 4 / 1000000);
    const PageAttendue& attendue = pageAttendue();
    int traitsAbsents = 0;
    for (const QLineF& trait : attendue.traits)
        for (const qreal t : {0.25, 0.5, 0.75}) {
            const QRect autour(trait.pointAt(t).toPoint() - QPoint(2, 2), QSize(5, 5));
            bool vu = false;
            for (int y = autour.top(); y <= autour.bottom() && !vu; ++y)
                for (int x = autour.left(); x <= autour.right() && !vu; ++x)
                    vu = image.valid(x, y) && image.pixel(x, y) != qRgb(255, 255, 255);
            if (!vu) {
                ++traitsAbsents;
                break;
            }
        }
    QStringList textesAbsents;
    for (const auto& [cadre, texte] : attendue.textes) {
        int pixels = 0;
        const QRect dedans = cadre & image.rect();
        for (int y = dedans.top(); y <= dedans.bottom(); ++y) {
            const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const uchar* trait = attendue.lignes.constScanLine(y);
            for (int x = dedans.left(); x <= dedans.right(); ++x)
                pixels += trait[x] == 255 && encre(ligne[x]);
        }
        if (pixels < 20)
            textesAbsents.append(texte);
    }
    if (traitsAbsents == 0 && textesAbsents.isEmpty())
        return {};
    return QStringLiteral("the page was not painted whole: %1 of %2 lines and %3 of %4 texts missing (%5)")
        .arg(traitsAbsents)
        .arg(attendue.traits.size())
        .arg(textesAbsents.size())
        .arg(attendue.textes.size())
        .arg(textesAbsents.mid(0, 5).join(QStringLiteral(", ")));
}

void verifierPage(benchmark::State& etat) {
    if (etat.error_occurred())
        return;
    if (const QString raison = pageIncomplete(pageImage()); !raison.isEmpty())
        etat.SkipWithError(qPrintable(raison));
}

void BM_RectoEnregistreEtPeint(benchmark::State& etat) {
    TApPageList document;
    for (auto _ : etat) {
        preparerDocument(document);
        feuilleCouranteRecto(document.Canvas());
        pageImage().fill(Qt::white);
        QPainter peintre(&pageImage());
        TApPage* page = document.CurrentPage() < 1 ? nullptr : document.GetPage(document.CurrentPage());
        if (!page || page->Objects().Count() == 0) {
            etat.SkipWithError("the page recorded no object");
            break;
        }
        page->Draw(peintre, ppp, ppp, 0);
    }
    verifierPage(etat);
}
BENCHMARK(BM_RectoEnregistreEtPeint)->Unit(benchmark::kMillisecond);

// The same page as plain QPainter primitives, taken once from a recorded page.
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

QRectF enPixels(const TApRealRect& r) {
    return QRectF(QPointF(double(r.Left * ppp), double(r.Top * ppp)),
                  QPointF(double(r.Right * ppp), double(r.Bottom * ppp)));
}

std::vector<Primitive> primitivesDeLaPage() {
    TApPageList document;
    preparerDocument(document);
    feuilleCouranteRecto(document.Canvas());
    const TApBaseObjectList& objets = document.GetPage(document.CurrentPage())->Objects();
    std::vector<Primitive> primitives;
    for (int i = 0; i < objets.Count(); ++i) {
        const TApBaseObject* objet = objets.Items(i);
        switch (objet->ObjectType()) {
        case otLine:
        case otRectangle: {
            const auto* forme = static_cast<const TApSimpleSolidShape*>(objet);
            const QRectF r = enPixels(forme->Rect());
            QPen stylo(Qt::black, forme->Pen()->largeurPixels(ppp));
            if (objet->ObjectType() == otLine)
                primitives.emplace_back(Trait{QLineF(r.topLeft(), r.bottomRight()), stylo});
            else
                for (const QLineF& cote :
                     {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                      QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())})
                    primitives.emplace_back(Trait{cote, stylo});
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
            primitives.emplace_back(
                Texte{cadre, drapeaux, texte->Text(), texte->Font()->ApplyTo(ppp), Qt::black});
            break;
        }
        case otGraphic: {
            const auto* image = static_cast<const TApGraphicObject*>(objet);
            primitives.emplace_back(Image{enPixels(image->Rect()), image->Graphic()->image()});
            break;
        }
        case otClipRect:
            primitives.emplace_back(Decoupe{enPixels(static_cast<const TApClipRectObject*>(objet)->Rect())});
            break;
        case otRemoveClip:
            primitives.emplace_back(Decoupe{});
            break;
        }
    }
    return primitives;
}

// The lines and texts the page must show, from its primitives.
void attendrePage(const std::vector<Primitive>& primitives) {
    PageAttendue& attendue = pageAttendue();
    attendue.lignes = QImage(pageImage().size(), QImage::Format_Grayscale8);
    attendue.lignes.fill(255);
    QPainter peintre(&attendue.lignes);
    for (const Primitive& primitive : primitives) {
        if (const auto* trait = std::get_if<Trait>(&primitive)) {
            attendue.traits.push_back(trait->ligne);
            QPen large(Qt::black, trait->stylo.widthF() + 6);
            peintre.setPen(large);
            peintre.drawLine(trait->ligne);
        } else if (const auto* texte = std::get_if<Texte>(&primitive)) {
            if (!texte->texte.trimmed().isEmpty())
                attendue.textes.emplace_back(texte->cadre.toAlignedRect(), texte->texte);
        }
    }
}

void BM_QPainterDirect(benchmark::State& etat) {
    const std::vector<Primitive> primitives = primitivesDeLaPage();
    for (auto _ : etat) {
        pageImage().fill(Qt::white);
        QPainter peintre(&pageImage());
        for (const Primitive& primitive : primitives) {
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
    }
    verifierPage(etat);
}
BENCHMARK(BM_QPainterDirect)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    remplirFeuilleJouee();
    // The page image is touched once before timing, so that neither side pays for its memory.
    pageImage().fill(Qt::white);
    attendrePage(primitivesDeLaPage());
    return lancerBancs(argc, argv);
}
