#include "config/FichierIni.h"

#include "platform/FichierBorne.h"
#include "platform/Windows1252.h"

#include <QRegularExpression>

QString FichierIni::clef(const QString& section, const QString& cle) {
    return section.trimmed().toLower() + QLatin1Char('\n') + cle.trimmed().toLower();
}

bool FichierIni::ouvrir(const QString& chemin) {
    m_valeurs.clear();
    const FichierLu fichier = lireFichierBorne(chemin, k_tailleMaximum);
    if (fichier.etat != EtatLecture::Lu) {
        m_erreur = raisonLecture(fichier.etat);
        return false;
    }
    const QString texte = Windows1252::decoder(fichier.octets);
    static const QRegularExpression finDeLigne(QStringLiteral("\r\n|\r|\n"));
    QString section;
    for (const QString& brute : texte.split(finDeLigne)) {
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char(';')))
            continue;
        if (ligne.startsWith(QLatin1Char('[')) && ligne.endsWith(QLatin1Char(']'))) {
            section = ligne.mid(1, ligne.size() - 2);
            continue;
        }
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (egal <= 0)
            continue;
        QString valeur = ligne.mid(egal + 1).trimmed();
        // A value written between quotes loses them, as the Windows reader did.
        if (valeur.size() >= 2 && valeur.front() == valeur.back() &&
            (valeur.front() == QLatin1Char('"') || valeur.front() == QLatin1Char('\'')))
            valeur = valeur.mid(1, valeur.size() - 2);
        const QString k = clef(section, ligne.left(egal));
        if (!m_valeurs.contains(k))
            m_valeurs.insert(k, valeur);
    }
    m_erreur.clear();
    return true;
}

QString FichierIni::lireTexte(const QString& section, const QString& cle, const QString& defaut) const {
    return m_valeurs.value(clef(section, cle), defaut);
}

int FichierIni::lireEntier(const QString& section, const QString& cle, int defaut) const {
    bool ok = false;
    const int valeur = lireTexte(section, cle).trimmed().toInt(&ok);
    return ok ? valeur : defaut;
}
