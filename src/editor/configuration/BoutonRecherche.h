#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;

// A licensee search button that tells which mouse button pressed it: the left button searches by
// name, the right one shows the club's whole list. The keyboard's click acts as the left button.
class BoutonRecherche : public QObject {
public:
    BoutonRecherche(QAbstractButton* bouton, std::function<void(Qt::MouseButton)> rechercher);

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    QAbstractButton* m_bouton;
    std::function<void(Qt::MouseButton)> m_rechercher;
};
