#pragma once

#include "exchange/Transport.h"

#include <QElapsedTimer>
#include <QPointer>

class TFattenteServeur;

// The watch of one request to the federation's web server. It keeps the windows painted and, once
// the answer has been awaited for half a second, shows "Attente du serveur", whose "Annuler" (or
// Escape) ends the request. Without a widget application it only lets events through.
class AttenteServeur : public VeilleTransfert {
public:
    AttenteServeur();
    ~AttenteServeur() override;
    AttenteServeur(const AttenteServeur&) = delete;
    AttenteServeur& operator=(const AttenteServeur&) = delete;

    bool poursuivre() override;

private:
    void montrer();

    QElapsedTimer m_depuis;
    QPointer<TFattenteServeur> m_fenetre;
    bool m_montree = false;
    bool m_annulee = false;
};

// Has every request of the shared HTTP client watched by an AttenteServeur.
void installerAttenteServeur();
