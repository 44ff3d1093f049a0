#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

// A date field: day, month and year typed as dd/mm/yyyy over a mask, each digit replacing the one
// under the cursor wherever it stands (the slashes stay in place), or picked on the calendar that
// its button opens. The text stays as the user typed it: an impossible date such as 31/02 is
// never turned into another day; date() is then invalid and the form refuses it with its message.
class TChampDate : public QWidget {
    Q_OBJECT

public:
    explicit TChampDate(QWidget* parent = nullptr);

    // The date typed; invalid when a digit is missing or the day does not exist.
    QDate date() const;
    void setDate(QDate date);
    // The field as shown ("31/02/2025"), its missing digits as blanks.
    QString text() const;
    // Digits placed as in "dd/mm/yyyy"; anything else is dropped by the mask.
    void setText(const QString& texte);
    // No digit typed.
    bool vide() const;

    QLineEdit* editeur() const { return m_editeur; }
    // The calendar of the pop-up, made on first use; it speaks the field's language.
    QCalendarWidget* calendarWidget();

private:
    void ouvrirCalendrier();

    QLineEdit* m_editeur;
    QToolButton* m_bouton;
    QFrame* m_popup = nullptr;
    QCalendarWidget* m_calendrier = nullptr;
};
