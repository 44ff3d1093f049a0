#pragma once

#include <QDialog>
#include <QFrame>
#include <QList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TFrecapitulation;

// One tab of the workbook in the settings' list: its label and the side of the screen it shows on.
class TcadreEcranSecondaire : public QFrame {
    Q_OBJECT

public:
    TcadreEcranSecondaire(int place, const QString& libelle, QWidget* parent);

    enum Cote { gauche = 0, droite = 1, nePasAfficher = 2 };

    int place() const { return m_place; }
    QLineEdit* libelle;
    QGroupBox* RGes;
    QButtonGroup* choix;

Q_SIGNALS:
    void choisi(int cote);

private:
    int m_place;
};

// " Réglages" of the scoreboard: which tabs show on which side, the rows' heights, the fonts'
// sizes, the winner in bold and the sponsor banner; each change redraws the scoreboard at once. The
// settings can be saved into the configuration file and loaded from it.
class TFrecapitulationReglages : public QDialog {
    Q_OBJECT

public:
    TFrecapitulationReglages(TFrecapitulation& recapitulation, QWidget* parent = nullptr);

    QToolButton* BTNsauver;
    QToolButton* BTNcharger;
    QToolButton* BTNfermer;
    QScrollArea* SB;
    QSpinBox* UDhauteurPNsponsors;
    QToolButton* BTNbandeau;
    QLabel* bandeau;
    QSpinBox* UDhauteurLigneEquipe;
    QSpinBox* UDhauteurLigneScore;
    QButtonGroup* RGtaillePoliceEquipe;
    QButtonGroup* RGtaillePoliceScore;
    QButtonGroup* RGvainqueurGras;

    // One frame per tab, in place order.
    void FormShow();
    void choisirCoteEcran(TcadreEcranSecondaire* cadre, int cote);
    void UDhauteurPNsponsorsClick();
    void BTNbandeauClick();
    void UDhauteurLigneEquipeMouseUp();
    void RGtaillePoliceEquipeClick();
    void RGvainqueurGrasClick();
    void BTNsauverClick();
    void BTNchargerClick();
    void BTNfermerClick();

    const QList<TcadreEcranSecondaire*>& cadres() const { return m_cadres; }

    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* creerBarreOutils();
    QWidget* creerReglages();
    void libererCadres();

    TFrecapitulation& m_recapitulation;
    QList<TcadreEcranSecondaire*> m_cadres;
};
