#include "pdf/CanevasEnregistre.h"

#include <cmath>

namespace {

QString mm(long double valeur) {
    const long double centiemes = std::round(valeur * 100);
    QString texte = QString::number(static_cast<double>(centiemes / 100), 'f', 2);
    while (texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    if (texte.endsWith(QLatin1Char('.')))
        texte.chop(1);
    return texte == QLatin1String("-0") ? QStringLiteral("0") : texte;
}

QString drapeauxTexte(int drapeaux) {
    drapeaux &= ~dtPointsSuspension;
    return drapeaux < 0x10 ? QString::number(drapeaux) : QStringLiteral("0x") + QString::number(drapeaux, 16);
}

QString pinceauTexte(const PinceauPDF& pinceau) {
    if (!pinceau.plein)
        return QStringLiteral("vide");
    if (pinceau.couleur == blancPDF)
        return QStringLiteral("blanc");
    if (pinceau.couleur == grisPDF)
        return QStringLiteral("gris");
    return QString::number(pinceau.couleur, 16);
}

QString styloTexte(const StyloPDF& stylo) {
    QString texte = QStringLiteral("w%1").arg(stylo.largeur);
    if (!stylo.visible)
        texte += QStringLiteral(" invisible");
    if (stylo.couleur == rougePDF)
        texte += QStringLiteral(" rouge");
    return texte;
}

} // namespace

QString decrireAppel(const AppelPDF& appel) {
    const QString cadre =
        QStringLiteral("%1,%2-%3,%4").arg(mm(appel.x1), mm(appel.y1), mm(appel.x2), mm(appel.y2));
    switch (appel.genre) {
    case AppelPDF::Texte: {
        const PolicePDF& p = appel.police;
        const QString police = QString::number(p.taille) + (p.gras ? QStringLiteral("B") : QString()) +
                               (p.barre ? QStringLiteral("S") : QString());
        return QStringLiteral("B %1 %2 %3 |%4|")
                   .arg(cadre, police, drapeauxTexte(appel.drapeaux), appel.texte) +
               (p.couleur == rougePDF ? QStringLiteral(" rouge") : QString());
    }
    case AppelPDF::Trait:
        return QStringLiteral("L %1 %2").arg(cadre, styloTexte(appel.stylo));
    case AppelPDF::Cadre:
        return QStringLiteral("R %1 %2 %3").arg(cadre, styloTexte(appel.stylo), pinceauTexte(appel.pinceau));
    case AppelPDF::Image:
        return QStringLiteral("I %1 %2x%3").arg(cadre).arg(appel.image.width()).arg(appel.image.height());
    }
    return QString();
}

QStringList CanevasEnregistre::lignes() const {
    QStringList lignes;
    for (const AppelPDF& a : m_appels)
        lignes << decrireAppel(a);
    return lignes;
}

AppelPDF CanevasEnregistre::appel(AppelPDF::Genre genre, long double x1, long double y1, long double x2,
                                  long double y2) const {
    AppelPDF a;
    a.genre = genre;
    a.x1 = x1, a.y1 = y1, a.x2 = x2, a.y2 = y2;
    a.police = Font;
    a.stylo = Pen;
    a.pinceau = Brush;
    return a;
}

void CanevasEnregistre::dessinerTexte(const QString& texte, int drapeaux, long double gauche,
                                      long double haut, long double droite, long double bas) {
    AppelPDF a = appel(AppelPDF::Texte, gauche, haut, droite, bas);
    a.texte = texte;
    a.drapeaux = drapeaux;
    m_appels.push_back(std::move(a));
}

void CanevasEnregistre::dessinerTrait(long double x1, long double y1, long double x2, long double y2) {
    m_appels.push_back(appel(AppelPDF::Trait, x1, y1, x2, y2));
}

void CanevasEnregistre::dessinerCadre(long double gauche, long double haut, long double droite,
                                      long double bas) {
    m_appels.push_back(appel(AppelPDF::Cadre, gauche, haut, droite, bas));
}

void CanevasEnregistre::dessinerImage(const QImage& image, long double gauche, long double haut,
                                      long double droite, long double bas) {
    AppelPDF a = appel(AppelPDF::Image, gauche, haut, droite, bas);
    a.image = image;
    m_appels.push_back(std::move(a));
}
