#include "surfaces/full_screen_wnd.h"

// The full-screen window is built by its own change; until then opening one shows nothing.
CFullScreenWnd* CFullScreenWnd::Open(DisplaySettings&, QWidget*) { return nullptr; }

CFullScreenWnd::CFullScreenWnd(DisplaySettings& settings, QScreen*) : settings_(settings) {}
