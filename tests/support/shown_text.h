#pragma once
// Where a text browser shows a piece of its document, so a test can tell a
// help window that opened at its topic from one that merely loaded the file;
// and a help file that tells them apart.

#include <QByteArray>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace horavia::testing {

// A help file whose topic "main", headed "Using Horavia", has a long stretch
// of other text above and below it: neither the start nor the end of the file
// shows the topic, only a viewer that opened at it.
inline QByteArray help_with_main_far_down() {
    QByteArray html = "<html><body><h1 id=\"index\">Contents</h1>";
    for (int i = 0; i < 300; ++i)
        html += "<p>Another topic</p>";
    html += "<h2 id=\"main\">Using Horavia</h2><p>Move the pointer over the map.</p>";
    for (int i = 0; i < 300; ++i)
        html += "<p>More text</p>";
    html += "</body></html>";
    return html;
}

// The line holding the first `text` of the document, in viewport pixels;
// a null rectangle when the document lacks it.
inline QRect line_of(const QTextBrowser& browser, const QString& text) {
    const QTextCursor found = browser.document()->find(text);
    return found.isNull() ? QRect() : browser.cursorRect(found);
}

// True when that line is the first one the browser shows: wholly inside the
// viewport, with no room for another line above it.
inline bool opens_at(const QTextBrowser& browser, const QString& text) {
    const QRect line = line_of(browser, text);
    return !line.isNull() && browser.viewport()->rect().contains(line) && line.top() < line.height();
}

// For failure messages: where the line is and how far the browser scrolled.
inline QString where_shown(const QTextBrowser& browser, const QString& text) {
    const QRect line = line_of(browser, text);
    return QStringLiteral("'%1' at y %2 (height %3) in a viewport %4 high, scrolled to %5 of %6")
        .arg(text)
        .arg(line.top())
        .arg(line.height())
        .arg(browser.viewport()->height())
        .arg(browser.verticalScrollBar()->value())
        .arg(browser.verticalScrollBar()->maximum());
}

} // namespace horavia::testing
