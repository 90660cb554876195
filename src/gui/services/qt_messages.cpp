#include "gui/services/qt_messages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>

#include "gui/services/focus_return.h"
#include "gui/services/text_qt.h"

namespace horavia {

namespace {

// The application's own title: the caption of plain messages and of the error
// report. The running clock time goes to the main window's name only.
const QString app_caption = QStringLiteral("Horavia");

QMessageBox::StandardButton to_button(dialog_answer answer) {
    switch (answer) {
    case dialog_answer::yes:
        return QMessageBox::Yes;
    case dialog_answer::no:
        return QMessageBox::No;
    case dialog_answer::ok:
        break;
    }
    return QMessageBox::Ok;
}

// Whatever is neither Yes nor No counts as ok, NoButton included, so run() has to settle an
// unclear close before this.
dialog_answer to_answer(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return dialog_answer::yes;
    case QMessageBox::No:
        return dialog_answer::no;
    default:
        return dialog_answer::ok;
    }
}

// OK, else Yes, is the default unless the question names its own; Cancel,
// else No, answers Escape.
QMessageBox::StandardButton default_of(QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton given = QMessageBox::NoButton) {
    // A given button is taken as it is, without a check that it is among `buttons`.
    if (given != QMessageBox::NoButton)
        return given;
    return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes;
}

// A Yes/No box gives No here but Yes as its plain default; a box with OK alone has neither Cancel
// nor No and falls through to OK.
QMessageBox::StandardButton escape_of(QMessageBox::StandardButtons buttons) {
    if (buttons.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    if (buttons.testFlag(QMessageBox::No))
        return QMessageBox::No;
    return default_of(buttons);
}

} // namespace

std::unique_ptr<QMessageBox> qt_message_service::make_box(const QString& caption, const QString& text,
                                                          QMessageBox::Icon icon,
                                                          QMessageBox::StandardButtons buttons,
                                                          QWidget* parent,
                                                          QMessageBox::StandardButton default_button) {
    // The box may have a parent, yet the caller owns it: deleting a child first takes it off its
    // parent's list, so it is not deleted twice.
    auto box = std::make_unique<QMessageBox>(icon, caption, text, buttons, parent);
    box->setTextFormat(Qt::PlainText); // a city name with "<" is no markup
    box->setDefaultButton(default_of(buttons, default_button));
    box->setEscapeButton(escape_of(buttons));
    return box;
}

QMessageBox::StandardButton qt_message_service::run(const QString& caption, const std::string& text,
                                                    QMessageBox::Icon icon,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton default_button) {
    const QString qtext = to_qstring(text);
    // Settled once, so the record and the real box name the same default; make_box passes a given
    // button through unchanged.
    const QMessageBox::StandardButton by_default = default_of(buttons, default_button);
    // Queued answers win over the console and headless mode. Plain messages use them up too: a yes
    // queued for a question is gone if a show_message() comes first.
    if (!answers_.empty()) {
        shown_.push_back({caption, qtext, icon, buttons, by_default});
        const dialog_answer answer = answers_.front();
        answers_.pop_front();
        return to_button(answer);
    }
    // The function is tested before it is called, as calling an empty std::function throws.
    if (console_when_ && console_when_()) {
        // The program's name, not the caption: the title may be a clock time by now.
        *console_ << QCoreApplication::applicationName().toStdString() << ": " << text << '\n';
        // Nobody is there to agree, so a Yes/No question is answered No, even where Yes is its
        // default. Such a box is not added to shown_.
        return escape_of(buttons);
    }
    if (headless_) {
        shown_.push_back({caption, qtext, icon, buttons, by_default});
        return by_default;
    }
    // A modal box runs its own event loop, so timers keep ticking meanwhile.
    const auto box = make_box(caption, qtext, icon, buttons, parent_, by_default);
    // Must be made before exec(), while the focus is still on the caller's control. Declared after
    // the box, it is destroyed first, handing the focus back once the box has closed.
    const focus_return back;
    box->exec();
    const auto clicked = box->standardButton(box->clickedButton());
    // A box closed without a standard button gives NoButton, which to_answer would read as ok;
    // Escape's button makes it a No for a Yes/No question.
    return clicked == QMessageBox::NoButton ? escape_of(buttons) : clicked;
}

void qt_message_service::show_message(const std::string& text) {
    run(app_caption, text, QMessageBox::NoIcon, QMessageBox::Ok);
}

void qt_message_service::show_error(const std::string& text) {
    run(app_caption, text, QMessageBox::Critical, QMessageBox::Ok);
}

dialog_answer qt_message_service::ask(dialog_kind kind, const std::string& text, dialog_buttons buttons) {
    const bool warning = kind == dialog_kind::warning;
    const QString caption = warning
                                ? QCoreApplication::translate("horavia::qt_message_service", "Warning")
                                : QCoreApplication::translate("horavia::qt_message_service", "Information");
    const QMessageBox::Icon icon = warning ? QMessageBox::Warning : QMessageBox::Information;
    // Any kind of buttons other than ok gives Yes and No; the two Yes/No forms differ only in the
    // default passed below.
    const QMessageBox::StandardButtons set = buttons == dialog_buttons::ok
                                                 ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                                 : (QMessageBox::Yes | QMessageBox::No);
    // NoButton leaves the choice to default_of: OK for a lone OK, Yes for a Yes/No question that
    // does not ask for No.
    return to_answer(
        run(caption, text, icon, set,
            buttons == dialog_buttons::yes_no_default_no ? QMessageBox::No : QMessageBox::NoButton));
}

} // namespace horavia
