#pragma once

#include <QDialog>

class QLabel;
class QToolButton;
class QVBoxLayout;
class SurfaceSignature;

// The signature pad: one signature drawn with the mouse or a pen tablet over the whole screen,
// stored as the cropped picture of its ink in the current sheet's signatures.
//
// Tag in: 1 referee, 2 captain A, 3 captain X of the sheet itself, or the full identifier (10000
// and more) of a cards-page or reserve signature. Tag out: 0 a signature is stored, -1 none (the
// pad was left blank and the record removed), k_signatureRefusee when the sheet's state does not
// take that signature or its picture could not be made (nothing changed, said). The pad writes the
// workbook file itself.
class TFsignature : public QDialog {
    Q_OBJECT

public:
    explicit TFsignature(QWidget* parent = nullptr);

    static constexpr int k_signatureRefusee = -2;
    int Tag = 0;

    QToolButton* BTNeffacer;
    QToolButton* BTNfermer;
    QLabel* PN;
    // Exists only while the pad is shown.
    SurfaceSignature* surface() const { return m_surface; }

    void BTNeffacerClick();
    // Stores (or removes) the signature, then closes: the only way out.
    void BTNfermerClick();
    // The store step.
    void BTNvoirClick();

    // Each showing starts on a new surface, laid out with the window as it appears.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

public Q_SLOTS:
    // Escape and the window manager end the pad as its close button does.
    void reject() override;

private:
    void FormShow();
    void libererSurface();

    QVBoxLayout* m_disposition;
    SurfaceSignature* m_surface = nullptr;
    bool m_fermeture = false;
};
