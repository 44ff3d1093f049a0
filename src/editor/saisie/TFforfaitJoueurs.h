#pragma once

#include <QDialog>

class QPushButton;

// The question of a player forfeit: which side's player does not enter the playing area. Its
// result is the answer; closing it, Escape and Enter are "Annuler".
class TFforfaitJoueurs : public QDialog {
    Q_OBJECT

public:
    enum Reponse { Annuler = 0, ForfaitA = 1, ForfaitX = 2, ForfaitAX = 3 };

    explicit TFforfaitJoueurs(QWidget* parent = nullptr);

protected:
    // Each showing starts on "Annuler".
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* bouton(const QString& legende, const char* nom, Reponse reponse);

    QPushButton* m_annuler;
};
