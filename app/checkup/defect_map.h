#pragma once

#include "app/checkup/checkup_report.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <vector>

// The checkup report's map: the whole screen to scale, every defect a ring at its place with its
// number beside it, numbered from 1 in the order of the report's steps and marks, as the steps'
// table numbers them.

struct DefectMapLayout {
    QSize size;                  // the map, in its own pixels
    std::vector<QPointF> marks;  // each defect's ring centre, in the report's order
    std::vector<QRectF> numbers; // where each defect's number is drawn, in the same order
    std::vector<bool> movedAway; // the number stands off its ring, to keep clear of others
};

// Places each number beside its ring where it covers no other number and no ring, as near as it
// can: on the side towards the middle first, then the other sides, farther out step by step.
// Where marks crowd so that no place is clear, the one covering least is taken.
DefectMapLayout LayOutDefectMap(const CheckupReport& report);

QImage DrawDefectMap(const DefectMapLayout& layout);
QByteArray DefectMapPng(const CheckupReport& report);
