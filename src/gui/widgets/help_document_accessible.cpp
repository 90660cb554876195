/*
 * Shows the help browser to assistive tools as a tree: the document, its non-empty text blocks,
 * and the links inside each block. The tree is built on the first question about the children and
 * thrown away whenever the text document changes, so the next question reads the new page. Blocks
 * and links have no QObject behind them; they are registered with Qt's accessibility cache by hand
 * and must be deleted by hand, the document deleting its blocks and a block its links. Positions
 * are worked out from the current scroll offset when asked for. Activating a link goes back up to
 * the document object, which loads the target or passes it to the desktop.
 */
#include "gui/widgets/help_document_accessible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <vector>

namespace horavia {
namespace {

// A link's visible text and its target as written in the page, not yet resolved against the page's
// address.
struct link_part {
    QString text;
    QString href;
};

// One heading or paragraph of the page, or one cell of a table.
struct block_part {
    QTextBlock block;
    int heading = 0; // 1 to 6 for a heading
    QString text;
    std::vector<link_part> links;
};

// Walks the text blocks in document order, which also visits the blocks inside table cells. Each
// part keeps its QTextBlock so that its place can be looked up later.
std::vector<block_part> parts_of(const QTextDocument* doc) {
    std::vector<block_part> parts;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        block_part p{b, b.blockFormat().headingLevel(), b.text().simplified(), {}};
        // Blocks that hold only white space, such as spacing lines, would be empty stops for a
        // reader.
        if (p.text.isEmpty())
            continue;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || !f.charFormat().isAnchor() || f.charFormat().anchorHref().isEmpty())
                continue;
            const QString href = f.charFormat().anchorHref();
            // Qt splits text into fragments wherever the format changes, so a link with one bold
            // word arrives as three fragments with the same target. Their text is joined, and the
            // reader meets one link instead of three.
            if (!p.links.empty() && p.links.back().href == href)
                p.links.back().text += f.text(); // one link over several formats
            else
                p.links.push_back({f.text(), href});
        }
        parts.push_back(std::move(p));
    }
    return parts;
}

class accessible_help_document;

// A link as a leaf of the tree with one action, press. Its document and parent pointers are not
// owned: the parent block deletes its links before it goes itself, and the document outlives both.
class accessible_link final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    accessible_link(accessible_help_document* doc, QAccessibleInterface* parent, link_part link)
        : doc_(doc), parent_(parent), link_(std::move(link)) {}
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return link_.text.simplified();
        if (t == QAccessible::Description)
            return link_.href;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return parent_->rect(); } // its paragraph's: where a reader finds it
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.linked = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override;

private:
    accessible_help_document* doc_;
    QAccessibleInterface* parent_;
    link_part link_;
};

class accessible_block final : public QAccessibleInterface {
public:
    accessible_block(accessible_help_document* doc, QAccessibleInterface* parent, block_part part)
        : doc_(doc), parent_(parent), part_(std::move(part)) {}
    // The links are in Qt's cache under their ids, and with no QObject whose end would remove
    // them, they must be deleted here or they would outlive the parent they point to.
    ~accessible_block() override {
        for (QAccessible::Id id : links_)
            QAccessible::deleteAccessibleInterface(id);
    }
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= static_cast<int>(part_.links.size()))
            return nullptr;
        // The first valid request registers all links of the block at once, in order, so an index
        // into part_.links is also an index into links_. Asking for child 2 of 3 creates three,
        // and later calls return the same objects.
        if (links_.empty())
            for (const link_part& l : part_.links)
                links_.push_back(QAccessible::registerAccessibleInterface(
                    new accessible_link(doc_, const_cast<accessible_block*>(this), l)));
        return QAccessible::accessibleInterface(links_[static_cast<std::size_t>(index)]);
    }
    int childCount() const override { return static_cast<int>(part_.links.size()); }
    int indexOfChild(const QAccessibleInterface* c) const override {
        // Compares through child(), which creates the links if need be, so the pointers compared
        // are the registered ones.
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? part_.text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override; // where the page is scrolled to now
    QAccessible::Role role() const override {
        return part_.heading > 0 ? QAccessible::Heading : QAccessible::Paragraph;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    QVariant heading_level() const { return part_.heading; }

private:
    accessible_help_document* doc_;
    QAccessibleInterface* parent_;
    block_part part_;
    mutable std::vector<QAccessible::Id> links_;
};

// The root of the tree, and the one object here that stands for a real widget. It keeps ids
// instead of pointers to its blocks and looks them up in Qt's cache.
class accessible_help_document final : public QAccessibleWidget {
public:
    explicit accessible_help_document(QTextBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::Document) {
        // Loading another page changes the document, which drops the whole tree. Interfaces handed
        // out earlier are deleted then, so nothing may keep a raw pointer to a block or link
        // across a page change. With the browser as context, the connection ends when the browser
        // is destroyed.
        QObject::connect(browser->document(), &QTextDocument::contentsChanged, browser, [this] { forget(); });
    }
    ~accessible_help_document() override { forget(); }

    QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }

    int childCount() const override {
        build();
        return static_cast<int>(blocks_.size());
    }
    QAccessibleInterface* child(int index) const override {
        build();
        if (index < 0 || index >= static_cast<int>(blocks_.size()))
            return nullptr;
        return QAccessible::accessibleInterface(blocks_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        build();
        for (std::size_t i = 0; i < blocks_.size(); ++i)
            if (QAccessible::accessibleInterface(blocks_[i]) == c)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString title = browser()->documentTitle();
            // A page without a title of its own is announced by the title of the window around it.
            return title.isEmpty() ? browser()->window()->windowTitle() : title;
        }
        return QAccessibleWidget::text(t);
    }

    // A block's place on the screen as the page is scrolled now.
    QRect rect_of(const QTextBlock& block) const {
        // Layout coordinates start at the top of the page, so the scroll offset is subtracted from
        // the viewport's screen position. With the viewport at y 120 and the page scrolled by 700,
        // a block at 900 appears at 120 - 700 + 900 = 320.
        const QPoint origin =
            browser()->viewport()->mapToGlobal(QPoint(0, 0)) -
            QPoint(browser()->horizontalScrollBar()->value(), browser()->verticalScrollBar()->value());
        return browser()->document()->documentLayout()->blockBoundingRect(block).toRect().translated(origin);
    }

    void follow(const QString& href) {
        // Relative targets are resolved against the current page, so "#topic" becomes this file
        // with that fragment and stays in the browser. Other files on disk open there too; a
        // target with a scheme such as mailto goes to the desktop.
        const QUrl url = browser()->source().resolved(QUrl(href));
        if (url.isLocalFile() || url.scheme().isEmpty() || href.startsWith(QLatin1Char('#')))
            browser()->setSource(url);
        else
            QDesktopServices::openUrl(url);
    }

private:
    void build() const {
        if (built_)
            return;
        // A separate flag, not an empty list, marks the tree as built, so a page without text is
        // not parsed again at each question.
        built_ = true;
        auto* self = const_cast<accessible_help_document*>(this);
        for (block_part& p : parts_of(browser()->document()))
            blocks_.push_back(QAccessible::registerAccessibleInterface(new accessible_block(self, self, p)));
    }
    void forget() {
        // Deleting a block also deletes its links through its destructor. Clearing the flag makes
        // the next question about children build the tree anew.
        for (QAccessible::Id id : blocks_)
            QAccessible::deleteAccessibleInterface(id);
        blocks_.clear();
        built_ = false;
    }

    mutable bool built_ = false;
    mutable std::vector<QAccessible::Id> blocks_;
};

bool accessible_link::isValid() const {
    // Valid only while the browser behind the document still exists; doAction() relies on this
    // before it follows the link.
    return doc_ != nullptr && doc_->isValid();
}

void accessible_link::doAction(const QString& name) {
    if (name == pressAction() && isValid())
        doc_->follow(link_.href);
}

bool accessible_block::isValid() const {
    return doc_ != nullptr && doc_->isValid();
}

QRect accessible_block::rect() const {
    return isValid() ? doc_->rect_of(part_.block) : QRect();
}

QAccessibleInterface* help_document_factory(const QString& class_name, QObject* object) {
    // Matches by object name as well as class, so other text browsers keep Qt's own form. The name
    // must be set before the browser is first asked for its accessible form, because Qt keeps the
    // one it gets.
    if (class_name == QLatin1String("QTextBrowser") && object != nullptr &&
        object->objectName() == QLatin1String("HelpBrowser"))
        return new accessible_help_document(static_cast<QTextBrowser*>(object));
    return nullptr;
}

} // namespace

void install_help_document_accessible() {
    // Runs on the first call only, so opening more help windows adds no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(help_document_factory);
        return true;
    }();
    (void)installed;
}

} // namespace horavia
