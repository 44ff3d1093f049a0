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
    const std::optional<QString> mot = texteSansBalise(octets);
    if (mot && mot->trimmed() == QLatin1String("erreur4")) {
        reponse.etat = ReponseLicences::Etat::Erreur4;
        return reponse;
    }
    // Each licensee is made as soon as it is read: a large answer is never held twice. The list
    // gets at once the room of the most licensees the answer's size allows (an item takes at least
    // "<x/>"), within the bound: growing, it would be copied whole, for a moment twice its size.
    // What the licensees do not fill is never touched, so it takes no memory.
    reponse.licencies.reserve(qMin(octets.size() / 4, k_bornesLicences.items));
    QString idInvalide;
    const auto licencieLu = [&](const ElementReponse& element) {
        if (!idInvalide.isEmpty())
            return;
        LicencieRecu licencie;
        for (int k = 0; k < k_colonnesBase; ++k) {
            if (!k_elementsLicencie[k])
                continue;
            const Windows1252::TexteSaisi importe =
                Windows1252::texteSaisi(element.valeur(QLatin1String(k_elementsLicencie[k])));
            // Equal to the previous licensee's, the text is shared with it: the club, the categories
            // and the dates repeat through a whole answer.
            if (!reponse.licencies.isEmpty() && importe.texte == reponse.licencies.last().valeurs[k])
                licencie.valeurs[k] = reponse.licencies.last().valeurs[k];
            else
                licencie.valeurs[k] = importe.texte;
            if (licencie.refuse.isEmpty())
                licencie.refuse = importe.refuse;
        }
        const std::optional<int> id = entierStrict(licencie.valeurs[0]);
        if (!id && exigence == IdLicence::Exige) {
            // One bad licensee refuses the whole answer: no partial base is ever kept.
            idInvalide =
                QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(licencie.valeurs[0]);
            reponse.licencies = {};
            return;
        }
        licencie.idLicencie = id.value_or(0);
        reponse.licencies.append(std::move(licencie));
    };
    if (!parcourirReponseService(octets, &reponse.raison, k_bornesLicences, licencieLu)) {
        reponse.licencies = {};
        return reponse;
    }
    if (!idInvalide.isEmpty()) {
        reponse.raison = idInvalide;
        return reponse;
    }
    reponse.etat = ReponseLicences::Etat::Licencies;
    return reponse;
}

ReponseClubs lireReponseClubs(const QByteArray& octets) {
    ReponseClubs reponse;
    const std::optional<QString> mot = texteSansBalise(octets);
    if (mot && mot->trimmed() == QLatin1String("erreur2")) {
        reponse.etat = ReponseClubs::Etat::Erreur2;
        return reponse;
    }
    if (mot && mot->trimmed().isEmpty()) {
        reponse.etat = ReponseClubs::Etat::Aucun;
        return reponse;
    }
    const std::optional<ReponseService> lue = lireReponseService(octets, &reponse.raison, k_bornesClubs);
    if (!lue)
        return reponse;
    for (const ElementReponse& element : lue->elements)
        reponse.clubs.append(
            {element.valeur(QStringLiteral("numero")), element.valeur(QStringLiteral("nom"))});
    reponse.etat = reponse.clubs.isEmpty() ? ReponseClubs::Etat::Aucun : ReponseClubs::Etat::Clubs;
    return reponse;
}
