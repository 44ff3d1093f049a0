#include "data/Tdata.h"
#include "editor/principale/ApplicationVoren.h"
#include "editor/principale/TFprincipale.h"
#include "exchange/fenetres/AttenteServeur.h"
#include "platform/TraductionsQt.h"
#include "platform/fenetres/QtDialogues.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

// Hints show at once, without the usual delay.
class StyleBullesImmediates : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
};

} // namespace

// Creates the main window, which makes every other window when it is first used, and the data
// module, then runs the message loop until the main window closes.
int main(int argc, char* argv[]) {
    ApplicationVoren application(argc, argv);
    QApplication::setStyle(new StyleBullesImmediates);
    QtDialogues dialoguesQt;
    installerDialogues(&dialoguesQt);
    installerTraductionsQt(application);
    installerAttenteServeur();

    TFprincipale principale;
    data();
    principale.showMaximized();
    return application.exec();
}
