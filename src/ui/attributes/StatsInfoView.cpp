/*
 * Builds the stats panel and keeps its percentages up to date, with running numbers while it is
 * visible. AddStatsPanel makes a field with an empty text for each shown stat, OnFirstFrame fills
 * them in and subscribes to changes, and UpdateStatsView handles each change from then on. A field
 * remembers the value on show, which is where the next run starts.
 */
#include "ui/attributes/StatsInfoView.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "core/text/NumberTexts.h"
#include "progression/stats/StatsConfig.h"
#include "progression/stats/StatsController.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/SfxPlayers.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr size_t shownStatsCount = 3;
constexpr float iconSize = 72;

// The share of the panel's width that belongs to the stat of that index.
Place ColumnPlace(size_t index)
{
    Place place = Place::Fill();
    // Index 1 spans from 1/3 to 2/3. The cast matters, as whole-number division would give 0.
    place.anchorMin.x = static_cast<float>(index) / shownStatsCount;
    place.anchorMax.x = static_cast<float>(index + 1) / shownStatsCount;
    return place;
}

} // namespace

void StatsInfoView::OnFirstFrame()
{
    for (const auto& [statType, field] : fields)
        SetStatValue(statType, StatsController::Instance->GetTotalStatValue(statType));
    StatsController::Instance->OnStatChanged.Subscribe(*this, &StatsInfoView::UpdateStatsView);
}

void StatsInfoView::UpdateStatsView(StatType statType)
{
    // A stat that has no column here is ignored.
    if (!fields.contains(statType))
        return;
    StatField& field = fields.at(statType);
    const float target = StatsController::Instance->GetTotalStatValue(statType);
    // If the figure stands at 4 on its way to 10 when the total becomes 15, the new run starts
    // from 4.
    if (Object().IsActiveInHierarchy()) {
        // A task, so that a panel which is hidden on the way still arrives.
        field.runningNumbers.RestartTask(*this, PlayStatRunningNumbersAnimation(statType, field.shownValue, target));
    } else {
        // A run left going would write its older target over the new value.
        field.runningNumbers.Stop();
        SetStatValue(statType, target);
    }
}

void StatsInfoView::SetStatValue(StatType statType, float value)
{
    StatField& field = fields.at(statType);
    field.text->text = fmt::format("+{0}%", ToText(Helpers::GetUIStatValue(value)));
    // The raw value is kept, not the percentage on show, because the next run goes from one raw
    // total to another.
    field.shownValue = value;
}

// The parameters are copies, as the routine goes on over later frames, after its caller has
// returned.
Routine StatsInfoView::PlayStatRunningNumbersAnimation(StatType statType, float start, float target)
{
    float current = start;
    for (float progress : Steps(runningNumbersAnimationLength)) {
        current = Lerp(current, target, VTween::OutSine(progress));
        SetStatValue(statType, current);
        co_await NextFrame();
    }
}

StatsInfoView& AddStatsPanel(Parent parent, const Place& place)
{
    auto& view = AddRectWith<StatsInfoView>(parent, "Stats", place);
    // The whole panel is one button. Its click isn't handled here; BuildAttributesInfoPopup
    // subscribes to the stats button it is given.
    view.statsButton = view.Object().Add<Button>();
    view.Object().Add<ButtonSfxPlayer>(SfxTypeID::ButtonClick);
    PadToTouchTarget(*view.statsButton);
    AddShape(view, Shape::Pill, Tone::Dark);

    RectTransform& columns = AddRect(view, "Columns", Place::Fill(Insets::Sides(Space::medium)));
    const std::vector<StatsConfig>& stats = Config<StatsConfigsContainer>().statsConfigs;
    // The columns stay thirds of the width even with fewer stats, so with two the last third is
    // empty.
    for (size_t i = 0; i < std::min(stats.size(), shownStatsCount); ++i) {
        LinearLayout& column = AddRow(columns, ColumnPlace(i), Space::tiny);
        AddIcon(column, stats[i].statSprite, Place::Sized(Vec2(iconSize)));
        view.AddStatField(stats[i].statType, AddFittedLabel(column, "", TextRole::Label, 180));
    }
    return view;
}

} // namespace sawline
