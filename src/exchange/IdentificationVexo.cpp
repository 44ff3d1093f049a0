#include "exchange/IdentificationVexo.h"

#include "exchange/ClientHttp.h"
#include "exchange/ReglagesEchange.h"
#include "exchange/ReponseService.h"
#include "platform/Dialogues.h"

namespace {

IdentificationVexo g_identification;

} // namespace

IdentificationVexo& identificationVexo() {
    return g_identification;
}

void oublierIdentificationVexo() {
    g_identification = IdentificationVexo{};
}

std::optional<QString> demanderIdControle(int idRencontre, const IdentificationVexo& identification) {
    QString raison;
    const std::optional<QString> serveur = adresseServeurWeb(&raison);
    if (!serveur) {
        signalerErreur(raison);
        return std::nullopt;
    }
    const ReponseHttp reponse =
        clientHttp().post(*serveur + QStringLiteral("/sportif/apirencontre/info_rencontre.php"),
                          {{QStringLiteral("idrencontre"), QString::number(idRencontre)},
                           {QStringLiteral("login"), identification.numeroClub},
                           {QStringLiteral("password"), identification.motDePasse},
                           {QStringLiteral("passequipe"), identification.passEquipe}});
    if (reponse.echec) {
        signalerEchec(*reponse.echec);
        return std::nullopt;
    }
    const std::optional<ReponseService> lue = lireReponseService(reponse.corps, &raison);
    if (!lue) {
        signalerErreur(raison);
        return std::nullopt;
    }
    return lue->elements.isEmpty() ? QString() : lue->elements.first().valeur(QStringLiteral("idcontrole"));
}
