#include "sheets/RapportJA.h"

#include "data/Coupe.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "platform/Reglages.h"
#include "sheets/Montants.h"

#include <QLocale>

#include <optional>

namespace {

const QString k_cle = QStringLiteral("IDrapportRencontre");

// The numbers as the record keeps them; the value that marks a blank is no number of the report.
std::optional<double> lireMontant(const QString& texte) {
    const std::optional<Montant> m = Montant::lire(texte);
    if (!m || m->centimes() == qint64(k_nombreNonSaisi) * 100)
        return std::nullopt;
    return double(m->centimes()) / 100.0;
}

std::optional<int> lireEntierRapport(const QString& texte) {
    const std::optional<int> n = lireEntier(texte.trimmed());
    if (n == k_nombreNonSaisi)
        return std::nullopt;
    return n;
}

QString texteEntierLu(int valeur) {
    return valeur == k_nombreNonSaisi ? QString() : QString::number(valeur);
}

QString texteMontantLu(double valeur) {
    return valeur == double(k_nombreNonSaisi) ? QString() : texteMontantRapportJA(valeur);
}

// Each number of the report: its column, whether it may be a fraction, and the message that refuses it.
struct NombreRapport {
    const char* colonne;
    QString typeRapportJA::*champ;
    bool reel;
    const char* refus;
};

const NombreRapport k_nombres[] = {
    {"TEMPERATURE", &typeRapportJA::TEMPERATURE, false, "La température doit être un nombre entier\rAbandon"},
    {"DISTANCE_AR", &typeRapportJA::DISTANCE_AR, false, "Distance AR doit être un nombre entier\rAbandon"},
    {"MONTANT", &typeRapportJA::MONTANT, true, "Le montant des frais doit être un nombre\rAbandon"},
};

bool nombreLisible(const NombreRapport& n, const QString& texte) {
    if (texte.trimmed().isEmpty())
        return true;
    return n.reel ? lireMontant(texte).has_value() : lireEntierRapport(texte).has_value();
}

} // namespace

QList<QPair<QString, QString*>> textesRapportJA(typeRapportJA& r) {
    QList<QPair<QString, QString*>> c{{QStringLiteral("SOL"), &r.SOL},
                                      {QStringLiteral("MURS"), &r.MURS},
                                      {QStringLiteral("BALLES"), &r.BALLES},
                                      {QStringLiteral("TABLE1"), &r.TABLE1},
                                      {QStringLiteral("FILET1"), &r.FILET1},
                                      {QStringLiteral("ECLAIRAGE1"), &r.ECLAIRAGE1},
                                      {QStringLiteral("TABLE2"), &r.TABLE2},
                                      {QStringLiteral("FILET2"), &r.FILET2},
                                      {QStringLiteral("ECLAIRAGE2"), &r.ECLAIRAGE2}};
    for (int e = 0; e < 2; ++e) {
        const QString n = QString::number(e);
        c << qMakePair(QStringLiteral("MAILLOT_COULEUR") + n, &r.MAILLOT_COULEUR[size_t(e)])
          << qMakePair(QStringLiteral("MAILLOT_CONFORMITE") + n, &r.MAILLOT_CONFORMITE[size_t(e)])
          << qMakePair(QStringLiteral("SHORT_COULEUR") + n, &r.SHORT_COULEUR[size_t(e)])
          << qMakePair(QStringLiteral("SHORT_CONFORMITE") + n, &r.SHORT_CONFORMITE[size_t(e)]);
    }
    for (int a = 0; a < k_lignesArbitresRapport; ++a) {
        const QString n = QString::number(a + 1);
        ArbitreRapportJA& ligne = r.arbitres[size_t(a)];
        c << qMakePair(QStringLiteral("ARBITRENOMPRENOM") + n, &ligne[0])
          << qMakePair(QStringLiteral("ARBITRELICENCE") + n, &ligne[1])
          << qMakePair(QStringLiteral("ARBITREGRADE") + n, &ligne[2]);
    }
    c << qMakePair(QStringLiteral("MEMO_QUALITE"), &r.MEMO_QUALITE)
      << qMakePair(QStringLiteral("TEL_DOMICILE"), &r.TEL_DOMICILE)
      << qMakePair(QStringLiteral("TEL_TRAVAIL"), &r.TEL_TRAVAIL);
    return c;
}

QList<QPair<QString, int*>> reponsesRapportJA(typeRapportJA& r) {
    return {{QStringLiteral("RG_VESTIAIRES"), &r.RG_VESTIAIRES},
            {QStringLiteral("RG_DOUCHES"), &r.RG_DOUCHES},
            {QStringLiteral("RG_PUBLIC"), &r.RG_PUBLIC},
            {QStringLiteral("RG_ARBITRES"), &r.RG_ARBITRES},
            {QStringLiteral("RG_ARBITRAGE_NON_JOUEURS"), &r.RG_ARBITRAGE_NON_JOUEURS},
            {QStringLiteral("RG_ARBITRAGE_JOUEURS"), &r.RG_ARBITRAGE_JOUEURS},
            {QStringLiteral("RG_ARBITRAGE_PARTAGE"), &r.RG_ARBITRAGE_PARTAGE},
            {QStringLiteral("RG_FRAIS_REGLES"), &r.RG_FRAIS_REGLES}};
}

QString telephoneRapportJA(const QString& texte) {
    for (const QChar c : texte)
        if (c.isDigit())
            return texte.trimmed();
    return {};
}

QString texteMontantRapportJA(double montant) {
    return QLocale::c().toString(montant, 'f', 2);
}

QString entreesManquantesRapportJA(const typeRapportJA& r) {
    QString liste;
    const auto texte = [&liste](const QString& valeur, const char* ligne) {
        if (valeur.trimmed().isEmpty())
            liste += QString::fromUtf8(ligne) + QLatin1Char('\r');
    };
    const auto reponse = [&liste](int valeur, const char* ligne) {
        if (valeur != k_reponseOui && valeur != k_reponseNon)
            liste += QString::fromUtf8(ligne) + QLatin1Char('\r');
    };
    texte(r.SOL, "Sol :non saisi.");
    texte(r.MURS, "Murs : non saisi.");
    reponse(r.RG_VESTIAIRES, "Vestiaires : non saisi.");
    reponse(r.RG_DOUCHES, "Douches : non saisi.");
    texte(r.TEMPERATURE, "Temperature : non saisi.");
    reponse(r.RG_PUBLIC, "Emplacement pour public : non saisi.");
    texte(r.BALLES, "Balles : non saisi.");
    texte(r.TABLE1, "Table 1 : non saisi.");
    texte(r.TABLE2, "Table 2 : non saisi.");
    texte(r.FILET1, "Filet 1 : non saisi.");
    texte(r.FILET2, "Filet 2 : non saisi.");
    texte(r.ECLAIRAGE1, "Eclairage table 1 : non saisi.");
    texte(r.ECLAIRAGE2, "Eclairage table 2 : non saisi.");
    for (size_t e = 0; e < 2; ++e) {
        texte(r.MAILLOT_COULEUR[e], "Couleur maillot : non saisi.");
        texte(r.MAILLOT_CONFORMITE[e], "Conformité maillot : non saisi.");
        texte(r.SHORT_COULEUR[e], "Couleur short : non saisi.");
        texte(r.SHORT_CONFORMITE[e], "Conformité short : non saisi.");
    }
    reponse(r.RG_ARBITRES, "Arbitres officiels : non saisi.");
    reponse(r.RG_ARBITRAGE_NON_JOUEURS, "Arbitrage par non joueurs : non saisi.");
    reponse(r.RG_ARBITRAGE_JOUEURS, "Arbitrage par joueurs équipe recevante : non saisi.");
    reponse(r.RG_ARBITRAGE_PARTAGE, "Arbitrage partagé : non saisi.");
    texte(r.MEMO_QUALITE, "Qualité organisation : non saisi.");
    texte(telephoneRapportJA(r.TEL_DOMICILE), "Tél domicile : non saisi.");
    texte(telephoneRapportJA(r.TEL_TRAVAIL), "Tél travail : non saisi.");
    texte(r.DISTANCE_AR, "Distance AR : non saisi.");
    reponse(r.RG_FRAIS_REGLES, "Frais réglés : non saisi.");
    texte(r.MONTANT, "Montant frais : non saisi.");
    return liste;
}

QString refusRapportJA(const typeRapportJA& r) {
    for (const NombreRapport& n : k_nombres)
        if (!nombreLisible(n, r.*n.champ))
            return QString::fromUtf8(n.refus);
    return {};
}

bool lireRapportJA(int idFeuille, typeRapportJA& rapport) {
    Table& t = *data().CDSrapportRencontre;
    if (!chercher(t, k_cle, idFeuille))
        return false;
    typeRapportJA r;
    for (const auto& [colonne, champ] : textesRapportJA(r))
        *champ = t.texte(colonne);
    for (const auto& [colonne, champ] : reponsesRapportJA(r))
        *champ = t.entier(colonne);
    r.TEMPERATURE = texteEntierLu(t.entier(QStringLiteral("TEMPERATURE")));
    r.DISTANCE_AR = texteEntierLu(t.entier(QStringLiteral("DISTANCE_AR")));
    r.MONTANT = texteMontantLu(t.reel(QStringLiteral("MONTANT")));
    rapport = r;
    return true;
}

bool ecrireRapportJA(const typeRapportJA& rapport, int idFeuille) {
    if (!refusRapportJA(rapport).isEmpty())
        return false;
    typeRapportJA r = rapport;
    r.TEL_DOMICILE = telephoneRapportJA(r.TEL_DOMICILE);
    r.TEL_TRAVAIL = telephoneRapportJA(r.TEL_TRAVAIL);
    Table& t = *data().CDSrapportRencontre;
    ouvrirLigne(t, k_cle, idFeuille);
    for (const auto& [colonne, champ] : textesRapportJA(r))
        t.fixer(colonne, colonne == QLatin1String("MEMO_QUALITE") ? *champ : champ->trimmed());
    for (const auto& [colonne, champ] : reponsesRapportJA(r))
        t.fixer(colonne, *champ);
    t.fixer(QStringLiteral("TEMPERATURE"), lireEntierRapport(r.TEMPERATURE).value_or(k_nombreNonSaisi));
    t.fixer(QStringLiteral("DISTANCE_AR"), lireEntierRapport(r.DISTANCE_AR).value_or(k_nombreNonSaisi));
    t.fixer(QStringLiteral("MONTANT"), lireMontant(r.MONTANT).value_or(double(k_nombreNonSaisi)));
    t.poster();
    return true;
}

QString mailEnvoiRapportJA() {
    return reglage(QStringLiteral("federation/mailRapportJA"), QString()).trimmed();
}

QString adresseEnvoiRapportJA() {
    return reglage(QStringLiteral("federation/adresseRapportJA"), QString()).trimmed();
}

QString phraseResultatRapportJA() {
    const bool coupe = feuilleCourante.GENREFEUILLE == k_genreCoupe;
    const int a = coupe ? scoreFinalCoupe(0) : equipesFeuille[0].TOTALPOINTS;
    const int x = coupe ? scoreFinalCoupe(1) : equipesFeuille[1].TOTALPOINTS;
    // Before any game is entered there is no result to state, not even a draw at 0.
    if (a == 0 && x == 0 && dernierePartieSaisie() == 0)
        return {};
    const QString cA = libelleEquipe(0, 1);
    const QString cX = libelleEquipe(1, 1);
    const QString equipe = QStringLiteral("Equipe de ");
    if (a == x)
        return equipe + cA + QStringLiteral(" et équipe de ") + cX + QStringLiteral(" à égalité ") +
               QString::number(a) + QStringLiteral(" à ") + QString::number(x);
    const bool gagneA = a > x;
    return equipe + (gagneA ? cA : cX) + QStringLiteral(" bat équipe de ") + (gagneA ? cX : cA) +
           QStringLiteral(" par ") + QString::number(qMax(a, x)) + QStringLiteral(" à ") +
           QString::number(qMin(a, x));
}

QString texteReservesRapportJA() {
    const int id = feuilleCourante.IDFEUILLE;
    if (!feuilleAvecReserves(id) && !feuilleAvecReclamations(id))
        return {};
    QString texte;
    for (int k = 0; k <= 3; ++k) {
        const typeReserve r = lireReserve(id * 100 + k);
        if (r.GENRERESERVE <= 0)
            continue;
        texte += (r.GENRERESERVE == 1 ? QStringLiteral("Réserve : ") : QStringLiteral("Réclamation : ")) +
                 QString::number(r.HEURE) + QStringLiteral("H") +
                 QStringLiteral("%1").arg(r.MINUTE, 2, 10, QLatin1Char('0')) +
                 QStringLiteral("      score A : ") + QString::number(r.SCOREA) +
                 QStringLiteral("   score X : ") + QString::number(r.SCOREX) + QLatin1Char('\r') +
                 r.NOTERESERVE + QLatin1Char('\r');
    }
    return texte;
}

QString licenceCartonRapportJA(int nroEquipe, int nroJoueur) {
    if (nroEquipe < 0 || nroJoueur < 0 || nroEquipe > 1 || nroJoueur > 5)
        return {};
    return joueursFeuille[size_t(nroEquipe * 6 + nroJoueur)].NUMEROLICENCEJOUEUR;
}
