// Accessible interfaces of the window, its value boxes, the roll-threshold label and the hot area.
#include "app/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLabel>

#include "app/Keys.h"
#include "app/Widgets.h"

namespace png::app {

namespace {

// A label that shows a figure: named for what the figure is, the figure its value.
class FigureAccessible : public QAccessibleWidget {
  public:
    explicit FigureAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<const QLabel*>(widget())->text();
        // The figure, also while it is empty: never the tooltip in its place.
        if (t == QAccessible::Description) return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// The roll-threshold label, which a click steps on: pressing it does the same.
class ThresholdAccessible : public FigureAccessible {
  public:
    using FigureAccessible::FigureAccessible;

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) static_cast<ClickLabel*>(widget())->click();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction()) return {};
        const QKeySequence key(QString::fromLatin1(kThresholdKey));
        return {key.toString(QKeySequence::NativeText)};
    }
};

// The hot area: nothing to see, so nothing for a screen reader to read out.
class HiddenAccessible : public QAccessibleWidget {
  public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

template <typename T>
bool Is(const QString& key) {
    return key == QLatin1StringView(T::staticMetaObject.className());
}

}  // namespace

QAccessibleInterface* AccessibleInterface(const QString& key, QObject* object,
                                          QLatin1StringView window_class) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (Is<ValueBox>(key)) return new FigureAccessible(widget);
    if (Is<ClickLabel>(key)) return new ThresholdAccessible(widget);
    if (Is<HoverArea>(key)) return new HiddenAccessible(widget);
    // A plain widget would pass for a mere client area; desktops announce windows.
    if (key == window_class) return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

void ShowFigureToAssistiveTech(QWidget* box, const QString& figure) {
    box->setAccessibleDescription(figure);
    // Goes nowhere, at little cost, while no assistive technology listens.
    QAccessibleValueChangeEvent event(box, figure);
    QAccessible::updateAccessibility(&event);
}

}  // namespace png::app
