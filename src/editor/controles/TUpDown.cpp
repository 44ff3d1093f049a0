#include "editor/controles/TUpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TUpDown::TUpDown(QLineEdit* associe, QWidget* parent) : QWidget(parent), m_associe(associe) {
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    for (const bool haut : {true, false}) {
        auto* fleche = new QToolButton(this);
        fleche->setArrowType(haut ? Qt::UpArrow : Qt::DownArrow);
        fleche->setAutoRepeat(true);
        fleche->setObjectName(haut ? QStringLiteral("haut") : QStringLiteral("bas"));
        connect(fleche, &QToolButton::clicked, this, [this, haut] { cliquer(haut); });
        colonne->addWidget(fleche);
    }
}

void TUpDown::setPosition(int position) {
    Position = qBound(Min, position, Max);
    if (m_associe)
        m_associe->setText(QString::number(Position));
}

void TUpDown::cliquer(bool haut) {
    bool nombre = false;
    const int lu = m_associe ? m_associe->text().trimmed().toInt(&nombre) : 0;
    setPosition((nombre ? lu : Position) + (haut ? Increment : -Increment));
}
