#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>

// How a window that saves its entries knows whether they changed: beside a reader of the entries as
// its save would write them now, the entries as its file held them when it opened, or took them at
// its last save. The window counts as changed only while the two differ, so that an untouched
// window, or one whose entries were put back as they were, closes without a question.
class EntreesEnregistrees {
public:
    // lire gives the entries as a save would write them now, of a type compared with ==.
    template <typename Lire> void suivre(Lire lire) {
        using Entrees = std::decay_t<decltype(lire())>;
        auto enregistrees = std::make_shared<Entrees>();
        m_retenir = [lire, enregistrees] { *enregistrees = lire(); };
        m_modifiees = [lire, enregistrees] { return !(lire() == *enregistrees); };
    }
    // At the opening, and once a save has reached the file.
    void retenir() { m_retenir(); }
    bool modifiees() const { return m_modifiees(); }
    // Whether the window may close ("Fermer", Escape, the close box): changed, it asks the question
    // (Oui runs sauver, and the window closes once the file took the entries; Non closes without
    // them; Annuler, Escape and the close box keep it open with them).
    bool fermetureAcceptee(const QString& question, const std::function<void()>& sauver) const;

private:
    std::function<void()> m_retenir;
    std::function<bool()> m_modifiees;
};
