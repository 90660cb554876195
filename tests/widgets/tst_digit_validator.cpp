// What the clock edits take from a paste or a drop: digits after at most one
// leading blank, else nothing of it.

#include <QLineEdit>
#include <QtTest>

#include "gui/main_window/clock_panel.h"

// Inserts text into a line edit limited by accept_digits_only and checks that the insertion is
// kept whole or refused whole. Each row gives the text before, the text inserted at its end and
// the text expected after.
class tst_digit_validator : public QObject {
    Q_OBJECT

private slots:
    void a_paste_is_taken_whole_or_not_at_all_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("digits") << ""
                                << "1230"
                                << "1230";
        QTest::newRow("digits after digits") << "1"
                                             << "5"
                                             << "15";
        QTest::newRow("one leading blank") << ""
                                           << " 7"
                                           << " 7";
        QTest::newRow("a lone blank") << ""
                                      << " "
                                      << " ";
        QTest::newRow("two leading blanks") << ""
                                            << "  7"
                                            << "";
        // The resulting text is judged, not the pasted piece: a blank alone fits an empty field,
        // but here it would make "1 ", so "1" stays.
        QTest::newRow("a blank after a digit") << "1"
                                               << " "
                                               << "1";
        QTest::newRow("a trailing blank") << ""
                                          << "7 "
                                          << "";
        QTest::newRow("a letter among digits") << ""
                                               << "1a2"
                                               << "";
        QTest::newRow("a sign") << ""
                                << "-5"
                                << "";
        QTest::newRow("a line break") << ""
                                      << "12\n"
                                      << "";
        // Unicode counts this character and the full-width ones below as digits, but the field
        // takes only 0 to 9.
        QTest::newRow("digits of another script") << "" << QString::fromUtf8("\u0663") << "";
        QTest::newRow("full-width digits") << "" << QString::fromUtf8("\uff11\uff12") << "";
        QTest::newRow("a refused paste keeps the text") << "42"
                                                        << "x"
                                                        << "42";
    }
    void a_paste_is_taken_whole_or_not_at_all() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QLineEdit edit;
        horavia::accept_digits_only(&edit);
        edit.setText(before);
        // Moves to the end without selecting, so the insertion follows the old text and does not
        // replace it.
        edit.end(false);
        // insert checks the result against the validator and drops the whole insertion if it is
        // invalid, as a paste does.
        edit.insert(pasted);
        QCOMPARE(edit.text(), after);
    }
};

QTEST_MAIN(tst_digit_validator)
#include "tst_digit_validator.moc"
