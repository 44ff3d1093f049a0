#include "platform/Dialogues.h"

#include <QtGlobal>

namespace {

Dialogues* g_courant = nullptr;

} // namespace

Dialogues& dialogues() {
    if (!g_courant)
        qFatal("A prompt was shown before any Dialogues was installed");
    return *g_courant;
}

Dialogues* installerDialogues(Dialogues* remplacant) {
    Dialogues* precedent = g_courant;
    g_courant = remplacant;
    return precedent;
}

void avertir(const QString& texte) {
    dialogues().message(TypeMessage::Avertissement, texte, Boutons::Ok);
}

void signalerErreur(const QString& texte) {
    dialogues().message(TypeMessage::Erreur, texte, Boutons::Ok);
}

void informer(const QString& texte) {
    dialogues().message(TypeMessage::Information, texte, Boutons::Ok);
}

bool demanderOuiNon(const QString& texte, TypeMessage type) {
    return dialogues().message(type, texte, Boutons::OuiNon) == Reponse::Oui;
}

bool demanderOuiNonDefautNon(const QString& texte, TypeMessage type) {
    return dialogues().message(type, texte, Boutons::OuiNonDefautNon) == Reponse::Oui;
}

Reponse demanderOuiNonAnnuler(const QString& texte, TypeMessage type) {
    return dialogues().message(type, texte, Boutons::OuiNonAnnuler);
}

Reponse demanderSauvegarde(const QString& texte) {
    return demanderOuiNonAnnuler(texte);
}

QString saisieOuDefaut(const QString& titre, const QString& invite, const QString& defaut, int longueurMax) {
    return dialogues().saisie(titre, invite, defaut, longueurMax).value_or(defaut);
}
