#include "config/TFidentificationAdmin.h"
#include "data/Tdata.h"
#include "editor/principale/TFprincipale.h"
#include "editor/principale/TFvoren.h"
#include "platform/TraductionsQt.h"
#include "platform/fenetres/QtDialogues.h"
#include "sheets/TFeditions.h"
#include "sheets/TFfeuilleDeFrais.h"
#include "sheets/TFimages.h"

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

// Creates the windows and the data module in their fixed order, each kept for the whole run, then
// runs the message loop until the main window closes.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(new StyleBullesImmediates);
    QtDialogues dialoguesQt;
    installerDialogues(&dialoguesQt);
    installerTraductionsQt(application);

    TFprincipale principale;
    Fprincipale = &principale;
    data();
    TFvoren bandeau;
    // The banner left open never keeps the program running.
    bandeau.setAttribute(Qt::WA_QuitOnClose, false);
    Fvoren = &bandeau;
    Feditions();
    TFidentificationAdmin identificationAdmin(&principale);
    FidentificationAdmin = &identificationAdmin;
    Fimages();
    FfeuilleDeFrais();

    principale.showMaximized();
    const int resultat = application.exec();
    FidentificationAdmin = nullptr;
    Fvoren = nullptr;
    return resultat;
}
