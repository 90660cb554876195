#pragma once
// The program's own help window: an HTML help file in a browser with Back and
// Close, modeless, titled "Horavia Help". Escape closes it. It is a main
// window of its own, so assistive tools list it as a frame beside Horavia's.

#include <QMainWindow>
#include <QString>

class QPushButton;
class QTextBrowser;

namespace horavia {

class help_viewer : public QMainWindow {
    Q_OBJECT

public:
    explicit help_viewer(QWidget* parent = nullptr);

    // Opens `file` scrolled to the anchor `topic` (an element with id="topic"
    // or name="topic") and brings the window up. Returns false, showing
    // nothing, when the file is missing or unreadable or has no such anchor.
    bool show_help(const QString& file, const QString& topic);

    QTextBrowser* browser() const { return browser_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTextBrowser* browser_;
    QPushButton* back_;
};

// True when `html` holds an anchor named `topic` (id= or name=, either quote).
bool has_anchor(const QString& html, const QString& topic);

} // namespace horavia
