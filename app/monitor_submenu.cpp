/*
 * Builds a submenu of exclusive radio items and rebuilds it whenever the monitor list changes.
 * Picking an item stores nothing here but calls one of the two functions given at construction;
 * CheckChosen then reads the MonitorChoice to place the mark. The list and the choice are held by
 * reference, so both must outlive this object.
 */
#include "app/monitor_submenu.h"

#include "app/command_table.h"
#include "surfaces/monitors/panel_scaling.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

MonitorSubmenu::MonitorSubmenu(QMenu* parentMenu, const MonitorList& monitors, const MonitorChoice& choice,
                               Choose choose, ChooseEvery chooseEvery)
    : QObject(parentMenu), menu_(parentMenu->addMenu(QCoreApplication::translate("CommandTable", kMonitorMenu.title))),
      group_(new QActionGroup(this)), monitors_(monitors), choice_(choice), choose_(std::move(choose)),
      chooseEvery_(std::move(chooseEvery))
{
    menu_->setObjectName(QStringLiteral("monitorMenu"));
    menu_->menuAction()->setStatusTip(QCoreApplication::translate("CommandTable", kMonitorMenu.titlePrompt));
    group_->setExclusive(true);
    Fill();
    // A monitor plugged in shows at once; one unplugged goes, and its item with it.
    connect(&monitors_, &MonitorList::changed, this, &MonitorSubmenu::Fill);
}

void MonitorSubmenu::Fill()
{
    menu_->clear();
    // The group owns the items, so clearing the menu only takes them out of it. Left undeleted,
    // old items would stay in the group and CheckChosen would still go through them.
    for (QAction* action : group_->actions())
        delete action;
    auto* where = new QAction(QCoreApplication::translate("CommandTable", kMonitorMenu.defaultItem), group_);
    where->setObjectName(QStringLiteral("monitorDefault"));
    where->setStatusTip(QCoreApplication::translate("CommandTable", kMonitorMenu.defaultPrompt));
    where->setCheckable(true);
    // triggered is not emitted by setChecked, so placing the mark in CheckChosen does not make a
    // choice again.
    connect(where, &QAction::triggered, this, [this] { choose_(std::nullopt); });
    menu_->addAction(where);

    auto* every = new QAction(QCoreApplication::translate("CommandTable", kMonitorMenu.everyItem), group_);
    every->setObjectName(QStringLiteral("monitorEvery"));
    every->setStatusTip(QCoreApplication::translate("CommandTable", kMonitorMenu.everyPrompt));
    every->setCheckable(true);
    connect(every, &QAction::triggered, this, [this] { chooseEvery_(); });
    menu_->addAction(every);

    for (const MonitorInfo& monitor : monitors_.Monitors()) {
        auto* item = new QAction(MonitorMenuText(monitor), group_);
        QString prompt = QCoreApplication::translate("CommandTable", kMonitorMenu.monitorPrompt).arg(monitor.name);
        if (!monitor.scaling)
            prompt += QCoreApplication::translate("CommandTable", kMonitorMenu.scalingUnknownSuffix);
        else if (monitor.scaling->oneToOne)
            prompt += QCoreApplication::translate("CommandTable", kMonitorMenu.oneToOneSuffix);
        else
            prompt += QCoreApplication::translate("CommandTable", kMonitorMenu.scaledSuffix)
                          .arg(ShortestDecimal(monitor.scaling->factor));
        if (const auto scaler = MonitorScalerOf(monitor))
            prompt += QStringLiteral(". ") + MonitorScalerLine(*scaler);
        item->setStatusTip(prompt);
        item->setCheckable(true);
        // CheckChosen compares this with the chosen monitor, so both lists must hold name, then
        // model.
        item->setData(QStringList{monitor.name, monitor.model});
        // The key is captured by value, so the item does not depend on the list's entry still
        // being there when it is picked.
        connect(item, &QAction::triggered, this, [this, key = KeyOf(monitor)] { choose_(key); });
        menu_->addAction(item);
    }
    // New items start unchecked, so each rebuild has to place the mark again.
    CheckChosen();
}

void MonitorSubmenu::CheckChosen()
{
    const MonitorInfo* chosen = choice_.ChosenMonitor();
    // With no chosen monitor the key is an empty list. The default item has no data, which also
    // reads as an empty list, so the two match and it gets the mark.
    const QStringList key = chosen ? QStringList{chosen->name, chosen->model} : QStringList();
    for (QAction* action : group_->actions()) {
        // This item has no data either and would match the empty key like the default, so it is
        // told apart by its object name.
        if (action->objectName() == QLatin1String("monitorEvery"))
            action->setChecked(choice_.Every());
        else
            action->setChecked(!choice_.Every() && action->data().toStringList() == key);
    }
}
