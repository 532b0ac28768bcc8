// The window's own widgets: selection lists, value boxes, the clickable label, the hot area,
// wrapping buttons, the roster box.
#include "app/Widgets.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/Keys.h"
#include "app/RosterLayout.h"
#include "app/columns/TabColumns.h"

namespace png::app {

namespace {

// Draws entries as usual but sizes them all alike.
class FixedSizeDelegate : public QStyledItemDelegate {
  public:
    FixedSizeDelegate(QSize size, QObject* parent) : QStyledItemDelegate(parent), size_(size) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize natural = QStyledItemDelegate::sizeHint(option, index);
        return QSize(size_.width() > 0 ? size_.width() : natural.width(), size_.height());
    }

  private:
    QSize size_;
};

// `text` without its accents and in one case, so that the letters typed to find an entry match it
// however it is written: "nu" finds "Nùmenoreano Nero".
QString Folded(const QString& text) {
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) folded += c;
    }
    return folded.toCaseFolded();
}

}  // namespace

void DrawFocusFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRect inner =
        rect.adjusted(kFocusFrameWidth, kFocusFrameWidth, -kFocusFrameWidth, -kFocusFrameWidth);
    painter.setClipRegion(QRegion(rect).subtracted(QRegion(inner)));
    painter.drawRect(rect);
    painter.restore();
}

SelectionList::SelectionList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // A selection is a change of the selected entry, never a mere move of the current item:
    // the view sets its current item on its own when it takes the focus.
    connect(this, &QListWidget::itemSelectionChanged, this, &SelectionList::OnSelectionChanged);
}

void SelectionList::ShowItems(const QStringList& items) {
    bool same = count() == items.size();
    for (int i = 0; same && i < count(); ++i) same = item(i)->text() == items[i];
    if (same) return;
    showing_ = true;
    clear();
    addItems(items);
    showing_ = false;
    shown_selection_.clear();
}

void SelectionList::ShowSelection(const QString& text) {
    // The common case after every handler: nothing to do, found without searching the entries.
    if (!user_changed_ && text == shown_selection_) return;
    user_changed_ = false;
    shown_selection_ = text;
    QListWidgetItem* wanted = nullptr;
    if (!text.isEmpty()) {
        const auto found = findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!found.isEmpty()) wanted = found.front();
    }
    const auto selected = selectedItems();
    if (wanted == nullptr ? selected.isEmpty()
                          : (selected.size() == 1 && selected.front() == wanted)) {
        return;
    }
    showing_ = true;
    if (wanted == nullptr) {
        clearSelection();
        if (no_current_on_focus_) selectionModel()->clearCurrentIndex();
    } else {
        setCurrentItem(wanted, QItemSelectionModel::ClearAndSelect);
    }
    showing_ = false;
}

QString SelectionList::SelectedText() const {
    const auto selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void SelectionList::SetRowSize(int width, int height) {
    setItemDelegate(new FixedSizeDelegate(QSize(width, height), this));
}

template <typename Handling>
void SelectionList::HoldingChoice(Handling&& handling) {
    // The view may select more than once for one event (an arrow key sets the current entry with
    // its selection, then selects the span to it): the choice is the selection it ends with. Were
    // the choice made at the first, its refresh would clear the selection and the view's second
    // step select the same entry again, a second choice the user never made.
    ++holding_;
    handling();
    if (--holding_ > 0 || !held_) return;
    held_ = false;
    const QString chosen = SelectedText();
    if (!chosen.isEmpty()) emit userSelected(chosen);
}

bool SelectionList::event(QEvent* event) {
    const bool handled = QListWidget::event(event);
    // Over the border round the whole list, for a list with no entry current (the profession list
    // until its first key) shows no entry's focus either, and the entries keep all their room.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        DrawFocusFrame(painter, rect(), QColor::fromRgba(kFocusOnBlack));
    }
    return handled;
}

void SelectionList::mousePressEvent(QMouseEvent* event) {
    // Only the left button selects; other buttons would move the selection without a choice.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Persistent, because the choice that the press makes may refill the list.
    const QPersistentModelIndex hit = indexAt(event->position().toPoint());
    const bool was_selected = hit.isValid() && selectionModel()->isSelected(hit);
    HoldingChoice([&] { QListWidget::mousePressEvent(event); });
    // A press on the entry already selected changes no selection, yet it is a new choice.
    if (was_selected && hit.isValid() && selectionModel()->isSelected(hit)) {
        emit userSelected(hit.data().toString());
    }
}

void SelectionList::mouseMoveEvent(QMouseEvent* event) {
    HoldingChoice([&] { QListWidget::mouseMoveEvent(event); });
}

void SelectionList::mouseReleaseEvent(QMouseEvent* event) {
    HoldingChoice([&] { QListWidget::mouseReleaseEvent(event); });
}

void SelectionList::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space && event->key() != Qt::Key_Select) {
        HoldingChoice([&] { QListWidget::keyPressEvent(event); });
        return;
    }
    event->accept();
    // Inside a name being typed ("Elfo S") the blank belongs to the name.
    if (event->key() == Qt::Key_Space && typed_.isValid() &&
        typed_.elapsed() < QApplication::keyboardInputInterval()) {
        keyboardSearch(event->text());
        return;
    }
    // Whatever the modifiers: Ctrl+Space would otherwise take the selection away, no choice made.
    const QPersistentModelIndex current = currentIndex();
    if (!current.isValid()) {
        // No entry current yet: Space takes the first, as an arrow key would.
        const QModelIndex first = moveCursor(MoveHome, Qt::NoModifier);
        if (first.isValid()) HoldingChoice([&] { setCurrentIndex(first); });
        return;
    }
    if (selectionModel()->isSelected(current)) {
        // Space on the entry already selected is a new choice, as a click on it is.
        emit userSelected(current.data().toString());
    } else {
        HoldingChoice(
            [&] { selectionModel()->select(current, QItemSelectionModel::ClearAndSelect); });
    }
}

void SelectionList::focusInEvent(QFocusEvent* event) {
    const bool had_current = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    update();  // the focus frame
    // The view makes its first entry current on the focus; the next arrow would then pass over it.
    if (no_current_on_focus_ && !had_current && selectedItems().isEmpty()) {
        selectionModel()->clearCurrentIndex();
    }
}

void SelectionList::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    update();  // the focus frame
}

QModelIndex SelectionList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // From no current entry the view's every move lands on the first entry; End means the last.
    if (!currentIndex().isValid() && action == MoveEnd && count() > 0) {
        return indexFromItem(item(count() - 1));
    }
    return QListWidget::moveCursor(action, modifiers);
}

void SelectionList::keyboardSearch(const QString& search) {
    const bool going_on =
        typed_.isValid() && typed_.elapsed() < QApplication::keyboardInputInterval();
    typed_.start();
    typed_text_ = going_on ? typed_text_ + search : search;
    if (typed_text_.isEmpty() || count() == 0) return;
    // As in any list: the same letter again and again steps through the entries that start with
    // it, and a new search starts after the current entry.
    const bool same_letter =
        typed_text_.size() > 1 && typed_text_.count(typed_text_.back()) == typed_text_.size();
    const QString wanted = Folded(same_letter ? QString(typed_text_.front()) : typed_text_);
    const int current = currentRow();
    int start = current < 0 ? 0 : current;
    if (current >= 0 && (!going_on || same_letter)) start = (current + 1) % count();
    for (int k = 0; k < count(); ++k) {
        QListWidgetItem* entry = item((start + k) % count());
        if (!Folded(entry->text()).startsWith(wanted)) continue;
        const QModelIndex index = indexFromItem(entry);
        selectionModel()->setCurrentIndex(index, selectionCommand(index));
        return;
    }
}

void SelectionList::OnSelectionChanged() {
    if (showing_) return;
    user_changed_ = true;
    if (holding_ > 0) {
        held_ = true;
        return;
    }
    const auto selected = selectedItems();
    if (!selected.isEmpty()) emit userSelected(selected.front()->text());
}

namespace {

// A figure drawn smaller keeps at least this share of the font's height, below which digits
// stop being readable; a figure that still does not fit is drawn narrower only.
constexpr double kLeastHeightShare = 0.8;
// Kept free between a figure and the border, or a control that covers the box.
constexpr double kFigurePadding = 1.0;

}  // namespace

QString ToolTipLines(const QString& text) {
    constexpr qsizetype kLineLength = 70;
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ')) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > kLineLength) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines.join(u'\n');
}

ValueBox::ValueBox(QWidget* parent) : QLabel(parent) {}

void ValueBox::ShowFigure(const QString& figure) {
    setText(figure);
    UpdateToolTip();
}

void ValueBox::SetHint(const QString& hint) {
    hint_ = hint;
    UpdateToolTip();
}

void ValueBox::SetCovers(QList<QRect> covers) {
    covers_ = std::move(covers);
    UpdateToolTip();
}

QRectF ValueBox::TextRoom() const {
    QRectF room(contentsRect());
    for (const QRect& covering : covers_) {
        // Only a control across the whole height hides part of the figure; rows of the layout
        // overlap their neighbours by a pixel.
        const QRectF cover(covering.translated(-pos()));
        if (!cover.intersects(room) || cover.top() > room.top() || cover.bottom() < room.bottom()) {
            continue;
        }
        if (cover.left() <= room.left()) {
            room.setLeft(std::max(room.left(), cover.right()));
        } else if (cover.right() >= room.right()) {
            room.setRight(std::min(room.right(), cover.left()));
        }
    }
    return room.adjusted(kFigurePadding, 0, -kFigurePadding, 0);
}

QSizeF ValueBox::Scale() const {
    const double natural = QFontMetricsF(font()).horizontalAdvance(text());
    const double room = std::max(TextRoom().width(), 1.0);
    if (natural <= room) return {1.0, 1.0};
    const double across = room / natural;
    return {across, std::max(across, kLeastHeightShare)};
}

void ValueBox::UpdateToolTip() {
    const bool shrunk = Scale().width() < 1.0;
    const QString hint = ToolTipLines(hint_);
    setToolTip(shrunk ? text() + (hint.isEmpty() ? QString() : u'\n' + hint) : hint);
}

void ValueBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRectF room = TextRoom();
    const QSizeF scale = Scale();
    const double natural = QFontMetricsF(font()).horizontalAdvance(text());
    const QPointF centre = room.center();
    painter.translate(centre);
    painter.scale(scale.width(), scale.height());
    painter.translate(-centre);
    painter.setPen(palette().color(QPalette::WindowText));
    // Wide enough for the whole text: the scale above fits it into the room.
    const QRectF text(centre.x() - natural / 2 - 1, room.top(), natural + 2, room.height());
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, this->text());
}

bool ValueBox::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::Resize) UpdateToolTip();
    return handled;
}

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {}

Announcer::Announcer(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Announcer::Say(const QString& text) {
    if (text.isEmpty()) return;
    if (pending_.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            const QString said = pending_.join(QStringLiteral(". "));
            pending_.clear();
            SayNow(said);
        });
    }
    pending_ << text;
}

void Announcer::SayNow(const QString& text) {
    setText(text);
    // A screen reader says a notification when it shows: hidden and shown again, it is said anew.
    hide();
    show();
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::click() { emit clicked(); }

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

HoverArea::HoverArea(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void HoverArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit pointerMoved();
}

WrapButton::WrapButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

QRect WrapButton::TextRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(TextRect(), Qt::AlignCenter | Qt::TextWordWrap, option.palette,
                         isEnabled(), text, QPalette::ButtonText);
    if (hasFocus()) DrawFocusFrame(painter, rect(), QColor::fromRgba(kFocusOnLight));
}

namespace {

QKeyCombination KeyOf(const QKeyEvent& event) {
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
}

bool IsKey(QKeyCombination key, const char* sequence) {
    return QKeySequence(key) == QKeySequence(QString::fromLatin1(sequence));
}

// Desktops differ in which of the two keys their key scheme binds to redo.
bool IsRedoKey(QKeyCombination key) {
    return std::ranges::any_of(kRedoKeys, [key](const char* redo) { return IsKey(key, redo); });
}

}  // namespace

RosterBox::RosterBox(QWidget* parent) : QPlainTextEdit(parent) {
    auto* document = new QTextDocument(this);
    layout_ = new RosterLayout(document);
    document->setDocumentLayout(layout_);
    setDocument(document);
    UpdateHangingIndent();
}

void RosterBox::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateHangingIndent();
}

void RosterBox::UpdateHangingIndent() {
    layout_->SetHangingIndent(
        QFontMetricsF(font()).horizontalAdvance(QString::fromUtf16(kHangingIndentText)));
}

void RosterBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    update();  // the focus frame
}

void RosterBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    update();
}

bool RosterBox::event(QEvent* event) {
    if (event->type() == QEvent::Paint) {
        const bool handled = QPlainTextEdit::event(event);
        if (hasFocus()) {
            QPainter painter(this);
            DrawFocusFrame(painter, rect(), QColor::fromRgba(kFocusOnLight));
        }
        return handled;
    }
    if (event->type() == QEvent::ShortcutOverride && !isReadOnly()) {
        // The window binds the same keys to the sheet's undo: in the box they undo its text.
        auto* key_event = static_cast<QKeyEvent*>(event);
        const QKeyCombination key = KeyOf(*key_event);
        if (IsKey(key, kUndoKey) || IsRedoKey(key)) {
            key_event->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void RosterBox::keyPressEvent(QKeyEvent* event) {
    if (IsRedoKey(KeyOf(*event)) && !isReadOnly()) {
        redo();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace png::app
