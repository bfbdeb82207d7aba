#include "app/main_frame.h"

#include "app/monitor_submenu.h"
#include "app/settings/preferences.h"
#include "app/settings/settings_file.h"
#include "app/slideshow.h"
#include "surfaces/calvorin_view.h"
#include "surfaces/display_server.h"
#include "surfaces/monitors/panel_scaling.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QWindow>

namespace {

// The lock indicators, in the status bar's order.
//: Status bar panes that light while Caps Lock, Num Lock and Scroll Lock are on; a few letters each
constexpr std::array<const char*, 3> kIndicatorTexts = {QT_TRANSLATE_NOOP("CMainFrame", "CAP"),
                                                        QT_TRANSLATE_NOOP("CMainFrame", "NUM"),
                                                        QT_TRANSLATE_NOOP("CMainFrame", "SCRL")};

} // namespace

std::unique_ptr<CMainFrame> CMainFrame::Create(DisplaySettings& settings, int screenHeight,
                                               const QString& toolbarImages)
{
    const QImage strip(toolbarImages);
    if (strip.width() < kToolbarImageCount * kToolbarImageWidth || strip.height() < kToolbarImageHeight)
        return nullptr;
    // The images are drawn on the classic button-face grey; that ground lets the button's own
    // face show through, whatever colour the style gives it.
    QPixmap images = QPixmap::fromImage(strip);
    images.setMask(QBitmap::fromImage(strip.createMaskFromColor(kToolbarGround, Qt::MaskInColor)));
    return std::unique_ptr<CMainFrame>(new CMainFrame(settings, screenHeight, images));
}

CMainFrame::CMainFrame(DisplaySettings& settings, int screenHeight, const QPixmap& toolbarImages)
    : settings_(settings), outer_(FrameRect(screenHeight)), view_(new CCalvorinView(settings))
{
    view_->SetMonitorChoice(&monitorChoice_);
    // The view puts its own caption up the first time it paints.
    //: Window title: an unnamed document, then the program's name
    setWindowTitle(tr("Untitled - calvorin"));
    setCentralWidget(view_);
    CreateActions();
    CreateMenus();
    CreateToolBar(toolbarImages);
    CreateStatusBar();
    PlaceFrame();
    FollowChanges();
    view_->setFocus();
}

void CMainFrame::FollowChanges()
{
    connect(view_, &CCalvorinView::settingsChanged, this, &CMainFrame::UpdateCommandStates);
    UpdateCommandStates();
    rememberedChoices_ = settings_.choices;
    connect(view_, &CCalvorinView::settingsChanged, this, &CMainFrame::RememberTestChoices);
    // The session may end without the frame being closed; the settings are written then too.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &CMainFrame::SaveSettings);
    // The lock indicators follow every key and every return to the program.
    qApp->installEventFilter(this);
    ShowKeyboardLocksIfKnown(ReadKeyboardLocks());
    ShowScaling();
    // No menu of bars on a right click: the View menu shows and hides them, with its check marks.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QRect CMainFrame::FrameRect(int screenHeight)
{
    const int h = screenHeight;
    return QRect(h / 10, h / 10, h * 40 / 48 + 12, h * 10 / 16 + 98);
}

void CMainFrame::CreateActions()
{
    for (const Command& command : Commands()) {
        auto* action = new QAction(TranslatedCommandText(command, command.text), this);
        action->setStatusTip(TranslatedCommandText(command, command.prompt));
        if (command.tooltip)
            action->setToolTip(WithoutMnemonics(TranslatedCommandText(command, command.tooltip)));
        action->setCheckable(command.checked != nullptr);
        action->setIconVisibleInMenu(false);
        action->setMenuRole(QAction::NoRole);
        connect(action, &QAction::triggered, this, [this, &command] { Run(command); });
        actions_.insert(command.id, action);
        for (const MenuTitle& title : MenuTitles())
            if (title.menu == command.menu && title.radio) {
                // One group per menu of choices: Qt draws radio marks for an exclusive group.
                QActionGroup*& group = radioGroups_[static_cast<int>(title.menu)];
                if (!group)
                    group = new QActionGroup(this);
                group->addAction(action);
            }
    }
}

void CMainFrame::CreateMenus()
{
    // The menu bar's menus come in the order of their titles; a submenu takes its place among the
    // items of the menu it opens from where its first item comes in the command table.
    QHash<int, QMenu*> menus;
    auto add = [&](const MenuTitle& title, QMenu* parent) {
        const QString text = QCoreApplication::translate("CommandTable", title.title);
        QMenu* menu = parent ? parent->addMenu(text) : menuBar()->addMenu(text);
        menus.insert(static_cast<int>(title.menu), menu);
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        return menu;
    };
    for (const MenuTitle& title : MenuTitles())
        if (title.parent == Menu::None)
            add(title, nullptr);
    auto menuFor = [&](Menu id) -> QMenu* {
        if (QMenu* made = menus.value(static_cast<int>(id)))
            return made;
        for (const MenuTitle& title : MenuTitles())
            if (title.menu == id)
                if (QMenu* parent = menus.value(static_cast<int>(title.parent)))
                    return add(title, parent);
        return nullptr;
    };
    for (const Command& command : Commands()) {
        QMenu* menu = menuFor(command.menu);
        if (!menu)
            continue;
        if (command.separatorBefore)
            menu->addSeparator();
        menu->addAction(Action(command.id));
        if (command.id == ID_VIEW_FULLSCREEN)
            CreateMonitorMenu(menu);
    }
}

void CMainFrame::CreateMonitorMenu(QMenu* viewMenu)
{
    monitorMenu_ = new MonitorSubmenu(
        viewMenu, monitors_, monitorChoice_,
        [this](std::optional<MonitorKey> key) { ChooseMonitor(key, Remember::Yes); },
        [this] { ChooseEveryMonitor(Remember::Yes); });
    connect(&monitors_, &MonitorList::changed, this, &CMainFrame::ShowScaling);
}

void CMainFrame::ChooseMonitor(std::optional<MonitorKey> key, Remember remember)
{
    monitorChoice_.Choose(key);
    if (remember == Remember::Yes)
        SaveMonitorPreference(key);
    if (monitorMenu_)
        monitorMenu_->CheckChosen();
}

void CMainFrame::ChooseEveryMonitor(Remember remember)
{
    monitorChoice_.ChooseEvery();
    if (remember == Remember::Yes)
        SaveEveryMonitorPreference();
    if (monitorMenu_)
        monitorMenu_->CheckChosen();
}

void CMainFrame::ChooseRememberedMonitor()
{
    ApplyMonitorPreference(monitorChoice_);
    if (monitorMenu_)
        monitorMenu_->CheckChosen();
}

QScreen* CMainFrame::FullScreenScreen() const
{
    return monitorChoice_.ScreenForFullScreen(isVisible() ? this : nullptr);
}

CheckupSession* CMainFrame::OnTestsCheckup()
{
    // One checkup at a time: a second monitor leaves the menu within reach while one runs.
    if (checkup_) {
        checkup_->Window()->raise();
        checkup_->Window()->activateWindow();
        return checkup_;
    }
    const MonitorInfo* monitor = monitors_.Find(FullScreenScreen());
    if (!monitor)
        return nullptr;
    checkup_ = CheckupSession::Start(*monitor, settings_, checkupOptions_);
    if (checkup_) {
        // Uncovered, the view shows the settings as they are; the checkup left them alone.
        connect(checkup_, &CheckupSession::finished, this, [this] {
            if (isVisible())
                activateWindow();
        });
    }
    return checkup_;
}

PixelExerciserWindow* CMainFrame::OnTestsExerciser()
{
    if (exerciser_) {
        exerciser_->raise();
        exerciser_->activateWindow();
        return exerciser_;
    }
    exerciser_ = PixelExerciserWindow::Open(FullScreenScreen(), {LoadExerciserSquare(), exerciserLimit_});
    if (exerciser_) {
        connect(exerciser_, &PixelExerciserWindow::finished, this, [this](QRect square, bool flashed) {
            if (flashed)
                SaveExerciserSquare(square);
            if (isVisible())
                activateWindow();
        });
    }
    return exerciser_;
}

void CMainFrame::ShowScaling()
{
    if (!scaling_)
        return;
    const MonitorInfo* monitor = monitors_.Find(screen());
    QString text = monitor ? ScalingLabel(monitor->scaling) : QString();
    if (const auto scaler = monitor ? MonitorScalerOf(*monitor) : std::nullopt)
        text += QStringLiteral(" — ") + MonitorScalerLine(*scaler);
    scaling_->setText(text);
}

void CMainFrame::CreateToolBar(const QPixmap& images)
{
    //: The toolbar's name, shown in the menu a right click on it opens
    toolBar_ = new QToolBar(tr("Toolbar"), this);
    toolBar_->setObjectName(QStringLiteral("AFX_IDW_TOOLBAR"));
    toolBar_->setIconSize(QSize(kToolbarImageWidth, kToolbarImageHeight));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setMovable(true);
    // A Wayland client cannot place a window, so a floating toolbar could not follow the pointer
    // while it is dragged; there the toolbar docks on any side of the frame but never floats.
    toolBar_->setFloatable(!IsWayland());
    // The buttons take the strip's images one after the other.
    for (int image = 0; image < kToolbarImageCount; ++image) {
        for (const Command& command : Commands()) {
            if (command.image != image)
                continue;
            if (command.toolbarGapBefore)
                toolBar_->addSeparator();
            QAction* action = Action(command.id);
            action->setIcon(QIcon(images.copy(image * kToolbarImageWidth, 0, kToolbarImageWidth, kToolbarImageHeight)));
            toolBar_->addAction(action);
            toolBar_->widgetForAction(action)->setFixedSize(kToolbarButtonWidth, kToolbarButtonHeight);
        }
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    connect(toolBar_, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateCommandStates);
}

void CMainFrame::CreateStatusBar()
{
    prompt_ = new QLabel(QCoreApplication::translate("CommandTable", kIdlePrompt));
    prompt_->setObjectName(QStringLiteral("prompt"));
    statusBar()->addWidget(prompt_, 1);
    slideshowPane_ = new QLabel;
    slideshowPane_->setObjectName(QStringLiteral("slideshow"));
    slideshowPane_->hide();
    statusBar()->addPermanentWidget(slideshowPane_);
    scaling_ = new QLabel;
    scaling_->setObjectName(QStringLiteral("scaling"));
    scaling_->setAlignment(Qt::AlignCenter);
    statusBar()->addPermanentWidget(scaling_);
    for (std::size_t i = 0; i < indicators_.size(); ++i) {
        auto* indicator = new QLabel;
        indicator->setObjectName(QString::fromLatin1(kIndicatorTexts[i]));
        indicator->setAlignment(Qt::AlignCenter);
        // Wide enough for its text, so the panes keep their places while a lock goes on and off.
        indicator->setMinimumWidth(indicator->fontMetrics().horizontalAdvance(tr(kIndicatorTexts[i])) + 8);
        statusBar()->addPermanentWidget(indicator);
        indicators_[i] = indicator;
    }
}

// Qt positions a window by its outer frame but sizes it by its client, and the decorations are
// known only once the window manager has framed the window: the client is made smaller then.
void CMainFrame::PlaceFrame()
{
    // A Wayland compositor places every window itself; only the size is ours to ask for.
    if (!IsWayland())
        move(outer_.topLeft());
    resize(outer_.size());
}

void CMainFrame::FitFrameToDecorations()
{
    if (outerSettled_ || !windowHandle())
        return;
    const QMargins margins = windowHandle()->frameMargins();
    if (margins.isNull())
        return;
    outerSettled_ = true;
    if (windowState() == Qt::WindowNoState)
        resize(outer_.size().shrunkBy(margins));
}

void CMainFrame::Run(const Command& command)
{
    CommandContext context{*this, *view_, settings_};
    command.run(context);
    UpdateCommandStates();
}

void CMainFrame::UpdateCommandStates()
{
    const CommandContext context{*this, *view_, settings_};
    for (const Command& command : Commands()) {
        QAction* action = Action(command.id);
        if (command.checked)
            action->setChecked(command.checked(context));
        action->setEnabled(!command.enabled || command.enabled(context));
    }
}

QString CMainFrame::Prompt() const { return prompt_->text(); }

void CMainFrame::ShowPrompt(const QString& prompt) { prompt_->setText(prompt); }

void CMainFrame::ShowToolBar(bool show) { toolBar_->setVisible(show); }

bool CMainFrame::IsToolBarShown() const { return !toolBar_->isHidden(); }

void CMainFrame::ShowStatusBar(bool show) { statusBar()->setVisible(show); }

bool CMainFrame::IsStatusBarShown() const { return !statusBar()->isHidden(); }

// Where the platform cannot tell, the indicators are left out: blank ones would claim every lock
// is off.
void CMainFrame::ShowKeyboardLocksIfKnown(const std::optional<KeyboardLocks>& state)
{
    for (QLabel* indicator : indicators_)
        indicator->setVisible(state.has_value());
    if (state)
        ShowKeyboardLocks(*state);
}

void CMainFrame::ShowKeyboardLocks(const KeyboardLocks& state)
{
    const bool on[] = {state.caps, state.num, state.scroll};
    for (std::size_t i = 0; i < indicators_.size(); ++i)
        indicators_[i]->setText(on[i] ? tr(kIndicatorTexts[i]) : QString());
}

bool CMainFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StatusTip: {
        // Menus and toolbar buttons report their prompts here, and an empty one when nothing is
        // highlighted any more. An empty prompt of a highlighted item (Change text, Welcome)
        // leaves the pane empty instead of showing "Ready".
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && menu->activeAction())
            ShowPrompt(menu->activeAction()->statusTip());
        else
            ShowPrompt(tip.isEmpty() ? QCoreApplication::translate("CommandTable", kIdlePrompt) : tip);
        return true;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        FitFrameToDecorations();
        if (event->type() == QEvent::Show) {
            // The pane speaks of the monitor that shows the window, wherever it is moved.
            connect(windowHandle(), &QWindow::screenChanged, this, &CMainFrame::ShowScaling, Qt::UniqueConnection);
            ShowScaling();
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A floating toolbar is a window of its own, where its buttons' prompts would stop.
    if (event->type() == QEvent::StatusTip && watched == toolBar_ && toolBar_->isWindow())
        return QCoreApplication::sendEvent(this, event);
    // Key events pass through their window before reaching a widget: asking there asks once.
    const bool lockMayHaveChanged =
        ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWindowType()) ||
        event->type() == QEvent::ApplicationActivate;
    if (lockMayHaveChanged)
        ShowKeyboardLocksIfKnown(ReadKeyboardLocks());
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::OnViewSlideshow()
{
    bool ok = false;
    const int seconds =
        QInputDialog::getInt(this, tr("Slideshow"), tr("Seconds for each pattern:"), LoadSlideshowSeconds(),
                             kSlideshowMinSeconds, kSlideshowMaxSeconds, 1, &ok);
    if (!ok)
        return;
    SaveSlideshowSeconds(seconds);
    StartSlideshow(seconds);
}

void CMainFrame::StartSlideshow(int seconds)
{
    delete slideshow_;
    slideshow_ = new Slideshow(
        settings_, seconds, [view = view_] { view->ShowChangedSettingsEverywhere(); }, this);
    // A pattern chosen from a menu ends it as a key does; so does closing full screen.
    connect(view_, &CCalvorinView::settingsChanged, slideshow_, &Slideshow::CheckPattern);
    connect(view_, &CCalvorinView::fullScreenClosed, slideshow_,
            [slideshow = slideshow_.data()] { slideshow->deleteLater(); });
    connect(slideshow_, &QObject::destroyed, slideshowPane_, &QWidget::hide);
    slideshowPane_->setText(tr("Slideshow: every %1 s").arg(seconds));
    slideshowPane_->show();
}

void CMainFrame::SaveSettings()
{
    SaveSettingsFile(settings_);
    RememberTestChoices();
}

void CMainFrame::RememberTestChoices()
{
    SaveChangedTestChoices(rememberedChoices_, settings_.choices);
    rememberedChoices_ = settings_.choices;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    SaveSettings();
    event->accept();
    emit closed();
}
