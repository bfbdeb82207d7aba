#pragma once

#include "surfaces/checkup/checkup_steps.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QSaveFile;

// The record a checkup leaves: one JSON file for programs and one self-contained HTML page for
// people, written side by side as STEM.json and STEM.html.

// The monitor the checkup ran on, as the monitor list knows it. The texts come from the monitor
// itself (its EDID) or the compositor: outside input.
struct ScreenIdentity {
    QString name; // the connector: "DP-1", "HDMI-A-1"
    QString manufacturer;
    QString model;
    QString serial;
    int width = 0; // its mode in device pixels
    int height = 0;
    double refreshHz = 0;
    double devicePixelRatio = 1;
    int physicalWidthMm = 0;
    int physicalHeightMm = 0;
    bool oneToOne = true;
    int bitsPerChannel = 8; // what the program hands the display server for a full-screen picture
    QJsonObject facts;      // what --monitor-info --json says of it, EDID and native mode included
};

struct CheckupStepResult {
    QString test; // the pattern name
    Verdict verdict = Verdict::None;
    std::int64_t seconds = 0;
    std::vector<DevicePoint> defects;
};

struct CheckupReport {
    QDateTime started;
    QDateTime finished;
    QString platform; // Qt's platform name: "xcb", "wayland"
    ScreenIdentity screen;
    std::vector<CheckupStepResult> steps;

    CheckupSummary Summary() const;
};

// Every step of the checkup in order, those never reached as skipped with no time and no defects.
CheckupReport MakeCheckupReport(const CheckupSteps& steps, const ScreenIdentity& screen, const QDateTime& started,
                                const QDateTime& finished, const QString& platform);

QByteArray CheckupJson(const CheckupReport& report);
QByteArray CheckupHtml(const CheckupReport& report);

// Local time as yyyy-MM-ddTHH:mm:ss+HH:MM.
QString ReportTime(const QDateTime& time);

// "calvorin-checkup-<model, else connector>-<YYYY-MM-DD-HHMM>.html", with every character of the
// name other than a letter, a digit, "-" or "_" made "-", so a monitor's text cannot reach
// another folder or make a name the file system refuses.
QString ProposedReportFileName(const ScreenIdentity& screen, const QDateTime& when);

// The path without its ".json" or ".html" ending (either case); nullopt for any other ending.
std::optional<QString> ReportStem(const QString& path);

// Writes STEM.json and STEM.html for a path ending in either. Both are written in full before
// either replaces what was there, and should the second fail to take its place after the first
// did, the first is put back as it was (removed if it is new), so a failure leaves any earlier
// report as it was and the two files never disagree. Returns an empty string on success, else
// one line saying what failed, and which file is left over if even putting it back failed.
QString WriteCheckupReport(const CheckupReport& report, const QString& path);

// The same, with the step that makes a finished file take its place (QSaveFile::commit) given,
// so that a test can make it fail.
using ReportCommit = std::function<bool(QSaveFile& file)>;
QString WriteCheckupReport(const CheckupReport& report, const QString& path, const ReportCommit& commit);
