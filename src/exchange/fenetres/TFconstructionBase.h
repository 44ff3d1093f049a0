#pragma once

#include <QDialog>
#include <QFrame>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QShowEvent;

// One club found by the search: tick box, club name, club number.
class TcadreClub : public QFrame {
    Q_OBJECT

public:
    TcadreClub(const QString& nom, const QString& numero, QWidget* parent);

    QCheckBox* cac;
    QLineEdit* nomClub;
    QLineEdit* numeroClub;
};

// "  Importer une base": clubs searched on the federation's server by département, club number or
// part of the name, to download the bases of those ticked. Result 1 when clubs were chosen, 0 when
// abandoned.
class TFconstructionBase : public QDialog {
    Q_OBJECT

public:
    explicit TFconstructionBase(QWidget* parent = nullptr);

    // Shows the window modally; the numbers of the clubs ticked, empty when abandoned.
    QStringList choisirClubs();

    QLabel* instruction;
    QLineEdit* champNomClub;
    QScrollArea* SBclubs;
    QPushButton* BTNcocher;
    QPushButton* BTNdecocher;
    QPushButton* BTNvalider;
    QPushButton* BTNabandonner;

    void FormShow();
    // Enter in the search field.
    void rechercher();
    void BTNvaliderClick();
    const std::vector<TcadreClub*>& lignes() const { return m_lignes; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultat) override;

private:
    void cocherTout(bool coche);
    void detruireLignes();

    QStringList m_choisis;
    QWidget* m_panneau;
    std::vector<TcadreClub*> m_lignes;
};
