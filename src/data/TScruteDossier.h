#pragma once

#include <QObject>
#include <QString>

// Walks a folder and reports every file that matches one of its masks and every sub-folder it meets,
// going down into sub-folders to a depth limit. The window system keeps running during the walk.
// Handlers of OnExecute may still set the folder and the masks: the walk reads them afterwards.
class TScruteDossier : public QObject {
    Q_OBJECT

public:
    explicit TScruteDossier(QObject* proprietaire = nullptr);

    // One complete walk: OnExecute, the reports, OnFinExecute.
    void Execute();

    // Folder to walk; one trailing "/" is ignored.
    QString Dossier;
    // File masks separated by ";", tried in the order written ("*" and "?" as the file search has them).
    QString Filtre = QStringLiteral("*.*");
    bool SousDossier = true;
    // Deepest level walked, Dossier being level 0; negative for no limit.
    int MaxPenetration = 10000;

Q_SIGNALS:
    // Nom: the full path, the folder + "/" + the entry's name.
    void OnFichier(const QString& Nom);
    void OnDossier(const QString& Nom);
    void OnExecute();
    void OnFinExecute();

private:
    void parcourir(QString dossier, int niveau);
    void listerFichiers(const QString& dossier);
};
