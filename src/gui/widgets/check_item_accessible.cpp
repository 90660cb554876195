/*
 * Presents a checkable menu action to assistive tools as a check box that can be read and toggled.
 * Once the factory is installed, Qt offers it objects that need an accessible form; it answers for
 * a checkable action shown in a menu or menu bar and returns null for others. The object it
 * creates keeps no copy of the action's state: queries read the live action and the widget that
 * shows it. Both are held through guarded pointers, so the object turns invalid as soon as either
 * is destroyed.
 */
#include "gui/widgets/check_item_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace horavia {
namespace {

// The menu or menu bar that shows the action: the widget it is read in.
QWidget* owner_of(const QAction* action) {
    // An action may be attached to several widgets; the first menu or menu bar in the list wins,
    // and other kinds are passed over.
    for (QObject* o : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(o) != nullptr || qobject_cast<QMenuBar*>(o) != nullptr)
            return static_cast<QWidget*>(o);
    }
    return nullptr;
}

// "Exact &Daylight Saving" reads "Exact Daylight Saving"; "&&" is a plain "&".
QString strip_mnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping one mark and copying whatever follows covers both cases: "&D" gives "D" and
        // "&&" gives "&". A lone "&" at the very end has nothing after it and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

QRect action_geometry(QWidget* owner, QAction* action) {
    QRect r;
    if (auto* menu = qobject_cast<QMenu*>(owner))
        r = menu->actionGeometry(action);
    else if (auto* bar = qobject_cast<QMenuBar*>(owner))
        r = bar->actionGeometry(action);
    // The geometry is relative to the menu or bar, while accessible rectangles are in screen
    // coordinates. An invalid geometry becomes a null rectangle, not a point on the screen.
    return r.isValid() ? QRect(owner->mapToGlobal(r.topLeft()), r.size()) : QRect();
}

class accessible_check_item final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    accessible_check_item(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

    bool isValid() const override { return !action_.isNull() && !owner_.isNull(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return strip_mnemonic(action_->text());
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return action_->statusTip();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? action_geometry(owner_, action_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override {
        QAccessible::State s;
        // The lines after this check dereference both pointers, so a destroyed action or owner
        // must be answered here.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.checkable = true;
        s.checked = action_->isChecked();
        s.disabled = !action_->isEnabled();
        s.invisible = !action_->isVisible() || !owner_->isVisible();
        if (auto* menu = qobject_cast<QMenu*>(owner_))
            s.focused = menu->activeAction() == action_;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    QStringList keyBindingsForAction(const QString&) const override {
        return action_ ? QStringList{action_->shortcut().toString(QKeySequence::NativeText)} : QStringList{};
    }
    // Chosen as a click on it: the option flips and its menu closes.
    void doAction(const QString& name) override {
        if (!isValid() || name != toggleAction() || !action_->isEnabled())
            return;
        if (auto* menu = qobject_cast<QMenu*>(owner_))
            menu->hide();
        // Triggering flips the check mark and emits the action's signals, so the program reacts as
        // it does to the mouse. A menu is already hidden when those handlers run.
        action_->trigger();
    }

private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
};

QAccessibleInterface* check_item_factory(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("QAction"))
        return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    // Plain commands and separators are declined; the null result lets Qt try its other factories.
    if (action == nullptr || !action->isCheckable() || action->isSeparator())
        return nullptr;
    QWidget* owner = owner_of(action);
    return owner != nullptr ? new accessible_check_item(action, owner) : nullptr;
}

} // namespace

void install_check_item_accessible() {
    // The initialiser of a function-local static runs once, so repeated calls do not register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(check_item_factory);
        return true;
    }();
    (void)installed;
}

} // namespace horavia
