#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// Every prompt of the program goes through one Dialogues object: message boxes, questions, input
// boxes, file, folder, font, colour and printer dialogs, and the modal showing of our own windows.
// This interface needs no widget, so the data core can prompt without the widget library: the
// program installs the Qt one (platform/fenetres/QtDialogues.h) as it starts, the tests install a
// scripted one that checks each exact text.

enum class TypeMessage { Avertissement, Erreur, Information, Confirmation };
// OuiNonDefautNon: a Yes/No question whose Yes can cost work, answered No by Enter and Escape.
enum class Boutons { Ok, OuiNon, OuiNonAnnuler, OkAnnuler, OuiAnnuler, OuiNonDefautNon };
enum class Reponse { Ok, Oui, Non, Annuler };

class Dialogues {
public:
    virtual ~Dialogues() = default;

    // Texts keep the program's "\r" line breaks; the real boxes show them as line breaks.
    virtual Reponse message(TypeMessage type, const QString& texte, Boutons boutons) = 0;
    // Input box: the typed text, or nothing when the user cancels. A longueurMax above 0 stops the
    // typing at that many characters. An empty title shows the program's name. What is typed is
    // what the workbook can hold, as in the fields of our windows.
    virtual std::optional<QString> saisie(const QString& titre, const QString& invite, const QString& valeur,
                                          int longueurMax = 0) = 0;
    // File and folder dialogs answer an empty text when cancelled.
    virtual QString ouvrirFichier(const QString& titre, const QString& dossier, const QString& filtre) = 0;
    virtual QString enregistrerFichier(const QString& titre, const QString& cheminPropose,
                                       const QString& filtre) = 0;
    virtual QString choisirDossier(const QString& titre, const QString& dossier) = 0;
    virtual std::optional<QFont> choisirPolice(const QFont& initiale) = 0;
    virtual std::optional<QColor> choisirCouleur(const QColor& initiale) = 0;
    virtual bool configurerImprimante(QPrinter* imprimante) = 0;
    // Shows one of our windows modally and answers its result (the window's Tag where it sets one).
    virtual int executerModal(QDialog* fenetre) = 0;

    // Whether a prompt or one of our windows shown modally awaits its answer: the events handled
    // meanwhile run under it, and the command that showed it goes on once it is answered.
    bool inviteOuverte() const { return m_ouvertes > 0; }

protected:
    // Held by an implementation for as long as one of its prompts is open.
    class Ouverture {
    public:
        explicit Ouverture(Dialogues& dialogues) : m_dialogues(dialogues) { ++m_dialogues.m_ouvertes; }
        ~Ouverture() { --m_dialogues.m_ouvertes; }
        Ouverture(const Ouverture&) = delete;
        Ouverture& operator=(const Ouverture&) = delete;

    private:
        Dialogues& m_dialogues;
    };

private:
    int m_ouvertes = 0;
};

Dialogues& dialogues();
// Installs the implementation every prompt goes to; answers the previous one. A prompt while none
// is installed is a programming error and stops the program.
Dialogues* installerDialogues(Dialogues* remplacant);

// The shapes the program uses most.
void avertir(const QString& texte);
void signalerErreur(const QString& texte);
void informer(const QString& texte);
// A Yes/No question; true for Yes.
bool demanderOuiNon(const QString& texte, TypeMessage type = TypeMessage::Confirmation);
// A Yes/No question whose Yes erases, overwrites, destroys or blocks: Enter and Escape answer No.
bool demanderOuiNonDefautNon(const QString& texte, TypeMessage type = TypeMessage::Confirmation);
// A Yes/No question whose No changes something too: it has a Cancel, which Escape and the close box
// answer, and which changes nothing.
Reponse demanderOuiNonAnnuler(const QString& texte, TypeMessage type = TypeMessage::Confirmation);
// Whether to save before going on (Oui saves, Non goes on without): its Non drops unsaved work, so
// it has a Cancel, which Escape answers too and which gives up what was going on.
Reponse demanderSauvegarde(const QString& texte);
// An input box whose Cancel answers the proposed text, for the questions that always need an answer.
QString saisieOuDefaut(const QString& titre, const QString& invite, const QString& defaut,
                       int longueurMax = 0);
