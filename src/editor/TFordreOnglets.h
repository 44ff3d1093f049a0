#pragma once

#include <QDialog>
#include <QList>

class PanneauOnglet;
class QLabel;
class QScrollArea;
class QToolButton;

// "Ordre des onglets": the workbook's tabs as bars that the user drags before one another; on
// closing each tab's row takes its new place.
class TFordreOnglets : public QDialog {
    Q_OBJECT

public:
    explicit TFordreOnglets(QWidget* parent = nullptr);

    QToolButton* BTNfermer;
    QLabel* PNaide;
    QScrollArea* SBonglets;

    void FormShow();
    // The drop of bar source on bar cible: source ends just before cible.
    void deposerOnglet(PanneauOnglet* source, PanneauOnglet* cible);
    void BTNfermerClick();
    const QList<PanneauOnglet*>& panneaux() const { return m_panneaux; }

    void reject() override {} // no title-bar button: only BTNfermer closes

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<PanneauOnglet*> m_panneaux;
};
