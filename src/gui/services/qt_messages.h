#pragma once
// Message boxes for the program, over QMessageBox. Texts are UTF-8 and shown
// as plain text. A box has the caption "Horavia", except the warnings and
// notices of ask(), captioned "Warning" and "Information".
//
// For tests the service answers without showing anything: set_next_answer()
// queues answers, set_headless() silences every box; what would have been
// shown is recorded in shown().
//
// While the program is being ended by a signal, no box may wait for a user
// who has gone: set_console_when() names that condition, and while it holds
// every box is written to standard error instead, and ask() takes the
// answer of Escape.

#include <QMessageBox>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/services.h"
#include "platform/text_writer.h"

namespace horavia {

class qt_message_service final : public message_service {
public:
    // Parent of the boxes; may be null. Borrowed.
    explicit qt_message_service(QWidget* parent = nullptr) : parent_(parent) {}

    void show_message(const std::string& text) override;
    void show_error(const std::string& text) override;
    dialog_answer ask(dialog_kind kind, const std::string& text, dialog_buttons buttons) override;

    // The next box is not shown: it is recorded, and an ask() returns `answer`.
    void set_next_answer(dialog_answer answer) { answers_.push_back(answer); }
    // While on, no box is shown: each is recorded, and ask() answers from the
    // queue, else with its default button.
    void set_headless(bool on) { headless_ = on; }

    struct shown_box {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    };
    // While `when` returns true, boxes go to `out` (standard error when not
    // given; borrowed) as lines of the program's name
    // (QCoreApplication::applicationName), ": " and the text.
    void set_console_when(std::function<bool()> when, text_writer* out = nullptr) {
        console_when_ = std::move(when);
        console_ = out != nullptr ? out : &standard_error_;
    }

    // The boxes answered without showing them, oldest first. Boxes really
    // shown are not kept, so a long run collects nothing.
    const std::vector<shown_box>& shown() const { return shown_; }

    // The box as it would be shown, with its default and Escape buttons set.
    static std::unique_ptr<QMessageBox>
    make_box(const QString& caption, const QString& text, QMessageBox::Icon icon,
             QMessageBox::StandardButtons buttons, QWidget* parent,
             QMessageBox::StandardButton default_button = QMessageBox::NoButton);

private:
    // Shows (or records) one box and returns the button that closed it.
    QMessageBox::StandardButton run(const QString& caption, const std::string& text, QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton default_button = QMessageBox::NoButton);

    QWidget* parent_;
    std::deque<dialog_answer> answers_;
    bool headless_ = false;
    std::function<bool()> console_when_;
    file_writer standard_error_{stderr};
    text_writer* console_ = &standard_error_;
    std::vector<shown_box> shown_;
};

} // namespace horavia
