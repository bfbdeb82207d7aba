#include "app/no_display.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler previous = nullptr;
QList<HeldMessage> held;

// Under a locale that is not installed, or not UTF-8, Qt 6.8 switches the character set to UTF-8
// itself and says so in four lines as the application starts. The program works the same either
// way, and its stderr holds only what it promises: its own one-line messages.
bool IsLocaleRemedy(const HeldMessage& message)
{
    return message.type == QtWarningMsg && message.text.startsWith(QLatin1String("Detected locale \""));
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.append({type, QString::fromUtf8(context.category ? context.category : ""), text});
        return;
    }
    // The platform's own complaint says which display it tried; Qt's closing advice does not.
    QString why = text;
    for (const HeldMessage& message : held)
        if ((message.type == QtWarningMsg || message.type == QtCriticalMsg) && !IsLocaleRemedy(message)) {
            why = message.text;
            break;
        }
    //: On the terminal; %1 is the display system's own reason, in English
    const QString line = QCoreApplication::translate("DisplayGuard", "calvorin: cannot open a display: %1");
    std::fputs((line.arg(why.simplified()) + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

NoDisplayGuard::NoDisplayGuard() { previous = qInstallMessageHandler(Hold); }

NoDisplayGuard::~NoDisplayGuard()
{
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        if (IsLocaleRemedy(message))
            continue;
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        if (previous)
            previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
