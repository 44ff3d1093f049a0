#include "platform/Bureau.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<bool(const QString&)> g_ouvreur;

} // namespace

bool ouvrirDocument(const QString& cheminOuAdresse) {
    if (g_ouvreur)
        return g_ouvreur(cheminOuAdresse);
    const QUrl adresse = cheminOuAdresse.contains(QLatin1String("://"))
                             ? QUrl(cheminOuAdresse)
                             : QUrl::fromLocalFile(cheminOuAdresse);
    return QDesktopServices::openUrl(adresse);
}

void fixerOuvreurDocuments(std::function<bool(const QString&)> ouvreur) {
    g_ouvreur = std::move(ouvreur);
}
