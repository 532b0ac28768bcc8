// Accessible interfaces of the window, its value boxes and their captions, the roll-threshold
// label, the announcer and the hot area.
#include "app/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLabel>

#include "app/Keys.h"
#include "app/Widgets.h"

namespace png::app {

namespace {

// A label that shows a figure: named for what the figure is and the figure ("FR 84"), which is
// also its value; described by what the figure means.
class FigureAccessible : public QAccessibleWidget {
  public:
    explicit FigureAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const QString figure = static_cast<const QLabel*>(widget())->text();
        if (t == QAccessible::Value) return figure;
        if (t == QAccessible::Name) return FigureName(widget()->accessibleName(), figure);
        // What the figure means, never the tooltip in its place (which repeats a figure drawn
        // smaller).
        if (t == QAccessible::Description) return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// Text that the eye reads and a screen reader has already heard in another's name.
class HiddenAccessible : public QAccessibleWidget {
  public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A background option's button: its state said before its description.
class OptionAccessible : public QAccessibleWidget {
  public:
    explicit OptionAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const auto* button = static_cast<const OptionButton*>(widget());
        if (t == QAccessible::Name) return button->text();
        if (t == QAccessible::Description) {
            return button->StateSaid().isEmpty() ? button->accessibleDescription()
                                                 : button->StateSaid() + QStringLiteral(".\n") +
                                                       button->accessibleDescription();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (widget()->isEnabled()) static_cast<OptionButton*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// The announcer: a notification whose name is what it says.
class NotificationAccessible : public QAccessibleWidget {
  public:
    explicit NotificationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        if (t == QAccessible::Description) return {};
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
    // The hot area has nothing to read out; a caption's words are in its box's name.
    if (Is<HoverArea>(key) || Is<CaptionLabel>(key)) return new HiddenAccessible(widget);
    if (Is<Announcer>(key)) return new NotificationAccessible(widget);
    if (Is<OptionButton>(key)) return new OptionAccessible(widget);
    // A plain widget would pass for a mere client area; desktops announce windows.
    if (key == window_class) return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

QString FigureName(const QString& what, const QString& figure) {
    return figure.isEmpty() ? what : what + u' ' + figure;
}

void FigureShown(QWidget* box) {
    // Goes nowhere, at little cost, while no assistive technology listens.
    QAccessibleEvent event(box, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace png::app
