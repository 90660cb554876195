// Reading the half of the day from a clock's am/pm caption.

#include <QTest>

#include "gui/main_window/clock_captions.h"

using horavia::caption_is_pm;

// Checks that caption_is_pm compares the whole caption: the exact caption_am text gives false. The
// bare "am", which lacks the accelerator, is a different text and counts as pm, just as caption_pm
// does.
class tst_clock_captions : public QObject {
    Q_OBJECT

private slots:
    void only_the_exact_morning_caption_is_am_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("pm");
        QTest::newRow("morning") << QString::fromLatin1(horavia::caption_am) << false;
        QTest::newRow("afternoon") << QString::fromLatin1(horavia::caption_pm) << true;
        QTest::newRow("without the accelerator") << QStringLiteral("am") << true;
    }
    void only_the_exact_morning_caption_is_am() {
        QFETCH(QString, caption);
        QFETCH(bool, pm);
        QCOMPARE(caption_is_pm(caption), pm);
    }
};

QTEST_APPLESS_MAIN(tst_clock_captions)
#include "tst_clock_captions.moc"
