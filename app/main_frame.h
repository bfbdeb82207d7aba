#pragma once

#include "app/checkup/checkup_session.h"
#include "app/command_table.h"
#include "app/keyboard_locks.h"
#include "app/monitor_submenu.h"
#include "app/slideshow.h"
#include "surfaces/display_settings.h"
#include "surfaces/exerciser/pixel_exerciser_window.h"
#include "surfaces/monitors/monitor_choice.h"
#include "surfaces/monitors/monitor_list.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

class CCalvorinView;

class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;

// The main window: menu bar, docking toolbar and status bar built from the command table, the
// pattern view as its client, placed and sized from the screen height. Closing it writes the
// settings file.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Makes the frame, or returns nullptr when the toolbar's image strip cannot be loaded.
    static std::unique_ptr<CMainFrame> Create(DisplaySettings& settings, int screenHeight,
                                              const QString& toolbarImages = QStringLiteral(":/resources/toolbar.png"));

    // The frame's outer rectangle, frame and caption included, on a screen screenHeight pixels
    // high: the width follows from the height too, so the client keeps roughly a 4:3 shape.
    static QRect FrameRect(int screenHeight);

    CCalvorinView* View() const { return view_; }
    QToolBar* ToolBar() const { return toolBar_; }
    QAction* Action(CommandId id) const { return actions_.value(id); }
    QString Prompt() const;

    void ShowToolBar(bool show);
    bool IsToolBarShown() const;
    void ShowStatusBar(bool show);
    bool IsStatusBarShown() const;

    // Brings every check mark and greying up to date with the settings and the bars.
    void UpdateCommandStates();
    void ShowKeyboardLocks(const KeyboardLocks& state);

    // The monitors and the one full screen opens on. Remember::Yes also writes the choice to the
    // preferences, as a choice from the Monitor menu does; --screen chooses for one run only.
    enum class Remember { No, Yes };
    void ChooseMonitor(std::optional<MonitorKey> key, Remember remember);
    // One full-screen window on each monitor at once.
    void ChooseEveryMonitor(Remember remember);
    // What the preferences remember: every monitor, one monitor, or where the main window is.
    void ChooseRememberedMonitor();
    const MonitorChoice& Monitors() const { return monitorChoice_; }
    QMenu* MonitorMenu() const { return monitorMenu_ ? monitorMenu_->Menu() : nullptr; }
    // The screen every full-screen window opens on, whether opened from the view or elsewhere:
    // the chosen monitor, else the one that shows this window, else (hidden) the primary screen.
    QScreen* FullScreenScreen() const;

    // Opens the guided checkup on the monitor full screen opens on, or brings forward the one
    // that runs; nullptr when it cannot be opened.
    CheckupSession* OnTestsCheckup();
    CheckupSession* Checkup() const { return checkup_; }
    // What the command line asks of every checkup.
    void SetCheckupOptions(const CheckupOptions& options) { checkupOptions_ = options; }

    // Opens the pixel exerciser on the monitor full screen opens on (the main window's with every
    // monitor chosen), or brings forward the one that runs; nullptr when it cannot be opened.
    // Where its square is left is remembered in the preferences.
    PixelExerciserWindow* OnTestsExerciser();
    // --exercise-minutes: every exerciser of this run ends by itself after this long.
    void SetExerciserLimit(std::optional<std::chrono::minutes> limit) { exerciserLimit_ = limit; }

    // View > Slideshow...: asks for the seconds (remembered), then starts a slideshow.
    void OnViewSlideshow();
    // Steps through the Page cycle, one pattern every `seconds`, until something ends it.
    void StartSlideshow(int seconds);
    Slideshow* RunningSlideshow() const { return slideshow_; }

signals:
    void closed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CMainFrame(DisplaySettings& settings, int screenHeight, const QPixmap& toolbarImages);

    void CreateActions();
    void CreateMenus();
    void CreateToolBar(const QPixmap& images);
    void CreateStatusBar();
    void PlaceFrame();
    void FollowChanges();
    void FitFrameToDecorations();

    void CreateMonitorMenu(QMenu* viewMenu);
    void ShowScaling();

    void Run(const Command& command);
    void ShowPrompt(const QString& prompt);
    void ShowKeyboardLocksIfKnown(const std::optional<KeyboardLocks>& state);
    void SaveSettings();
    void RememberTestChoices();

    DisplaySettings& settings_;
    const QRect outer_;
    bool outerSettled_ = false;
    CCalvorinView* view_;
    QToolBar* toolBar_ = nullptr;
    QLabel* prompt_ = nullptr;
    std::array<QLabel*, 3> indicators_{};
    QLabel* scaling_ = nullptr; // whether the main window's monitor shows pixels 1:1
    QLabel* slideshowPane_ = nullptr;
    MonitorList monitors_;
    MonitorChoice monitorChoice_{monitors_};
    MonitorSubmenu* monitorMenu_ = nullptr;
    QHash<int, QAction*> actions_;          // by command id
    QHash<int, QActionGroup*> radioGroups_; // by menu, for the menus of choices
    CheckupOptions checkupOptions_;
    QPointer<CheckupSession> checkup_;
    std::optional<std::chrono::minutes> exerciserLimit_;
    QPointer<PixelExerciserWindow> exerciser_;
    QPointer<Slideshow> slideshow_;
    TestChoices rememberedChoices_; // what the keys of the tests had chosen at the last change
};
