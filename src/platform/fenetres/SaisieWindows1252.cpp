#include "platform/fenetres/SaisieWindows1252.h"

#include "platform/Dialogues.h"
#include "platform/Windows1252.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <utility>

namespace {

// Set on a field once it is watched.
constexpr char k_surveille[] = "saisieWindows1252";

// The cursor once the field shows texte in place of actuel: as far from the end as it was.
int curseurApres(int curseur, const QString& actuel, const QString& texte) {
    return qBound(0, curseur - int(actuel.size() - texte.size()), int(texte.size()));
}

// The text a field shows, and texte put in place of actuel, for each kind of field.
QString texteDe(const QLineEdit* ligne) {
    return ligne->text();
}

QString texteDe(const QPlainTextEdit* memo) {
    return memo->toPlainText();
}

// The part of avant that texte changes: its start, and how many characters end both alike. Never
// between the two halves of a character beyond the basic plane.
std::pair<qsizetype, qsizetype> partieChangee(const QString& avant, const QString& texte) {
    qsizetype debut = 0;
    while (debut < avant.size() && debut < texte.size() && avant[debut] == texte[debut])
        ++debut;
    qsizetype fin = 0;
    while (fin < avant.size() - debut && fin < texte.size() - debut &&
           avant[avant.size() - 1 - fin] == texte[texte.size() - 1 - fin])
        ++fin;
    if (debut > 0 && avant[debut - 1].isHighSurrogate())
        --debut;
    if (fin > 0 && avant[avant.size() - fin].isLowSurrogate())
        --fin;
    return {debut, fin};
}

// A field keeps its undo history: the user's change is taken back and made again as the filter
// made it, in one step that one undo takes back. Only the part that changed is written.
void remplacer(QLineEdit* ligne, const QString& actuel, const QString& texte) {
    const int curseur = curseurApres(ligne->cursorPosition(), actuel, texte);
    if (ligne->isUndoAvailable()) {
        ligne->undo();
        const QString avant = ligne->text();
        const auto [debut, fin] = partieChangee(avant, texte);
        ligne->setSelection(int(debut), int(avant.size() - fin - debut));
        ligne->insert(texte.sliced(debut, texte.size() - fin - debut));
    }
    // Filled by the program, or refused by the field's own rules: no history to keep.
    if (ligne->text() != texte)
        ligne->setText(texte);
    ligne->setCursorPosition(curseur);
}

void remplacer(QPlainTextEdit* memo, const QString& actuel, const QString& texte) {
    QTextDocument* document = memo->document();
    if (!document->isUndoAvailable()) {
        // Filled by the program: no history to keep.
        const int curseur = curseurApres(memo->textCursor().position(), actuel, texte);
        memo->setPlainText(texte);
        QTextCursor c = memo->textCursor();
        c.setPosition(curseur);
        memo->setTextCursor(c);
        return;
    }
    document->undo();
    const QString avant = texteDe(memo);
    const auto [debut, fin] = partieChangee(avant, texte);
    QTextCursor modification(document);
    modification.setPosition(int(debut));
    modification.setPosition(int(avant.size() - fin), QTextCursor::KeepAnchor);
    modification.insertText(texte.sliced(debut, texte.size() - fin - debut));
    memo->setTextCursor(modification);
}

// Run on every change of the field's text, by the user or by the program: the text is folded to
// what the workbook can hold, the characters it still cannot hold are left out and named. The
// changes the filter makes itself pass by.
template <class Champ> void surveiller(Champ* champ) {
    champ->setProperty(k_surveille, true);
    auto accepte = std::make_shared<QString>(texteDe(champ));
    auto enCours = std::make_shared<bool>(false);
    QObject::connect(champ, &Champ::textChanged, champ, [champ, accepte, enCours] {
        const QString actuel = texteDe(champ);
        if (*enCours || actuel == *accepte)
            return;
        const Windows1252::TexteSaisi saisi = Windows1252::texteSaisi(actuel);
        if (saisi.texte != actuel) {
            *enCours = true;
            remplacer(champ, actuel, saisi.texte);
            *enCours = false;
        }
        *accepte = texteDe(champ);
        if (!saisi.refuse.isEmpty())
            avertir(Windows1252::messageCaractereRefuse(saisi.refuse));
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
