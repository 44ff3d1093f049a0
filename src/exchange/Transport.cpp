#include "exchange/Transport.h"

#include "platform/Dialogues.h"

#include <QCoreApplication>

namespace {

class Rafraichissement : public VeilleTransfert {
public:
    bool poursuivre() override {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    }
};

} // namespace

QString texteEchec(const EchecReseau& echec) {
    const QString modele = echec.genre == EchecReseau::Genre::Transport
                               ? QStringLiteral("Erreur Indy : %1")
                               : QStringLiteral("Autre type d'erreur : %1");
    return modele.arg(echec.message);
}

void signalerEchec(const EchecReseau& echec) {
    signalerErreur(texteEchec(echec));
}

VeilleTransfert& veilleRafraichissement() {
    static Rafraichissement veille;
    return veille;
}
