#include "surfaces/idle_backends.h"

#ifdef CALVORIN_HAVE_DBUS

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

#include <optional>

namespace {

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// Asks the desktop's screen saver service, if the session has one, without waiting for it: the
// cookie it answers with ends the inhibition, also when the window has closed by then. Without
// such a service the call fails, and that is all.
class DBusInhibit : public QObject {
public:
    static DBusInhibit* Start()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return nullptr;
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                                           QStringLiteral("Inhibit"));
        //: Why the screen saver waits, as the desktop shows it to the user
        call << QStringLiteral("calvorin")
             << QCoreApplication::translate("IdleInhibitor", "A test pattern is shown full screen");
        return new DBusInhibit(bus.asyncCall(call, 5000));
    }

    // Ends the inhibition once the cookie is known, then goes.
    void Stop()
    {
        stopped_ = true;
        if (cookie_)
            Uninhibit();
    }

private:
    explicit DBusInhibit(const QDBusPendingCall& call) : QObject(qApp)
    {
        auto* watcher = new QDBusPendingCallWatcher(call, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isError()) {
                if (stopped_)
                    deleteLater();
                return;
            }
            cookie_ = reply.value();
            if (stopped_)
                Uninhibit();
        });
    }

    void Uninhibit()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                                           QStringLiteral("UnInhibit"));
        call << *cookie_;
        QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
        deleteLater();
    }

    std::optional<uint> cookie_;
    bool stopped_ = false;
};

// The request outlives its hold until the service has answered.
class DBusHold : public IdleHold {
public:
    explicit DBusHold(DBusInhibit* inhibit) : inhibit_(inhibit) {}
    ~DBusHold() override
    {
        if (inhibit_)
            inhibit_->Stop();
    }

private:
    QPointer<DBusInhibit> inhibit_;
};

} // namespace

std::unique_ptr<IdleHold> HoldDBusIdle()
{
    DBusInhibit* inhibit = DBusInhibit::Start();
    return inhibit ? std::make_unique<DBusHold>(inhibit) : nullptr;
}

#else

std::unique_ptr<IdleHold> HoldDBusIdle() { return nullptr; }

#endif
