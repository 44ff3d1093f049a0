#pragma once

#include "exchange/ClientFtp.h"
#include "exchange/FormulaireResultats.h"

#include <QDialog>

#include <memory>

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QTableWidget;
class QTextEdit;

// "Communication Voren - Vexo": the result form of the current sheet shown read-only, field by
// field, as it will be posted; "Envoyer" posts it to the federation's result page and reads the
// answer: accepted, its report is shown and the window can be closed; refused, the warning with
// the page's error and the window closes. After this window's own post went out and its answer was
// lost (cut, too late), the server's "Rencontre déjà saisie" says that post recorded the results:
// it is shown and "Go !" is the way on; any other refusal closes the window. Once the server holds
// the results, "Go !" writes the sheet's PDF into a folder of
// its own that it makes in the system's temporary folder, under the name the server keeps, and puts
// it on the federation's FTP server, "  abandon" stopping a running transfer; after a failed upload
// "Go !" tries again, without posting the results a second time. The local PDF and its folder go
// when the window closes. The caller puts the control identifier in place with preparer() before
// showing it modally.
class TFcommunicationVorenVexo : public QDialog, private SuiviEnvoiFtp {
    Q_OBJECT

public:
    explicit TFcommunicationVorenVexo(QWidget* parent = nullptr);
    ~TFcommunicationVorenVexo() override;

    int Tag = 0;

    QGroupBox* GBresultats;
    QTableWidget* Tchamps;
    QPushButton* BTNenvoyer;
    QPushButton* BTNfermer;
    QGroupBox* GBpdf;
    QLineEdit* Epdf;
    QPushButton* BTNpdf;
    QProgressBar* ProgressBar1;
    // Why the last upload failed, or what the server answered a post after a lost answer, under the
    // progress line: wrapped anywhere and scrolled past a few lines, so that the window keeps its size.
    QTextEdit* MraisonPdf;
    QPushButton* BTNabandon;

    // The form of the current sheet for that control identifier.
    void preparer(const QString& idControle);
    const QList<ChampResultat>& champs() const { return m_champs; }
    void BTNenvoyerClick();
    void BTNfermerClick();
    void televersementPdf();
    void BTNabandonClick();
    // Where the PDF is written, and the name it takes on the server: empty before the first "Go !".
    QString cheminPdf() const { return m_cheminPdf; }

    // Closing in any way stops a running transfer and removes the local PDF.
    void done(int resultat) override;
    // Escape and the window manager's close box: "   fermer" once it is enabled, "  abandon" while the
    // PDF's upload runs; otherwise, after a failed post or a failed upload too, the question says what
    // is left unsent, "Oui" abandoning and "Non", its default, keeping the window.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool poursuivre() override;
    void debut(qint64 total) override;
    void progression(qint64 envoyes) override;
    void attenteConfirmation() override;
    void finTransfert(const ResultatEnvoiFtp& resultat);
    void resultatsEnregistres();
    void dejaSaisieApresReponsePerdue();
    void echecEnvoi(const QString& message);
    void montrerRaison(QString texte);
    bool creerDossierPdf();
    void supprimerPdf();

    QList<ChampResultat> m_champs;
    QString m_idControle;
    std::unique_ptr<ClientFtp> m_ftp;
    // 0 idle, 1 sending, 2 finished (sent or failed).
    int m_etatTransfert = 0;
    bool m_transfertEnCours = false;
    bool m_annulation = false;
    // A post of this showing went out and its answer was lost: the server may hold the results.
    bool m_reponsePerdue = false;
    // The server accepted the results, or said it already held them: the PDF may go.
    bool m_resultatsEnregistres = false;
    // The folder made for the PDF (empty before), and the PDF written in it.
    QString m_dossierPdf;
    QString m_cheminPdf;
    qint64 m_taillePdf = 0;
};
