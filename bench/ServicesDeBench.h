#pragma once

// What the score entry asks of the main window, done as the main window does it for one sheet:
// the benchmarks that open a game's boxes over the page.

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "editor/principale/ServicesPrincipale.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/FeuilleCourante.h"

class ServicesDeBench : public ServicesPrincipale {
public:
    ServicesDeBench(TApPreview& APV, int feuille) : m_APV(APV), m_feuille(feuille) {}

    int nombreOnglets() const override { return 1; }
    QString libelleOnglet(int) const override { return QString(); }
    int ongletActif() const override { return 0; }
    void selectionnerOnglet(int) override {}
    void ajouterOngletFeuille(const QString&) override {}
    void afficherFeuilleActive() override {
        chargerFeuille(m_feuille);
        dessinerRecto();
    }
    void dessinerRecto() override {
        m_APV.Clear();
        m_APV.BeginUpdate();
        feuilleCouranteRecto(m_APV.Canvas());
        m_APV.EndUpdate();
        m_APV.FirstPage();
    }
    void dessinerVerso() override {}
    bool rectoAffiche() const override { return true; }
    void rafraichirEcranSecondaire() override {}
    bool sauverClasseur() override { return enregistrerClasseur(); }
    void majEtatCommandes() override {}
    void fermerBandeau() override {}
    void fermerRecapitulation() override {}

private:
    TApPreview& m_APV;
    int m_feuille;
};
