#pragma once

// The editor's windows for a window's own test: their owner over a main window that is never
// shown, with the recording services; each test makes its own, so its windows start afresh.

#include "editor/ServicesDeTest.h"
#include "editor/principale/FenetresEditeur.h"

#include <QWidget>

struct FenetresDeTest {
    QWidget principale;
    ServicesDeTest services;
    FenetresEditeur fenetres{principale, services};
};
