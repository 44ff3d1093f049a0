#include "platform/Reseau.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

#include <algorithm>

namespace {

std::function<bool()> g_sonde;

bool interfaceActive() {
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    return std::any_of(interfaces.cbegin(), interfaces.cend(), [](const QNetworkInterface& i) {
        const auto drapeaux = i.flags();
        return drapeaux.testFlag(QNetworkInterface::IsUp) &&
               drapeaux.testFlag(QNetworkInterface::IsRunning) &&
               !drapeaux.testFlag(QNetworkInterface::IsLoopBack);
    });
}

bool connexionSysteme() {
    if (QNetworkInformation::instance() ||
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        switch (QNetworkInformation::instance()->reachability()) {
        case QNetworkInformation::Reachability::Disconnected:
            return false;
        case QNetworkInformation::Reachability::Local:
        case QNetworkInformation::Reachability::Site:
        case QNetworkInformation::Reachability::Online:
            return true;
        case QNetworkInformation::Reachability::Unknown:
            break;
        }
    }
    return interfaceActive();
}

} // namespace

bool connexionReseauPresente() {
    return g_sonde ? g_sonde() : connexionSysteme();
}

void fixerSondeReseau(std::function<bool()> sonde) {
    g_sonde = std::move(sonde);
}
