// Renders the front and back page of the test sheet of any format to PNG files, to look at them:
//
//   rendu_feuille <format> [presentation 0-3] [normale|vierge|sansscores|nomslongs] [dossier]
//
// writes recto_<format>_<presentation>_<mode>.png and verso_... (150 pixels per inch); nomslongs
// is the sheet with every name as long as its field takes.

#include "PageDecrite.h"

#include "sheets/FeuilleCoupe.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/FeuillePro.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

bool rendre(void (*dessiner)(TApCanvas&), const QString& chemin) {
    constexpr int ppp = 150;
    PageDeTest page;
    dessiner(page.canvas());
    QImage image(qRound(297 / 25.4 * ppp), qRound(210 / 25.4 * ppp), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    page.document().GetPage(page.document().CurrentPage())->Draw(peintre, ppp, ppp, 0);
    peintre.end();
    return image.save(chemin);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        std::fprintf(
            stderr,
            "rendu_feuille <format> [presentation] [normale|vierge|sansscores|nomslongs] [dossier]\n");
        return 2;
    }
    const int code = arguments.at(1).toInt();
    const int presentation = arguments.value(2, QStringLiteral("0")).toInt();
    const QString mode = arguments.value(3, QStringLiteral("normale"));
    const QDir dossier(arguments.value(4, QStringLiteral(".")));

    preparerClasseurDeTest();
    remplirFeuilleType(code, presentation);
    if (mode == QLatin1String("nomslongs"))
        remplirNomsLongs();
    feuilleVierge = mode == QLatin1String("vierge");
    feuilleSansScores = mode == QLatin1String("sansscores");
    const QString suffixe = QStringLiteral("_%1_%2_%3.png").arg(code).arg(presentation).arg(mode);
    // The professional league has its own pages, the cup relay its own front page.
    const auto recto = code == 6500 ? feuilleProRecto : code == 7000 ? feuilleCDFRecto : feuilleCouranteRecto;
    const auto verso = code == 6500 ? feuilleProVerso : feuilleCouranteVerso;
    const bool reussi = rendre(recto, dossier.filePath(QStringLiteral("recto") + suffixe)) &&
                        rendre(verso, dossier.filePath(QStringLiteral("verso") + suffixe));
    if (!reussi)
        std::fprintf(stderr, "cannot write the images in %s\n", qPrintable(dossier.absolutePath()));
    return reussi ? 0 : 1;
}
