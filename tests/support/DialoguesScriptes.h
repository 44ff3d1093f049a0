#pragma once

#include "platform/Dialogues.h"

#include <QStringList>

#include <deque>

// How the user answers a message box: one of its buttons, Escape, the window manager's close box,
// or Enter, which the real boxes (QtDialogues) turn into one of their buttons.
enum class Geste { Oui, Non, Annuler, Echap, Fermeture, Entree };

// The answer the real box with those buttons gives to that gesture; nothing when the gesture is a
// button the box lacks. tst_qtdialogues holds the real boxes to it.
std::optional<Reponse> reponseAuGeste(Boutons boutons, Geste geste);

// The tests' Dialogues: each prompt the code shows must be the next one the test announced, with
// the exact same text; it gets the scripted answer. An unexpected prompt, a different text or an
// announced prompt that never came fails the test when the script goes out of scope.
//
//   DialoguesScriptes script;
//   script.attendreMessage("Aucune feuille chargée.\rAbandon\r");
//   script.attendreMessage("Voulez-vous continuer?", Reponse::Non);
//   script.attendreSaisie("3");
class DialoguesScriptes : public Dialogues {
public:
    DialoguesScriptes();
    ~DialoguesScriptes() override;

    void attendreMessage(const QString& texte, Reponse reponse = Reponse::Ok);
    // The same, pendant run while the message is open, as a real box handles the events meanwhile.
    void attendreMessage(const QString& texte, Reponse reponse, std::function<void()> pendant);
    // The same, answered as the gesture is on the box shown: a button it lacks fails the test.
    void attendreMessage(const QString& texte, Geste geste);
    // Input box whose prompt is not checked; nullopt answers Cancel.
    void attendreSaisie(std::optional<QString> reponse, const QString& invite = QString());
    void attendreOuvrirFichier(const QString& chemin);
    void attendreEnregistrerFichier(const QString& chemin);
    void attendreDossier(const QString& chemin);
    void attendrePolice(std::optional<QFont> police);
    void attendreCouleur(std::optional<QColor> couleur);
    void attendreImprimante(bool accepte);
    // The handler gets the window (fill its controls, press its buttons) and answers its result.
    void attendreModal(std::function<int(QDialog*)> gestionnaire);

    // Every message text shown so far, in order, whatever its script.
    QStringList messagesVus() const { return m_vus; }
    // The buttons of each message shown so far, in order.
    QList<Boutons> boutonsVus() const { return m_boutonsVus; }
    // Every input box shown so far as "title|prompt|proposed text", followed by "|" and the
    // length limit when the box has one.
    QStringList saisiesVues() const { return m_saisiesVues; }
    // The path or folder each file or folder dialog was opened on, in order.
    QStringList cheminsProposes() const { return m_proposes; }
    // The filter each file dialog was given, in order.
    QStringList filtresVus() const { return m_filtres; }
    bool termine() const { return m_attendus.empty() && m_erreurs.isEmpty(); }
    QString rapport() const;
    // Forgets every expectation and error (a test that checks the failures themselves).
    void reinitialiser() {
        m_attendus.clear();
        m_erreurs.clear();
    }

    Reponse message(TypeMessage type, const QString& texte, Boutons boutons) override;
    // The answer is cut at longueurMax, as the real box stops the typing there.
    std::optional<QString> saisie(const QString& titre, const QString& invite, const QString& valeur,
                                  int longueurMax = 0) override;
    QString ouvrirFichier(const QString& titre, const QString& dossier, const QString& filtre) override;
    QString enregistrerFichier(const QString& titre, const QString& cheminPropose,
                               const QString& filtre) override;
    QString choisirDossier(const QString& titre, const QString& dossier) override;
    std::optional<QFont> choisirPolice(const QFont& initiale) override;
    std::optional<QColor> choisirCouleur(const QColor& initiale) override;
    bool configurerImprimante(QPrinter* imprimante) override;
    int executerModal(QDialog* fenetre) override;

private:
    enum class Genre {
        Message,
        Saisie,
        OuvrirFichier,
        EnregistrerFichier,
        Dossier,
        Police,
        Couleur,
        Imprimante,
        Modal
    };
    struct Attendu {
        Genre genre = Genre::Message;
        QString texte;
        Reponse reponse = Reponse::Ok;
        std::optional<Geste> geste;
        std::optional<QString> saisie;
        std::optional<QFont> police;
        std::optional<QColor> couleur;
        bool accepte = false;
        std::function<int(QDialog*)> modal;
        std::function<void()> pendant;

        static Attendu de(Genre genre, const QString& texte) {
            Attendu a;
            a.genre = genre;
            a.texte = texte;
            return a;
        }
    };
    // The next expectation when it is of that kind; nullptr (and a recorded error) otherwise.
    const Attendu* suivant(Genre genre, const QString& description);

    std::deque<Attendu> m_attendus;
    Attendu m_courant;
    QStringList m_erreurs;
    QStringList m_vus;
    QList<Boutons> m_boutonsVus;
    QStringList m_saisiesVues;
    QStringList m_filtres;
    QStringList m_proposes;
    Dialogues* m_precedent = nullptr;
};
