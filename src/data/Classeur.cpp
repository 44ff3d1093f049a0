#include "data/Classeur.h"

#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouClasseur.h"
#include "platform/Dialogues.h"
#include "platform/FichierBorne.h"
#include "platform/Programme.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <optional>
#include <vector>

QString cheminClasseur;
QString dossierSauvegarde;

// The file: sixteen blocks one after the other, each the 4-byte little-endian length of a table's
// stream followed by the stream. The first twelve are always there; files of older versions may
// stop after the twelfth, thirteenth, fourteenth or fifteenth.

namespace {

constexpr int k_blocsObligatoires = 12;
constexpr int k_blocOnglets = 14; // the tab table, rebuilt from the sheets when a file lacks it
constexpr quint32 k_blanc = 16777215;
// A hundred sheets with their signatures take a few megabytes; far beyond is no workbook.
constexpr qint64 k_tailleMaximum = 256 * 1024 * 1024;

// The file whose load last failed while the tables held another workbook: saving those tables
// there would destroy it.
QString g_cheminNonCharge;
// The file the tables were last loaded from or saved to.
QString g_cheminDesTables;

// The file of g_cheminDesTables as this program last loaded or wrote it.
std::optional<IdentiteFichier> g_identiteDesTables;
// What that file held then: the bytes loaded (which the tables share), or a copy of those written.
QByteArray g_imageDesTables;

// The workbook tables as the file holds them: each table's stream after its 4-byte little-endian
// length.
void construireImage(QByteArray& image) {
    image.truncate(0);
    for (const Table* t : data().tablesClasseur()) {
        const qsizetype debut = image.size();
        image.append(4, '\0');
        t->enregistrer(image);
        qToLittleEndian<quint32>(quint32(image.size() - debut - 4), image.data() + debut);
    }
}

// A file another program replaced or rewrote since this one last loaded or saved it holds what
// that program put there: it is written over only once the user says so.
bool remplacementExterieurAccepte(const QString& chemin) {
    if (chemin != g_cheminDesTables || !g_identiteDesTables)
        return true;
    const std::optional<IdentiteFichier> actuel = identiteFichier(chemin);
    if (!actuel || *actuel == *g_identiteDesTables)
        return true;
    return demanderOuiNonDefautNon(
        QStringLiteral("Le classeur\r%1\ra été remplacé ou modifié par un autre programme depuis son "
                       "dernier enregistrement ici.\r\rOui : il est remplacé par les feuilles "
                       "affichées.\rNon : il est gardé tel quel et les feuilles affichées ne sont pas "
                       "enregistrées ; « Enregistrer le classeur sous ... » les garde dans un autre "
                       "fichier.\r\rVoulez-vous le remplacer ?")
            .arg(chemin),
        TypeMessage::Avertissement);
}

// True when cible is a workbook's lock file: by its name, or by the name of a file a link on the
// way points to, a missing one included (a save writes through the links, and would make it).
bool estFichierVerrouVise(const QString& cible) {
    const QStringList fichiers = fichiersParLesLiens(cible);
    return std::any_of(fichiers.cbegin(), fichiers.cend(), [](const QString& fichier) {
        return VerrouClasseur::estFichierVerrou(QFileInfo(fichier).fileName());
    });
}

// Written over, a lock file would no longer keep other copies away from its workbook, and what
// was written there would go when a copy takes that lock over.
QString messageFichierVerrou(const QString& cible, const QString& remplacement) {
    return QStringLiteral("Le fichier\r%1\rest le fichier de verrou d'un classeur : il n'est pas "
                          "remplacé par %2.\rChoisissez un autre fichier.\rAbandon")
        .arg(cible, remplacement);
}

// The backup copy of the workbook just written at chemin, from its image. A workbook kept in the
// backup folder itself is its own copy: written twice, it would look replaced by another program
// at the next save. A copy another copy of the program has open is not written over its sheets,
// nor a lock file through a link. A copy not written is said once while the same failure lasts:
// again once a copy has been written in between, or when the cause changes; the workbook itself
// stays written.
void ecrireCopieDeSauvegarde(const QString& copie, const QString& chemin, const QByteArray& image) {
    if (VerrouClasseur::memeClasseur(copie, chemin))
        return;
    VerrouClasseur::Refus refus;
    EchecEcriture raison;
    const bool verrou = estFichierVerrouVise(copie);
    const bool libre = !verrou && data().verrouClasseur().libre(copie, &refus);
    std::optional<EchecCopieSauvegarde>& signale = data().echecCopieSignale();
    if (libre && enregistrerFichierAtomique(copie, image, &raison)) {
        signale.reset();
        return;
    }
    const EchecCopieSauvegarde echec{copie, verrou  ? QStringLiteral("verrou")
                                            : libre ? raison.raison()
                                                    : refus.detenteur + refus.raison};
    if (signale == echec)
        return;
    signale = echec;
    if (verrou)
        avertir(QStringLiteral("La copie de sauvegarde\r%1\rest le fichier de verrou d'un classeur : elle "
                               "n'y est pas écrite.\rRenommez ou déplacez ce fichier du dossier de "
                               "sauvegarde.\rLe classeur lui-même est enregistré.")
                    .arg(copie));
    else if (libre)
        avertirEchecEcriture(QStringLiteral("La copie de sauvegarde"), copie, raison);
    else if (refus.genre == VerrouClasseur::Refus::Manque)
        avertir(messageVerrouRefuse(copie, refus,
                                    QStringLiteral("la copie de sauvegarde n'est pas écrite. Le classeur "
                                                   "lui-même est enregistré.")));
    else
        avertir(QStringLiteral("La copie de sauvegarde\r%1\rest ouverte par un autre exemplaire du logiciel "
                               "(%2) : elle n'est pas remplacée par les feuilles affichées tant qu'il l'a "
                               "ouverte.\rLe classeur lui-même est enregistré.")
                    .arg(copie, refus.detenteur));
}

QString messageEndommage(const QString& chemin) {
    return QStringLiteral(
               "Le fichier\r%1\rest endommagé ou n'est pas un classeur de feuilles de rencontres.\rAbandon")
        .arg(chemin);
}

// Why a path that is there gives no workbook to load.
QString messageNonLu(const QString& chemin, EtatLecture etat) {
    switch (etat) {
    case EtatLecture::PasUnFichier:
        return QStringLiteral(
                   "Le chemin\r%1\rne désigne pas un fichier de classeur de feuilles de rencontres.\rAbandon")
            .arg(chemin);
    case EtatLecture::TropGrand:
        return messageEndommage(chemin);
    default:
        return QStringLiteral("Le fichier\r%1\rne peut pas être lu.\rAbandon").arg(chemin);
    }
}

// Reads the block at position into brouillon, which must end up with the columns of modele;
// position then moves past the block.
bool lireBloc(const QByteArray& image, qsizetype& position, Table& brouillon, const Table& modele) {
    const qsizetype longueur = longueurBloc(image, position);
    if (longueur < 0)
        return false;
    if (!brouillon.charger(image, position + 4, longueur) || brouillon.colonnes() != modele.colonnes())
        return false;
    position += 4 + longueur;
    return true;
}

QString versionDe(Table& versions) {
    versions.effacerFiltre();
    return versions.premier() ? versions.texte("VERSION") : QString();
}

// Files without a tab table get one tab per sheet, in sheet identifier order.
void reconstruireOnglets(Table& feuilles, Table& onglets) {
    feuilles.effacerFiltre();
    feuilles.choisirIndex("idxIDFEUILLE");
    int place = 0;
    for (bool ligne = feuilles.premier(); ligne; ligne = feuilles.suivant()) {
        onglets.ajouter();
        onglets.fixer("IDONGLET", feuilles.entier("IDFEUILLE"));
        onglets.fixer("PLACE", place++);
        onglets.fixer("LIBELLE", feuilles.texte("ONGLET"));
        onglets.fixer("ECRANSECONDAIREG", 1);
        onglets.fixer("ECRANSECONDAIRED", 0);
        onglets.fixer("COULEUR", k_blanc);
        onglets.poster();
    }
}

// Reads every block of the image into brouillons; false when the file is not a whole workbook.
// blocsLus tells how many blocks the file holds.
bool lireBlocs(const QByteArray& image, std::vector<Table>& brouillons, int& blocsLus) {
    const auto& tables = data().tablesClasseur();
    qsizetype position = 0;
    for (blocsLus = 0; blocsLus < int(tables.size()); ++blocsLus) {
        if (blocsLus >= k_blocsObligatoires && position == image.size())
            break;
        if (!lireBloc(image, position, brouillons[size_t(blocsLus)], *tables[size_t(blocsLus)]))
            return false;
    }
    return position == image.size();
}

} // namespace

QString messageClasseurOccupe(const QString& chemin, const QString& detenteur, const QString& suite) {
    // No copy holds it: its lock cannot be made, and what is in the way is not the program's.
    if (VerrouClasseur::verrouPasUnFichier(chemin))
        return QStringLiteral(
                   "Le classeur\r%1\rne peut être ni ouvert ni écrit : le dossier ou le lien caché\r%2\r"
                   "occupe la place de son fichier de verrou, et le logiciel ne le supprime pas.\r"
                   "Renommez-le ou déplacez-le, puis recommencez.\rAbandon")
            .arg(chemin, VerrouClasseur::cheminVerrou(chemin));
    return QStringLiteral(
               "Le classeur\r%1\rest ouvert par un autre exemplaire du logiciel (%2) :\r%3\rAbandon")
        .arg(chemin, detenteur, suite);
}

QString messageVerrouRefuse(const QString& chemin, const VerrouClasseur::Refus& refus, const QString& suite) {
    if (refus.genre != VerrouClasseur::Refus::Manque)
        return messageClasseurOccupe(chemin, refus.detenteur, suite);
    return QStringLiteral(
               "Le logiciel ne peut pas savoir si un autre de ses exemplaires a ouvert le classeur\r%1\r"
               "car %2 : son fichier de verrou est laissé tel quel, et %3\rFermez des fenêtres de ce "
               "logiciel ou d'autres logiciels, puis recommencez.")
        .arg(chemin, refus.raison, suite);
}

bool estClasseurOuvert(const QString& chemin) {
    return !cheminClasseur.isEmpty() && VerrouClasseur::memeClasseur(chemin, cheminClasseur);
}

QString messageCopieSurClasseurOuvert(const QString& chemin, const QString& remplacement) {
    return QStringLiteral(
               "Le fichier\r%1\rest le classeur ouvert : il n'est pas remplacé par %2, ses feuilles "
               "seraient perdues.\rChoisissez un autre fichier.\rAbandon")
        .arg(chemin, remplacement);
}

QString feuilleExportee() {
    return QStringLiteral("la feuille exportée");
}

bool cibleRemplacable(const QString& cible, const QString& remplacement) {
    if (estFichierVerrouVise(cible)) {
        avertir(messageFichierVerrou(cible, remplacement));
        return false;
    }
    if (estClasseurOuvert(cible)) {
        avertir(messageCopieSurClasseurOuvert(cible, remplacement));
        return false;
    }
    return libreAilleurs(cible, QStringLiteral("il n'est pas remplacé par %1.").arg(remplacement));
}

bool libreAilleurs(const QString& chemin, const QString& suite) {
    VerrouClasseur::Refus refus;
    if (data().verrouClasseur().libre(chemin, &refus))
        return true;
    avertir(messageVerrouRefuse(chemin, refus, suite));
    return false;
}

QString questionClasseurAilleurs(const QString& chemin, const QString& detenteur) {
    return QStringLiteral(
               "Le classeur\r%1\rest ouvert sur un autre ordinateur (%2).\r\r"
               "Si cet ordinateur s'est éteint ou si la clé USB en a été retirée sans fermer le logiciel, "
               "le classeur peut être ouvert ici. S'il y est encore ouvert, chacun des deux écrirait ses "
               "feuilles par-dessus celles de l'autre.\r\rVoulez-vous ouvrir le classeur ici quand même ?")
        .arg(chemin, detenteur);
}

QString questionVerrouDouteux(const QString& chemin, const QString& detenteur, const QString& raison) {
    return QStringLiteral(
               "Le classeur\r%1\rne peut pas être verrouillé ici sans risque (%2) : %3.\r\r"
               "S'il n'est ouvert dans aucun autre exemplaire du logiciel, il peut être ouvert ici. S'il "
               "l'est, chacun des deux écrirait ses feuilles par-dessus celles de l'autre.\r\r"
               "Voulez-vous ouvrir le classeur ici quand même ?")
        .arg(chemin, detenteur, raison);
}

QString questionClasseurNonEnregistre(const QString& chemin) {
    return QStringLiteral(
               "Le classeur\r%1\rn'a pas pu être enregistré : les modifications faites depuis son dernier "
               "enregistrement seront perdues si vous le quittez.\r\rPour les garder, répondez Non puis "
               "utilisez « Enregistrer le classeur sous ... » vers un autre dossier ou une autre clé USB."
               "\r\rVoulez-vous quitter ce classeur quand même ?")
        .arg(chemin);
}

bool remplacementAccepte(const QString& choisi, const QString& cible, const QString& remplacement) {
    // A folder, a pipe, a device or a socket of that name is no file to replace: the write says
    // why it cannot be.
    const QFileInfo fichier(cible);
    if (!fichier.exists() || !fichier.isFile() || estClasseurOuvert(cible))
        return true;
    const QString nom = cible == choisi
                            ? QString()
                            : QStringLiteral("(le nom choisi, avec l'extension .%1) ").arg(fichier.suffix());
    return demanderOuiNonDefautNon(
        QStringLiteral("Le fichier\r%1\r%2existe déjà : son contenu serait remplacé par "
                       "%3.\rVoulez-vous l'écraser ?")
            .arg(cible, nom, remplacement),
        TypeMessage::Avertissement);
}

void avertirEchecEcriture(const QString& debut, const QString& chemin, const EchecEcriture& echec) {
    avertir(texteEchecEcriture(debut, chemin, echec));
}

QString texteEchecEcriture(const QString& debut, const QString& chemin, const EchecEcriture& echec) {
    if (echec.dossierNonSynchronise)
        return QStringLiteral(
                   "%1\r%2\ra été écrit, mais son dossier n'a pas pu être synchronisé : il "
                   "pourrait ne pas survivre à une coupure de courant.\rEnregistrez à nouveau avant "
                   "de retirer le support ou d'éteindre l'ordinateur.")
            .arg(debut, chemin);
    // The previous file is spoken of only where there was one.
    return QStringLiteral("%1\r%2\rn'a pas pu être enregistré : %3.").arg(debut, chemin, echec.raison()) +
           (echec.precedent ? QStringLiteral("\rLe fichier précédent n'a pas été modifié.") : QString());
}

bool versionCompatible(const QString& version) {
    // In 64 bits: the runs of digits reach 32 bits, their weighted sum does not fit in them.
    const qint64 majeur = extraireNombre(version, 1, 0);
    const qint64 mineur = extraireNombre(version, 2, 0);
    return majeur * 100000 + mineur * 10000 >= 200000;
}

bool tablesDuClasseur(const QString& chemin) {
    return !chemin.isEmpty() && chemin == g_cheminDesTables && chemin != g_cheminNonCharge;
}

bool classeurAJour() {
    const QString& chemin = cheminClasseur;
    if (!tablesDuClasseur(chemin) || !g_identiteDesTables || identiteFichier(chemin) != g_identiteDesTables)
        return false;
    QByteArray& image = data().tamponClasseur();
    construireImage(image);
    return image == g_imageDesTables;
}

bool enregistrerClasseurModifie() {
    return classeurAJour() || enregistrerClasseur();
}

bool versionClasseurCompatible() {
    return versionCompatible(versionDe(*data().CDSversion));
}

// A copy of the path: the load may empty cheminClasseur while it still reads its path.
bool chargerClasseur() {
    const QString chemin = cheminClasseur;
    return chargerClasseur(chemin);
}

bool chargerClasseur(const QString& chemin) {
    const FichierLu fichier = lireFichierBorne(chemin, k_tailleMaximum);
    if (fichier.etat == EtatLecture::Absent) {
        avertir(QStringLiteral("Le fichier de sauvegarde n'existe plus\rClé USB enlevée?\rAbandon"));
        if (chemin != g_cheminDesTables)
            g_cheminNonCharge = chemin;
        return false;
    }
    if (fichier.etat != EtatLecture::Lu) {
        avertir(messageNonLu(chemin, fichier.etat));
        g_cheminNonCharge = chemin;
        return false;
    }
    const QByteArray& image = fichier.octets;

    // Every block goes into a scratch table first; the workbook tables change only once all of
    // them have been read.
    const auto& tables = data().tablesClasseur();
    std::vector<Table> brouillons;
    brouillons.reserve(tables.size());
    for (const Table* t : tables)
        brouillons.push_back(t->structure());
    int blocsLus = 0;
    const bool complet = lireBlocs(image, brouillons, blocsLus);
    if (blocsLus > 0 && !versionCompatible(versionDe(brouillons[0]))) {
        avertir(QStringLiteral(
            "Cette version de classeur n'est pas compatible avec la version du logiciel\rAbandon"));
        if (chemin == cheminClasseur)
            cheminClasseur.clear();
        return false;
    }
    if (!complet) {
        avertir(messageEndommage(chemin));
        g_cheminNonCharge = chemin;
        return false;
    }

    // The workbook is now this program's: the file keeps its old version until the next save.
    const bool autreVersion = versionDe(brouillons[0]) != versionProgramme();
    ouvrirLigne(brouillons[0], "IDVERSION", 1);
    brouillons[0].fixer("VERSION", versionProgramme());
    brouillons[0].poster();
    if (blocsLus <= k_blocOnglets)
        reconstruireOnglets(brouillons[1], brouillons[k_blocOnglets]);

    for (size_t i = 0; i < tables.size(); ++i)
        tables[i]->remplacerPar(std::move(brouillons[i]));
    g_cheminNonCharge.clear();
    g_cheminDesTables = chemin;
    g_identiteDesTables = fichier.identite;
    // The file holds what is shown: as its bytes, or as the tables would write it where the load
    // put in the version or the blocks it lacked, which it keeps until a save has more to write.
    if (autreVersion || blocsLus < int(tables.size()))
        construireImage(g_imageDesTables);
    else
        g_imageDesTables = image;
    return true;
}

namespace {

// Takes the lock of the workbook at chemin for the open workbook. One that cannot be judged from
// here is asked about (Non by default, Oui takes it over or opens without it); one a live copy
// holds refuses it, said with what is not done (suite) and what to do (conseil), and so does one
// this copy cannot judge for want of its own means, with that reason.
bool verrouiller(const QString& chemin, const QString& suite, const QString& conseil = QString()) {
    VerrouClasseur::Refus refus;
    VerrouClasseur& verrou = data().verrouClasseur();
    if (verrou.prendre(chemin, &refus))
        return true;
    // Whether that copy still has it open cannot be seen from here: its user knows.
    if (refus.genre == VerrouClasseur::Refus::Question) {
        const QString question = refus.raison.isEmpty()
                                     ? questionClasseurAilleurs(chemin, refus.detenteur)
                                     : questionVerrouDouteux(chemin, refus.detenteur, refus.raison);
        if (!demanderOuiNonDefautNon(question, TypeMessage::Avertissement))
            return false;
        if (verrou.reprendre(chemin, &refus))
            return true;
    }
    const bool manque = refus.genre == VerrouClasseur::Refus::Manque;
    avertir(messageVerrouRefuse(chemin, refus,
                                manque || conseil.isEmpty() ? suite : suite + QLatin1Char(' ') + conseil));
    return false;
}

} // namespace

bool verrouillerClasseur(const QString& chemin) {
    return verrouiller(chemin, QStringLiteral("il n'est pas ouvert ici."),
                       QStringLiteral("Fermez-le d'abord dans l'autre exemplaire."));
}

void deverrouillerClasseur() {
    data().verrouClasseur().liberer();
}

bool enregistrerClasseur(EcritureClasseur ecriture) {
    const QString chemin = cheminClasseur;
    return enregistrerClasseur(chemin, ecriture);
}

bool enregistrerClasseur(const QString& chemin, EcritureClasseur ecriture) {
    if (chemin.isEmpty())
        return false;
    if (estFichierVerrouVise(chemin)) {
        avertir(messageFichierVerrou(chemin, ecriture == EcritureClasseur::Copie
                                                 ? feuilleExportee()
                                                 : QStringLiteral("les feuilles affichées")));
        return false;
    }
    if (chemin == g_cheminNonCharge) {
        avertir(
            QStringLiteral("Le classeur\r%1\rn'a pas pu être ouvert : il n'est pas remplacé par les feuilles "
                           "affichées.\rAbandon")
                .arg(chemin));
        return false;
    }
    // This copy holds the open workbook's lock: the lock lets the copy through, this does not.
    if (ecriture == EcritureClasseur::Copie && estClasseurOuvert(chemin)) {
        avertir(messageCopieSurClasseurOuvert(chemin, feuilleExportee()));
        return false;
    }
    if (estLectureSeule(chemin)) {
        avertir(QStringLiteral("Le classeur a été mis en lecture seule\r"
                               "impossible d'enregistrer les modifications s'il y en a eu"));
        return false;
    }
    // Another copy that has the file open would write its own sheets over these at its next save.
    // The open workbook's lock is taken before it is written, also by a copy that opened it
    // without one (a full medium then).
    const QString suite = QStringLiteral("il n'est pas remplacé par les feuilles affichées.");
    if (ecriture == EcritureClasseur::ClasseurOuvert ? !verrouiller(chemin, suite)
                                                     : !libreAilleurs(chemin, suite))
        return false;
    // Not written elsewhere, the open workbook stays the one it was: its lock, let go for the
    // other file's, is held again before anything is said, so that no other copy opens it while
    // the user reads.
    const auto garderClasseurOuvert = [&chemin, ecriture] {
        if (ecriture == EcritureClasseur::ClasseurOuvert && !cheminClasseur.isEmpty() &&
            chemin != cheminClasseur)
            verrouillerClasseur(cheminClasseur);
    };
    if (ecriture == EcritureClasseur::ClasseurOuvert && !remplacementExterieurAccepte(chemin)) {
        garderClasseurOuvert();
        return false;
    }

    QByteArray& image = data().tamponClasseur();
    construireImage(image);

    EchecEcriture echec;
    std::optional<IdentiteFichier> ecrit;
    if (!enregistrerFichierAtomique(chemin, image, &echec, &ecrit)) {
        // Only its folder could not be synced: the new file is in place and holds these tables, so
        // the callers go on as after a save (a save-as keeps the name the message gave).
        if (!echec.dossierNonSynchronise)
            garderClasseurOuvert();
        avertirEchecEcriture(QStringLiteral("Le classeur"), chemin, echec);
        if (!echec.dossierNonSynchronise)
            return false;
    }
    g_cheminDesTables = chemin;
    // The file written, not whatever another program may have put at its path since the rename.
    g_identiteDesTables = ecrit;
    // A buffer of its own: the image's is built afresh at the next save.
    g_imageDesTables = QByteArray(image.constData(), image.size());
    // The copy goes into the backup folder's "VORENclasseur", which the backup command made.
    if (!dossierSauvegarde.isEmpty())
        ecrireCopieDeSauvegarde(dossierSauvegarde + "VORENclasseur/" + QFileInfo(chemin).fileName(), chemin,
                                image);
    return true;
}
