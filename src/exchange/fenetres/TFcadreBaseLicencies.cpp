#include "exchange/fenetres/TFcadreBaseLicencies.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int k_hauteurLigne = 30;

QLineEdit* champ(QWidget* parent, const char* nom, const QString& texte, int x, int largeur) {
    auto* e = new QLineEdit(texte, parent);
    e->setObjectName(QLatin1String(nom));
    e->setReadOnly(true);
    e->setGeometry(x, 2, largeur, 24);
    e->setCursorPosition(0);
    return e;
}

} // namespace

TFcadreBaseLicencies::TFcadreBaseLicencies(const typeBase& base, bool avecCoche, QWidget* parent)
    : QFrame(parent) {
    cac = new QCheckBox(this);
    cac->setObjectName(QStringLiteral("cac"));
    cac->setGeometry(2, 5, 20, 20);
    cac->setVisible(avecCoche);
    nomClub = champ(this, "nomClub", base.NOMCLUB, 26, 280);
    numeroClub = champ(this, "numeroClub", base.NUMEROCLUB, 310, 90);
    dateMAJ = champ(this, "dateMAJ", base.MAJ, 404, 150);
    nbLicencies = champ(this, "nbLicencies", QString::number(base.NOMBRELICENCIES), 558, 50);
    nomFichier = new QLabel(base.FICHIER, this);
    nomFichier->setObjectName(QStringLiteral("nomFichier"));
    nomFichier->hide();
    emplacement = new QLabel(base.ORIGINE, this);
    emplacement->setObjectName(QStringLiteral("emplacement"));
    emplacement->hide();
    setFixedSize(612, 28);
}

bool TFcadreBaseLicencies::coche() const {
    // A row of the workbook's bases has no tick box and is never ticked.
    return !cac->isHidden() && cac->isChecked();
}

void placerLigne(QWidget* panneau, QWidget* ligne, int index, int gauche) {
    ligne->move(gauche, index * k_hauteurLigne);
    ligne->show();
    panneau->setMinimumSize(qMax(panneau->minimumWidth(), gauche + ligne->width()),
                            (index + 1) * k_hauteurLigne);
}
