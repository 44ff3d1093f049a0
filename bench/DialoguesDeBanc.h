#pragma once

// A benchmark's job asks nothing of the user: a prompt means the job went another way (a save
// refused, a folder that could not be made). It is answered as a cancel and kept, so that the
// benchmark fails with its text rather than hang or stop the program.

#include "platform/Dialogues.h"

class AucunDialogue : public Dialogues {
public:
    // The first prompt's text, empty while none came.
    const QString& invite() const { return m_invite; }
    // The prompt, to follow a failure's reason; empty while none came.
    QString question() const {
        return m_invite.isEmpty() ? QString() : QStringLiteral(" (asked: \"%1\")").arg(m_invite);
    }

    Reponse message(TypeMessage, const QString& texte, Boutons boutons) override {
        retenir(texte);
        switch (boutons) {
        case Boutons::Ok:
            return Reponse::Ok;
        case Boutons::OkAnnuler:
        case Boutons::OuiAnnuler:
        case Boutons::OuiNonAnnuler:
            return Reponse::Annuler;
        case Boutons::OuiNon:
        case Boutons::OuiNonDefautNon:
            break;
        }
        return Reponse::Non;
    }
    std::optional<QString> saisie(const QString&, const QString& invite, const QString&, int) override {
        retenir(invite);
        return std::nullopt;
    }
    QString ouvrirFichier(const QString& titre, const QString&, const QString&) override {
        retenir(titre);
        return {};
    }
    QString enregistrerFichier(const QString& titre, const QString&, const QString&) override {
        retenir(titre);
        return {};
    }
    QString choisirDossier(const QString& titre, const QString&) override {
        retenir(titre);
        return {};
    }
    std::optional<QFont> choisirPolice(const QFont&) override {
        retenir(QStringLiteral("police"));
        return std::nullopt;
    }
    std::optional<QColor> choisirCouleur(const QColor&) override {
        retenir(QStringLiteral("couleur"));
        return std::nullopt;
    }
    bool configurerImprimante(QPrinter*) override {
        retenir(QStringLiteral("imprimante"));
        return false;
    }
    int executerModal(QDialog*) override {
        retenir(QStringLiteral("fenêtre"));
        return 0;
    }

private:
    void retenir(const QString& texte) {
        if (m_invite.isEmpty())
            m_invite = texte.isEmpty() ? QStringLiteral("(sans texte)") : texte;
    }

    QString m_invite;
};
