#include "exchange/ExportResultats.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/Dialogues.h"
#include "platform/Windows1252.h"

#include <QFileInfo>
#include <QList>
#include <QtEndian>

#include <utility>

namespace {

void ajouterMot(QByteArray& flux, int valeur) {
    char mot[2];
    qToLittleEndian<quint16>(quint16(valeur), mot);
    flux.append(mot, 2);
}

// The single relays of the cup sheet and the position (1 to 6) of the players who run them.
const QList<std::pair<int, int>> k_relaisSimples = {{2, 6},  {3, 3},  {5, 5},  {6, 2},  {8, 1}, {9, 4},
                                                    {11, 6}, {12, 3}, {14, 5}, {15, 2}, {17, 1}};

// What the export puts in place of a file, as the warnings name it.
QString resultatsExportes() {
    return QStringLiteral("les résultats exportés");
}

// A workbook by its extension, the file a link points to included.
bool estFichierClasseur(const QString& chemin) {
    const QFileInfo info(chemin);
    for (const QString& nom : {info.fileName(), QFileInfo(info.canonicalFilePath()).fileName()})
        if (QFileInfo(nom).suffix().compare(QStringLiteral("ren"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// What holds of the two files once the worksheet is in place, in one message; nothing when both are
// written and synced. A CSV file not written leaves the new worksheet beside the previous export's
// CSV file, or beside none: both are said, so that the CSV file there is not sent for these results.
// One advice: to export again.
void avertirEchecsExport(const QString& feuille, const EchecEcriture& echecFeuille, const QString& csv,
                         bool csvEcrit, const EchecEcriture& echecCSV) {
    if (echecFeuille.dossierNonSynchronise && echecCSV.dossierNonSynchronise) {
        avertir(QStringLiteral("Les fichiers\r%1\r%2\ront été écrits, mais leur dossier n'a pas pu être "
                               "synchronisé : ils pourraient ne pas survivre à une coupure de courant.\r"
                               "Exportez à nouveau avant de retirer le support ou d'éteindre l'ordinateur.")
                    .arg(feuille, csv));
        return;
    }
    const QString nonSynchronise = QStringLiteral(", mais son dossier n'a pas pu être synchronisé : il "
                                                  "pourrait ne pas survivre à une coupure de courant.");
    const bool csvEnPlace = csvEcrit || echecCSV.dossierNonSynchronise;
    QStringList textes;
    if (!csvEnPlace || echecFeuille.dossierNonSynchronise)
        textes << QStringLiteral("Le fichier\r%1\ra été écrit%2%3")
                      .arg(feuille, csvEnPlace ? QString() : QStringLiteral(" avec les résultats exportés"),
                           echecFeuille.dossierNonSynchronise ? nonSynchronise : QStringLiteral("."));
    if (echecCSV.dossierNonSynchronise)
        textes << QStringLiteral("Le fichier\r%1\ra été écrit%2").arg(csv, nonSynchronise);
    else if (!csvEcrit)
        textes << QStringLiteral("Le fichier\r%1\rn'a pas pu être enregistré : %2.\r%3")
                      .arg(csv, echecCSV.raison(),
                           echecCSV.precedent
                               ? QStringLiteral("Le fichier précédent n'a pas été modifié : il ne "
                                                "contient pas les résultats exportés.")
                               : QStringLiteral("Il n'a pas été créé."));
    if (textes.isEmpty())
        return;
    avertir(textes.join(QStringLiteral("\r\r")) + QLatin1Char('\r') +
            (csvEnPlace ? QStringLiteral(
                              "Exportez à nouveau avant de retirer le support ou d'éteindre l'ordinateur.")
                        : QStringLiteral("Exportez à nouveau avant d'expédier le fichier CSV.")));
}

// The worksheet and the CSV file never go over a workbook: a file named as one, the open workbook
// or one another copy of the program has open, whatever its name. Said before anything is read.
bool ciblesPermises(const QString& chemin) {
    for (const QString& cible : {chemin, cheminCSV(chemin)}) {
        if (estFichierClasseur(cible)) {
            avertir(QStringLiteral("Le fichier\r%1\rest un classeur VOREN : il n'est pas remplacé par %2.\r"
                                   "Choisissez un autre fichier.\rAbandon")
                        .arg(cible, resultatsExportes()));
            return false;
        }
        if (!cibleRemplacable(cible, resultatsExportes()))
            return false;
    }
    return true;
}

QString nomStocke(const typeJoueurEquipe& joueur) {
    return joueur.NOMJOUEUR + QStringLiteral("  ") + joueur.PRENOMJOUEUR;
}

// The workbook open when the export starts, loaded back when it ends whatever happened between.
class ClasseurOuvertRestaure {
public:
    ClasseurOuvertRestaure() : m_chemin(cheminClasseur), m_idFeuille(feuilleCourante.IDFEUILLE) {}
    ~ClasseurOuvertRestaure() {
        cheminClasseur = m_chemin;
        if (!m_chemin.isEmpty() && chargerClasseur()) {
            chargerFeuille(m_idFeuille);
            return;
        }
        // No workbook was open, or it no longer loads (said by the data core): the tables must not
        // keep the last exported workbook, which a later save would write under another name.
        cheminClasseur.clear();
        deverrouillerClasseur();
        viderClasseur();
        reinitialiserFeuilleCourante();
    }
    ClasseurOuvertRestaure(const ClasseurOuvertRestaure&) = delete;
    ClasseurOuvertRestaure& operator=(const ClasseurOuvertRestaure&) = delete;

private:
    QString m_chemin;
    int m_idFeuille;
};

QList<int> idsFeuilles() {
    Table& feuilles = *data().CDSfeuilles;
    feuilles.effacerFiltre();
    feuilles.choisirIndex(QStringLiteral("idxIDFEUILLE"));
    QList<int> ids;
    for (bool ligne = feuilles.premier(); ligne; ligne = feuilles.suivant())
        ids << feuilles.entier("IDFEUILLE");
    return ids;
}

} // namespace

void ecrireLabelBIFF(QByteArray& flux, int colonne, int ligne, const QString& texte) {
    const QByteArray octets = Windows1252::encoder(texte).left(0xFFFF - 8);
    ajouterMot(flux, 0x0204);
    ajouterMot(flux, int(octets.size()) + 8);
    ajouterMot(flux, ligne);
    ajouterMot(flux, colonne);
    ajouterMot(flux, 0);
    ajouterMot(flux, int(octets.size()));
    flux += octets;
}

ResultatsExportes::ResultatsExportes(ColonnesExport colonnes) : m_colonnes(colonnes) {
    ecrireLabelBIFF(m_labels, 0, 0, QStringLiteral("Licence V"));
    ecrireLabelBIFF(m_labels, 1, 0, QStringLiteral("Licence P"));
    ecrireLabelBIFF(m_labels, 2, 0, QStringLiteral("Date"));
    m_csv = "Licence V;Licence P;Date\r\n";
}

QByteArray ResultatsExportes::feuilleDeCalcul() const {
    // Beginning of a worksheet, the labels, end of file.
    QByteArray flux;
    for (int mot : {0x0809, 8, 0, 0x0010, 0, 0})
        ajouterMot(flux, mot);
    flux += m_labels;
    ajouterMot(flux, 0x000A);
    ajouterMot(flux, 0);
    return flux;
}

QByteArray ResultatsExportes::csv() const {
    return m_csv;
}

void ResultatsExportes::ajouterFeuilleCourante() {
    if (feuilleCourante.GENREFEUILLE == k_genreCoupe)
        ajouterRelais();
    else
        ajouterPartiesStandard();
}

void ResultatsExportes::ajouterPartiesStandard() {
    const typeFeuille& f = feuilleCourante;
    const typeFormatFeuille format = formatFeuille(f.GENREFEUILLE);
    for (int i = 1; i <= format.nbParties; ++i) {
        const typeScore& s = scoresFeuille[size_t(i - 1)];
        // Doubles count for no player; unplayed games hold -1 and -1.
        if (i == format.partieDouble1 || i == format.partieDouble2 || s.POINTSA == s.POINTSX)
            continue;
        const int gagnant = s.POINTSA > s.POINTSX ? 0 : 1;
        const typeJoueurEquipe g = joueursPartie(f.IDFEUILLE, gagnant, i, f.GENREFEUILLE).joueur1;
        const typeJoueurEquipe p = joueursPartie(f.IDFEUILLE, 1 - gagnant, i, f.GENREFEUILLE).joueur1;
        ajouterPartie(g.NUMEROLICENCEJOUEUR, p.NUMEROLICENCEJOUEUR, nomCompletJoueur(g), nomCompletJoueur(p),
                      false);
    }
}

void ResultatsExportes::ajouterRelais() {
    const int idDernier = dernierePartieJouee();
    if (idDernier == 0)
        return;
    const int dernier = idDernier - feuilleCourante.IDFEUILLE * 100 + 1;
    for (const auto& [relais, position] : k_relaisSimples) {
        if (relais > dernier)
            break;
        const typeScore& s = scoresFeuille[size_t(relais - 1)];
        // The relay that ended the match counts only when it was run to its end.
        if (relais == dernier && s.SCORE[0] != QLatin1String("11") && s.SCORE[1] != QLatin1String("11"))
            continue;
        bool lu2 = false, lu3 = false;
        const int gagneA = s.SCORE[2].toInt(&lu2);
        const int gagneX = s.SCORE[3].toInt(&lu3);
        if (!lu2 || !lu3)
            continue; // winner marks that are no numbers name no winner
        const typeJoueurEquipe& a = joueursFeuille[size_t(position - 1)];
        const typeJoueurEquipe& x = joueursFeuille[size_t(6 + position - 1)];
        const bool gagnantA = gagneA > gagneX;
        const typeJoueurEquipe& g = gagnantA ? a : x;
        const typeJoueurEquipe& p = gagnantA ? x : a;
        ajouterPartie(g.NUMEROLICENCEJOUEUR, p.NUMEROLICENCEJOUEUR, nomStocke(g), nomStocke(p), true);
    }
}

void ResultatsExportes::ajouterPartie(const QString& licenceGagnant, const QString& licencePerdant,
                                      const QString& nomGagnant, const QString& nomPerdant,
                                      bool omettreVides) {
    const typeFeuille& f = feuilleCourante;
    ++m_ligne;
    int colonne = 0;
    auto cellule = [&](const QString& texte) { ecrireLabelBIFF(m_labels, colonne++, m_ligne, texte); };
    QString ligne;
    for (const QString& licence : {licenceGagnant, licencePerdant}) {
        if (omettreVides && licence.isEmpty())
            continue;
        ligne += licence + QLatin1Char(';');
        cellule(licence);
    }
    const QString date = f.DATERENCONTRE.left(10);
    ligne += date;
    cellule(date);
    m_csv += Windows1252::encoder(ligne) + "\r\n";

    if (m_colonnes[3] || m_colonnes[4]) {
        cellule(nomGagnant);
        cellule(nomPerdant);
    }
    const QString optionnelles[] = {libelleEquipe(0, 1) + QStringLiteral(" / ") + libelleEquipe(1, 1),
                                    f.TITREGENERAL,
                                    f.DIVISIONRENCONTRE,
                                    f.POULERENCONTRE,
                                    f.PHASE,
                                    f.NUMEROJOURNEE,
                                    f.HEURERENCONTRE,
                                    f.LIEURENCONTRE,
                                    f.LIGUERENCONTRE};
    for (size_t k = 5; k < m_colonnes.size(); ++k)
        if (m_colonnes[k])
            cellule(optionnelles[k - 5]);
}

QString cheminCSV(const QString& cheminFeuilleDeCalcul) {
    return sansExtension(cheminFeuilleDeCalcul) + QStringLiteral(".csv");
}

QString cheminFeuilleDeCalcul(const QString& choisi) {
    const QString suffixe = QFileInfo(choisi).suffix();
    if (suffixe.isEmpty())
        return choisi + QStringLiteral(".xls");
    if (suffixe.compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        return sansExtension(choisi) + QStringLiteral(".xls");
    return choisi;
}

bool nomExportAccepte(const QString& choisi) {
    const QString feuille = cheminFeuilleDeCalcul(choisi);
    // A question about a file that would then not be written anyway is no question to ask.
    if (!ciblesPermises(feuille))
        return false;
    for (const QString& cible : {feuille, cheminCSV(feuille)})
        if (!remplacementAccepte(choisi, cible, resultatsExportes()))
            return false;
    return true;
}

bool exporterResultats(const QStringList& classeurs, ColonnesExport colonnes, const QString& chemin) {
    if (!ciblesPermises(chemin))
        return false;
    ResultatsExportes resultats(colonnes);
    {
        const ClasseurOuvertRestaure restauration;
        for (const QString& classeur : classeurs) {
            cheminClasseur = classeur;
            if (!chargerClasseur())
                continue;
            for (int id : idsFeuilles()) {
                chargerFeuille(id);
                remplirLettresParties(feuilleCourante.GENREFEUILLE);
                resultats.ajouterFeuilleCourante();
            }
        }
    }
    // The worksheet first: a CSV file is never left without the sheet that checks it. Once the
    // worksheet is in place, its folder synced or not, the CSV file is written too, so that the one
    // beside it is not an older one.
    EchecEcriture echecFeuille;
    if (!enregistrerFichierAtomique(chemin, resultats.feuilleDeCalcul(), &echecFeuille) &&
        !echecFeuille.dossierNonSynchronise) {
        avertirEchecEcriture(QStringLiteral("Le fichier"), chemin, echecFeuille);
        return false;
    }
    const QString csv = cheminCSV(chemin);
    EchecEcriture echecCSV;
    const bool csvEcrit = enregistrerFichierAtomique(csv, resultats.csv(), &echecCSV);
    avertirEchecsExport(chemin, echecFeuille, csv, csvEcrit, echecCSV);
    return csvEcrit || echecCSV.dossierNonSynchronise;
}
