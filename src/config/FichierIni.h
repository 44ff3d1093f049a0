#pragma once

#include <QHash>
#include <QString>

// Reader of the older configuration files, plain INI files written by the first versions of the
// program: "[SECTION]" lines, then "key=value" lines, bytes in Windows-1252. Section and key names
// are matched without regard to case and the first occurrence wins, as the Windows reader did.
// QSettings reads them otherwise: it takes the bytes as UTF-8 (an accented letter in Windows-1252
// is lost), matches names with regard to case and lets the last occurrence win, takes "\" as an
// escape (a Windows path loses its backslashes), ";" as the start of a comment and "," as a list
// separator inside a value, and keeps single quotes: so these files keep their own reader.
class FichierIni {
public:
    // The older files hold a few kilobytes; far beyond is no such file.
    static constexpr qint64 k_tailleMaximum = 1024 * 1024;

    // Reads the whole file; false (with the reason in French in erreur()) when it is no regular
    // file of at most k_tailleMaximum bytes or cannot be read.
    bool ouvrir(const QString& chemin);
    QString erreur() const { return m_erreur; }

    QString lireTexte(const QString& section, const QString& cle, const QString& defaut = QString()) const;
    // The default when the key is missing, empty or not a whole number.
    int lireEntier(const QString& section, const QString& cle, int defaut) const;

private:
    static QString clef(const QString& section, const QString& cle);

    QHash<QString, QString> m_valeurs;
    QString m_erreur;
};
