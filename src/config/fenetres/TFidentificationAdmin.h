#pragma once

#include <QDialog>

class QLineEdit;

// The administrator's login, asked before the raw table viewers. Its result (the Tag): 1 accepted,
// -2 refused, -1 closed without an answer.
class TFidentificationAdmin : public QDialog {
    Q_OBJECT

public:
    explicit TFidentificationAdmin(QWidget* parent = nullptr);

    // The expected user name and password: settings of the installation whose defaults are the
    // values the program always had. Compared trimmed and without regard to case.
    static bool identifiantsValides(const QString& utilisateur, const QString& motDePasse);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void envoyerClick();

    QLineEdit* Elogin;
    QLineEdit* Emdp;
};
