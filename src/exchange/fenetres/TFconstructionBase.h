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
// part of the name; the numbers of the clubs ticked go into the download list. Result 1 when clubs
// were chosen, 0 when abandoned.
class TFconstructionBase : public QDialog {
    Q_OBJECT

public:
    TFconstructionBase(QStringList& telechargements, QWidget* parent);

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

    QStringList& m_telechargements;
    QWidget* m_panneau;
    std::vector<TcadreClub*> m_lignes;
};
