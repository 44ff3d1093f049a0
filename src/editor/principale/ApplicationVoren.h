#pragma once

#include <QApplication>
#include <QSet>

class QEvent;
class QObject;

// The program's application: an operation that names a table column the table lacks (a
// programming error, ColonneInconnue) is stopped where it is and said, in place of ending the
// program. A test program that uses a plain QApplication fails there instead.
class ApplicationVoren : public QApplication {
public:
    ApplicationVoren(int& argc, char** argv);

    bool notify(QObject* receveur, QEvent* event) override;

private:
    // Each fault is said, but once between two of the user's key or button presses: what fails
    // again by itself (a window repainted under the message or after it) stops without another
    // message, while the same fault met by the user's next Enter or click is said again.
    QSet<QString> m_dits;
    bool m_enMessage = false;
};
