#include "gui/services/after_first_frame.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <utility>

namespace horavia {

namespace {

// Lives as the window's child until its work is queued, then goes.
class first_frame_watch final : public QObject {
public:
    first_frame_watch(QWidget& window, std::function<void()> work)
        : QObject(&window), work_(std::move(work)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window itself is painted first, then its children, all in one
        // turn of the loop: what is queued now runs once the frame is out.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void after_first_frame(QWidget& window, std::function<void()> work) {
    new first_frame_watch(window, std::move(work));
}

} // namespace horavia
