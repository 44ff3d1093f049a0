#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The standard output of a tool the tests read their files back with (pdfinfo, pdftotext), once it
// has ended; a minute at most.
inline QString executer(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
