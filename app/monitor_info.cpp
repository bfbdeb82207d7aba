/*
 * Prints monitor facts to standard output, for the monitors of a list or for one EDID read from a
 * file, and returns the exit status. Both ways end in PrintAll, which picks JSON or text. A file
 * that fails a check goes to Fail instead, before anything is printed, so its message on standard
 * error is the only output.
 */
#include "app/monitor_info.h"

#include "app/monitor_facts.h"
#include "surfaces/monitors/monitor_list.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace {

class MonitorInfoCommand {
    Q_DECLARE_TR_FUNCTIONS(MonitorInfoCommand)
};

void Print(const QByteArray& text)
{
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    std::fflush(stdout);
}

void PrintAll(const std::vector<const MonitorInfo*>& monitors, bool json, const QString& heading = {})
{
    // The result is an array even for a single monitor, so a reader of the JSON meets one shape.
    if (json) {
        QJsonArray array;
        for (const MonitorInfo* monitor : monitors)
            array.append(MonitorFactsJson(*monitor));
        Print(QJsonDocument(array).toJson(QJsonDocument::Indented));
        return;
    }
    QStringList blocks;
    for (const MonitorInfo* monitor : monitors)
        blocks << MonitorFactsText(*monitor, heading);
    // Each block already ends in a line feed, so the one from the join shows as a blank line
    // between monitors.
    Print(blocks.join(u'\n').toUtf8());
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "calvorin: %s\n", message.toLocal8Bit().constData());
    return 2;
}

} // namespace

int PrintMonitorInfo(const MonitorList& monitors, const std::optional<MonitorKey>& only, bool json)
{
    std::vector<const MonitorInfo*> shown;
    for (const MonitorInfo& monitor : monitors.Monitors())
        if (!only || KeyOf(monitor) == *only)
            shown.push_back(&monitor);
    PrintAll(shown, json);
    return 0;
}

int PrintEdidFileInfo(const QString& path, bool json)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(MonitorInfoCommand::tr("cannot read %1: %2").arg(path, file.errorString()));
    // No EDID comes near this size: a larger file is something else, and is not read whole.
    constexpr qint64 kLargest = 64 * 1024;
    // Asking for one byte more than the limit tells a file of exactly 65536 bytes, which passes,
    // from a larger one.
    const QByteArray data = file.read(kLargest + 1);
    if (data.size() > kLargest)
        return Fail(MonitorInfoCommand::tr("%1 is not an EDID: it is larger than any EDID").arg(path));
    const auto* begin = reinterpret_cast<const std::uint8_t*>(data.constData());
    const EdidResult read = ReadEdid({begin, static_cast<std::size_t>(data.size())});
    if (read.error == EdidError::NotEdid && data.size() < 128)
        return Fail(MonitorInfoCommand::tr("%1 is not an EDID: %2 bytes, less than one block of 128")
                        .arg(path)
                        .arg(data.size()));
    if (read.error == EdidError::NotEdid)
        return Fail(MonitorInfoCommand::tr("%1 is not an EDID: it does not start with an EDID's header").arg(path));
    // Byte 126 counts the extension blocks that follow the first: a count of 1 asks for 128 * (1 +
    // 1) = 256 bytes. The cast keeps counts above 127 from turning negative where char is signed.
    if (read.error == EdidError::Truncated)
        return Fail(MonitorInfoCommand::tr("%1 is a truncated EDID: %2 bytes, where its extension count asks for %3")
                        .arg(path)
                        .arg(data.size())
                        .arg(128 * (1 + static_cast<std::uint8_t>(data.at(126)))));
    MonitorInfo monitor;
    TakeEdid(monitor, *read.info);
    // The path becomes the heading, as a monitor read from a file has no connector to name it.
    PrintAll({&monitor}, json, path);
    return 0;
}
