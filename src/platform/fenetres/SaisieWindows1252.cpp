#include "platform/fenetres/SaisieWindows1252.h"

#include "platform/Dialogues.h"
#include "platform/Windows1252.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <memory>

namespace {

// Set on a field once it is watched.
constexpr char k_surveille[] = "saisieWindows1252";

// The cursor once the field shows texte in place of actuel: as far from the end as it was.
int curseurApres(int curseur, const QString& actuel, const QString& texte) {
    return qBound(0, curseur - int(actuel.size() - texte.size()), int(texte.size()));
}

// The text a field shows, its cursor, and a text put in its place, for each kind of field.
QString texteDe(const QLineEdit* ligne) {
    return ligne->text();
}

int curseurDe(const QLineEdit* ligne) {
    return ligne->cursorPosition();
}

void remplacer(QLineEdit* ligne, const QString& texte, int curseur) {
    ligne->setText(texte);
    ligne->setCursorPosition(curseur);
}

QString texteDe(const QPlainTextEdit* memo) {
    return memo->toPlainText();
}

int curseurDe(const QPlainTextEdit* memo) {
    return memo->textCursor().position();
}

void remplacer(QPlainTextEdit* memo, const QString& texte, int curseur) {
    memo->setPlainText(texte);
    QTextCursor c = memo->textCursor();
    c.setPosition(curseur);
    memo->setTextCursor(c);
}

// Run on every change of the field's text, by the user or by the program: the text that passes
// is kept as accepted, a refused one gives way to the last accepted text.
template <class Champ> void surveiller(Champ* champ) {
    champ->setProperty(k_surveille, true);
    auto accepte = std::make_shared<QString>(texteDe(champ));
    QObject::connect(champ, &Champ::textChanged, champ, [champ, accepte] {
        const QString actuel = texteDe(champ);
        if (actuel == *accepte)
            return;
        const Windows1252::TexteSaisi saisi = Windows1252::texteSaisi(actuel);
        const int curseur = curseurDe(champ);
        if (!saisi.refuse.isEmpty()) {
            remplacer(champ, *accepte, curseurApres(curseur, actuel, *accepte));
            avertir(Windows1252::messageCaractereRefuse(saisi.refuse));
            return;
        }
        *accepte = saisi.texte;
        if (saisi.texte != actuel)
            remplacer(champ, saisi.texte, curseurApres(curseur, actuel, saisi.texte));
    });
}

bool aSurveiller(const QWidget* champ) {
    return !champ->property(k_surveille).toBool();
}

void surveillerChamps(QWidget& fenetre);

// Fields a window makes after it was passed, for a line or a panel, are watched when it shows; the
// editor a grid opens over a cell, when it shows over its grid.
class SurveillanceFenetre : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::ChildPolished)
            surveillerChamps(*static_cast<QWidget*>(objet));
        return false;
    }
};

void surveillerConteneur(QWidget* conteneur) {
    conteneur->setProperty(k_surveille, true);
    conteneur->installEventFilter(new SurveillanceFenetre(conteneur));
}

void surveillerChamps(QWidget& fenetre) {
    for (QLineEdit* ligne : fenetre.findChildren<QLineEdit*>())
        // A spin box lets through only what its own checks accept, and keeps its text itself.
        if (aSurveiller(ligne) && !qobject_cast<QAbstractSpinBox*>(ligne->parent()))
            surveiller(ligne);
    for (QPlainTextEdit* memo : fenetre.findChildren<QPlainTextEdit*>())
        if (aSurveiller(memo))
            surveiller(memo);
    for (QAbstractItemView* grille : fenetre.findChildren<QAbstractItemView*>())
        if (aSurveiller(grille->viewport()))
            surveillerConteneur(grille->viewport());
}

} // namespace

void filtrerSaisiesWindows1252(QWidget& fenetre) {
    if (aSurveiller(&fenetre))
        surveillerConteneur(&fenetre);
    surveillerChamps(fenetre);
}
