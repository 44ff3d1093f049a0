#include "exchange/fenetres/recherche/TFsaisieVexoDroit.h"

#include "data/BasesClubs.h"
#include "exchange/fenetres/recherche/TFsaisieVexo.h"
#include "exchange/recherche/RechercheLicencies.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Tab stops of the list in dialog units (a quarter of the average character width).
constexpr int k_tabulations[] = {150, 280, 410};

// Draws an item's fields separated by TAB at the list's tab stops.
class DelegueTabulations : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* peintre, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem fond = option;
        initStyleOption(&fond, index);
        fond.text.clear();
        const QWidget* vue = option.widget;
        vue->style()->drawControl(QStyle::CE_ItemViewItem, &fond, peintre, vue);
        const QStringList champs = index.data().toString().split(QLatin1Char('\t'));
        const int unite = option.fontMetrics.averageCharWidth();
        QRect zone = option.rect.adjusted(4, 0, 0, 0);
        peintre->save();
        peintre->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
        for (int k = 0; k < champs.size(); ++k) {
            const int debut =
                k == 0 ? zone.left() : option.rect.left() + 4 + k_tabulations[k - 1] * unite / 4;
            const int fin =
                k < 3 ? option.rect.left() + 4 + k_tabulations[k] * unite / 4 : option.rect.right();
            peintre->drawText(QRect(debut, zone.top(), fin - debut, zone.height()), Qt::AlignVCenter,
                              option.fontMetrics.elidedText(champs.at(k), Qt::ElideRight, fin - debut - 4));
        }
        peintre->restore();
    }
};

} // namespace

TFsaisieVexoDroit::TFsaisieVexoDroit(QWidget* parent) : ChoixLicence(parent) {
    setObjectName(QStringLiteral("FsaisieVexoDroit"));
    setWindowTitle(QStringLiteral("Recherche d'un joueur sur fichier Licenciés"));
    liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("liste"));
    liste->setItemDelegate(new DelegueTabulations(liste));
    liste->setMinimumSize(3 * 130 + 60, 380);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(liste);
    connect(liste, &QListWidget::itemDoubleClicked, this, &TFsaisieVexoDroit::listeDblClick);
    choisirParEntree(liste, [this] { listeDblClick(); });
}

void TFsaisieVexoDroit::FormShow() {
    liste->clear();
    centrerFenetre(this);
    if (clubs().isEmpty())
        return;
    oublierChoix();
    QList<LicencieTrouve> trouves;
    chercherLicencies(clubs(), QString(), trouves);
    for (const LicencieTrouve& l : trouves)
        liste->addItem(texteAffiche(l.nom) + QLatin1Char('\t') + l.prenom + QLatin1Char('\t') + l.licence);
}

void TFsaisieVexoDroit::listeDblClick() {
    const QListWidgetItem* element = liste->currentItem();
    if (!element || !element->isSelected())
        return;
    choisir(element->text().section(QLatin1Char('\t'), 2));
}
