#include "config/ArbitresConfiguration.h"

#include "config/Configuration.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/Windows1252.h"

void ArbitresConfiguration::charger() {
    // The file as it is now: another copy of the program may have changed it. A damaged file is
    // said by the opening and leaves the table as it was.
    ouvrirConfiguration();
    m_arbitres.clear();
    Table& t = *data().CDScfgArbitres;
    t.effacerFiltre();
    for (bool ok = t.premier(); ok; ok = t.suivant()) {
        typeArbitre a;
        a.NOM = t.texte(QStringLiteral("NOM"));
        a.PRENOM = t.texte(QStringLiteral("PRENOM"));
        a.NUMLICENCE = t.texte(QStringLiteral("NUMEROLICENCE"));
        m_arbitres << a;
    }
    m_lus = m_arbitres;
}

QString ArbitresConfiguration::ajouter(const QString& nom, const QString& prenom, const QString& licence) {
    typeArbitre a;
    a.NOM = nom.trimmed();
    a.PRENOM = prenom.trimmed();
    a.NUMLICENCE = licence.trimmed();
    if (a.NOM.isEmpty() || a.PRENOM.isEmpty())
        return QStringLiteral("Les champs Nom et Prénom sont obligatoires\rRecommencez.");
    for (const typeArbitre& autre : std::as_const(m_arbitres))
        if (autre.NOM == a.NOM && autre.PRENOM == a.PRENOM && autre.NUMLICENCE == a.NUMLICENCE)
            return QStringLiteral("Cet arbitre existe déjà\rAbandon.");
    m_arbitres << a;
    return {};
}

bool ArbitresConfiguration::retirer(int index) {
    if (index < 0 || index >= m_arbitres.size())
        return false;
    m_arbitres.removeAt(index);
    return true;
}

bool ArbitresConfiguration::enregistrer() {
    // Over a file that was not loaded, an unchanged list has nothing to write and nothing to ask.
    if (configurationRefusee() && m_arbitres == m_lus) {
        m_arbitres.clear();
        return true;
    }
    InstantaneConfiguration avant;
    Table& t = *data().CDScfgArbitres;
    t.effacerFiltre();
    t.vider();
    for (qsizetype i = 0; i < m_arbitres.size(); ++i) {
        t.ajouter();
        t.fixer(QStringLiteral("IDARBITRES"), int(i + 1));
        t.fixer(QStringLiteral("NOM"), m_arbitres[i].NOM);
        t.fixer(QStringLiteral("PRENOM"), m_arbitres[i].PRENOM);
        t.fixer(QStringLiteral("NUMEROLICENCE"), m_arbitres[i].NUMLICENCE);
        t.poster();
    }
    m_arbitres.clear();
    if (!enregistrerConfiguration()) {
        avant.restaurer();
        return false;
    }
    return true;
}

QList<QStringList> ArbitresConfiguration::lignesGrille() const {
    QList<QStringList> lignes{
        {QString(), QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("N° licence")}};
    for (const typeArbitre& a : m_arbitres)
        lignes << QStringList{QString(), Windows1252::majuscules(a.NOM.trimmed()),
                              nomPropre(a.PRENOM.trimmed()), a.NUMLICENCE.trimmed()};
    return lignes;
}
