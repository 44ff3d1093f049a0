#include "exchange/Transport.h"

#include "platform/Dialogues.h"

QString texteEchec(const EchecReseau& echec) {
    switch (echec.genre) {
    case EchecReseau::Genre::Transport:
        return QStringLiteral("Erreur Indy : %1").arg(echec.message);
    case EchecReseau::Genre::Autre:
        return QStringLiteral("Autre type d'erreur : %1").arg(echec.message);
    case EchecReseau::Genre::Annule:
        break;
    }
    return QStringLiteral("L'échange avec le serveur a été annulé.");
}

void signalerEchec(const EchecReseau& echec) {
    signalerErreur(texteEchec(echec));
}

bool estAnnule(const std::optional<EchecReseau>& echec) {
    return echec && echec->genre == EchecReseau::Genre::Annule;
}
