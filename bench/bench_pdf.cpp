// A fully played six-player sheet's two pages written to a PDF document (cards, reserves, report,
// umpires and signatures included), beside the same calls painted straight on a QPdfWriter: the
// calls recorded once, then each one a QPainter line, rectangle, text in its box or picture. The
// first is held to 1.5 times the second in CPU. Each fails, with its reason, when the last document
// it made is not a whole PDF file of the two pages.

#include "LancementBancs.h"
#include "data/Enregistrements.h"
#include "data/Signatures.h"
#include "data/Tdata.h"
#include "pdf/CanevasEnregistre.h"
#include "pdf/FeuillesPDF.h"
#include "pdf/TdataPDF.h"
#include "sheets/ModesImpression.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int ppp = 600;

void ecrireSignatureDeBanc(int id, const char* format, int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < largeur; ++x)
        image.setPixel(x, (x * 7) % hauteur, qRgb(0, 0, 0));
    // The signature pad stores the sheet's signatures as one-bit bitmaps.
    if (QByteArray(format) == "BMP")
        image = image.convertToFormat(QImage::Format_Mono);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, format);
    ecrireSignature(id, octets);
}

void remplirFeuilleJouee() {
    creerTablesClasseur();
    viderClasseur();
    reinitialiserFeuilleCourante();
    policeFeuille = QStringLiteral("Arial");
    typeFeuille& f = feuilleCourante;
    f.IDFEUILLE = 3;
    f.GENREFEUILLE = 6020;
    f.LETTRECLUBRECEVANT = QStringLiteral("A");
    f.NOMJA = QStringLiteral("Martin");
    f.PRENOMJA = QStringLiteral("paul");
    f.VILLEJA = QStringLiteral("12 rue des Lilas, Angers");
    f.CODEPOSTALJA = QStringLiteral("49000 Angers");
    f.NUMEROLICENCEJA = QStringLiteral("4912345");
    f.LIEURENCONTRE = QStringLiteral("Salle Jean Moulin");
    f.LIGUERENCONTRE = QStringLiteral("PAYS DE LA LOIRE");
    f.DATERENCONTRE = QStringLiteral("12/10/2025");
    f.HEURERENCONTRE = QStringLiteral("14H30");
    f.DIVISIONRENCONTRE = QStringLiteral("N1");
    f.POULERENCONTRE = QStringLiteral("B");
    f.NIVEAURENCONTRE = QStringLiteral("National");
    f.GENRERENCONTRE = QStringLiteral("Masculin");
    f.NUMEROJOURNEE = QStringLiteral("3");
    f.PHASE = QStringLiteral("1");
    f.TITREGENERAL = QStringLiteral("CHAMPIONNAT DE FRANCE PAR EQUIPES");
    enregistrerFeuille(f.IDFEUILLE);
    for (int cote = 0; cote < 2; ++cote) {
        typeEquipe& equipe = equipesFeuille[cote];
        equipe.NUMEROCLUB = QStringLiteral("490%1").arg(cote);
        equipe.NOMCLUB = cote == 0 ? QStringLiteral("PING ANGERS") : QStringLiteral("TT CHOLET");
        equipe.NUMEROEQUIPE = 1;
        equipe.TOTALPOINTS = cote == 0 ? 12 : 8;
        equipe.SETS = cote == 0 ? 40 : 30;
        equipe.DETAILPOINTS = cote == 0 ? 700 : 650;
        equipe.NOMCAPITAINE = QStringLiteral("Capitaine%1").arg(cote);
        equipe.PRENOMCAPITAINE = QStringLiteral("jean");
        equipe.NUMEROLICENCECAPITAINE = QStringLiteral("49000%1").arg(cote);
        ecrireEquipe(equipe, 300 + cote);
        for (int j = 0; j < 6; ++j) {
            typeJoueurEquipe& joueur = joueursFeuille[cote * 6 + j];
            joueur.NUMEROLICENCEJOUEUR = QStringLiteral("49%1%2000").arg(cote).arg(j);
            joueur.NOMJOUEUR = QStringLiteral("JOUEUR%1%2").arg(cote).arg(j);
            joueur.PRENOMJOUEUR = QStringLiteral("prenom");
            joueur.POINTSCLASSEMENTSJOUEUR = QStringLiteral("1500 / 15");
            joueur.NATIONALITEJOUEUR = j == 2 ? QStringLiteral("ESP") : QStringLiteral("F");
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
        ecrireScore(score, 300 + g);
    }
    for (int c = 0; c < 4; ++c) {
        typeCarton carton;
        carton.NOMPRENOM = QStringLiteral("JOUEUR0%1 Prenom").arg(c);
        carton.JAUNE = 1;
        carton.MOTIF = QStringLiteral("Comportement antisportif après la balle de match");
        carton.NROEQUIPE = c % 2;
        carton.NROJOUEUR = c;
        ecrireCarton(carton, 300 + c);
    }
    for (int r = 0; r < 2; ++r) {
        typeReserve reserve;
        reserve.GENRERESERVE = r + 1;
        reserve.HEURE = 15 + r;
        reserve.MINUTE = 5;
        reserve.SCOREA = 4;
        reserve.SCOREX = 3;
        reserve.NOTERESERVE = QStringLiteral("Qualification d'un joueur de l'équipe adverse contestée par le "
                                             "capitaine, licence présentée après le début de la rencontre.");
        ecrireReserve(reserve, 300 + r);
        ecrireSignatureDeBanc(300 + 10001 + r, "JPG", 200, 80);
        ecrireSignatureDeBanc(300 + 20001 + r, "JPG", 200, 80);
    }
    typeVerso verso;
    verso.RAPPORTJA = QStringLiteral("Rencontre disputée dans un bon esprit. ").repeated(12);
    ecrireVerso(verso, 3);
    for (int a = 0; a < 3; ++a) {
        typeArbitre arbitre;
        arbitre.NOM = QStringLiteral("ARBITRE%1").arg(a);
        arbitre.PRENOM = QStringLiteral("Luc");
        arbitre.NUMLICENCE = QStringLiteral("4900%1").arg(a);
        ecrireArbitre(arbitre, 300 + a);
    }
    for (int s = 1; s <= 3; ++s) {
        ecrireSignatureDeBanc(300 + s, "BMP", 400, 150);
        ecrireSignatureDeBanc(300 + 30000 + s, "JPG", 200, 80);
    }
}

const QList<PagePDF> pages = {feuilleCouranteRectoPDF, feuilleCouranteVersoPDF};

// Why octets are not a PDF document of the sheet's two pages, empty when they are.
QString documentIncomplet(const QByteArray& octets) {
    if (!octets.startsWith("%PDF-") || !octets.trimmed().endsWith("%%EOF"))
        return QStringLiteral("the document made is not a whole PDF file (%1 bytes)").arg(octets.size());
    const qsizetype pagesDocument = octets.count("/Type /Page") - octets.count("/Type /Pages");
    if (pagesDocument != pages.size())
        return QStringLiteral("the document has %1 pages, not %2").arg(pagesDocument).arg(pages.size());
    return {};
}

void echouer(benchmark::State& etat, const QString& raison) {
    etat.SkipWithError(qPrintable(raison));
}

void BM_FeuillePDF(benchmark::State& etat) {
    QByteArray dernier;
    Tours tours(etat);
    for (auto _ : etat) {
        for (int fois = 0; fois < foisTravail(); ++fois) {
            std::optional<QByteArray> pdf = construireDocumentPDF(pages, {ppp, ppp});
            if (!pdf)
                return echouer(etat, QStringLiteral("the document was not made"));
            dernier = std::move(*pdf);
        }
        tours.tour();
    }
    if (!etat.error_occurred())
        if (const QString raison = documentIncomplet(dernier); !raison.isEmpty())
            echouer(etat, raison);
}
BENCHMARK(BM_FeuillePDF)->Unit(benchmark::kMillisecond);

// The same pages as QPainter calls in page pixels, taken once from the recorder.
struct PagePeinte {
    std::vector<AppelPDF> appels;
};

std::vector<PagePeinte> pagesEnregistrees() {
    std::vector<PagePeinte> resultat;
    for (const PagePDF page : pages) {
        CanevasEnregistre canevas(ppp, ppp);
        canevas.commencerPage(policeFeuille);
        page(canevas);
        resultat.push_back({canevas.appels()});
    }
    return resultat;
}

QColor couleur(quint32 windows) {
    return QColor(windows & 0xFF, (windows >> 8) & 0xFF, (windows >> 16) & 0xFF);
}

int alignement(int drapeaux) {
    int qt = drapeaux & dtCentre ? Qt::AlignHCenter : drapeaux & dtDroite ? Qt::AlignRight : Qt::AlignLeft;
    if (drapeaux & dtUneLigne)
        qt |= drapeaux & dtBas              ? Qt::AlignBottom
              : drapeaux & dtCentreVertical ? Qt::AlignVCenter
                                            : Qt::AlignTop;
    else
        qt |= Qt::AlignTop;
    if (drapeaux & dtCoupureMots)
        qt |= Qt::TextWordWrap;
    return qt;
}

void peindre(QPainter& peintre, const CanevasEnregistre& mesure, const AppelPDF& a) {
    switch (a.genre) {
    case AppelPDF::Texte: {
        QFont police(a.police.nom);
        police.setPixelSize((a.police.taille * 96 + 36) / 72);
        police.setBold(a.police.gras);
        police.setStrikeOut(a.police.barre);
        if (peintre.font() != police)
            peintre.setFont(police);
        peintre.setPen(couleur(a.police.couleur));
        peintre.drawText(QRectF(mesure.rectanglePDF(a.x1, a.y1 + 1, a.x2, a.y2)), alignement(a.drapeaux),
                         a.texte);
        break;
    }
    case AppelPDF::Trait:
        if (a.stylo.visible) {
            peintre.setPen(QPen(couleur(a.stylo.couleur), a.stylo.largeur, Qt::SolidLine, Qt::RoundCap));
            peintre.drawLine(QPointF(mesure.mmVersPixelX(a.x1), mesure.mmVersPixelY(a.y1)),
                             QPointF(mesure.mmVersPixelX(a.x2), mesure.mmVersPixelY(a.y2)));
        }
        break;
    case AppelPDF::Cadre:
        peintre.setPen(a.stylo.visible ? QPen(couleur(a.stylo.couleur), a.stylo.largeur) : QPen(Qt::NoPen));
        peintre.setBrush(a.pinceau.plein ? QBrush(couleur(a.pinceau.couleur)) : QBrush(Qt::NoBrush));
        peintre.drawRect(QRectF(mesure.rectanglePDF(a.x1, a.y1, a.x2, a.y2)));
        peintre.setBrush(Qt::NoBrush);
        break;
    case AppelPDF::Image:
        peintre.drawImage(QRectF(mesure.rectanglePDF(a.x1, a.y1, a.x2, a.y2)), a.image);
        break;
    }
}

void BM_QPdfWriterDirect(benchmark::State& etat) {
    QByteArray dernier;
    std::vector<PagePeinte> enregistrees = pagesEnregistrees();
    for (PagePeinte& page : enregistrees) {
        for (AppelPDF& a : page.appels) {
            if (a.genre == AppelPDF::Image && a.image.depth() == 1)
                a.image = a.image.convertToFormat(QImage::Format_RGB32);
        }
    }
    const CanevasEnregistre mesure(ppp, ppp);
    Tours tours(etat);
    for (auto _ : etat) {
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        {
            QPdfWriter document(&tampon);
            document.setResolution(ppp);
            document.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
            QPainter peintre(&document);
            for (size_t p = 0; p < enregistrees.size(); ++p) {
                if (p > 0)
                    document.newPage();
                for (const AppelPDF& a : enregistrees[p].appels)
                    peindre(peintre, mesure, a);
            }
        }
        dernier = std::move(octets);
        tours.tour();
    }
    if (const QString raison = documentIncomplet(dernier); !raison.isEmpty())
        echouer(etat, raison);
}
BENCHMARK(BM_QPdfWriterDirect)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    remplirFeuilleJouee();
    return lancerBancs(argc, argv, {{"BM_FeuillePDF", "BM_QPdfWriterDirect", 1.5}});
}
