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
// Set on a field of one line once the user typed in it, until its window shows again.
constexpr char k_tape[] = "saisieUtilisateur";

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

// What a field of one line takes of a text: a line break (CR LF as one), a tab or any other control
// character becomes a space. A memo keeps its lines.
QString surSesLignes(const QLineEdit*, const QString& texte) {
    QString ligne;
    ligne.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
            continue;
        ligne += c.category() == QChar::Other_Control ? QChar(u' ') : c;
    }
    return ligne;
}

QString surSesLignes(const QPlainTextEdit*, const QString& texte) {
    return texte;
}

// A text the program puts in a field of one line shows from its start: the end of a long name
// matters less than its beginning. Setting a text clears the field's history. A field the user
// has typed in since its window showed keeps the cursor where Qt leaves it: a text the program
// completes or corrects as he types goes on from its end.
bool rempliParLeProgramme(const QLineEdit* ligne) {
    return !ligne->isUndoAvailable() && !ligne->isRedoAvailable() && !ligne->property(k_tape).toBool();
}

bool rempliParLeProgramme(const QPlainTextEdit*) {
    return false;
}

void montrerDepuisLeDebut(QLineEdit* ligne) {
    ligne->setCursorPosition(0);
}

void montrerDepuisLeDebut(QPlainTextEdit*) {}

// The last text the user made in a field of one line (Qt tells it before the change itself): a
// window that sets the same text again as it is typed, to turn it into capitals, clears the history
// without the text being the program's.
void suivreSaisie(QLineEdit* ligne, const std::shared_ptr<QString>& saisi) {
    QObject::connect(ligne, &QLineEdit::textEdited, ligne, [ligne, saisi](const QString& texte) {
        *saisi = texte;
        ligne->setProperty(k_tape, true);
    });
}

void suivreSaisie(QPlainTextEdit*, const std::shared_ptr<QString>&) {}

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
    auto saisi = std::make_shared<QString>();
    suivreSaisie(champ, saisi);
    QObject::connect(champ, &Champ::textChanged, champ, [champ, accepte, enCours, saisi] {
        const QString actuel = texteDe(champ);
        const bool tape = actuel == *saisi;
        saisi->clear();
        if (*enCours || actuel == *accepte)
            return;
        const bool programme = !tape && rempliParLeProgramme(champ);
        const Windows1252::TexteSaisi saisi = Windows1252::texteSaisi(surSesLignes(champ, actuel));
        if (saisi.texte != actuel) {
            *enCours = true;
            remplacer(champ, actuel, saisi.texte);
            *enCours = false;
        }
        *accepte = texteDe(champ);
        if (programme)
            montrerDepuisLeDebut(champ);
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
        // Once the window has filled its fields as it shows: Qt leaves the cursor at the end of a
        // text set again unchanged, which no change signals.
        if (event->type() == QEvent::ShowToParent)
            for (QLineEdit* ligne : static_cast<QWidget*>(objet)->findChildren<QLineEdit*>()) {
                ligne->setProperty(k_tape, false);
                if (!aSurveiller(ligne) && rempliParLeProgramme(ligne) && !ligne->hasFocus())
                    montrerDepuisLeDebut(ligne);
            }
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
