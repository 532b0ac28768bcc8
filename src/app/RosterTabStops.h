// The roster box's TAB stops, kept on the columns of its own text.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "app/columns/TabColumns.h"

class QPlainTextEdit;

namespace png::app {

// Places the TAB stops of `box` by the rule of TabColumns.h, measured in the box's font in
// device-independent pixels, so that the header and the rows line up at any scale factor. Every
// line is laid out from the left, also one in a right-to-left script, so that its TABs reach the
// same columns.
// Each edit of the box's text measures only the lines it touched; the box's lines are laid out
// again only when a stop moves, and then the line with the cursor is kept in view. A change of
// the box's font or width measures every line again. Owned by the box.
class RosterTabStops : public QObject {
  public:
    explicit RosterTabStops(QPlainTextEdit* box);

    // The stops set now, from the left of the text, increasing.
    const std::vector<double>& stops() const { return applied_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Rebuild();
    void Update(int position, int removed, int added);
    void Replace(int first_block, int last_block, int old_count);
    void Apply();

    QPlainTextEdit* box_;
    TabColumns columns_;
    std::vector<double> applied_;
    std::vector<QString> texts_;  // reused between updates
};

}  // namespace png::app
