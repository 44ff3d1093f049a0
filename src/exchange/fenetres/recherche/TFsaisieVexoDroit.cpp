#include "exchange/fenetres/recherche/TFsaisieVexoDroit.h"

#include "data/BasesClubs.h"
#include "exchange/fenetres/recherche/TFsaisieVexo.h"
#include "exchange/recherche/RechercheLicencies.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QLayout>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Tab stops of the list in dialog units (a quarter of the average character width): the least
// place of each column, which widens to show its longest text whole.
constexpr int k_tabulations[] = {150, 280, 410};
// From the item's left edge to the first column's text.
constexpr int k_marge = 4;
// Between a column's longest text and the next column.
constexpr int k_ecart = 12;

// Draws an item's fields separated by TAB in the list's columns.
class DelegueTabulations : public QStyledItemDelegate {
public:
    DelegueTabulations(const QList<int>& bords, QObject* parent)
        : QStyledItemDelegate(parent), m_bords(bords) {}

    void paint(QPainter* peintre, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem fond = option;
        initStyleOption(&fond, index);
        fond.text.clear();
        const QWidget* vue = option.widget;
        vue->style()->drawControl(QStyle::CE_ItemViewItem, &fond, peintre, vue);
        const QStringList champs = index.data().toString().split(QLatin1Char('\t'));
        peintre->save();
        peintre->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
        for (int k = 0; k < champs.size() && k + 1 < m_bords.size(); ++k) {
            const int debut = option.rect.left() + m_bords.at(k);
            const int fin =
                k + 2 < m_bords.size() ? option.rect.left() + m_bords.at(k + 1) : option.rect.right();
            peintre->drawText(
                QRect(debut, option.rect.top(), fin - debut, option.rect.height()), Qt::AlignVCenter,
                option.fontMetrics.elidedText(champs.at(k), Qt::ElideRight, fin - debut - k_marge));
        }
        peintre->restore();
    }

    // As wide as the columns drawn: the raw text, its tabs counted as blanks, is wider, and would
    // give the list a scroll bar that slides the surnames out of sight.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize taille = QStyledItemDelegate::sizeHint(option, index);
        if (!m_bords.isEmpty())
            taille.setWidth(m_bords.last());
        return taille;
    }

private:
    const QList<int>& m_bords;
};

} // namespace

TFsaisieVexoDroit::TFsaisieVexoDroit(QWidget* parent) : ChoixLicence(parent) {
    setObjectName(QStringLiteral("FsaisieVexoDroit"));
    setWindowTitle(QStringLiteral("Recherche d'un joueur sur fichier Licenciés"));
    liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("liste"));
    liste->setItemDelegate(new DelegueTabulations(m_bords, liste));
    liste->setMinimumHeight(380);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(liste);
    connect(liste, &QListWidget::itemDoubleClicked, this, &TFsaisieVexoDroit::listeDblClick);
    choisirParEntree(liste, [this] { listeDblClick(); });
    ajusterColonnes();
}

void TFsaisieVexoDroit::FormShow() {
    liste->clear();
    if (!clubs().isEmpty()) {
        oublierChoix();
        QList<LicencieTrouve> trouves;
        chercherLicencies(clubs(), QString(), trouves);
        for (const LicencieTrouve& l : trouves)
            liste->addItem(texteAffiche(l.nom) + QLatin1Char('\t') + l.prenom + QLatin1Char('\t') +
                           l.licence);
    }
    ajusterColonnes();
    centrerFenetre(this);
}

void TFsaisieVexoDroit::ajusterColonnes() {
    const QFontMetrics mesure = liste->fontMetrics();
    const int unite = mesure.averageCharWidth();
    m_bords = {k_marge};
    for (int k = 0; k < 3; ++k) {
        int plusLarge = 0;
        for (int i = 0; i < liste->count(); ++i)
            plusLarge = std::max(
                plusLarge, mesure.horizontalAdvance(liste->item(i)->text().section(QLatin1Char('\t'), k, k)));
        m_bords << std::max(k_marge + k_tabulations[k] * unite / 4, m_bords.last() + plusLarge + k_ecart);
    }
    // The list as wide as its columns, within the screen: past it the longest texts are cut.
    const QMargins marges = layout()->contentsMargins();
    const int autour = marges.left() + marges.right();
    const int voulue = m_bords.last() + 2 * liste->frameWidth() +
                       liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
    liste->setMinimumWidth(
        std::min(voulue, tailleDansLEcran(this, QSize(voulue + autour, 0)).width() - autour));
    adjustSize();
    // The rows take their new width.
    liste->doItemsLayout();
}

void TFsaisieVexoDroit::listeDblClick() {
    const QListWidgetItem* element = liste->currentItem();
    if (!element || !element->isSelected())
        return;
    choisir(element->text().section(QLatin1Char('\t'), 2));
}
