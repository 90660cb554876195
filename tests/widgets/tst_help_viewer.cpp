// The help window: opens a help file at a topic, or reports that it cannot.

#include <QAccessible>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "gui/widgets/help_viewer.h"
#include "support/qt_file_bytes.h"
#include "support/shown_text.h"

using horavia::has_anchor;
using horavia::help_viewer;
using horavia::testing::opens_at;
using horavia::testing::where_shown;

// Drives a real help_viewer through show_help and checks what a user or a screen reader then gets.
// The tests write pages into one shared temporary directory or open the shipped help, then read
// the outcome from the return value, the window's visibility, the browser's source URL and the
// scroll position. The accessibility tests go through QAccessible interfaces instead, and the
// anchor table calls has_anchor directly with no window.
class tst_help_viewer : public QObject {
    Q_OBJECT

private:
    // Shared by the tests and removed with the test object, so a file written by one test is still
    // there for the next; absent.html must stay a name that no test writes.
    QTemporaryDir dir_;

    // Returns an empty path when the write fails, which a caller sees only through its later
    // checks.
    QString write_file(const QString& name, const QByteArray& content) {
        const QString path = dir_.filePath(name);
        return horavia::testing::write_bytes(path, content) ? path : QString();
    }

    QString write_long_help() {
        return write_file(QStringLiteral("Horavia.html"), horavia::testing::help_with_main_far_down());
    }

private slots:
    void opens_the_file_at_the_topic() {
        const QString path = write_long_help();
        help_viewer viewer;
        QVERIFY(viewer.show_help(path, QStringLiteral("main")));
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Horavia Help"));
        // The source URL carries both parts: toLocalFile gives the path without the fragment, and
        // the fragment is the topic.
        QCOMPARE(viewer.browser()->source().toLocalFile(), path);
        QCOMPARE(viewer.browser()->source().fragment(), QStringLiteral("main"));
        const QString heading = QStringLiteral("Using Horavia");
        // Retried while events run, because the scroll position may settle only after show_help
        // has returned.
        QTRY_VERIFY2(opens_at(*viewer.browser(), heading),
                     qPrintable(where_shown(*viewer.browser(), heading)));
    }

    // The main window keeps its viewer: asking for help again, after reading
    // elsewhere in the file, must show the topic again.
    void asking_again_goes_back_to_the_topic_data() {
        QTest::addColumn<bool>("closed_in_between");
        QTest::newRow("viewer still open") << false;
        QTest::newRow("viewer closed in between") << true;
    }
    void asking_again_goes_back_to_the_topic() {
        QFETCH(bool, closed_in_between);
        const QString path = write_long_help();
        const QString heading = QStringLiteral("Using Horavia");
        help_viewer viewer;
        QVERIFY(viewer.show_help(path, QStringLiteral("main")));
        QTRY_VERIFY(opens_at(*viewer.browser(), heading));

        // Scrolling by hand leaves the source URL at #main, so the second request names the URL
        // the browser already has. Only the position can show whether it was honoured.
        viewer.browser()->verticalScrollBar()->setValue(0);
        // Without this the last check could pass on a page that never left the topic.
        QVERIFY(!opens_at(*viewer.browser(), heading));
        if (closed_in_between) {
            viewer.close();
            QVERIFY(!viewer.isVisible());
        }
        QVERIFY(viewer.show_help(path, QStringLiteral("main")));
        QVERIFY(viewer.isVisible());
        QTRY_VERIFY2(opens_at(*viewer.browser(), heading),
                     qPrintable(where_shown(*viewer.browser(), heading)));
    }

    void escape_closes_it() {
        const QString path = write_long_help();
        help_viewer viewer;
        QVERIFY(viewer.show_help(path, QStringLiteral("main")));
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        // The key goes to the browser, which holds the text, not to the window, so Escape has to
        // work from inside the page.
        QTest::keyClick(viewer.browser(), Qt::Key_Escape);
        QVERIFY(!viewer.isVisible());
    }

    // A window of its own for assistive tools: a frame, not a nameless filler.
    void is_a_window_for_assistive_tools() {
        // No show_help comes first: the title and role must be in place from construction.
        help_viewer viewer;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&viewer);
        QVERIFY(a != nullptr);
        QCOMPARE(a->role(), QAccessible::Window);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Horavia Help"));
    }

    // The shipped help opens on a list of its sections; each entry leads to its section.
    void the_shipped_help_lists_its_sections_with_links_to_them() {
        QFile file(QStringLiteral(HORAVIA_SHIPPED_DIR "/Horavia.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QStringList sections;
        // Matches only headings whose sole attribute is an id of lower-case letters, so a section
        // id with a digit or hyphen would drop out of the comparison.
        for (const auto& m : QRegularExpression(QStringLiteral("<h2 id=\"([a-z]+)\">")).globalMatch(html))
            sections << m.captured(1);
        // Guards the comparison below, since two empty lists would compare equal.
        QVERIFY(sections.size() > 5);
        const int contents = html.indexOf(QStringLiteral("<ul id=\"contents\">"));
        QVERIFY(contents > 0);
        // Cuts from the list's opening tag to the first closing tag after it: with the list at 500
        // and its end at 900, 400 characters. Links further down the page are thus not counted.
        const QString list = html.mid(contents, html.indexOf(QStringLiteral("</ul>"), contents) - contents);
        QStringList linked;
        for (const auto& m : QRegularExpression(QStringLiteral("<a href=\"#([a-z]+)\">")).globalMatch(list))
            linked << m.captured(1);
        // Compares order as well as content, so the contents must follow the sequence of the
        // sections.
        QCOMPARE(linked, sections);

        help_viewer viewer;
        QVERIFY(viewer.show_help(file.fileName(), QStringLiteral("main")));
        // A URL of only a fragment is resolved against the current source, as when a link in the
        // page is followed.
        viewer.browser()->setSource(QUrl(QStringLiteral("#keys")));
        QCOMPARE(viewer.browser()->source().fragment(), QStringLiteral("keys"));
        const QString first_key = QStringLiteral("Ctrl+H, Ctrl+T"); // the first line of the section's table
        // Waits for the page to leave the top, because the check after it is made only once.
        QTRY_VERIFY(viewer.browser()->verticalScrollBar()->value() > 0);
        QVERIFY2(viewer.browser()->viewport()->rect().contains(
                     horavia::testing::line_of(*viewer.browser(), first_key)),
                 qPrintable(where_shown(*viewer.browser(), first_key)));
    }

    // A reader walks the page as a document: headings, paragraphs and table
    // cells each on their own, and the contents' links as links it follows.
    void a_reader_walks_the_page_by_headings_and_links() {
        help_viewer viewer;
        QVERIFY(
            viewer.show_help(QStringLiteral(HORAVIA_SHIPPED_DIR "/Horavia.html"), QStringLiteral("main")));
        QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(viewer.browser());
        QVERIFY(doc);
        QCOMPARE(doc->role(), QAccessible::Document);
        QStringList headings;
        QAccessibleInterface* link = nullptr;
        for (int i = 0; i < doc->childCount(); ++i) {
            QAccessibleInterface* part = doc->child(i);
            // Readers walk up as well as down, so each child must name the document as its parent.
            QVERIFY(part && part->parent() == doc);
            const QString name = part->text(QAccessible::Name);
            // Qt's text documents mark the start and end of frames and table cells with these two
            // noncharacters; they must not reach a name that is read aloud.
            QVERIFY2(!name.contains(QChar(0xfdd0)) && !name.contains(QChar(0xfdd1)), qPrintable(name));
            if (part->role() == QAccessible::Heading)
                headings << name;
            for (int j = 0; j < part->childCount(); ++j) {
                if (part->child(j)->role() == QAccessible::Link &&
                    part->child(j)->text(QAccessible::Name) == QLatin1String("Keys"))
                    link = part->child(j);
            }
        }
        QVERIFY2(headings.contains(QStringLiteral("Keys")), qPrintable(headings.join(u'|')));
        QVERIFY(headings.size() > 5);
        QVERIFY(link != nullptr);
        QAccessibleInterface* keys = nullptr;
        // Finds a heading, since the Keys check above has already proved that one exists; keys is
        // therefore not null below.
        for (int i = 0; i < doc->childCount() && keys == nullptr; ++i) {
            if (doc->child(i)->role() == QAccessible::Heading &&
                doc->child(i)->text(QAccessible::Name) == QLatin1String("Keys"))
                keys = doc->child(i);
        }
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // Accessible rectangles are in screen coordinates, so the viewport is mapped to them too,
        // once the window is exposed and has its place.
        const QRect view(viewer.browser()->viewport()->mapToGlobal(QPoint(0, 0)),
                         viewer.browser()->viewport()->size());
        // The heading must start out of view, or finding it in view after the press would prove
        // nothing.
        QVERIFY(!view.contains(keys->rect().topLeft()));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(viewer.browser()->source().fragment(), QStringLiteral("keys"));
        // Where a reader's review finds the heading follows the page to it.
        QVERIFY2(view.contains(keys->rect().topLeft()),
                 qPrintable(QStringLiteral("%1,%2").arg(keys->rect().x()).arg(keys->rect().y())));
    }

    void cannot_open_a_missing_file() {
        help_viewer viewer;
        QVERIFY(!viewer.show_help(dir_.filePath(QStringLiteral("absent.html")), QStringLiteral("main")));
        QVERIFY(!viewer.isVisible());
    }

    void cannot_open_a_topic_the_file_lacks() {
        // The word main stands only in the text and the sole anchor is index, so a plain text
        // search would wrongly accept the topic.
        const QString path =
            write_file(QStringLiteral("other.html"), "<html><body><a name=\"index\">Index</a>"
                                                     "<p>main</p></body></html>");
        help_viewer viewer;
        QVERIFY(!viewer.show_help(path, QStringLiteral("main")));
        QVERIFY(!viewer.isVisible());
        // The same viewer then opens the same file at index, which pins the refusal on the topic
        // and shows that a refusal does not spoil later requests.
        QVERIFY(viewer.show_help(path, QStringLiteral("index")));
    }

    void anchors_are_found_by_id_or_name_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("found");
        QTest::newRow("id") << QStringLiteral("<h1 id=\"main\">") << true;
        QTest::newRow("name") << QStringLiteral("<a name=\"main\"></a>") << true;
        QTest::newRow("single quotes, blanks") << QStringLiteral("<a NAME = 'main'>") << true;
        // The value must match whole: mainly begins with main but is another anchor.
        QTest::newRow("longer name") << QStringLiteral("<a name=\"mainly\">") << false;
        QTest::newRow("only in the text") << QStringLiteral("<p>id=main</p>") << false;
        QTest::newRow("other attribute") << QStringLiteral("<a href=\"main\">") << false;
        QTest::newRow("a class ending in id") << QStringLiteral("<p grid=\"main\">") << false;
    }
    void anchors_are_found_by_id_or_name() {
        QFETCH(QString, html);
        QFETCH(bool, found);
        QCOMPARE(has_anchor(html, QStringLiteral("main")), found);
    }
};

// Supplies main with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_help_viewer)
#include "tst_help_viewer.moc"
