#include "exchange/fenetres/TFexportResultats.h"

#include "data/TScruteDossier.h"
#include "data/Uchaines.h"
#include "platform/Dialogues.h"
#include "platform/Programme.h"
#include "platform/fenetres/Bureau.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const k_colonnes[] = {"numéro de licence du vainqueur",
                                  "numéro de licence du perdant",
                                  "date",
                                  "nom du vainqueur",
                                  "nom du perdant",
                                  "club 1 / club 2",
                                  "titre général",
                                  "division",
                                  "poule",
                                  "phase",
                                  "numéro de journée",
                                  "heure",
                                  "lieu de rencontre",
                                  "ligue"};
constexpr int k_colonnesObligatoires = 3;
constexpr int k_colonnesCocheesAuDepart = 6;

QString dossierClasseurs() {
    return barreFinale(dossierProgramme()) + QStringLiteral("VORENclasseur");
}

QWidget* panneau(const QString& titre, QListWidget* liste) {
    auto* p = new QWidget;
    auto* disposition = new QVBoxLayout(p);
    disposition->addWidget(new QLabel(titre));
    disposition->addWidget(liste, 1);
    return p;
}

void cocher(QListWidgetItem* element, bool coche) {
    element->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
}

} // namespace

TFexportResultats::TFexportResultats(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FexportResultats"));
    setWindowTitle(QStringLiteral("   Exporter les résultats"));
    resize(760, 520);

    myToolBar = new QToolBar(this);
    myToolBar->setObjectName(QStringLiteral("myToolBar"));
    myToolBar->setIconSize(QSize(32, 32));
    myToolBar->setStyleSheet(QStringLiteral("QToolBar { background: #006A9B; }"));
    BTNexport = boutonBarre(myToolBar, QStringLiteral("BTNexport"), QStringLiteral("exporter les résultats"),
                            QStyle::SP_DialogSaveButton);
    BTNfermer = boutonBarre(myToolBar, QStringLiteral("BTNfermer"), QStringLiteral("Fermeture de la fenêtre"),
                            QStyle::SP_DialogCloseButton);

    CLB2 = new QListWidget(this);
    CLB2->setObjectName(QStringLiteral("CLB2"));
    for (const char* colonne : k_colonnes)
        cocher(new QListWidgetItem(QString::fromUtf8(colonne), CLB2), false);
    CLB1 = new QListWidget(this);
    CLB1->setObjectName(QStringLiteral("CLB1"));

    ScruteDossier1 = new TScruteDossier(this);
    ScruteDossier1->setObjectName(QStringLiteral("ScruteDossier1"));
    ScruteDossier1->SousDossier = true;
    ScruteDossier1->MaxPenetration = 10000;

    auto* corps = new QHBoxLayout;
    corps->addWidget(panneau(QStringLiteral("Sélectionnez les éléments à exporter"), CLB2), 1);
    corps->addWidget(panneau(QStringLiteral("Sélectionnez les fichiers à exporter"), CLB1), 1);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(myToolBar);
    disposition->addLayout(corps, 1);

    connect(BTNexport, &QToolButton::clicked, this, &TFexportResultats::BTNexportClick);
    connect(BTNfermer, &QToolButton::clicked, this, &QDialog::accept);
    connect(CLB2, &QListWidget::itemChanged, this, &TFexportResultats::CLB2ClickCheck);
    connect(ScruteDossier1, &TScruteDossier::OnExecute, this, &TFexportResultats::ScruteDossier1Execute);
    connect(ScruteDossier1, &TScruteDossier::OnFichier, this, &TFexportResultats::ScruteDossier1Fichier);
}

void TFexportResultats::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous() && !FormShow())
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

bool TFexportResultats::FormShow() {
    centrerFenetre(this);
    if (!QFileInfo(dossierClasseurs()).isDir()) {
        avertir(QStringLiteral(
            "Le dossier VORENclasseur n'existe pas\rAvez-vous placé le logiciel au bon endroit?"));
        return false;
    }
    m_trouves.clear();
    ScruteDossier1->Execute();
    // Sorted by name as the user reads them; files of the same name in several folders by path.
    std::sort(m_trouves.begin(), m_trouves.end(), [](const QString& a, const QString& b) {
        const int parNom = QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive);
        return parNom != 0 ? parNom < 0 : a < b;
    });
    CLB1->clear();
    const QString racine = barreFinale(dossierClasseurs());
    for (const QString& chemin : std::as_const(m_trouves)) {
        auto* element = new QListWidgetItem(QFileInfo(chemin).fileName(), CLB1);
        element->setData(Qt::UserRole, chemin);
        element->setToolTip(chemin.mid(racine.size()));
        cocher(element, false);
    }
    for (int i = 0; i < CLB2->count(); ++i)
        cocher(CLB2->item(i), i < k_colonnesCocheesAuDepart);
    return true;
}

void TFexportResultats::ScruteDossier1Execute() {
    ScruteDossier1->Dossier = dossierClasseurs();
    ScruteDossier1->Filtre = QStringLiteral("*.ren");
}

void TFexportResultats::ScruteDossier1Fichier(const QString& nom) {
    m_trouves << nom;
}

void TFexportResultats::CLB2ClickCheck(QListWidgetItem* element) {
    // The licences and the date make the file: they cannot be left out.
    if (CLB2->row(element) < k_colonnesObligatoires && element->checkState() != Qt::Checked)
        cocher(element, true);
}

ColonnesExport TFexportResultats::colonnesCochees() const {
    ColonnesExport colonnes;
    for (int i = 0; i < CLB2->count() && i < int(colonnes.size()); ++i)
        colonnes[size_t(i)] = CLB2->item(i)->checkState() == Qt::Checked;
    return colonnes;
}

QStringList TFexportResultats::classeursCoches() const {
    QStringList chemins;
    for (int i = 0; i < CLB1->count(); ++i)
        if (CLB1->item(i)->checkState() == Qt::Checked)
            chemins << CLB1->item(i)->data(Qt::UserRole).toString();
    return chemins;
}

void TFexportResultats::BTNexportClick() {
    const QStringList classeurs = classeursCoches();
    if (classeurs.isEmpty()) {
        avertir(QStringLiteral("Aucun fichier n'est sélectionné.\r"));
        return;
    }
    // A name refused, or a replacement the user declines: the dialog comes back.
    QString choisi;
    do {
        choisi = dialogues().enregistrerFichier(QStringLiteral(" Sauvegarde des résultats"),
                                                barreFinale(dossierProgramme()) + QStringLiteral("VORENcsv"),
                                                QStringLiteral("Résultats (*.xls)"));
        if (choisi.isEmpty()) {
            avertir(QStringLiteral("Le fichier ne peut pas être sauvegardé.\rAbandon"));
            return;
        }
    } while (!nomExportAccepte(choisi));
    const QString chemin = cheminFeuilleDeCalcul(choisi);
    if (!exporterResultats(classeurs, colonnesCochees(), chemin))
        return;
    informer(QStringLiteral("Le fichier ") + QFileInfo(chemin).fileName() +
             QStringLiteral(" a été créé et sauvegardé pour vérification\r\r"
                            "Un fichier CSV a été créé pour intégration dans VEXO, expédiez-le à l'organisme "
                            "responsable de la compétition."));
}
