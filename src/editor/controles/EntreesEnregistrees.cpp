#include "editor/controles/EntreesEnregistrees.h"

#include "platform/Dialogues.h"

bool EntreesEnregistrees::fermetureAcceptee(const QString& question,
                                            const std::function<void()>& sauver) const {
    if (!modifiees())
        return true;
    switch (demanderSauvegarde(question)) {
    case Reponse::Oui:
        sauver();
        return !modifiees();
    case Reponse::Non:
        return true;
    default:
        return false;
    }
}
