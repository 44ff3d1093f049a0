#pragma once

// The main window as the other windows see it, for their tests: a tab strip of captions whose
// selections are recorded, and every other call recorded by its name, in order.

#include "editor/principale/ServicesPrincipale.h"

#include <QList>
#include <QStringList>

class ServicesDeTest : public ServicesPrincipale {
public:
    QStringList onglets;
    int actif = -1;
    QList<int> selectionnes;
    QStringList appels;

    int nombreOnglets() const override { return int(onglets.size()); }
    QString libelleOnglet(int index) const override {
        return index >= 0 && index < onglets.size() ? onglets.at(index) : QString();
    }
    int ongletActif() const override { return actif; }
    void selectionnerOnglet(int index) override {
        selectionnes << index;
        actif = index;
    }
    void ajouterOngletFeuille(const QString& libelle) override {
        appels << QStringLiteral("onglet ") + libelle;
        onglets << libelle;
        actif = int(onglets.size()) - 1;
    }
    void afficherFeuilleActive() override { appels << QStringLiteral("afficherFeuilleActive"); }
    void dessinerRecto() override { appels << QStringLiteral("dessinerRecto"); }
    void dessinerVerso() override { appels << QStringLiteral("dessinerVerso"); }
    bool rectoAffiche() const override { return true; }
    void rafraichirEcranSecondaire() override { appels << QStringLiteral("rafraichirEcranSecondaire"); }
    bool sauverClasseur() override {
        appels << QStringLiteral("sauverClasseur");
        return true;
    }
    void majEtatCommandes() override { appels << QStringLiteral("majEtatCommandes"); }
    void fermerBandeau() override { appels << QStringLiteral("fermerBandeau"); }
    void fermerRecapitulation() override { appels << QStringLiteral("fermerRecapitulation"); }
};
