#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

// Files, folders and links laid out in a folder for a test, one entry a text: "name/" a folder,
// "name=text" a file holding that text, "name -> target" a link that says target ("@" in it
// standing for the folder's path). The folders an entry needs are made with it.
struct DispositionFichiers {
    QMap<QString, QString> liens;
    QMap<QString, QByteArray> fichiers;

    // False when an entry could not be made.
    bool disposer(const QDir& dossier, const QStringList& entrees) {
        for (QString entree : entrees) {
            entree.replace(QLatin1Char('@'), dossier.path());
            if (entree.endsWith(QLatin1Char('/'))) {
                if (!dossier.mkpath(entree))
                    return false;
            } else if (entree.contains(QLatin1String(" -> "))) {
                const QString lien = entree.section(QLatin1String(" -> "), 0, 0);
                liens[lien] = entree.section(QLatin1String(" -> "), 1);
                if (!dossier.mkpath(QFileInfo(lien).path()) ||
                    !QFile::link(liens[lien], dossier.filePath(lien)))
                    return false;
            } else {
                const QString fichier = entree.section(QLatin1Char('='), 0, 0);
                fichiers[fichier] = entree.section(QLatin1Char('='), 1).toUtf8();
                QFile ecrit(dossier.filePath(fichier));
                if (!dossier.mkpath(QFileInfo(fichier).path()) || !ecrit.open(QIODevice::WriteOnly) ||
                    ecrit.write(fichiers[fichier]) != fichiers[fichier].size())
                    return false;
            }
        }
        return true;
    }
};

// A chain of n links in one folder (dossier, "" for the layout's own), each to the next, the last
// to cible: "<dossier>/<prefixe>0 -> <prefixe>1", ..., "<dossier>/<prefixe><n-1> -> cible".
inline QStringList chaineDeLiens(const QString& dossier, const QString& prefixe, int n,
                                 const QString& cible) {
    QStringList entrees;
    const QString ici = dossier.isEmpty() ? QString() : dossier + QLatin1Char('/');
    for (int i = 0; i < n; ++i)
        entrees << ici + prefixe + QString::number(i) + QLatin1String(" -> ") +
                       (i + 1 < n ? prefixe + QString::number(i + 1) : cible);
    return entrees;
}
