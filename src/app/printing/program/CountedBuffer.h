// A document in memory that tells how much of it has been written, as it is written.
#pragma once

#include <QBuffer>
#include <functional>
#include <utility>

namespace png::app {

// A QBuffer whose writes are heard: what a paint device writes out inside one call (a PDF writer
// as its painter ends) can be told on the way.
class CountedBuffer final : public QBuffer {
  public:
    // `on_write` hears the buffer's size after each write; empty: nothing is heard.
    void SetOnWrite(std::function<void(qint64 size)> on_write) { on_write_ = std::move(on_write); }

  protected:
    qint64 writeData(const char* data, qint64 length) override;

  private:
    std::function<void(qint64 size)> on_write_;
};

}  // namespace png::app
