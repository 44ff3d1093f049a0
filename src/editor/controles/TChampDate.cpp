#include "editor/controles/TChampDate.h"

#include "platform/Horloge.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>

namespace {

const QString k_format = QStringLiteral("dd/MM/yyyy");

} // namespace

TChampDate::TChampDate(QWidget* parent) : QWidget(parent) {
    m_editeur = new QLineEdit(this);
    m_editeur->setObjectName(QStringLiteral("editeurDate"));
    // Blanks stand for the digits not typed yet: a partial date stays partial.
    m_editeur->setInputMask(QStringLiteral("00/00/0000;_"));
    m_editeur->setMinimumWidth(m_editeur->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) +
                               12);
    m_bouton = new QToolButton(this);
    m_bouton->setObjectName(QStringLiteral("BTNcalendrier"));
    m_bouton->setToolTip(QStringLiteral("Calendrier"));
    m_bouton->setIcon(QIcon::fromTheme(QStringLiteral("x-office-calendar"),
                                       style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    m_bouton->setFocusPolicy(Qt::NoFocus);
    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(2);
    disposition->addWidget(m_editeur);
    disposition->addWidget(m_bouton);
    disposition->addStretch();
    setFocusProxy(m_editeur);
    connect(m_bouton, &QToolButton::clicked, this, &TChampDate::ouvrirCalendrier);
}

QDate TChampDate::date() const {
    return QDate::fromString(text(), k_format);
}

void TChampDate::setDate(QDate date) {
    m_editeur->setText(date.isValid() ? date.toString(k_format) : QString());
}

QString TChampDate::text() const {
    return m_editeur->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
}

void TChampDate::setText(const QString& texte) {
    m_editeur->setText(texte);
}

bool TChampDate::vide() const {
    return !text().contains(QRegularExpression(QStringLiteral("\\d")));
}

QCalendarWidget* TChampDate::calendarWidget() {
    if (!m_calendrier) {
        m_popup = new QFrame(this, Qt::Popup);
        m_popup->setFrameShape(QFrame::Box);
        auto* disposition = new QVBoxLayout(m_popup);
        disposition->setContentsMargins(0, 0, 0, 0);
        m_calendrier = new QCalendarWidget(m_popup);
        m_calendrier->setObjectName(QStringLiteral("calendrier"));
        m_calendrier->setLocale(locale());
        m_calendrier->setGridVisible(true);
        disposition->addWidget(m_calendrier);
        connect(m_calendrier, &QCalendarWidget::clicked, this, [this](QDate jour) {
            setDate(jour);
            m_popup->hide();
            m_editeur->setFocus();
        });
        connect(m_calendrier, &QCalendarWidget::activated, m_calendrier, &QCalendarWidget::clicked);
    }
    return m_calendrier;
}

void TChampDate::ouvrirCalendrier() {
    QCalendarWidget* calendrier = calendarWidget();
    calendrier->setLocale(locale());
    // An impossible or partial date opens the calendar on today, the field left as typed.
    const QDate jour = date();
    calendrier->setSelectedDate(jour.isValid() ? jour : maintenant().date());
    m_popup->adjustSize();
    m_popup->move(m_editeur->mapToGlobal(QPoint(0, m_editeur->height())));
    m_popup->show();
    calendrier->setFocus();
}
