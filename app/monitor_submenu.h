#pragma once

#include "surfaces/monitors/monitor_choice.h"
#include "surfaces/monitors/monitor_list.h"

#include <QObject>

#include <functional>
#include <optional>

class QActionGroup;
class QMenu;

// The View menu's Monitor submenu: "Where the main window is", "Every monitor", then one radio
// item per monitor,
// remade as monitors come and go, with the item in force checked. Choosing an item is handed to
// whoever owns the choice.
class MonitorSubmenu : public QObject {
    Q_OBJECT
public:
    using Choose = std::function<void(std::optional<MonitorKey>)>;
    using ChooseEvery = std::function<void()>;

    // Adds the submenu at the end of parentMenu.
    MonitorSubmenu(QMenu* parentMenu, const MonitorList& monitors, const MonitorChoice& choice, Choose choose,
                   ChooseEvery chooseEvery);

    QMenu* Menu() const { return menu_; }
    // Checks the item in force: the default while the chosen monitor is absent.
    void CheckChosen();

private:
    void Fill();

    QMenu* menu_;
    QActionGroup* group_;
    const MonitorList& monitors_;
    const MonitorChoice& choice_;
    Choose choose_;
    ChooseEvery chooseEvery_;
};
