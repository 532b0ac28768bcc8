// Messages to the user as modal message boxes.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "app/PrintService.h"

namespace png::app {

namespace {

class MessageBoxNotifier final : public UserNotifier {
public:
    explicit MessageBoxNotifier(QWidget* parent) : parent_(parent) {}

    void Warn(const QString& title, const QString& text) override {
        QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
        QMessageBox::warning(parent, title, text);
    }

private:
    QPointer<QWidget> parent_;
};

}  // namespace

std::unique_ptr<UserNotifier> MakeMessageBoxNotifier(QWidget* parent) {
    return std::make_unique<MessageBoxNotifier>(parent);
}

}  // namespace png::app
