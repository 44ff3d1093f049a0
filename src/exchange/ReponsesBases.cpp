#include "exchange/ReponsesBases.h"

#include "exchange/ReponseService.h"
#include "platform/Windows1252.h"

#include <optional>

namespace {

// The whole trimmed text as a 32-bit integer, a sign allowed.
std::optional<int> entierStrict(const QString& texte) {
    bool ok = false;
    const int valeur = texte.trimmed().toInt(&ok);
    return ok ? std::optional<int>(valeur) : std::nullopt;
}

} // namespace

ReponseLicences lireReponseLicences(const QByteArray& octets, IdLicence exigence) {
    ReponseLicences reponse;
    if (octets.size() < 5) {
        reponse.etat = ReponseLicences::Etat::Courte;
        return reponse;
    }
    const std::optional<QString> texte = decoderReponseFederation(octets, &reponse.raison);
    if (!texte)
        return reponse;
    if (texte->trimmed() == QLatin1String("erreur4")) {
        reponse.etat = ReponseLicences::Etat::Erreur4;
        return reponse;
    }
    std::optional<ReponseService> lue = lireReponseServiceTexte(*texte, &reponse.raison, k_bornesLicences);
    if (!lue)
        return reponse;
    reponse.licencies.reserve(lue->elements.size());
    for (ElementReponse& element : lue->elements) {
        LicencieRecu licencie;
        for (int k = 0; k < k_colonnesBase; ++k) {
            if (!k_elementsLicencie[k])
                continue;
            const Windows1252::TexteSaisi importe =
                Windows1252::texteSaisi(element.valeur(QLatin1String(k_elementsLicencie[k])));
            licencie.valeurs[k] = importe.texte;
            if (licencie.refuse.isEmpty())
                licencie.refuse = importe.refuse;
        }
        const std::optional<int> id = entierStrict(licencie.valeurs[0]);
        if (!id && exigence == IdLicence::Exige) {
            // One bad licensee refuses the whole answer: no partial base is ever kept.
            reponse.licencies.clear();
            reponse.raison =
                QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(licencie.valeurs[0]);
            return reponse;
        }
        licencie.idLicencie = id.value_or(0);
        reponse.licencies.append(std::move(licencie));
        // Each item goes once read: a large answer is not held twice.
        element = ElementReponse();
    }
    reponse.etat = ReponseLicences::Etat::Licencies;
    return reponse;
}

ReponseClubs lireReponseClubs(const QByteArray& octets) {
    ReponseClubs reponse;
    const std::optional<QString> texte = decoderReponseFederation(octets, &reponse.raison);
    if (!texte)
        return reponse;
    if (texte->trimmed() == QLatin1String("erreur2")) {
        reponse.etat = ReponseClubs::Etat::Erreur2;
        return reponse;
    }
    if (texte->trimmed().isEmpty()) {
        reponse.etat = ReponseClubs::Etat::Aucun;
        return reponse;
    }
    const std::optional<ReponseService> lue = lireReponseServiceTexte(*texte, &reponse.raison, k_bornesClubs);
    if (!lue)
        return reponse;
    for (const ElementReponse& element : lue->elements)
        reponse.clubs.append(
            {element.valeur(QStringLiteral("numero")), element.valeur(QStringLiteral("nom"))});
    reponse.etat = reponse.clubs.isEmpty() ? ReponseClubs::Etat::Aucun : ReponseClubs::Etat::Clubs;
    return reponse;
}
