// Ends a start-up probe once its window has been painted for the first time.
#pragma once

class QWidget;

namespace png::bench {

// Watches `window` for its first paint. Once the paint has finished (children included), writes
// the CLOCK_MONOTONIC time in nanoseconds and a line break to standard output and quits the
// event loop. Exits the process with status 3 if no paint comes within 10 seconds.
void QuitAfterFirstPaint(QWidget& window);

}  // namespace png::bench
