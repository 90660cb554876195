#pragma once
// Changes a reader should hear although the focus stays where it is: the
// There city and its time after an arrow key, a search or a typed time. The
// toolkit here has no announcement for assistive tools, and a change
// elsewhere in the window goes unheard, so the change is told through the
// name of the control that has the focus ("Search: Tokyo, 9:05 pm"). The
// control gets its own name back when the focus leaves it.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace horavia {

struct app_state;

// "Tokyo, 9:05 pm": the current city and the There clock as they now show,
// for a reader whose focus stayed in the search or a clock edit; empty
// without a current city.
QString there_text(const app_state& state);

class spoken_changes : public QObject {
    Q_OBJECT

public:
    explicit spoken_changes(QObject* parent = nullptr);

    // Tells `text` once: the same text again says nothing, wherever the focus is now.
    void speak(const QString& text);

private:
    void focus_changed(QWidget* old);

    QPointer<QWidget> speaker_; // the control whose name carries the last text
    QString own_name_;          // its name as set before, often none
    QString heard_name_;        // what a reader called it before
    QString spoken_;
};

} // namespace horavia
