#include "platform/fenetres/QtDialogues.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// A server's text made to look like a link.
const QString k_lien = QStringLiteral("Erreur Indy : <a href=\"http://exemple.invalid/\">cliquez ici</a>");

// Calls `regarder` on the first modal box shown, then closes it.
void regarderLaBoite(const std::function<void(QDialog*)>& regarder) {
    auto* guet = new QTimer;
    QObject::connect(guet, &QTimer::timeout, [guet, regarder] {
        auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        guet->stop();
        guet->deleteLater();
        regarder(boite);
        boite->reject();
    });
    guet->start(20);
}

} // namespace

// The real message and input boxes: whatever the text holds, it is shown as it is.
class TestQtDialogues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textesEnClair_data() {
        QTest::addColumn<bool>("saisie");
        QTest::newRow("message box") << false;
        QTest::newRow("input box") << true;
    }

    void textesEnClair() {
        QFETCH(bool, saisie);
        QtDialogues dialogues;
        QList<Qt::TextFormat> formats;
        QStringList textes;
        regarderLaBoite([&](QDialog* boite) {
            if (auto* message = qobject_cast<QMessageBox*>(boite)) {
                formats << message->textFormat();
                textes << message->text();
            }
            for (const QLabel* etiquette : boite->findChildren<QLabel*>()) {
                if (etiquette->text().contains(QStringLiteral("cliquez ici"))) {
                    formats << etiquette->textFormat();
                    textes << etiquette->text();
                }
            }
        });
        if (saisie)
            QCOMPARE(dialogues.saisie(QStringLiteral("Titre"), k_lien, QStringLiteral("x")), std::nullopt);
        else
            dialogues.message(TypeMessage::Erreur, k_lien, Boutons::Ok);
        QVERIFY(!formats.isEmpty());
        for (const Qt::TextFormat format : formats)
            QCOMPARE(format, Qt::PlainText);
        for (const QString& texte : textes)
            QCOMPARE(texte, k_lien);
    }
};

QTEST_MAIN(TestQtDialogues)
#include "tst_qtdialogues.moc"
