#include "exchange/TFcommunicationVorenVexo.h"

#include "exchange/ClientHttp.h"
#include "exchange/ReglagesEchange.h"
#include "platform/Dialogues.h"
#include "platform/Windows1252.h"
#include "platform/fenetres/Bureau.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

TFcommunicationVorenVexo::TFcommunicationVorenVexo(QWidget* parent) : QDialog(parent) {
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
    BTNfermer = new QPushButton(QStringLiteral("   fermer"), this);
    BTNfermer->setObjectName(QStringLiteral("BTNfermer"));
    BTNfermer->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(BTNfermer);
    disposition->addLayout(bas);
    connect(BTNenvoyer, &QPushButton::clicked, this, &TFcommunicationVorenVexo::BTNenvoyerClick);
    connect(BTNfermer, &QPushButton::clicked, this, &TFcommunicationVorenVexo::BTNfermerClick);
    resize(640, 560);
}

void TFcommunicationVorenVexo::preparer(const QString& idControle) {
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
        return;
    }
    GBresultats->hide();
    const VerdictResultats verdict = lireVerdictResultats(Windows1252::decoder(reponse.corps));
    if (verdict.traitement == 1) {
        informer(verdict.rapport);
        Tag = 1;
        BTNfermer->setEnabled(true);
        BTNfermer->setFocus();
        return;
    }
    avertir(QStringLiteral("Le traitement ne s'est pas terminé correctement\r\r") + verdict.erreur);
    Tag = 0;
    accept();
}

void TFcommunicationVorenVexo::BTNfermerClick() {
    accept();
}
