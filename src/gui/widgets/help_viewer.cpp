/*
 * Shows a local HTML help file in its own window, opened at a named anchor. A request first reads
 * the file and looks for the anchor in its text, and only then touches the browser and brings up
 * the window, so a failed request leaves an open page as it was. Links and the Back button then
 * work on the browser's own history.
 */
#include "gui/widgets/help_viewer.h"
#include "gui/widgets/help_document_accessible.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace horavia {

bool has_anchor(const QString& html, const QString& topic) {
    if (topic.isEmpty())
        return false;
    // The \1 demands the same quote that opened the value, right after the topic: "zones" matches
    // id='zones' but not id="zones2". Escaping makes a dot or bracket in the topic stand for
    // itself.
    const QString pattern =
        QStringLiteral("\\b(?:id|name)\\s*=\\s*([\"'])%1\\1").arg(QRegularExpression::escape(topic));
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(html).hasMatch();
}

help_viewer::help_viewer(QWidget* parent)
    : QMainWindow(parent, Qt::Window), browser_(new QTextBrowser), back_(new QPushButton(tr("&Back"))) {
    setWindowTitle(tr("Horavia Help"));
    // A reader walks the page by its headings and follows its links.
    install_help_document_accessible();
    // The accessible factory recognises the browser by this name, so the two must stay the same.
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    resize(560, 480);
    browser_->setOpenExternalLinks(true);
    auto* client = new QWidget(this);
    setCentralWidget(client);

    auto* close = new QPushButton(tr("&Close"));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // There is no history yet; from here on the browser's backwardAvailable signal switches the
    // button.
    back_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
}

// Closed, it hands the keyboard back to the window it was opened from, also
// where no window manager would.
void help_viewer::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // The owner may be a control inside a window, so its top-level window is activated. With no
    // owner, or a hidden one, there is nothing to go back to.
    if (QWidget* owner = parentWidget(); owner != nullptr && owner->isVisible())
        owner->window()->activateWindow();
}

bool help_viewer::show_help(const QString& file, const QString& topic) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    if (!has_anchor(QString::fromUtf8(in.readAll()), topic))
        return false;

    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(topic);
    browser_->setSource(url);
    // Cleared after the load, so Back does not lead to pages from an earlier request; it becomes
    // available again once a link is followed.
    browser_->clearHistory();
    show();
    raise();
    activateWindow();
    return true;
}

} // namespace horavia
