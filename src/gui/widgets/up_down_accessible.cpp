/*
 * Presents an up_down to assistive tools as a Qt accessible spin box. Once installed, the factory
 * is asked by Qt for a widget's interface and answers only for up_down. The interface keeps no
 * value of its own: position, bounds and step are read from the widget on demand.
 */
#include "gui/widgets/up_down_accessible.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "gui/widgets/up_down.h"

namespace horavia {
namespace {

class accessible_up_down final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit accessible_up_down(up_down* w) : QAccessibleWidget(w, QAccessible::SpinBox) {}

    // The cast to the second base must come before the conversion to void*, because that base lies
    // at another address within the object.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(box()->position());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return int(box()->position()); }
    // Setting the value is a step the user makes: it runs the control's click.
    void setCurrentValue(const QVariant& value) override {
        const int target = value.toInt();
        // set_position() raises no clicked(), so the outcome is compared with the old position: at
        // 100 with a maximum of 100, a request for 150 raises nothing.
        const int before = box()->position();
        box()->set_position(static_cast<std::int16_t>(target));
        if (box()->position() != before)
            emit box()->clicked(box()->position() > before);
    }
    QVariant maximumValue() const override { return int(box()->max()); }
    QVariant minimumValue() const override { return int(box()->min()); }
    QVariant minimumStepSize() const override { return int(box()->increment()); }

private:
    up_down* box() const { return static_cast<up_down*>(widget()); }
};

QAccessibleInterface* up_down_factory(const QString& class_name, QObject* object) {
    // This test is what makes the static_cast below valid.
    if (class_name == QLatin1String("horavia::up_down") && object && object->isWidgetType())
        return new accessible_up_down(static_cast<up_down*>(object));
    return nullptr;
}

} // namespace

void install_up_down_accessible() {
    static const bool installed = [] {
        QAccessible::installFactory(up_down_factory);
        return true;
    }();
    (void)installed;
}

} // namespace horavia
