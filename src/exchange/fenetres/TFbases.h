#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QProgressBar;
class QScrollArea;
class QShowEvent;
class QToolButton;
class TFcadreBaseLicencies;
class TFconstructionBase;

// "  Les bases de licenciés par clubs": the club bases of "VORENbasesClubs" and those of the
// workbook's registered players; bases are downloaded, refreshed and deleted here, and the
// registered players refreshed from fresh downloads. The clubs of a new base are chosen in the
// import window given.
class TFbases : public QDialog {
    Q_OBJECT

public:
    explicit TFbases(TFconstructionBase& import, QWidget* parent = nullptr);

    QLabel* notice;
    QToolButton* BTNcreerBase;
    QToolButton* BTNselectionner;
    QToolButton* BTNdeselectionner;
    QToolButton* BTNmaj;
    QToolButton* BTNdetruire;
    QToolButton* BTNmajBasesClasseur;
    QToolButton* BTNfermer;
    QProgressBar* ProgressBar1;
    QScrollArea* SBbasesDisque;
    QScrollArea* SBbasesClasseur;

    void FormShow();
    void BTNcreerBaseClick();
    void BTNselectionnerClick();
    void BTNdeselectionnerClick();
    void BTNmajClick();
    void BTNdetruireClick();
    void BTNmajBasesClasseurClick();
    const std::vector<TFcadreBaseLicencies*>& lignes() const { return m_lignes; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultat) override;

private:
    void construireLignes();
    void detruireLignes();
    std::vector<TFcadreBaseLicencies*> lignesCochees() const;
    // Downloads the clubs of the download list with the progress bar, then rebuilds the rows.
    void telecharger(const QStringList& anciensChemins);
    void avancer(int index);

    TFconstructionBase& m_import;
    QWidget* m_disque;
    QWidget* m_classeur;
    std::vector<TFcadreBaseLicencies*> m_lignes;
    QStringList m_telechargements;
};
