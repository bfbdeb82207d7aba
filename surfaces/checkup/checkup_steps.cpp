/*
 * Holds the fixed list of checkup steps and keeps the record of one run through it: verdicts,
 * marks and time shown. Moves go through Arrive(), which books the time of the step being left
 * before it switches; Forward() on the last step goes to End() instead. Time is counted in
 * stretches: settledAt_ is where the open one begins, and Settle() closes it into the current
 * step. Resume() starts a new stretch, which keeps pauses out of the totals. After the end,
 * verdicts, marks and moves are ignored, while the totals can still be read.
 */
#include "surfaces/checkup/checkup_steps.h"

#include "render/pattern_catalogue.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The order here is the order of the run, and a row's position is the step index used everywhere
// else. The texts are only marked for translation; the panel looks them up when it draws, under
// the same "Checkup" context and with the English text as the key, so rewording one detaches its
// existing translation.
constexpr std::array kSteps = {
    CheckupStep{PatternName(Pattern::Black), QT_TRANSLATE_NOOP("Checkup", "Black field"),
                QT_TRANSLATE_NOOP(
                    "Checkup",
                    "Look for pixels that stay lit (stuck pixels) and for light leaking in at the edges and corners "
                    "(backlight bleed). Best in a dark room."),
                QT_TRANSLATE_NOOP("Checkup", "Even black everywhere; no coloured or white dots.")},
    CheckupStep{PatternName(Pattern::White), QT_TRANSLATE_NOOP("Checkup", "White field"),
                QT_TRANSLATE_NOOP(
                    "Checkup",
                    "Look for dark pixels (dead pixels), dust or marks under the surface, and for tinted or darker "
                    "areas."),
                QT_TRANSLATE_NOOP("Checkup", "Even white everywhere; no black or coloured dots.")},
    CheckupStep{PatternName(Pattern::Red), QT_TRANSLATE_NOOP("Checkup", "Red field"),
                QT_TRANSLATE_NOOP("Checkup", "Look for pixels that are black, white, green or blue instead of red."),
                QT_TRANSLATE_NOOP("Checkup", "Pure red everywhere.")},
    CheckupStep{PatternName(Pattern::Green), QT_TRANSLATE_NOOP("Checkup", "Green field"),
                QT_TRANSLATE_NOOP("Checkup", "Look for pixels that are black, white, red or blue instead of green."),
                QT_TRANSLATE_NOOP("Checkup", "Pure green everywhere.")},
    CheckupStep{PatternName(Pattern::Blue), QT_TRANSLATE_NOOP("Checkup", "Blue field"),
                QT_TRANSLATE_NOOP("Checkup", "Look for pixels that are black, white, red or green instead of blue."),
                QT_TRANSLATE_NOOP("Checkup", "Pure blue everywhere.")},
    CheckupStep{
        PatternName(Pattern::Grey5), QT_TRANSLATE_NOOP("Checkup", "Dark grey field"),
        QT_TRANSLATE_NOOP("Checkup",
                          "Look for clouds, blotches, bright corners and vertical or horizontal bands (uniformity, "
                          "clouding)."),
        QT_TRANSLATE_NOOP("Checkup", "The same very dark grey everywhere.")},
    CheckupStep{PatternName(Pattern::Grey50), QT_TRANSLATE_NOOP("Checkup", "Mid grey field"),
                QT_TRANSLATE_NOOP("Checkup",
                                  "Look for areas that are darker, brighter or tinted, often at the edges (uniformity, "
                                  "vignetting, dirty screen effect)."),
                QT_TRANSLATE_NOOP("Checkup", "The same neutral grey everywhere.")},
    CheckupStep{PatternName(Pattern::BlackLevel), QT_TRANSLATE_NOOP("Checkup", "Black level"),
                QT_TRANSLATE_NOOP("Checkup",
                                  "Count the steps in the band across the middle: the darkest ones sit at the left."),
                QT_TRANSLATE_NOOP(
                    "Checkup",
                    "Every one of the 32 steps can be told from its neighbours and from the black around it. If the "
                    "first 16 vanish, the signal range is set wrong (limited instead of full).")},
    CheckupStep{PatternName(Pattern::WhiteLevel), QT_TRANSLATE_NOOP("Checkup", "White level"),
                QT_TRANSLATE_NOOP("Checkup",
                                  "Count the steps in the band across the middle: the brightest ones sit at the left."),
                QT_TRANSLATE_NOOP(
                    "Checkup",
                    "Every one of the 32 steps can be told from its neighbours and from the white around it. If the "
                    "first 20 vanish, the signal range is set wrong.")},
    CheckupStep{
        PatternName(Pattern::Gamma), QT_TRANSLATE_NOOP("Checkup", "Gamma"),
        QT_TRANSLATE_NOOP(
            "Checkup", "The five columns stand for gamma 1.8, 2.0, 2.2, 2.4 and 2.6 from left to right. Step back and "
                       "half close your eyes: in each band one square melts into the striped background."),
        QT_TRANSLATE_NOOP(
            "Checkup", "The middle squares (2.2, the usual target) melt in, in the same column in every band; another "
                       "column means another gamma, a band that differs a colour cast.")},
    CheckupStep{
        PatternName(Pattern::Gradient), QT_TRANSLATE_NOOP("Checkup", "Gradients"),
        QT_TRANSLATE_NOOP("Checkup",
                          "Look for visible bands or steps, colour tints in the grey ramp and ends that clip early."),
        QT_TRANSLATE_NOOP("Checkup", "Smooth ramps from black to full level in every band.")},
    CheckupStep{PatternName(Pattern::Checkerboard), QT_TRANSLATE_NOOP("Checkup", "Checkerboard"),
                QT_TRANSLATE_NOOP(
                    "Checkup",
                    "Look for flicker, crawling patterns or moving lines (inversion artefacts) and for a grey that "
                    "is not even."),
                QT_TRANSLATE_NOOP("Checkup", "A steady, even, fine pattern or even grey, without flicker.")},
    CheckupStep{PatternName(Pattern::Inversion), QT_TRANSLATE_NOOP("Checkup", "Inversion"),
                QT_TRANSLATE_NOOP("Checkup", "Look at each of the six boxes, close up and from afar, for flicker, "
                                             "shimmer or crawling lines; each box is named at its top left."),
                QT_TRANSLATE_NOOP("Checkup", "Every box steady. A box that flickers is the panel's inversion "
                                             "scheme: text and pictures with that pattern flicker too.")},
    CheckupStep{
        PatternName(Pattern::StripesVertical), QT_TRANSLATE_NOOP("Checkup", "Vertical stripes"),
        QT_TRANSLATE_NOOP("Checkup", "Look for shimmer, moiré, flicker and columns that look blurred or merged."),
        QT_TRANSLATE_NOOP("Checkup", "Sharp, steady single-pixel lines across the whole width.")},
    CheckupStep{
        PatternName(Pattern::PixelGrid), QT_TRANSLATE_NOOP("Checkup", "Pixel grid"),
        QT_TRANSLATE_NOOP("Checkup",
                          "Check that the outermost row and column of pixels show on every side and that the lines are "
                          "straight and sharp; the red cross marks the centre."),
        QT_TRANSLATE_NOOP("Checkup", "All four white edge lines visible; the grid is not cut, stretched or blurred.")},
    CheckupStep{
        PatternName(Pattern::Text), QT_TRANSLATE_NOOP("Checkup", "Text"),
        QT_TRANSLATE_NOOP("Checkup", "Read the smallest lines on both halves; look for colour fringes and blur."),
        QT_TRANSLATE_NOOP("Checkup", "Small text is crisp and readable, without coloured edges.")},
    CheckupStep{
        PatternName(Pattern::Testcard), QT_TRANSLATE_NOOP("Checkup", "Test card"),
        QT_TRANSLATE_NOOP(
            "Checkup",
            "An overall look: geometry of the circle, the colour bars, the grey steps and the fine gratings."),
        QT_TRANSLATE_NOOP("Checkup", "A round circle, clean colours and greys, and gratings that can be told apart.")},
};

} // namespace

// The table has static storage, so the span stays valid for the whole program.
std::span<const CheckupStep> CheckupStepTable() { return kSteps; }

// Makes one record for each row of the table, so the same index fits both. The first stretch of
// time starts at construction.
CheckupSteps::CheckupSteps(Clock clock)
    : clock_(std::move(clock)), steps_(CheckupStepTable().size()), settledAt_(clock_())
{
    // Set directly and not through Arrive(), as there is no earlier step whose time must be
    // booked.
    steps_[0].reached = true;
}

// Books the time since settledAt_ to the current step and starts the next stretch. Settled at 1000
// ms and called at 5500 ms, it adds 4500 ms and moves settledAt_ to 5500.
void CheckupSteps::Settle()
{
    const auto now = clock_();
    if (Running())
        steps_[current_].shown += now - settledAt_;
    // Moved even when nothing was added, so that time is not picked up by a later call.
    settledAt_ = now;
}

// Expects a valid index; Forward() and Back() check the ends before calling.
void CheckupSteps::Arrive(int step)
{
    // Must come before current_ changes, or the time spent on the old step would go to the new
    // one.
    Settle();
    current_ = step;
    steps_[step].reached = true;
    // The instructions come up on every arrival, also when going back to a step seen before.
    panelShown_ = true;
}

void CheckupSteps::Decide(Verdict verdict)
{
    if (ended_)
        return;
    // Replaces an earlier verdict on a step visited again. It is stored before Forward(), which
    // changes current_.
    steps_[current_].verdict = verdict;
    Forward();
}

// Leaves the verdict as it is, so paging through steps already judged keeps their results.
void CheckupSteps::Forward()
{
    if (ended_)
        return;
    // With 17 steps the last index is 16, and 16 + 1 == 17 ends the run.
    if (current_ + 1 == StepCount())
        End();
    else
        Arrive(current_ + 1);
}

void CheckupSteps::Back()
{
    if (ended_ || current_ == 0)
        return;
    Arrive(current_ - 1);
}

void CheckupSteps::AddMark(DevicePoint point)
{
    if (ended_)
        return;
    auto& marks = steps_[current_].marks;
    // A pixel is marked once per step, so pressing M twice on the same spot adds one defect to the
    // summary. A repeated mark also keeps its old place in the order in which marks are removed.
    if (std::find(marks.begin(), marks.end(), point) == marks.end())
        marks.push_back(point);
}

// Works on the current step alone; marks on other steps stay. The result tells the key handler
// whether there is anything to repaint.
bool CheckupSteps::RemoveLastMark()
{
    auto& marks = steps_[current_].marks;
    if (ended_ || marks.empty())
        return false;
    marks.pop_back();
    return true;
}

void CheckupSteps::Pause()
{
    if (ended_ || paused_)
        return;
    // Booked before the flag changes, so the time up to the pause still counts for the step.
    Settle();
    paused_ = true;
}

void CheckupSteps::Resume()
{
    if (!paused_)
        return;
    // Starts a new stretch: paused at 60 s and resumed at 90 s, the 30 s between are added to no
    // step.
    settledAt_ = clock_();
    paused_ = false;
}

void CheckupSteps::End()
{
    if (ended_)
        return;
    // Books the last stretch while the run still counts as not ended.
    Settle();
    ended_ = true;
    // Resume() does not check for an ended run; with the flag cleared it does nothing afterwards.
    paused_ = false;
}

// The index is not checked, so the caller must pass a valid one.
std::int64_t CheckupSteps::SecondsShown(int step) const
{
    auto shown = steps_[step].shown;
    // Adds the open stretch to a copy, so asking in the middle of a step changes no total.
    if (Running() && step == current_)
        shown += clock_() - settledAt_;
    // Whole seconds, cut and not rounded: 4.9 s gives 4.
    return std::chrono::duration_cast<std::chrono::seconds>(shown).count();
}

// Walks all steps, reached or not, so passed, failed and skipped together make up the number of
// steps.
CheckupSummary CheckupSteps::Summary() const
{
    CheckupSummary summary;
    for (const Step& step : steps_) {
        switch (step.verdict) {
        case Verdict::Pass:
            ++summary.passed;
            break;
        case Verdict::Fail:
            ++summary.failed;
            break;
        // A step left without a verdict counts as skipped, even if it was looked at.
        case Verdict::None:
            ++summary.skipped;
            break;
        }
        // Marks count whatever the verdict: a passed step with two marks adds two defects.
        summary.defects += static_cast<int>(step.marks.size());
    }
    return summary;
}
