#include "data/VerrouFeuille.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "data/Tdata.h"
#include "platform/Dialogues.h"

namespace {

// How a workbook table's key names its sheet F.
enum class CleFeuille { Directe, Centaine, Signature };

struct TableDeFeuille {
    Table* Tdata::*table;
    const char* colonne;
    CleFeuille cle;
};

const TableDeFeuille k_tablesDeFeuille[] = {
    {&Tdata::CDSfeuilles, "IDFEUILLE", CleFeuille::Directe},
    {&Tdata::CDSonglets, "IDONGLET", CleFeuille::Directe},
    {&Tdata::CDSverso, "IDVERSO", CleFeuille::Directe},
    {&Tdata::CDSrapportRencontre, "IDrapportRencontre", CleFeuille::Directe},
    {&Tdata::CDSrencontre, "IDficheRencontre", CleFeuille::Directe},
    {&Tdata::CDSequipes, "IDEQUIPE", CleFeuille::Centaine},
    {&Tdata::CDSjoueurEquipe, "IDJOUEUREQUIPE", CleFeuille::Centaine},
    {&Tdata::CDSscores, "IDSCORE", CleFeuille::Centaine},
    {&Tdata::CDSpap, "IDPAP", CleFeuille::Centaine},
    {&Tdata::CDScartons, "IDCARTON", CleFeuille::Centaine},
    {&Tdata::CDSarbitres, "IDARBITRE", CleFeuille::Centaine},
    {&Tdata::CDSreserves, "IDRESERVE", CleFeuille::Centaine},
    {&Tdata::CDSsignatures, "IDsignature", CleFeuille::Signature},
};

const TableDeFeuille* tableDeFeuille(const Table& table) {
    for (const TableDeFeuille& t : k_tablesDeFeuille)
        if (data().*t.table == &table)
            return &t;
    return nullptr;
}

// A signature F x 100 + n: n from 1 to 3 on the front, 10001 to 10004 and 20001 to 20004 under
// the reserves, 30001 to 30003 on the cards page. Read as each of them, the key names up to four
// sheets.
QList<int> feuillesDeLaSignature(int cle) {
    QList<int> feuilles;
    for (int page = 0; page <= 3; ++page) {
        const int n = page * 10000 + (cle % 100 + 100) % 100;
        const bool place = n % 10000 >= 1 && n % 10000 <= (page == 1 || page == 2 ? 4 : 3);
        if (place && cle - n > 0 && (cle - n) % 100 == 0)
            feuilles << (cle - n) / 100;
    }
    return feuilles;
}

} // namespace

QString refusModification(Modification modification) {
    // The state shown and the state stored: the stricter holds, as in the writers.
    const int verrou = qMax(feuilleCourante.VERROU, verrouEnregistre(feuilleCourante.IDFEUILLE));
    const bool permise =
        modification == Modification::Saisie ? verrou <= k_feuilleModifiable : verrou < k_feuilleBloquee;
    return permise ? QString() : QStringLiteral("La feuille est verrouillée\rAbandon");
}

bool modificationAcceptee(Modification modification) {
    const QString refus = refusModification(modification);
    if (!refus.isEmpty())
        avertir(refus);
    return refus.isEmpty();
}

Modification modificationSignature(int tagPad) {
    return tagPad == 1 ? Modification::JugeArbitre : Modification::Saisie;
}

int autreCapitaine(int signataire) {
    return signataire == 2 ? 3 : 2;
}

int verrouApresSignature(int verrou, int signataire, int tagPad, bool autreCapitaineASigne) {
    if (signataire == 1)
        return verrou;
    return tagPad == 0 && autreCapitaineASigne ? k_feuilleVerrouillee : k_feuilleModifiable;
}

bool deverrouillerFeuille() {
    // A blocked sheet keeps its signatures: nothing unblocks it.
    if (!refusModification(Modification::JugeArbitre).isEmpty())
        return false;
    const int id = feuilleCourante.IDFEUILLE;
    for (int cle : signaturesDeLaFeuille(id))
        supprimerSignature(cle);
    feuilleCourante.VERROU = k_feuilleModifiable;
    enregistrerFeuille(id);
    return enregistrerClasseur();
}

bool fixerVerrou(int verrou) {
    const int avant = feuilleCourante.VERROU;
    const int id = feuilleCourante.IDFEUILLE;
    feuilleCourante.VERROU = verrou;
    enregistrerFeuille(id);
    if (verrouEnregistre(id) != verrou) {
        feuilleCourante.VERROU = avant;
        return false;
    }
    return verrou == avant || enregistrerClasseur();
}

bool bloquerFeuille() {
    return fixerVerrou(qMax(feuilleCourante.VERROU, k_feuilleBloquee));
}

QString colonneCleFeuille(const Table& table) {
    const TableDeFeuille* t = tableDeFeuille(table);
    return t ? QString::fromLatin1(t->colonne) : QString();
}

QList<int> feuillesDeLaCle(const Table& table, const QVariant& cle) {
    const TableDeFeuille* t = tableDeFeuille(table);
    bool nombre = false;
    const int n = cle.toString().trimmed().toInt(&nombre);
    if (!t || !nombre)
        return {};
    switch (t->cle) {
    case CleFeuille::Directe:
        return {n};
    case CleFeuille::Centaine:
        return {n / 100};
    case CleFeuille::Signature:
        return feuillesDeLaSignature(n);
    }
    return {};
}
