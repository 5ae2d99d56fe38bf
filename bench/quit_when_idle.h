#pragma once

class QWidget;

// Once `window` has painted for the first time and the event loop is about to wait for input,
// prints the CLOCK_MONOTONIC time in nanoseconds on its own line and quits the application.
void QuitWhenIdle(QWidget& window);
