#pragma once

// The front page of a fully played six-player sheet as bench_recto paints it on a 600 pixels-per-inch
// A4 landscape page image: the sheet, its page recorded, and the same page as plain QPainter
// primitives; the witness that says whether a page image shows what the recorded page holds is
// bench/TemoinPage.h's.

#include "TemoinPage.h"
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
            ajouter(i, Texte{cadre, drapeaux, texte->Text(), texte->Font()->ApplyTo(ppp),
                             couleurQt(texte->Font()->Color)});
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

} // namespace recto
