#pragma once

#include "platform/Programme.h"

#include <QTemporaryDir>

// A fresh program folder for one test: the program's folders are made under it and it is removed
// with everything in it when the test ends.
class DossierProgrammeTemporaire {
public:
    DossierProgrammeTemporaire() { fixerDossierProgramme(m_dossier.path()); }
    ~DossierProgrammeTemporaire() { fixerDossierProgramme(QString()); }
    QString chemin(const QString& relatif = QString()) const { return m_dossier.filePath(relatif); }

private:
    QTemporaryDir m_dossier;
};
