// Messages to the user as modal message boxes.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "app/UserNotifier.h"

namespace png::app {

namespace {

class MessageBoxNotifier final : public UserNotifier {
  public:
    explicit MessageBoxNotifier(QWidget* parent) : parent_(parent) {}

    void Warn(const QString& title, const QString& text) override {
        // With no parent given, or once that parent is destroyed (the QPointer then reads null),
        // the box sits over whatever window is active at the time of the call.
        QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
        QMessageBox::warning(parent, title, text);
    }

    bool Confirm(const QString& title, const QString& question, const QString& go_on,
                 const QString& keep) override {
        QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
        // Starts with no standard buttons, so only the two added below appear.
        QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::NoButton, parent);
        box.setWindowModality(Qt::ApplicationModal);
        QPushButton* go_on_button = box.addButton(go_on, QMessageBox::DestructiveRole);
        QPushButton* keep_button = box.addButton(keep, QMessageBox::RejectRole);
        // Keep is both the default and the escape button, so Enter, Escape or closing the box
        // keeps the user's work; only a click on go_on returns true.
        box.setDefaultButton(keep_button);
        box.setEscapeButton(keep_button);
        // Remembered so that UpdateQuestion can reword the box while exec() runs; the QPointer
        // reads null again once the box on the stack is destroyed.
        asking_ = &box;
        box.exec();
        return box.clickedButton() == go_on_button;
    }

    void UpdateQuestion(const QString& question) override {
        // With no question open, the new text is dropped.
        if (asking_ != nullptr) asking_->setText(question);
    }

  private:
    QPointer<QWidget> parent_;
    QPointer<QMessageBox> asking_;  // the question being asked
};

}  // namespace

std::unique_ptr<UserNotifier> MakeMessageBoxNotifier(QWidget* parent) {
    return std::make_unique<MessageBoxNotifier>(parent);
}

}  // namespace png::app
