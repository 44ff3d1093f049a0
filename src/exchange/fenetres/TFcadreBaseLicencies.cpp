#include "exchange/fenetres/TFcadreBaseLicencies.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int k_hauteurLigne = 30;
constexpr int k_gaucheNom = 26;
constexpr int k_ecart = 4;
constexpr QSize k_autresChamps{90, 150}; // club number, update date
constexpr int k_largeurNombre = 50;

// A club's name holds up to 32 characters, most often capitals: its field shows 32 of the widest whole.
int largeurNomClub() {
    constexpr int k_marges = 12;
    return QFontMetrics(QApplication::font("QLineEdit")).horizontalAdvance(QString(32, QLatin1Char('W'))) +
           k_marges;
}

} // namespace

TFcadreBaseLicencies::TFcadreBaseLicencies(const typeBase& base, bool avecCoche, QWidget* parent)
    : QFrame(parent) {
    cac = new QCheckBox(this);
    cac->setObjectName(QStringLiteral("cac"));
    cac->setGeometry(2, 5, 20, 20);
    cac->setVisible(avecCoche);
    nomClub = champLigne(this, "nomClub", base.NOMCLUB, k_gaucheNom, largeurNomClub());
    nomClub->setToolTip(base.NOMCLUB);
    numeroClub = champLigne(this, "numeroClub", base.NUMEROCLUB, nomClub->geometry().right() + 1 + k_ecart,
                            k_autresChamps.width());
    dateMAJ = champLigne(this, "dateMAJ", base.MAJ, numeroClub->geometry().right() + 1 + k_ecart,
                         k_autresChamps.height());
    nbLicencies = champLigne(this, "nbLicencies", QString::number(base.NOMBRELICENCIES),
                             dateMAJ->geometry().right() + 1 + k_ecart, k_largeurNombre);
    nomFichier = new QLabel(base.FICHIER, this);
    nomFichier->setObjectName(QStringLiteral("nomFichier"));
    nomFichier->hide();
    emplacement = new QLabel(base.ORIGINE, this);
    emplacement->setObjectName(QStringLiteral("emplacement"));
    emplacement->hide();
    setFixedSize(largeur(), 28);
}

int TFcadreBaseLicencies::largeur() {
    return k_gaucheNom + largeurNomClub() + k_autresChamps.width() + k_autresChamps.height() +
           k_largeurNombre + 4 * k_ecart;
}

bool TFcadreBaseLicencies::coche() const {
    // A row of the workbook's bases has no tick box and is never ticked.
    return !cac->isHidden() && cac->isChecked();
}

QLineEdit* champLigne(QWidget* ligne, const char* nom, const QString& texte, int x, int largeur) {
    auto* e = new QLineEdit(texte, ligne);
    e->setObjectName(QLatin1String(nom));
    e->setReadOnly(true);
    e->setGeometry(x, 2, largeur, 24);
    e->setCursorPosition(0);
    return e;
}

void placerLigne(QWidget* panneau, QWidget* ligne, int index, int gauche) {
    ligne->move(gauche, index * k_hauteurLigne);
    ligne->show();
    panneau->setMinimumSize(qMax(panneau->minimumWidth(), gauche + ligne->width()),
                            (index + 1) * k_hauteurLigne);
}
