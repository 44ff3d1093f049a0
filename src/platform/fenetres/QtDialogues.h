#pragma once

#include "platform/Dialogues.h"

// The program's prompts as Qt's own message boxes and dialogs, over the active window. The entry
// point installs one for the whole run (installerDialogues).
class QtDialogues : public Dialogues {
public:
    Reponse message(TypeMessage type, const QString& texte, Boutons boutons) override;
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
};
