#pragma once

#include <QDialog>
#include <QFrame>

#include <vector>

class QLineEdit;
class QScrollArea;
class QShowEvent;
class QTabBar;
class QToolButton;
class QVBoxLayout;

// One entry of the maintenance list: its hidden identifier, its text, the save button (match-day
// sets and team types only) and the delete button.
class TcadreCFGmaintenanceJ : public QFrame {
    Q_OBJECT

public:
    TcadreCFGmaintenanceJ(const QString& nom, int id, const QString& texte, bool modifiable, QWidget* parent);

    QLineEdit* Eid;
    QLineEdit* Edescriptif;
    QToolButton* BTNsauver;
    QToolButton* BTNdetruire;

    int id() const;
};

// "Maintenance du fichier de configuration - Journées": the configuration file's entries by kind
// (match-day sets, team types, umpires, referees), renamed, deleted, or another configuration
// file merged in. Every change writes the file and the list is read again from it.
class TFcfgMaintenanceJournees : public QDialog {
    Q_OBJECT

public:
    explicit TFcfgMaintenanceJournees(QWidget* parent = nullptr);

    QToolButton* BTNfusion;
    QToolButton* BTNfermer;
    QTabBar* classeur;
    QScrollArea* SB;

    // The rows shown, in order.
    const std::vector<TcadreCFGmaintenanceJ*>& cadres() const { return m_cadres; }

    void FormShow();
    void classeurChange(int onglet);
    void BTNsauverClick(TcadreCFGmaintenanceJ* cadre);
    void BTNdetruireClick(TcadreCFGmaintenanceJ* cadre);
    void BTNfusionClick();
    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The file read again and the rows of the selected tab made anew.
    void reconstruire();
    // The rows of the selected tab made anew from the tables.
    void afficherLignes();
    void detruireCadres();

    QWidget* m_liste;
    QVBoxLayout* m_lignes;
    std::vector<TcadreCFGmaintenanceJ*> m_cadres;
    bool m_construction = false;
};
