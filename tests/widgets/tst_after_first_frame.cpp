// Work held back until a window's first frame is out.

#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <memory>

#include "gui/services/after_first_frame.h"

namespace {

// A window with a child, both counting their paints.
class counted : public QWidget {
public:
    // The counter belongs to the caller and must outlive the widget; with a null pointer the
    // widget paints but counts nothing.
    explicit counted(QWidget* parent = nullptr, int* paints = nullptr) : QWidget(parent), paints_(paints) {}
    int* paints_;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        if (paints_)
            ++*paints_;
    }
};

} // namespace

class tst_after_first_frame : public QObject {
    Q_OBJECT

private slots:
    void the_work_runs_once_after_the_window_and_its_children_painted() {
        int window_paints = 0, child_paints = 0, runs = 0;
        // No paint count can be -1, so the checks for at least 1 cannot pass on a value the work
        // never stored.
        int window_paints_seen = -1, child_paints_seen = -1;
        counted window(nullptr, &window_paints);
        window.resize(200, 100);
        auto* child = new counted(&window, &child_paints);
        child->setGeometry(10, 10, 50, 50);
        // Copies the counts at the moment the work runs, which shows whether both widgets had
        // painted by then and not just by the end of the test.
        horavia::after_first_frame(window, [&] {
            ++runs;
            window_paints_seen = window_paints;
            child_paints_seen = child_paints;
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0); // not shown: nothing painted yet

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        QVERIFY(window_paints_seen >= 1);
        QVERIFY(child_paints_seen >= 1);

        // Forces later frames, waits until one is counted, then drains the event queue, where a
        // second run might still be waiting.
        window.repaint();
        window.update();
        QTRY_VERIFY(window_paints > window_paints_seen);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void a_window_gone_before_its_first_frame_runs_nothing() {
        int runs = 0;
        {
            // Destroyed at the end of the block without ever being shown; `runs` outlives it, so a
            // late call would still be counted.
            auto window = std::make_unique<counted>();
            horavia::after_first_frame(*window, [&runs] { ++runs; });
        }
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(tst_after_first_frame)
#include "tst_after_first_frame.moc"
