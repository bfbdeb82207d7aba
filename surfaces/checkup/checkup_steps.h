#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// The guided checkup as plain state: which step is shown, the verdict and the defect marks of
// every step, how long each step has been on the screen, and whether the instruction panel
// covers it. No widgets: the checkup window turns keys into calls here and draws what it reads.

// One step: the panel test it shows (its name in the pattern catalogue) and what its instruction panel
// says.
struct CheckupStep {
    std::string_view pattern;
    std::string_view title;
    std::string_view lookFor;
    std::string_view good;
};

// The 17 steps in the order the checkup walks them.
std::span<const CheckupStep> CheckupStepTable();

enum class Verdict { None, Pass, Fail }; // None is reported as "skipped"

// A device pixel of the monitor, from its top left corner.
struct DevicePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(DevicePoint, DevicePoint) = default;
};

struct CheckupSummary {
    int passed = 0;
    int failed = 0;
    int skipped = 0;
    int defects = 0;
    friend bool operator==(const CheckupSummary&, const CheckupSummary&) = default;
};

class CheckupSteps {
public:
    // Time as a steady count; the window passes a monotonic clock, tests a hand-moved one.
    using Clock = std::function<std::chrono::milliseconds()>;

    // Starts at the first step of the table, with its instruction panel shown.
    explicit CheckupSteps(Clock clock);

    int StepCount() const { return static_cast<int>(steps_.size()); }
    int Current() const { return current_; }
    bool Ended() const { return ended_; }

    // Every arrival at a step, forwards or back, shows its panel; any key dismisses it.
    bool PanelShown() const { return panelShown_ && !ended_; }
    void DismissPanel() { panelShown_ = false; }
    void ShowPanel() { panelShown_ = true; }

    // Gives this step a verdict and moves on; past the last step the checkup ends.
    void Decide(Verdict verdict);
    // Moves on keeping the verdict as it was.
    void Forward();
    // Goes back one step, keeping that step's verdict and marks; nothing before the first.
    void Back();

    // A defect at a device pixel, for this step. Marking a pixel this step has already marked adds
    // nothing, so a doubled key press does not count one defect twice.
    void AddMark(DevicePoint point);
    // Removes this step's last mark; false when it had none.
    bool RemoveLastMark();

    // While paused the step's time stands still.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }

    // Ends the checkup where it stands (Escape, a signal, or moving past the last step). Nothing
    // changes after this.
    void End();

    Verdict VerdictOf(int step) const { return steps_[step].verdict; }
    const std::vector<DevicePoint>& MarksOf(int step) const { return steps_[step].marks; }
    bool Reached(int step) const { return steps_[step].reached; }
    // Whole seconds the step has been shown, over all its visits, pauses excluded.
    std::int64_t SecondsShown(int step) const;

    CheckupSummary Summary() const;

private:
    struct Step {
        Verdict verdict = Verdict::None;
        std::vector<DevicePoint> marks;
        std::chrono::milliseconds shown{0};
        bool reached = false;
    };

    bool Running() const { return !ended_ && !paused_; }
    // Adds the time since the last settling to the current step, if it was running.
    void Settle();
    void Arrive(int step);

    Clock clock_;
    std::vector<Step> steps_;
    int current_ = 0;
    bool panelShown_ = true;
    bool paused_ = false;
    bool ended_ = false;
    std::chrono::milliseconds settledAt_{0};
};
