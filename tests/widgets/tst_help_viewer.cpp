// The help window: opens a help file at a topic, or reports that it cannot.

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

class tst_help_viewer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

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
        QCOMPARE(viewer.browser()->source().toLocalFile(), path);
        QCOMPARE(viewer.browser()->source().fragment(), QStringLiteral("main"));
        const QString heading = QStringLiteral("Using Horavia");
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

        viewer.browser()->verticalScrollBar()->setValue(0);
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

    void cannot_open_a_missing_file() {
        help_viewer viewer;
        QVERIFY(!viewer.show_help(dir_.filePath(QStringLiteral("absent.html")), QStringLiteral("main")));
        QVERIFY(!viewer.isVisible());
    }

    void cannot_open_a_topic_the_file_lacks() {
        const QString path =
            write_file(QStringLiteral("other.html"), "<html><body><a name=\"index\">Index</a>"
                                                     "<p>main</p></body></html>");
        help_viewer viewer;
        QVERIFY(!viewer.show_help(path, QStringLiteral("main")));
        QVERIFY(!viewer.isVisible());
        QVERIFY(viewer.show_help(path, QStringLiteral("index")));
    }

    void anchors_are_found_by_id_or_name_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("found");
        QTest::newRow("id") << QStringLiteral("<h1 id=\"main\">") << true;
        QTest::newRow("name") << QStringLiteral("<a name=\"main\"></a>") << true;
        QTest::newRow("single quotes, blanks") << QStringLiteral("<a NAME = 'main'>") << true;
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

QTEST_MAIN(tst_help_viewer)
#include "tst_help_viewer.moc"
