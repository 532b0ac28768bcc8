// A document in memory that tells how much of it has been written.
#include "app/printing/program/CountedBuffer.h"

namespace png::app {

qint64 CountedBuffer::writeData(const char* data, qint64 length) {
    const qint64 written = QBuffer::writeData(data, length);
    if (on_write_ && written > 0) on_write_(size());
    return written;
}

}  // namespace png::app
