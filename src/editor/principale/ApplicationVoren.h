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
    // A fault is said once: an operation that fails again (a window repainted under the message)
    // stops without a second message.
    QSet<QString> m_dits;
    bool m_enMessage = false;
};
