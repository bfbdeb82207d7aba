#include "app/monitor_submenu.h"

#include "app/command_table.h"
#include "surfaces/monitors/panel_scaling.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

MonitorSubmenu::MonitorSubmenu(QMenu* parentMenu, const MonitorList& monitors, const MonitorChoice& choice,
                               Choose choose, ChooseEvery chooseEvery)
    : QObject(parentMenu), menu_(parentMenu->addMenu(QString::fromUtf8(kMonitorMenu.title))),
      group_(new QActionGroup(this)), monitors_(monitors), choice_(choice), choose_(std::move(choose)),
      chooseEvery_(std::move(chooseEvery))
{
    menu_->setObjectName(QStringLiteral("monitorMenu"));
    menu_->menuAction()->setStatusTip(QString::fromUtf8(kMonitorMenu.titlePrompt));
    group_->setExclusive(true);
    Fill();
    // A monitor plugged in shows at once; one unplugged goes, and its item with it.
    connect(&monitors_, &MonitorList::changed, this, &MonitorSubmenu::Fill);
}

void MonitorSubmenu::Fill()
{
    menu_->clear();
    for (QAction* action : group_->actions())
        delete action;
    auto* where = new QAction(QString::fromUtf8(kMonitorMenu.defaultItem), group_);
    where->setObjectName(QStringLiteral("monitorDefault"));
    where->setStatusTip(QString::fromUtf8(kMonitorMenu.defaultPrompt));
    where->setCheckable(true);
    connect(where, &QAction::triggered, this, [this] { choose_(std::nullopt); });
    menu_->addAction(where);

    auto* every = new QAction(QString::fromUtf8(kMonitorMenu.everyItem), group_);
    every->setObjectName(QStringLiteral("monitorEvery"));
    every->setStatusTip(QString::fromUtf8(kMonitorMenu.everyPrompt));
    every->setCheckable(true);
    connect(every, &QAction::triggered, this, [this] { chooseEvery_(); });
    menu_->addAction(every);

    for (const MonitorInfo& monitor : monitors_.Monitors()) {
        auto* item = new QAction(MonitorMenuText(monitor), group_);
        QString prompt = QString::fromUtf8(kMonitorMenu.monitorPrompt).arg(monitor.name);
        if (!monitor.scaling)
            prompt += QString::fromUtf8(kMonitorMenu.scalingUnknownSuffix);
        else if (monitor.scaling->oneToOne)
            prompt += QString::fromUtf8(kMonitorMenu.oneToOneSuffix);
        else
            prompt += QString::fromUtf8(kMonitorMenu.scaledSuffix).arg(ShortestDecimal(monitor.scaling->factor));
        if (const auto scaler = MonitorScalerOf(monitor))
            prompt += QStringLiteral(". ") + MonitorScalerLine(*scaler);
        item->setStatusTip(prompt);
        item->setCheckable(true);
        item->setData(QStringList{monitor.name, monitor.model});
        connect(item, &QAction::triggered, this, [this, key = KeyOf(monitor)] { choose_(key); });
        menu_->addAction(item);
    }
    CheckChosen();
}

void MonitorSubmenu::CheckChosen()
{
    const MonitorInfo* chosen = choice_.ChosenMonitor();
    const QStringList key = chosen ? QStringList{chosen->name, chosen->model} : QStringList();
    for (QAction* action : group_->actions()) {
        if (action->objectName() == QLatin1String("monitorEvery"))
            action->setChecked(choice_.Every());
        else
            action->setChecked(!choice_.Every() && action->data().toStringList() == key);
    }
}
