#include "exchange/FormulaireResultats.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "exchange/ChoixRencontreChampionnat.h"
#include "exchange/ReglagesEchange.h"
#include "exchange/ServiceWeb.h"

#include <QRegularExpression>

namespace {

QString drapeau(bool vrai) {
    return vrai ? QStringLiteral("1") : QStringLiteral("0");
}

// The licence of side cote's player in a game, as it is posted: "D" for a double, the
// professional league's substitute from the game his team record names.
QString licencePartie(int idFeuille, int code, int cote, int partie) {
    if (code == k_genrePro) {
        const typeEquipe& equipe = equipesFeuille[size_t(cote)];
        if (partie > 3 && equipe.DOUBLE1 == QString::number(partie))
            return joueursFeuille[size_t(cote * 6 + 3)].NUMEROLICENCEJOUEUR;
    } else {
        const typeFormatFeuille format = formatFeuille(code);
        if (partie == format.partieDouble1 || partie == format.partieDouble2)
            return QStringLiteral("D");
    }
    return joueursPartie(idFeuille, cote, partie, code).joueur1.NUMEROLICENCEJOUEUR;
}

QString resultat(const typeScore& s) {
    switch (s.PARTIEJOUEE) {
    case 1:
        return QString::number(s.POINTSA) + u'-' + QString::number(s.POINTSX);
    case 3:
        return QStringLiteral("F-") + QString::number(s.POINTSX);
    case 4:
        return QString::number(s.POINTSA) + QStringLiteral("-F");
    default:
        return QString();
    }
}

QString manches(const typeScore& s) {
    QStringList entrees;
    for (const QString& manche : s.SCORE) {
        if (manche != QLatin1String("-1"))
            entrees << manche;
    }
    return entrees.join(u' ');
}

// The text between the first debut and the next fin; empty when either is missing.
QString entre(const QString& texte, const QString& debut, const QString& fin) {
    const qsizetype d = texte.indexOf(debut);
    if (d < 0)
        return QString();
    const qsizetype f = texte.indexOf(fin, d + debut.size());
    return f < 0 ? QString() : texte.mid(d + debut.size(), f - d - debut.size());
}

} // namespace

bool idControleAdmis(const QString& idControle) {
    static const QRegularExpression admis(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return admis.match(idControle).hasMatch();
}

QString ccontrole(const QString& idControle) {
    return hmacService(idControle, motDePasseService());
}

QList<ChampResultat> champsResultats(const QString& idControle) {
    const typeFeuille& f = feuilleCourante;
    const int id = f.IDFEUILLE;
    const int code = f.GENREFEUILLE;
    const typeFormatFeuille format = formatFeuille(code);
    const bool recevantA = f.LETTRECLUBRECEVANT == QLatin1String("A");
    QList<ChampResultat> champs = {
        {"idrencontre", QString::number(rencontreCourante.IDrencontre)},
        {"ja", f.NUMEROLICENCEJA},
        {"daterencontre", f.DATERENCONTRE},
        {"idcontrole", idControle},
        {"idapplication", identifiantApplication()},
        {"ccontrole", ccontrole(idControle)},
        {"idequipea", QString::number(recevantA ? rencontreCourante.IDequipe1 : rencontreCourante.IDequipe2)},
        {"idequipex", QString::number(recevantA ? rencontreCourante.IDequipe2 : rencontreCourante.IDequipe1)},
        {"scorea", QString::number(equipesFeuille[0].TOTALPOINTS)},
        {"scorex", QString::number(equipesFeuille[1].TOTALPOINTS)},
    };
    for (int cote = 0; cote < 2; ++cote) {
        const QString nom = cote == 0 ? QStringLiteral("tabcompoa[]") : QStringLiteral("tabcompox[]");
        for (int position = 0; position < std::min(format.nbJoueurs, 6); ++position) {
            const QString licence = joueursFeuille[size_t(cote * 6 + position)].NUMEROLICENCEJOUEUR.trimmed();
            if (!licence.isEmpty())
                champs.append({nom, licence});
        }
    }
    const int parties = std::min(format.nbParties, 20);
    for (int cote = 0; cote < 2; ++cote) {
        const QString nom = cote == 0 ? QStringLiteral("tabpartiea[]") : QStringLiteral("tabpartiex[]");
        for (int partie = 1; partie <= parties; ++partie)
            champs.append({nom, licencePartie(id, code, cote, partie)});
    }
    for (int partie = 1; partie <= parties; ++partie)
        champs.append({QStringLiteral("tabresult[]"), resultat(scoresFeuille[size_t(partie - 1)])});
    for (int partie = 1; partie <= parties; ++partie)
        champs.append({QStringLiteral("tabmanche[]"), manches(scoresFeuille[size_t(partie - 1)])});
    const bool reserve = feuilleAvecReserves(id);
    const bool reclamation = feuilleAvecReclamations(id);
    const bool carton = feuilleAvecCartons(id);
    const bool rapport = feuilleAvecRapport(id);
    const bool signee =
        signatureExiste(id * 100 + 1) && signatureExiste(id * 100 + 2) && signatureExiste(id * 100 + 3);
    champs.append({QStringLiteral("verso"), drapeau(reserve || reclamation || carton || rapport)});
    champs.append({QStringLiteral("reserve"), drapeau(reserve)});
    champs.append({QStringLiteral("reclamation"), drapeau(reclamation)});
    champs.append({QStringLiteral("carton"), drapeau(carton)});
    champs.append({QStringLiteral("rapportJA"), drapeau(rapport)});
    champs.append({QStringLiteral("feuille_signee"), drapeau(signee)});
    return champs;
}

VerdictResultats lireVerdictResultats(const QString& texte) {
    QString t = texte;
    if (!t.contains(QLatin1String("<traitement>")) && t.contains(QLatin1String("&lt;traitement&gt;"))) {
        t.replace(QLatin1String("&lt;"), QLatin1String("<"));
        t.replace(QLatin1String("&gt;"), QLatin1String(">"));
        t.replace(QLatin1String("&quot;"), QLatin1String("\""));
        t.replace(QLatin1String("&amp;"), QLatin1String("&"));
    }
    VerdictResultats v;
    const qsizetype debut = t.indexOf(QLatin1String("<traitement>"));
    if (debut >= 0)
        v.traitement = championnat::premierEntier(t.mid(debut + 12)).value_or(0);
    v.rapport = entre(t, QStringLiteral("<rapport>"), QStringLiteral("</rapport>"));
    v.erreur = entre(t, QStringLiteral("<erreur>"), QStringLiteral("</erreur>"));
    return v;
}
