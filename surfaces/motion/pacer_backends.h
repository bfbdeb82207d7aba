#pragma once

#include "surfaces/motion/display_pacer.h"

#include <functional>
#include <memory>

// The platforms' ways of pacing frames for DisplayPacer. Each calls deliver once per Request.
using FrameDelivery = std::function<void(std::int64_t timestamp)>;

// Wayland: QWindow::requestUpdate(), which Qt answers with an UpdateRequest event when the
// compositor's frame callback arrives.
std::unique_ptr<DisplayPacer::Backend> MakeFrameCallbackPacer(QWidget* window, FrameDelivery deliver);

// X11: the Present extension's PresentNotifyMSC on Qt's own connection; nullptr where the server
// has no Present or the program was built without it.
std::unique_ptr<DisplayPacer::Backend> MakePresentPacer(QWidget* window, FrameDelivery deliver);

// Anywhere: a timer at the rate rate() gives when asked.
std::unique_ptr<DisplayPacer::Backend> MakeTimerPacer(std::function<double()> rate, FrameDelivery deliver);
