#pragma once

#include <QString>

#include <functional>

// Hands a document (the help file, a web page) to the desktop's viewer. Tests replace the opener
// to see what would have been opened.
bool ouvrirDocument(const QString& cheminOuAdresse);
// An empty function puts the desktop's opener back.
void fixerOuvreurDocuments(std::function<bool(const QString&)> ouvreur);
