#include "editor/saisie/GeometrieSaisie.h"

#include "data/FormatsFeuille.h"
#include "preview/ApTypes.h"

namespace {

// The left edge of each box in millimetres: the cup relay has its two point columns only.
int gaucheCaseMm(int genre, int index) {
    if (genre == k_genreCoupe)
        return index == 0 ? 7 : 20;
    if (index >= 5)
        return index == 5 ? 260 : 273;
    return 13 * (index + 1) - 1;
}

} // namespace

int longueurEnPixels(int zoom, int millimetres) {
    return int(arrondir(pixelsParMillimetre * (millimetres * zoom) / 100));
}

QPoint convertirMmEnPixels(const GeometrieApercu& geometrie, int x, int y) {
    return geometrie.originePage +
           QPoint(longueurEnPixels(geometrie.zoom, x), longueurEnPixels(geometrie.zoom, y));
}

LigneSaisie ligneDePartie(const GeometrieApercu& geometrie, int genre, int partie) {
    const typeFormatFeuille format = formatFeuille(genre);
    const int haut = format.hautSaisie + (partie + 1) * format.pasSaisie;
    return {convertirMmEnPixels(geometrie, 0, haut).y(), longueurEnPixels(geometrie.zoom, format.pasSaisie)};
}

int partieSousPointeur(const GeometrieApercu& geometrie, int genre, int y) {
    const int parties = formatFeuille(genre).nbParties;
    for (int partie = 1; partie <= parties; ++partie) {
        const LigneSaisie ligne = ligneDePartie(geometrie, genre, partie);
        if (ligne.haut < y && y < ligne.haut + ligne.hauteur)
            return partie;
    }
    return -1;
}

QSize tailleCase(const GeometrieApercu& geometrie, int genre) {
    const auto aLEchelle = [&](int pixels) {
        return int(arrondir((long double)(pixels)*geometrie.zoom / 100));
    };
    const int rangee = longueurEnPixels(geometrie.zoom, formatFeuille(genre).pasSaisie);
    return {aLEchelle(k_caseLargeur), qMin(aLEchelle(k_caseHauteur), rangee)};
}

QPoint positionCase(const GeometrieApercu& geometrie, int genre, int partie, int index) {
    const LigneSaisie ligne = ligneDePartie(geometrie, genre, partie);
    const int gauche = convertirMmEnPixels(geometrie, gaucheCaseMm(genre, index), 0).x();
    return {gauche, ligne.haut + (ligne.hauteur - tailleCase(geometrie, genre).height()) / 2};
}
