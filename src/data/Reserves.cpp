#include "data/Reserves.h"

#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "data/Tdata.h"
#include "data/VerrouFeuille.h"

namespace {

const QString k_incompatibiliteNotes = QStringLiteral("incompatibilité entre genre et notes.\r");

bool aDesNotes(const typeReserve& reserve) {
    return !reserve.NOTERESERVE.trimmed().isEmpty();
}

} // namespace

QString libelleGenreReserve(int genre) {
    if (genre == 0)
        return QString();
    return genre == 1 ? QStringLiteral("Réserve") : QStringLiteral("Réclamation");
}

QString signatairesReserve(int idFeuille, int reserve) {
    QString lettres;
    if (signatureExiste(idSignatureReserve(idFeuille, 0, reserve)))
        lettres += QLatin1Char('A');
    if (signatureExiste(idSignatureReserve(idFeuille, 1, reserve)))
        lettres += QLatin1Char('X');
    return lettres;
}

QString refusReserve(int genre, const QString& notes, std::optional<int> heures, std::optional<int> minutes,
                     int scoreA, int scoreX) {
    const bool avecNotes = !notes.trimmed().isEmpty();
    if (genre == 1 || genre == 2) {
        if (!avecNotes)
            return k_incompatibiliteNotes;
        if (!heures || !minutes)
            return QStringLiteral(
                "Indiquez l'heure de la réserve ou de la réclamation (heures et minutes).\r");
        if (*heures < 0 || *heures > 23 || *minutes < 0 || *minutes > 59)
            return QStringLiteral("L'heure de la réserve ou de la réclamation va de 0H00 à 23H59 : "
                                  "heures de 0 à 23, minutes de 0 à 59.\r");
        return QString();
    }
    if (genre != 0 || avecNotes)
        return k_incompatibiliteNotes;
    if (heures.value_or(0) >= 1)
        return QStringLiteral("incompatibilité entre genre et heures.\r");
    if (minutes.value_or(0) >= 1)
        return QStringLiteral("incompatibilité entre genre et minutes.\r");
    if (scoreA >= 1)
        return QStringLiteral("incompatibilité entre genre et score A.\r");
    if (scoreX >= 1)
        return QStringLiteral("incompatibilité entre genre et score X.\r");
    return QString();
}

ReservesFeuille lireReserves(int idFeuille) {
    ReservesFeuille lignes;
    for (int r = 0; r < k_nombreReserves; ++r) {
        const typeReserve reserve = lireReserve(idReserve(idFeuille, r));
        if (reserve.GENRERESERVE != 0)
            lignes[size_t(r)] = reserve;
    }
    return lignes;
}

bool enregistrerReserves(int idFeuille, const ReservesFeuille& lignes) {
    if (!modificationAcceptee())
        return false;
    // The pictures are taken out first: a reserve may move onto the row of another.
    std::array<std::array<QByteArray, 2>, k_nombreReserves> signatures;
    for (int r = 0; r < k_nombreReserves; ++r) {
        supprimerCle(*data().CDSreserves, QStringLiteral("IDRESERVE"), idReserve(idFeuille, r));
        for (int cote = 0; cote < 2; ++cote) {
            const int id = idSignatureReserve(idFeuille, cote, r);
            signatures[size_t(r)][size_t(cote)] = lireSignature(id);
            supprimerSignature(id);
        }
    }
    int k = 0;
    for (int r = 0; r < k_nombreReserves; ++r) {
        const typeReserve& ligne = lignes[size_t(r)];
        if (!aDesNotes(ligne))
            continue;
        typeReserve reserve = ligne;
        reserve.IDRESERVE = idReserve(idFeuille, k);
        ecrireReserve(reserve, reserve.IDRESERVE);
        for (int cote = 0; cote < 2; ++cote) {
            const QByteArray& image = signatures[size_t(r)][size_t(cote)];
            if (!image.isEmpty())
                ecrireSignature(idSignatureReserve(idFeuille, cote, k), image);
        }
        ++k;
    }
    return true;
}
