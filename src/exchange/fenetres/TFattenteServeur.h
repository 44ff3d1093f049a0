#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Attente du serveur": shown over the active window while a request to the federation is slow to
// answer. "Annuler", Escape or the close box reject it, which ends the request.
class TFattenteServeur : public QDialog {
    Q_OBJECT

public:
    explicit TFattenteServeur(QWidget* parent = nullptr);

    QLabel* LBattente;
    QPushButton* BTNannuler;
};
