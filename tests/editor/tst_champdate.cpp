#include "editor/controles/TChampDate.h"
#include "platform/Horloge.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

class TestChampDate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        fixerHorloge([] { return QDateTime(QDate(2025, 3, 7), QTime(9, 0)); });
    }
    void cleanup() { fixerHorloge({}); }

    // Digits typed from wherever the cursor stands replace the digits under it and pass over the
    // slashes; an impossible day stays as typed and reads as no date.
    void typing_data() {
        QTest::addColumn<QString>("depart");
        QTest::addColumn<int>("curseur");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QDate>("date");
        QTest::newRow("month in the middle") << "07/03/2025" << 3 << "11"
                                             << "07/11/2025" << QDate(2025, 11, 7);
        QTest::newRow("across a slash") << "07/03/2025" << 1 << "912"
                                        << "09/12/2025" << QDate(2025, 12, 9);
        QTest::newRow("year at the end") << "07/03/2025" << 6 << "2026"
                                         << "07/03/2026" << QDate(2026, 3, 7);
        QTest::newRow("whole date over an empty field") << "" << 0 << "14112024"
                                                        << "14/11/2024" << QDate(2024, 11, 14);
        QTest::newRow("31 February") << "07/02/2025" << 0 << "31"
                                     << "31/02/2025" << QDate();
        QTest::newRow("29 February of a common year") << "" << 0 << "29022025"
                                                      << "29/02/2025" << QDate();
        QTest::newRow("29 February of a leap year") << "" << 0 << "29022024"
                                                    << "29/02/2024" << QDate(2024, 2, 29);
        QTest::newRow("month 13") << "07/03/2025" << 3 << "13"
                                  << "07/13/2025" << QDate();
        QTest::newRow("digits missing") << "" << 0 << "0703"
                                        << "07/03/    " << QDate();
        QTest::newRow("letters refused") << "07/03/2025" << 0 << "ab"
                                         << "07/03/2025" << QDate(2025, 3, 7);
    }
    void typing() {
        QFETCH(QString, depart);
        QFETCH(int, curseur);
        QFETCH(QString, tape);
        QFETCH(QString, texte);
        QFETCH(QDate, date);
        TChampDate champ;
        champ.show();
        champ.setText(depart);
        champ.setFocus();
        champ.editeur()->setCursorPosition(curseur);
        QTest::keyClicks(champ.editeur(), tape);
        QCOMPARE(champ.text(), texte);
        QCOMPARE(champ.date(), date);
        QVERIFY(!champ.vide());
    }

    // Deleting every digit leaves an empty field; the date set is shown as dd/mm/yyyy.
    void emptyAndSet() {
        TChampDate champ;
        champ.setDate(QDate(2025, 3, 7));
        QCOMPARE(champ.text(), QString("07/03/2025"));
        champ.show();
        champ.editeur()->selectAll();
        QTest::keyClick(champ.editeur(), Qt::Key_Delete);
        QVERIFY(champ.vide());
        QVERIFY(!champ.date().isValid());
    }

    // The calendar opens on the date typed (today when there is none) in the field's language,
    // and the day clicked is written in the field.
    void calendar() {
        TChampDate champ;
        champ.setLocale(QLocale(QLocale::French, QLocale::France));
        champ.setText("31/02/2025");
        champ.show();
        champ.findChild<QToolButton*>("BTNcalendrier")->click();
        QCalendarWidget* calendrier = champ.calendarWidget();
        QVERIFY(calendrier->isVisible());
        QCOMPARE(calendrier->selectedDate(), QDate(2025, 3, 7));
        QCOMPARE(calendrier->locale().monthName(2), QString("février"));
        QCOMPARE(champ.text(), QString("31/02/2025"));
        emit calendrier->clicked(QDate(2025, 2, 28));
        QVERIFY(!calendrier->isVisible());
        QCOMPARE(champ.date(), QDate(2025, 2, 28));
    }
};

QTEST_MAIN(TestChampDate)
#include "tst_champdate.moc"
