#include "exchange/fenetres/AttenteServeur.h"

#include "exchange/ClientHttp.h"
#include "exchange/fenetres/TFattenteServeur.h"
#include "platform/fenetres/Bureau.h"

#include <QApplication>

namespace {

// A quick answer shows no window.
constexpr qint64 k_avantFenetreMs = 500;

} // namespace

AttenteServeur::AttenteServeur() {
    m_depuis.start();
}

AttenteServeur::~AttenteServeur() {
    delete m_fenetre.data();
}

bool AttenteServeur::poursuivre() {
    if (!QCoreApplication::instance())
        return true;
    if (!m_montree && m_depuis.elapsed() >= k_avantFenetreMs)
        montrer();
    // Until the window shows, the user's clicks and keys wait for the end of the request, so no
    // command starts inside it; once it shows, being modal, it takes them alone.
    QCoreApplication::processEvents(m_fenetre ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !m_annulee;
}

void AttenteServeur::montrer() {
    m_montree = true;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    m_fenetre = new TFattenteServeur(QApplication::activeWindow());
    auDessusDesFenetresFixes(m_fenetre);
    QObject::connect(m_fenetre, &QDialog::rejected, m_fenetre, [this] { m_annulee = true; });
    m_fenetre->show();
}

void installerAttenteServeur() {
    clientHttp().installerAttente([] { return std::make_unique<AttenteServeur>(); });
}
