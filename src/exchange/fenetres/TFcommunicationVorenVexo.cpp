#include "exchange/fenetres/TFcommunicationVorenVexo.h"

#include "data/Enregistrements.h"
#include "exchange/ClientHttp.h"
#include "exchange/ReglagesEchange.h"
#include "pdf/TdataPDF.h"
#include "platform/Dialogues.h"
#include "platform/RaisonSysteme.h"
#include "platform/Windows1252.h"
#include "platform/fenetres/Bureau.h"
#include "preview/fenetres/ApPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// The PDF group's caption while "Go !" can be pressed.
const QString k_titrePdfPret = QStringLiteral(" Construction puis exportation du fichier PDF ");

// The result page's refusal of a match whose results it already holds.
const QString k_rencontreDejaSaisie = QStringLiteral("Rencontre déjà saisie");

// The system's temporary folder: TMPDIR when it names an existing folder by its whole path, else
// /tmp, as the C library chooses. Qt's gives no folder for a TMPDIR that does not exist (the PDF's
// folder would then be made at the root of the file system) and one that depends on the current
// folder for a relative TMPDIR.
QString dossierTemporaire() {
    // As written: a ".." after a linked folder is the system's to follow, not taken away as text.
    QString tmpdir = qEnvironmentVariable("TMPDIR");
    while (tmpdir.size() > 1 && tmpdir.endsWith(QLatin1Char('/')))
        tmpdir.chop(1);
    if (QDir::isAbsolutePath(tmpdir) && QFileInfo(tmpdir).isDir())
        return tmpdir;
    return QStringLiteral("/tmp");
}

// The lines the reason shows before it scrolls.
constexpr int k_lignesRaison = 5;

// A read-only text under the progress line: a server's reply may hold a path or a token hundreds of
// characters long with no space to wrap at, which a word-wrapped label would widen the window to
// hold; this one wraps it anywhere, is as tall as its lines up to k_lignesRaison, then scrolls,
// and its text can be selected and copied whole.
QTextEdit* texteRaison(QWidget* parent) {
    auto* texte = new QTextEdit(parent);
    texte->setReadOnly(true);
    texte->setAcceptRichText(false);
    texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    texte->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texte->setFrameShape(QFrame::NoFrame);
    texte->viewport()->setAutoFillBackground(false);
    texte->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const auto ajuster = [texte](const QSizeF& taille) {
        const int marges = int(std::ceil(2 * texte->document()->documentMargin())) + 2 * texte->frameWidth();
        const int plafond = k_lignesRaison * texte->fontMetrics().lineSpacing() + marges;
        texte->setFixedHeight(qMin(int(std::ceil(taille.height())) + 2 * texte->frameWidth(), plafond));
    };
    QObject::connect(texte->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     texte, ajuster);
    ajuster(texte->document()->size());
    return texte;
}

} // namespace

TFcommunicationVorenVexo::TFcommunicationVorenVexo(QWidget* parent)
    : QDialog(parent), m_ftp(std::make_unique<ClientFtp>()) {
    setObjectName(QStringLiteral("FcommunicationVorenVexo"));
    setWindowTitle(QStringLiteral("Communication Voren - Vexo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* disposition = new QVBoxLayout(this);
    GBresultats = new QGroupBox(QStringLiteral(" Export résultats"), this);
    GBresultats->setObjectName(QStringLiteral("GBresultats"));
    auto* groupe = new QVBoxLayout(GBresultats);
    // Plain text items: nothing the sheet holds is read as markup.
    Tchamps = new QTableWidget(0, 2, GBresultats);
    Tchamps->setObjectName(QStringLiteral("Tchamps"));
    Tchamps->setHorizontalHeaderLabels({QStringLiteral("champ"), QStringLiteral("valeur")});
    Tchamps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tchamps->verticalHeader()->hide();
    Tchamps->horizontalHeader()->setStretchLastSection(true);
    groupe->addWidget(Tchamps);
    BTNenvoyer = new QPushButton(QStringLiteral("Envoyer"), GBresultats);
    BTNenvoyer->setObjectName(QStringLiteral("BTNenvoyer"));
    BTNenvoyer->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    groupe->addWidget(BTNenvoyer, 0, Qt::AlignRight);
    disposition->addWidget(GBresultats, 1);
    GBpdf = new QGroupBox(QStringLiteral(" Construction puis exportation du PDF "), this);
    GBpdf->setObjectName(QStringLiteral("GBpdf"));
    auto* groupePdf = new QVBoxLayout(GBpdf);
    auto* pdf = new QHBoxLayout;
    groupePdf->addLayout(pdf);
    Epdf = new QLineEdit(GBpdf);
    Epdf->setObjectName(QStringLiteral("Epdf"));
    Epdf->setReadOnly(true);
    pdf->addWidget(Epdf, 1);
    ProgressBar1 = new QProgressBar(GBpdf);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    pdf->addWidget(ProgressBar1, 1);
    BTNpdf = new QPushButton(QStringLiteral("Go !"), GBpdf);
    BTNpdf->setObjectName(QStringLiteral("BTNpdf"));
    BTNpdf->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    pdf->addWidget(BTNpdf);
    MraisonPdf = texteRaison(GBpdf);
    MraisonPdf->setObjectName(QStringLiteral("MraisonPdf"));
    MraisonPdf->hide();
    groupePdf->addWidget(MraisonPdf);
    groupePdf->addStretch(1);
    disposition->addWidget(GBpdf);
    BTNabandon = new QPushButton(QStringLiteral("  abandon"), this);
    BTNabandon->setObjectName(QStringLiteral("BTNabandon"));
    BTNabandon->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BTNfermer = new QPushButton(QStringLiteral("   fermer"), this);
    BTNfermer->setObjectName(QStringLiteral("BTNfermer"));
    BTNfermer->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(BTNabandon);
    bas->addWidget(BTNfermer);
    disposition->addLayout(bas);
    connect(BTNenvoyer, &QPushButton::clicked, this, &TFcommunicationVorenVexo::BTNenvoyerClick);
    connect(BTNfermer, &QPushButton::clicked, this, &TFcommunicationVorenVexo::BTNfermerClick);
    connect(BTNpdf, &QPushButton::clicked, this, &TFcommunicationVorenVexo::televersementPdf);
    connect(BTNabandon, &QPushButton::clicked, this, &TFcommunicationVorenVexo::BTNabandonClick);
    resize(640, 560);
}

TFcommunicationVorenVexo::~TFcommunicationVorenVexo() {
    supprimerPdf();
}

void TFcommunicationVorenVexo::preparer(const QString& idControle) {
    m_idControle = idControle;
    m_champs = champsResultats(idControle);
    Tchamps->setRowCount(int(m_champs.size()));
    for (int i = 0; i < m_champs.size(); ++i) {
        Tchamps->setItem(i, 0, new QTableWidgetItem(m_champs.at(i).nom));
        Tchamps->setItem(i, 1, new QTableWidgetItem(m_champs.at(i).valeur));
    }
    Tchamps->resizeColumnToContents(0);
}

void TFcommunicationVorenVexo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    centrerFenetre(this);
    GBresultats->show();
    BTNenvoyer->setEnabled(true);
    BTNfermer->setEnabled(false);
    GBpdf->setTitle(k_titrePdfPret);
    Epdf->clear();
    MraisonPdf->clear();
    MraisonPdf->hide();
    BTNpdf->show();
    BTNpdf->setEnabled(false);
    BTNabandon->hide();
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    m_etatTransfert = 0;
    m_transfertEnCours = false;
    m_annulation = false;
    m_reponsePerdue = false;
    m_resultatsEnregistres = false;
    m_cheminPdf.clear();
    m_taillePdf = 0;
    BTNenvoyer->setFocus();
}

void TFcommunicationVorenVexo::BTNenvoyerClick() {
    QString raison;
    const std::optional<QString> serveur = adresseServeurWeb(&raison);
    if (!serveur) {
        avertir(raison);
        return;
    }
    QList<QPair<QString, QString>> champs;
    for (const ChampResultat& c : m_champs)
        champs.append({c.nom, c.valeur});
    const ReponseHttp reponse = clientHttp().post(
        *serveur + QStringLiteral("/sportif/apirencontre/traitement_rencontre.php"), champs);
    if (reponse.echec) {
        signalerEchec(*reponse.echec);
        if (reponse.reponsePerdue())
            m_reponsePerdue = true;
        // "Envoyer" may be tried again; "  abandon" shows, as closing is otherwise still disabled.
        BTNabandon->show();
        return;
    }
    GBresultats->hide();
    const VerdictResultats verdict = lireVerdictResultats(Windows1252::decoder(reponse.corps));
    if (verdict.traitement == 1) {
        informer(verdict.rapport);
        resultatsEnregistres();
        return;
    }
    if (m_reponsePerdue && verdict.erreur.simplified() == k_rencontreDejaSaisie) {
        dejaSaisieApresReponsePerdue();
        return;
    }
    avertir(QStringLiteral("Le traitement ne s'est pas terminé correctement\r\r") + verdict.erreur);
    Tag = 0;
    accept();
}

void TFcommunicationVorenVexo::resultatsEnregistres() {
    m_resultatsEnregistres = true;
    Tag = 1;
    BTNpdf->setEnabled(true);
    BTNpdf->setFocus();
}

void TFcommunicationVorenVexo::dejaSaisieApresReponsePerdue() {
    // The server holds the results, recorded by the earlier post whose answer was lost: closing here
    // would keep the blocked sheet's PDF from the federation for good, every later post meeting the
    // same refusal.
    const QString texte =
        k_rencontreDejaSaisie +
        QStringLiteral("\r\rLa réponse du serveur à l'envoi précédent des résultats n'est pas parvenue, "
                       "mais le serveur les a déjà enregistrés.\rLe fichier PDF de la feuille peut être "
                       "envoyé avec \"Go !\".");
    informer(texte);
    montrerRaison(texte);
    resultatsEnregistres();
}

void TFcommunicationVorenVexo::BTNfermerClick() {
    accept();
}

void TFcommunicationVorenVexo::BTNabandonClick() {
    m_annulation = true;
    Tag = -1;
    done(QDialog::Rejected);
}

void TFcommunicationVorenVexo::reject() {
    if (BTNfermer->isEnabled()) {
        BTNfermerClick();
        return;
    }
    // The PDF's upload under way: "  abandon" stops it.
    if (m_etatTransfert == 1) {
        BTNabandonClick();
        return;
    }
    // Nothing sent yet, the results to send again after a failed post, or the PDF unsent after a
    // failed upload: the user is told what is left unsent before it is left, and Enter keeps the
    // window.
    const QString nonEnvoye =
        GBresultats->isHidden()
            ? QStringLiteral("Le fichier PDF de la feuille n'a pas été envoyé à VEXO.\r")
            : QStringLiteral("Les résultats de la rencontre et le fichier PDF de la feuille n'ont pas "
                             "été envoyés à VEXO.\r");
    if (demanderOuiNonDefautNon(nonEnvoye + QStringLiteral("Voulez-vous quand même fermer la fenêtre ?\r")))
        BTNabandonClick();
}

void TFcommunicationVorenVexo::done(int resultat) {
    // A transfer under way sees the flag at its next watch and aborts.
    if (m_transfertEnCours)
        m_annulation = true;
    supprimerPdf();
    QDialog::done(resultat);
}

void TFcommunicationVorenVexo::supprimerPdf() {
    // Only what "Go !" wrote, in the folder it made: never a file of the user's.
    if (m_dossierPdf.isEmpty())
        return;
    QFile::remove(m_cheminPdf);
    QDir().rmdir(m_dossierPdf);
    m_dossierPdf.clear();
}

bool TFcommunicationVorenVexo::creerDossierPdf() {
    // Made afresh for each try, readable by the user alone: no file of the user's nor a link can
    // stand at the PDF's name there, and "VOREN_VEXO", where the user keeps files, is left alone.
    supprimerPdf();
    // mkdtemp makes it as QTemporaryDir would (a new random name, owner only, retried while the
    // name is taken) and leaves the system's error number, which the reason is said from.
    const QString temporaire = dossierTemporaire();
    QByteArray modele = QFile::encodeName(temporaire + QStringLiteral("/VOREN_VEXO-XXXXXX"));
    if (!::mkdtemp(modele.data())) {
        const int numero = errno;
        signalerErreur(
            QStringLiteral("Le fichier PDF n'a pas pu être créé : son dossier n'a pas pu être créé "
                           "dans le dossier temporaire %1 (%2).")
                .arg(QDir::toNativeSeparators(temporaire), raisonSysteme(numero)));
        return false;
    }
    m_dossierPdf = QFile::decodeName(modele);
    return true;
}

void TFcommunicationVorenVexo::televersementPdf() {
    // Pressable once the server holds the results, and again after a failed upload: the PDF is
    // written afresh and sent, the results are not posted again. Its end tells the user that
    // everything is with the federation: never before the server said it had the results.
    if (m_etatTransfert == 1 || !m_resultatsEnregistres)
        return;
    m_etatTransfert = 0;
    BTNpdf->setEnabled(false);
    MraisonPdf->hide();
    BTNabandon->show();
    GBpdf->setTitle(QStringLiteral(" Attendez quelques instants "));
    m_annulation = false;

    // The server keeps the file under this name.
    const QString nom =
        QString::number(rencontreCourante.IDrencontre) + QLatin1Char('_') + m_idControle.left(10);
    if (!creerDossierPdf()) {
        m_cheminPdf.clear();
        echecEnvoi(QString());
        return;
    }
    m_cheminPdf = QDir(m_dossierPdf).filePath(nom + QStringLiteral(".pdf"));
    if (!editerFeuillePDF(m_cheminPdf, 0, resolutionImprimante())) {
        echecEnvoi(QString());
        return;
    }
    const QFileInfo informations(m_cheminPdf);
    m_taillePdf = informations.exists() ? informations.size() : -1;

    QString raison;
    const std::optional<ServeurFtp> serveur = serveurFtp(&raison);
    if (!serveur) {
        echecEnvoi(raison);
        return;
    }
    if (m_annulation || m_etatTransfert != 0)
        return;
    m_etatTransfert = 1;
    m_transfertEnCours = true;
    finTransfert(m_ftp->deposer(*serveur, utilisateurFtp(), motDePasseFtp(), m_cheminPdf, *this));
}

void TFcommunicationVorenVexo::echecEnvoi(const QString& message) {
    if (!message.isEmpty())
        signalerErreur(message);
    m_etatTransfert = 2;
    // The window keeps saying why once the box is closed; "Go !" tries again, "  abandon" leaves.
    montrerRaison(message.isEmpty() ? QStringLiteral("Le fichier PDF n'a pas pu être créé.") : message);
    GBpdf->setTitle(k_titrePdfPret);
    Epdf->setText(QStringLiteral("Erreur"));
    m_transfertEnCours = false;
    BTNpdf->setEnabled(true);
    BTNpdf->setFocus();
}

void TFcommunicationVorenVexo::montrerRaison(QString texte) {
    MraisonPdf->setPlainText(texte.replace(QLatin1Char('\r'), QLatin1Char('\n')).trimmed());
    MraisonPdf->show();
}

bool TFcommunicationVorenVexo::poursuivre() {
    // Every event, the user's clicks included: "  abandon" must be pressable during the transfer.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!m_annulation)
        return true;
    Epdf->setText(QStringLiteral("abandon"));
    BTNabandon->hide();
    return false;
}

void TFcommunicationVorenVexo::debut(qint64 total) {
    m_transfertEnCours = true;
    m_taillePdf = qMax(m_taillePdf, total);
    Epdf->setText(QStringLiteral("0 / %1 octets").arg(m_taillePdf));
    ProgressBar1->setRange(0, int(qMin<qint64>(total, INT_MAX)));
    ProgressBar1->setValue(0);
}

void TFcommunicationVorenVexo::progression(qint64 envoyes) {
    ProgressBar1->setValue(int(qMin<qint64>(envoyes, ProgressBar1->maximum())));
    Epdf->setText(QStringLiteral("%1/%2 octets").arg(envoyes).arg(m_taillePdf));
    if (!m_annulation)
        BTNabandon->show();
    Epdf->repaint();
}

void TFcommunicationVorenVexo::attenteConfirmation() {
    // The line may still be carrying the end of the file: the server answers once it has it.
    GBpdf->setTitle(QStringLiteral(" Attente de la confirmation du serveur "));
}

void TFcommunicationVorenVexo::finTransfert(const ResultatEnvoiFtp& resultat) {
    using Issue = ResultatEnvoiFtp::Issue;
    m_taillePdf = 0;
    m_transfertEnCours = false;
    ProgressBar1->setValue(0);
    switch (resultat.issue) {
    case Issue::Annule:
        Epdf->setText(QStringLiteral("Transfert Annulé"));
        break;
    case Issue::Envoye:
        GBpdf->setTitle(QStringLiteral(" fichier PDF exporté"));
        informer(QStringLiteral("Le fichier PDF (recto-verso)  a été copié sur le serveur\rToutes les "
                                "informations concernant la rencontre sont maintenant à la disposition des "
                                "responsables de l'épreuve."));
        m_etatTransfert = 2;
        BTNabandon->hide();
        Epdf->setText(QStringLiteral("PDF remonté"));
        BTNfermer->setEnabled(true);
        BTNfermer->setFocus();
        break;
    case Issue::EchecConnexion:
        echecEnvoi(resultat.message);
        break;
    case Issue::EchecTransfert: {
        QString message =
            QStringLiteral("Une erreur est survenue lors du transfert du fichier PDF sur le serveur");
        // The server's own words, such as a full quota, are what the user can act upon.
        message += QLatin1Char('\r') + resultat.explication();
        echecEnvoi(message);
        break;
    }
    }
}
