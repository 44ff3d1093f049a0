#include "platform/fenetres/QtDialogues.h"

#include "platform/fenetres/Bureau.h"
#include "platform/fenetres/SaisieWindows1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QTreeView>

namespace {

QString pourAffichage(const QString& texte) {
    QString t = texte;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QWidget* fenetreActive() {
    return QApplication::activeWindow();
}

const QString k_titreBoites = QStringLiteral("VOREN");

// A box of a few words ("Terminé") is as narrow as its text, and the window manager then cuts its
// title to make room for its buttons: the box is made wide enough for both.
void laisserPlaceAuTitre(QMessageBox& box) {
    auto* grille = qobject_cast<QGridLayout*>(box.layout());
    if (!grille)
        return;
    const int largeur = largeurPourLeTitre(box.windowTitle());
    grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grille->rowCount(),
                    0, 1, grille->columnCount());
}

// Each answer its own access key and picture: the style marks Non and Annuler alike, in red,
// though Annuler changes nothing and gives up what was going on.
void distinguerReponses(QMessageBox& box) {
    const struct {
        QMessageBox::StandardButton bouton;
        const char* texte;
        const char* theme;
        QStyle::StandardPixmap secours;
    } reponses[] = {
        {QMessageBox::Yes, "&Oui", "emblem-default", QStyle::SP_DialogYesButton},
        {QMessageBox::No, "&Non", "process-stop", QStyle::SP_DialogNoButton},
        {QMessageBox::Cancel, "&Annuler", "go-previous", QStyle::SP_ArrowBack},
    };
    for (const auto& r : reponses) {
        if (QAbstractButton* bouton = box.button(r.bouton)) {
            bouton->setText(QString::fromLatin1(r.texte));
            bouton->setIcon(imageDuTheme(r.theme, r.secours));
        }
    }
}

// Qt's file dialog gives its columns the room of short English texts: the sizes and the kinds of
// the folder shown ("feuille de calcul Excel", "document PDF") are cut there. Once the folder is
// read, those two columns take the width of their captions and texts, the "Dernière modification"
// column that of its caption and a date, and the names what is left (never less than a third of
// the view): every column shows whole without scrolling.
void ajusterColonnes(QTreeView* vue) {
    enum { k_nom, k_taille, k_type, k_date };
    constexpr int k_marges = 24;
    QHeaderView* entete = vue->header();
    vue->resizeColumnToContents(k_taille);
    vue->resizeColumnToContents(k_type);
    const QFontMetrics mesure = entete->fontMetrics();
    const QString titre = vue->model()->headerData(k_date, Qt::Horizontal).toString();
    const QString date =
        QLocale::system().toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), QLocale::ShortFormat);
    entete->resizeSection(k_date,
                          qMax(mesure.horizontalAdvance(titre), mesure.horizontalAdvance(date)) + k_marges);
    const int autres =
        entete->sectionSize(k_taille) + entete->sectionSize(k_type) + entete->sectionSize(k_date);
    const int largeur = vue->viewport()->width();
    entete->resizeSection(k_nom, qMax(largeur - autres, largeur / 3));
}

// The dialog at a width that shows its four columns within a laptop screen, over the windows kept
// on top. Answers the chosen path, empty when the user cancels.
QString choisirAvec(QFileDialog& dialogue) {
    constexpr QSize k_taille{900, 540};
    if (auto* vue = dialogue.findChild<QTreeView*>()) {
        if (auto* fichiers = qobject_cast<QFileSystemModel*>(vue->model()))
            QObject::connect(fichiers, &QFileSystemModel::directoryLoaded, vue,
                             [vue] { ajusterColonnes(vue); });
        // Once shown, at its size: a folder already read sends nothing.
        QTimer::singleShot(0, vue, [vue] { ajusterColonnes(vue); });
    }
    dialogue.resize(k_taille);
    auDessusDesFenetresFixes(&dialogue);
    if (dialogue.exec() != QDialog::Accepted)
        return QString();
    const QStringList choisis = dialogue.selectedFiles();
    return choisis.isEmpty() ? QString() : choisis.first();
}

} // namespace

Reponse QtDialogues::message(TypeMessage type, const QString& texte, Boutons boutons) {
    const Ouverture ouverte(*this);
    QMessageBox box(fenetreActive());
    box.setWindowTitle(k_titreBoites);
    // Messages carry servers' and files' text: markup in it is shown, never followed.
    box.setTextFormat(Qt::PlainText);
    box.setText(pourAffichage(texte));
    switch (type) {
    case TypeMessage::Avertissement:
        box.setIcon(QMessageBox::Warning);
        break;
    case TypeMessage::Erreur:
        box.setIcon(QMessageBox::Critical);
        break;
    case TypeMessage::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case TypeMessage::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (boutons) {
    case Boutons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Boutons::OuiNon:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Boutons::OuiNonAnnuler:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Boutons::OkAnnuler:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Boutons::OuiAnnuler:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
        break;
    case Boutons::OuiNonDefautNon:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    distinguerReponses(box);
    laisserPlaceAuTitre(box);
    auDessusDesFenetresFixes(&box);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Reponse::Ok;
    case QMessageBox::Yes:
        return Reponse::Oui;
    case QMessageBox::No:
        return Reponse::Non;
    case QMessageBox::Cancel:
        return Reponse::Annuler;
    default:
        // Closed without a button (another window's doing): as Escape would answer.
        if (boutons == Boutons::OuiNon || boutons == Boutons::OuiNonDefautNon)
            return Reponse::Non;
        return boutons == Boutons::Ok ? Reponse::Ok : Reponse::Annuler;
    }
}

std::optional<QString> QtDialogues::saisie(const QString& titre, const QString& invite, const QString& valeur,
                                           int longueurMax) {
    const Ouverture ouverte(*this);
    QInputDialog boite(fenetreActive());
    boite.setWindowTitle(titre.isEmpty() ? k_titreBoites : titre);
    boite.setLabelText(pourAffichage(invite));
    if (auto* etiquette = boite.findChild<QLabel*>())
        etiquette->setTextFormat(Qt::PlainText);
    boite.setInputMode(QInputDialog::TextInput);
    boite.setTextValue(valeur);
    if (auto* champ = boite.findChild<QLineEdit*>(); champ && longueurMax > 0)
        champ->setMaxLength(longueurMax);
    // What is typed there (a tab's name, a description) is kept in the workbook or its files.
    filtrerSaisiesWindows1252(boite);
    auDessusDesFenetresFixes(&boite);
    if (boite.exec() != QDialog::Accepted)
        return std::nullopt;
    return boite.textValue();
}

QString QtDialogues::ouvrirFichier(const QString& titre, const QString& dossier, const QString& filtre) {
    const Ouverture ouverte(*this);
    QFileDialog dialogue(fenetreActive(), titre, dossier, filtre);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    return choisirAvec(dialogue);
}

QString QtDialogues::enregistrerFichier(const QString& titre, const QString& cheminPropose,
                                        const QString& filtre) {
    const Ouverture ouverte(*this);
    QFileDialog dialogue(fenetreActive(), titre, cheminPropose, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    // The program asks itself before replacing a file, once it has refused the names it never
    // writes over (a lock file, a workbook): the dialog's own question would come before them.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    return choisirAvec(dialogue);
}

QString QtDialogues::choisirDossier(const QString& titre, const QString& dossier) {
    const Ouverture ouverte(*this);
    QFileDialog dialogue(fenetreActive(), titre, dossier);
    dialogue.setFileMode(QFileDialog::Directory);
    dialogue.setOption(QFileDialog::ShowDirsOnly);
    return choisirAvec(dialogue);
}

std::optional<QFont> QtDialogues::choisirPolice(const QFont& initiale) {
    const Ouverture ouverte(*this);
    QFontDialog dialogue(initiale, fenetreActive());
    auDessusDesFenetresFixes(&dialogue);
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogue.selectedFont();
}

std::optional<QColor> QtDialogues::choisirCouleur(const QColor& initiale) {
    const Ouverture ouverte(*this);
    QColorDialog dialogue(initiale, fenetreActive());
    auDessusDesFenetresFixes(&dialogue);
    if (dialogue.exec() != QDialog::Accepted || !dialogue.selectedColor().isValid())
        return std::nullopt;
    return dialogue.selectedColor();
}

bool QtDialogues::configurerImprimante(QPrinter* imprimante) {
    const Ouverture ouverte(*this);
    QPrintDialog dialogue(imprimante, fenetreActive());
    auDessusDesFenetresFixes(&dialogue);
    return dialogue.exec() == QDialog::Accepted;
}

int QtDialogues::executerModal(QDialog* fenetre) {
    const Ouverture ouverte(*this);
    auDessusDesFenetresFixes(fenetre);
    return fenetre->exec();
}
