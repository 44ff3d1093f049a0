#include "editor/principale/ApplicationVoren.h"

#include "data/Table.h"
#include "platform/Dialogues.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

// Where the fault came: the window by its title (its name when it has none) and the control that
// received the event.
QString lieu(QObject* receveur) {
    QString fenetre;
    if (auto* widget = qobject_cast<QWidget*>(receveur)) {
        const QWidget* w = widget->window();
        fenetre = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
        if (w == widget)
            return QStringLiteral("« %1 »").arg(fenetre);
    }
    const QString nom = receveur->objectName().isEmpty()
                            ? QString::fromLatin1(receveur->metaObject()->className())
                            : receveur->objectName();
    return fenetre.isEmpty() ? nom : QStringLiteral("« %1 » (%2)").arg(fenetre, nom);
}

// A key or button the user presses: a new action of his. (The presses that close the message
// itself come while it shows and are not counted.)
bool gesteUtilisateur(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

} // namespace

ApplicationVoren::ApplicationVoren(int& argc, char** argv) : QApplication(argc, argv) {}

bool ApplicationVoren::notify(QObject* receveur, QEvent* event) {
    if (!m_enMessage && gesteUtilisateur(event))
        m_dits.clear();
    try {
        return QApplication::notify(receveur, event);
    } catch (const ColonneInconnue& erreur) {
        const QString message =
            QStringLiteral("Une erreur interne est survenue dans %1 : la table %2 n'a pas de "
                           "colonne %3.\rL'opération en cours est arrêtée.")
                .arg(lieu(receveur), erreur.table(), erreur.colonne());
        qWarning("%s", erreur.what());
        if (m_enMessage || m_dits.contains(message))
            return false;
        m_dits.insert(message);
        const QScopedValueRollback<bool> enMessage(m_enMessage, true);
        signalerErreur(message);
        return false;
    }
}
