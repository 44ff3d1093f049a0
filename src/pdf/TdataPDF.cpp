#include "pdf/TdataPDF.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "pdf/CanevasPeintPDF.h"
#include "pdf/FeuillesPDF.h"
#include "pdf/RapportJAPDF.h"
#include "platform/Dialogues.h"
#include "platform/OctetsNomFichier.h"
#include "sheets/ModesImpression.h"
#include "sheets/RapportJA.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <exception>

ResolutionPDF resolutionPDF(int resolutionImprimante) {
    if (resolutionImprimante <= 0)
        return {};
    return {resolutionImprimante, resolutionImprimante};
}

std::optional<QByteArray> construireDocumentPDF(const QList<PagePDF>& pages, ResolutionPDF resolution,
                                                QString* erreur) {
    return construireDessinsPDF(QList<DessinPagePDF>(pages.begin(), pages.end()), resolution, erreur);
}

bool ecrireDocumentPDF(const QString& fichier, const QList<PagePDF>& pages, ResolutionPDF resolution) {
    return ecrireDessinsPDF(fichier, QList<DessinPagePDF>(pages.begin(), pages.end()), resolution);
}

std::optional<QByteArray> construireDessinsPDF(const QList<DessinPagePDF>& pages, ResolutionPDF resolution,
                                               QString* erreur) {
    const auto echec = [erreur](const QString& raison) -> std::optional<QByteArray> {
        if (erreur)
            *erreur = raison;
        return std::nullopt;
    };
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter documentPDF(&tampon);
        documentPDF.setResolution(resolution.x);
        documentPDF.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        documentPDF.setCreator(QStringLiteral("VOREN ") + versionLogicielComplete());
        QPainter peintre;
        if (!peintre.begin(&documentPDF))
            return echec(QStringLiteral("le document n'a pas pu être commencé"));
        CanevasPeintPDF canevas(peintre, resolution.x, resolution.y);
        try {
            for (qsizetype i = 0; i < pages.size(); ++i) {
                if (i > 0 && !documentPDF.newPage())
                    return echec(QStringLiteral("une page n'a pas pu être ajoutée"));
                canevas.commencerPage(policeFeuille);
                pages[i](canevas);
            }
        } catch (const std::exception& e) {
            return echec(QString::fromLocal8Bit(e.what()));
        }
        if (!peintre.end())
            return echec(QStringLiteral("le document n'a pas pu être terminé"));
    }
    return octets;
}

bool ecrireDessinsPDF(const QString& fichier, const QList<DessinPagePDF>& pages, ResolutionPDF resolution) {
    QString raison;
    const std::optional<QByteArray> octets = construireDessinsPDF(pages, resolution, &raison);
    EchecEcriture echec;
    if (octets && enregistrerFichierAtomique(fichier, *octets, &echec))
        return true;
    // In place, only its folder not synced: written, and said so.
    if (octets && echec.dossierNonSynchronise) {
        avertirEchecEcriture(QStringLiteral("Le fichier PDF"), fichier, echec);
        return true;
    }
    // The file is named: the user has to find the folder that refused it. The previous file is
    // spoken of only where there was one.
    if (octets)
        raison =
            QStringLiteral("%1.\r%2").arg(echec.raison(), fichier) +
            (echec.precedent ? QStringLiteral("\rLe fichier précédent n'a pas été modifié.") : QString());
    signalerErreur(QStringLiteral("Le fichier PDF n'a pas pu être créé : ") + raison);
    return false;
}

QList<PagePDF> pagesFeuillePDF(int codeFormat) {
    switch (codeFormat) {
    case k_genrePro:
        return {feuilleProRectoPDF, feuilleProVersoPDF};
    case k_genreCoupe:
        return {feuilleCDFRectoPDF, feuilleCouranteVersoPDF};
    default:
        return {feuilleCouranteRectoPDF, feuilleCouranteVersoPDF};
    }
}

bool editerFeuillePDF(const QString& fichier, int afficherMessage, int resolutionImprimante) {
    if (!ecrireDocumentPDF(fichier, pagesFeuillePDF(feuilleCourante.GENREFEUILLE),
                           resolutionPDF(resolutionImprimante)))
        return false;
    if (afficherMessage == 1)
        informer(QStringLiteral("le fichier PDF suivant a été créé\r") + QFileInfo(fichier).fileName() +
                 QStringLiteral("\r"));
    return true;
}

namespace {

QString prefixeFichierPdf() {
    const typeFeuille& f = feuilleCourante;
    switch (f.GENREFEUILLE) {
    case k_genrePro:
        return QStringLiteral("PRO_") + f.DIVISIONRENCONTRE + QStringLiteral("_") +
               f.GENRERENCONTRE.toUpper();
    case k_genreCoupe:
        return QStringLiteral("CDF_") + f.NIVEAURENCONTRE.toUpper() + QStringLiteral("_g_") +
               f.GENRERENCONTRE.toUpper() + QStringLiteral("_p_") + f.POULERENCONTRE.toUpper();
    default:
        return QStringLiteral("ph") + f.PHASE.toUpper() + QStringLiteral("_j") + f.NUMEROJOURNEE.toUpper() +
               QStringLiteral("_div") + f.DIVISIONRENCONTRE.toUpper() + QStringLiteral("_p") +
               f.POULERENCONTRE.toUpper();
    }
}

// A file name's bytes before ".pdf".
constexpr qsizetype k_octetsNomPdf = k_octetsNomFichier - 4;

// The name with both team names shortened alike (as many characters kept of each), as long as fits,
// so that both still show in it.
QString nomEquipesRaccourcies(const QString& prefixe, const QString& recevant, const QString& visiteur) {
    const QString r = nomFichierValide(recevant), v = nomFichierValide(visiteur);
    const QList<qsizetype> octetsR = octetsDesDebuts(r), octetsV = octetsDesDebuts(v);
    const auto octets = [](const QList<qsizetype>& debuts, qsizetype garde) {
        return debuts.at(qMin(garde, debuts.size() - 1));
    };
    const qsizetype place =
        k_octetsNomPdf - QFile::encodeName(nomFichierValide(prefixe) + QStringLiteral("_vs_")).size();
    qsizetype garde = 0;
    while (garde < qMax(r.size(), v.size()) &&
           octets(octetsR, garde + 1) + octets(octetsV, garde + 1) <= place)
        ++garde;
    return nomFichierValide(prefixe + debutTexte(r, garde) + QStringLiteral("_vs ") + debutTexte(v, garde));
}

// "VORENpdf" is made at start-up; one removed since is made again, and where it cannot be, the
// system's reason is said, as for the HTML and XML copies.
bool creerDossierPdf(const QString& fichier) {
    // The folder the file is written in: a ".." in its path is the system's to follow.
    const QString dossier = QFileInfo(fichier).path();
    EchecEcriture echec;
    if (creerDossier(dossier, &echec))
        return true;
    signalerErreur(
        QStringLiteral("Le fichier PDF n'a pas pu être créé : impossible de créer le dossier %1 (%2).\r%3")
            .arg(QFileInfo(dossier).fileName(), echec.raison(), fichier));
    return false;
}

} // namespace

QString nomFichierPdfFeuille() {
    const int domicile = feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A") ? 0 : 1;
    const QString prefixe = prefixeFichierPdf() + QStringLiteral("_");
    const QString recevant = libelleEquipe(domicile, 1).toUpper();
    const QString visiteur = libelleEquipe(1 - domicile, 1).toUpper();
    QString nom = nomFichierValide(prefixe + recevant + QStringLiteral("_vs ") + visiteur);
    if (QFile::encodeName(nom).size() > k_octetsNomPdf)
        nom = nomEquipesRaccourcies(prefixe, recevant, visiteur);
    return dossierProgramme() + QStringLiteral("VORENpdf/") + nomTenant(nom, QStringLiteral(".pdf"));
}

void exporterFeuillePDF(int resolutionImprimante) {
    if (feuilleCourante.VERROU < 1 &&
        !demanderOuiNon(
            QStringLiteral("Si le fichier PDF qui va être construit remplace les feuilles jaune et bleue\r") +
            QStringLiteral("il faut que la feuille soit signée par les deux capitaines à l'aide d'une "
                           "tablette graphique") +
            QStringLiteral("\r\r") + QStringLiteral("La feuille n'est pas signée.") + QStringLiteral("\r\r") +
            QStringLiteral("Voulez-vous continuer quand même ?") + QStringLiteral("\r")))
        return;
    if (!signatureExiste(feuilleCourante.IDFEUILLE * 100 + 1) &&
        !demanderOuiNon(QStringLiteral("La feuille n'est pas signée par le Juge Arbitre.\r\r") +
                        QStringLiteral("Voulez-vous continuer quand même ?") + QStringLiteral("\r")))
        return;
    const QString fichier = nomFichierPdfFeuille();
    if (creerDossierPdf(fichier))
        editerFeuillePDF(fichier, 1, resolutionImprimante);
}

QString nomFichierRapportPDF(int mode) {
    const QString prefixe = mode == 2 ? QStringLiteral("RapportJAcomplet") : QStringLiteral("RapportJAseul");
    const QString classeur = sansCaracteresInterdits(QFileInfo(cheminClasseur).completeBaseName());
    return dossierProgramme() + QStringLiteral("VORENpdf/") +
           nomTenant(prefixe + QStringLiteral("_") + classeur, QStringLiteral(".pdf"));
}

bool editerRapportPDF(const typeRapportJA& rapport, int mode, int resolutionImprimante) {
    QList<DessinPagePDF> pages{[rapport](CanevasPDF& canevas) { rapportJAPDF(canevas, rapport); }};
    if (mode == 2)
        for (const PagePDF page : pagesFeuillePDF(feuilleCourante.GENREFEUILLE))
            pages << page;
    const QString fichier = nomFichierRapportPDF(mode);
    if (!creerDossierPdf(fichier) || !ecrireDessinsPDF(fichier, pages, resolutionPDF(resolutionImprimante)))
        return false;
    informer(QStringLiteral("le fichier PDF suivant a été créé\r") + QFileInfo(fichier).fileName() +
             QStringLiteral("\r"));
    return true;
}
