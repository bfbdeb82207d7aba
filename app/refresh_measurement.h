#pragma once

#include <functional>

class QScreen;
class RefreshMeasurementWnd;

// calvorin --measure-refresh: the frame counter full screen on one screen for a number of seconds,
// then one line with what was measured on stdout (see RefreshResultLine). Returns the exit status:
// 0 after the line, 1 when the measurement ended early without one (a key, a click, a signal to
// end, the screen went away, or no frame came for a while, which it reports in one line on
// stderr). No main window, no dialog, no settings file. started, if given, is
// called with the window once it is shown, so whatever ends the program early can cancel it.
int MeasureRefresh(QScreen* screen, int seconds, const std::function<void(RefreshMeasurementWnd*)>& started = {});
