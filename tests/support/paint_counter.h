#pragma once

#include <QEvent>
#include <QObject>

// Counts the paint events a widget receives, to tell whether a handler asked for a repaint.
class PaintCounter : public QObject {
public:
    PaintCounter() = default;
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
