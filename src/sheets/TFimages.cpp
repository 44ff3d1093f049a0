#include "sheets/TFimages.h"

#include <QFile>

// The resource file is compiled into a static library: it must be registered by name.
static void enregistrerRessources() {
    Q_INIT_RESOURCE(TFimages);
}

namespace {

TGraphic imageRessource(const QString& nom) {
    QFile fichier(QStringLiteral(":/sheets/images/") + nom);
    if (!fichier.open(QIODevice::ReadOnly))
        return TGraphic();
    return TGraphic::jpeg(fichier.readAll()).value_or(TGraphic());
}

} // namespace

TFimages::TFimages() {
    enregistrerRessources();
    logoZOLK = imageRessource(QStringLiteral("logoZOLK.jpg"));
    logoTolvane = imageRessource(QStringLiteral("logoTolvane.jpg"));
    Cadenas = imageRessource(QStringLiteral("Cadenas.jpg"));
}

const TFimages& Fimages() {
    static const TFimages images;
    return images;
}
