#pragma once

#include "surfaces/full_screen_window.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QTimer>

#include <chrono>
#include <optional>

class DisplayPacer;

// The pixel exerciser over one whole screen: a warning on black first; Y starts a square that
// shows full red, green, blue, white and black in turn, one colour per frame the display shows,
// over stuck or dead sub-pixels, with the rest of the screen black. Arrow keys move the square,
// plus and minus resize it, a left click centres it on the clicked pixel; a small readout in the
// corner farthest from it tells where it is and for how long it has run. Everything is in the
// monitor's own pixels. Escape ends it; so does any other key or a click during the warning.
class PixelExerciserWindow : public FullScreenWindow {
    Q_OBJECT
public:
    struct Options {
        std::optional<QRect> square;               // where it was left last time, if anywhere
        std::optional<std::chrono::minutes> limit; // it ends by itself after this long
    };

    enum class Stage { Warning, Flashing, Ended };

    // Creates and shows the window on screen; nullptr when it could not be made.
    static PixelExerciserWindow* Open(QScreen* screen, const Options& options);

    Stage CurrentStage() const { return stage_; }
    // The square, in device pixels from the screen's top left corner.
    QRect Square() const { return square_; }
    // 0 red, 1 green, 2 blue, 3 white, 4 black: what the square shows now.
    int Colour() const { return colour_; }
    // Where the readout is drawn, in device pixels; empty while there is none.
    QRect Readout() const { return readout_; }

    // Ends it as Escape does.
    void End();

    // The words on the warning, on black, before anything flashes.
    static const char* const kWarning;
    // The readout's text before its numbers are filled in.
    static QString ReadoutFormat();

signals:
    // Emitted once, when the window closes; flashed tells whether Y ever started the square.
    void finished(QRect square, bool flashed);

protected:
    QImage* Compose(const QRegion& region) override;
    void Presented() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PixelExerciserWindow(QScreen* screen, const Options& options);
    void Start();
    void NextColour();
    void PlaceSquare(const QRect& square);
    QRect ReadoutFor(const QRect& square) const;
    QString ReadoutText() const;
    QRect Logical(const QRect& device) const;
    void DrawWarning();
    void DrawReadout();

    Options options_;
    Stage stage_ = Stage::Warning;
    bool flashed_ = false;
    QRect square_;
    QRect readout_;
    int colour_ = 0;
    QImage frame_;
    bool redrawAll_ = true;
    QRect drawnSquare_; // what frame_ shows, to be blacked out when the square moves
    QRect drawnReadout_;
    DisplayPacer* pacer_ = nullptr;
    QElapsedTimer elapsed_;
    QTimer readoutTimer_; // the elapsed time, once a second
    QTimer limitTimer_;
};
