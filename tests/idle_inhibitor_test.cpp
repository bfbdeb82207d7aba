/*
 * Opens real full-screen windows against a private D-Bus daemon and checks that each window holds
 * one inhibition while shown and gives it back when hidden, closed or deleted. The suite starts
 * the daemon, points the session bus variable at it and registers the fake service on a connection
 * of its own. The fake lives in this same process, so its slots run only as events are processed,
 * and the tests wait for its records instead of reading them straight after an action. Those
 * records are shared by the whole suite and emptied before each test.
 */
#include "surfaces/display_settings.h"
#include "surfaces/full_screen_group.h"
#include "surfaces/pattern_window.h"
#include "tests/support/answer_modal.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

// A session bus of the test's own, with a stand-in for the desktop's screen saver service that
// notes every inhibition asked of it and every one ended.

namespace {

class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    std::map<uint, QString> held; // cookie: the application that asked
    std::vector<uint> ended;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        EXPECT_FALSE(reason.isEmpty());
        // Incremented first, so the cookies run 41, 42 and so on. The counter is not reset between
        // tests, so a cookie from an earlier test is not handed out again.
        held[++lastCookie_] = application;
        return lastCookie_;
    }
    void UnInhibit(uint cookie)
    {
        // Noted even if the cookie is not held, so ending one twice shows up as an extra entry,
        // while the erase below would hide it.
        ended.push_back(cookie);
        held.erase(cookie);
    }

private:
    uint lastCookie_ = 40;
};

class IdleInhibition : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bus_ = new QProcess;
        bus_->start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        ASSERT_TRUE(bus_->waitForStarted(10000));
        ASSERT_TRUE(bus_->waitForReadyRead(10000));
        const QByteArray address = bus_->readLine().trimmed();
        ASSERT_FALSE(address.isEmpty());
        // Before anything in this program has asked for the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        // A named connection apart from the shared session bus one, so the fake is a separate
        // client on the bus.
        service_ = new QDBusConnection(QDBusConnection::connectToBus(QString::fromLatin1(address), "service"));
        ASSERT_TRUE(service_->isConnected()) << service_->lastError().message().toStdString();
        fake_ = new FakeScreenSaver;
        ASSERT_TRUE(service_->registerObject("/org/freedesktop/ScreenSaver", fake_, QDBusConnection::ExportAllSlots));
        // The name comes after the object, so a caller that finds the service also finds its path.
        ASSERT_TRUE(service_->registerService("org.freedesktop.ScreenSaver"));
    }
    static void TearDownTestSuite()
    {
        // This only drops the name; the connection closes once the last object referring to it is
        // deleted, which is the next step.
        QDBusConnection::disconnectFromBus("service");
        delete service_;
        delete fake_;
        bus_->kill();
        bus_->waitForFinished(5000);
        delete bus_;
    }
    void SetUp() override
    {
        // Still null if the suite's setup stopped before creating the fake; the test then fails
        // here instead of dereferencing it.
        ASSERT_TRUE(fake_);
        fake_->held.clear();
        fake_->ended.clear();
    }

    static QProcess* bus_;
    static QDBusConnection* service_;
    static FakeScreenSaver* fake_;
    DisplaySettings settings_;
};

QProcess* IdleInhibition::bus_ = nullptr;
QDBusConnection* IdleInhibition::service_ = nullptr;
FakeScreenSaver* IdleInhibition::fake_ = nullptr;

TEST_F(IdleInhibition, AFullScreenWindowHoldsBlankingOffWhileItIsShown)
{
    QPointer<CFullScreenWnd> window = CFullScreenWnd::Open(settings_, QGuiApplication::primaryScreen(), nullptr);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->IdleInhibition());
    EXPECT_EQ(window->IdleInhibition()->Ways(), "dbus"); // offscreen: no compositor, no X server
    ASSERT_TRUE(WaitFor([] { return fake_->held.size() == 1; }));
    EXPECT_EQ(fake_->held.begin()->second, "calvorin");
    const uint cookie = fake_->held.begin()->first;

    // hidden, it holds nothing; shown again, it asks again
    window->hide();
    EXPECT_FALSE(window->IdleInhibition());
    ASSERT_TRUE(WaitFor([] { return fake_->held.empty(); }));
    EXPECT_EQ(fake_->ended, std::vector<uint>{cookie});
    window->show();
    ASSERT_TRUE(WaitFor([] { return fake_->held.size() == 1; }));

    window->PostClose();
    ASSERT_TRUE(WaitFor([&window] { return window.isNull(); }));
    // Two endings in all: one from hiding, one from closing after the second show.
    EXPECT_TRUE(WaitFor([] { return fake_->held.empty() && fake_->ended.size() == 2; }));
}

TEST_F(IdleInhibition, EachOfEveryMonitorsWindowsHoldsItsOwnAndClosingEndsAll)
{
    const QList<QScreen*> all = QGuiApplication::screens();
    const std::vector<QScreen*> screens(all.begin(), all.end());
    FullScreenGroup* group = FullScreenGroup::Open(settings_, screens, screens.front(), nullptr);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Windows().size(), screens.size());
    ASSERT_TRUE(WaitFor([&screens] { return fake_->held.size() == screens.size(); }));

    QTest::keyClick(group->Windows().back(), Qt::Key_Escape);
    // One Escape, sent to the last window alone, must end them all: with two screens, two cookies.
    EXPECT_TRUE(WaitFor([&screens] { return fake_->held.empty() && fake_->ended.size() == screens.size(); }));
}

TEST_F(IdleInhibition, AWindowClosedBeforeTheServiceAnswersStillEndsItsInhibition)
{
    QPointer<CFullScreenWnd> window = CFullScreenWnd::Open(settings_, QGuiApplication::primaryScreen(), nullptr);
    ASSERT_TRUE(window);
    delete window; // at once: the answer with the cookie has not been read yet
    // An empty map alone would prove nothing, as it is also empty before the request arrives; the
    // ended cookie shows that both calls came through.
    EXPECT_TRUE(WaitFor([] { return fake_->ended.size() == 1 && fake_->held.empty(); }));
}

} // namespace

#include "idle_inhibitor_test.moc"
