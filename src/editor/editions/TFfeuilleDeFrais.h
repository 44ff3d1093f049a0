#pragma once

#include "sheets/Montants.h"

#include <QDialog>
#include <QList>

class QEvent;
class QLineEdit;
class QScrollArea;
class QWidget;
class ServicesPrincipale;
class TFeditions;
class TApPreview;
class TFcadreFrais;

// The referee's expense sheet: one line per tab of the open workbook, each working out the fee,
// the travel and the two clubs' shares, and printing a claim form for both clubs. Nothing is
// stored; both tariffs start again from their defaults at each opening. Numbers are read with "."
// or "," whatever the program's locale: nothing global is changed.
class TFfeuilleDeFrais : public QDialog {
    Q_OBJECT

public:
    // The claim forms are printed through the print window.
    TFfeuilleDeFrais(ServicesPrincipale& services, TFeditions& editions, QWidget* parent = nullptr);

    // Opening: default tariffs and one line per tab.
    void FormShow();
    // Leaving a tariff field, or Enter in it.
    void appliquerTarifVacation();
    void appliquerTarifKm();

    Montant tarifVacation() const { return m_tarifVacation; }
    Montant tarifKm() const { return m_tarifKm; }
    QList<TFcadreFrais*> lignes() const { return m_lignes; }
    TFcadreFrais* ligne(int index) const;
    ServicesPrincipale& services() const { return m_services; }
    // The claim form of line n in the print window, shown modally.
    void imprimerFrais(int n);

    QLineEdit* champTarifVacation;
    QLineEdit* champTarifKm;

    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void libererLignes();

    ServicesPrincipale& m_services;
    TFeditions& m_editions;
    Montant m_tarifVacation;
    Montant m_tarifKm;
    QScrollArea* m_defilement;
    QWidget* m_contenu;
    QList<TFcadreFrais*> m_lignes;
};

// A field is validated when it is left, or on Enter (the key goes on to the field as well). Leaving
// it for a message box or a pop-up validates nothing.
bool champQuitteOuValide(const QEvent* evenement);

// The claim page of the expense window's line Tag − 10000 on the preview: the receiving club's
// copy above, the visiting club's below (sheets/PageFrais.h, from the line's values). Nothing is
// drawn when that line does not exist.
void editerFeuilleDeFrais(TApPreview& preview, const TFfeuilleDeFrais& fenetre, int tag);
