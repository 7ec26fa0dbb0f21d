/*
 * Fills one stat row of an item: the icon, the current bonus as a percentage and, beside it, what
 * the next level would add. UpdateStatsField writes the texts first and then has
 * UpdateStatViewSize fit and place them, since their widths depend on what they say.
 * AddItemInfoPopupStat builds the empty row.
 */
#include "items/popup/ItemInfoPopupStat.h"

#include "core/text/NumberTexts.h"
#include "items/model/Item.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/ExtensionsUI.h"

#include <fmt/core.h>

namespace sawline {

namespace {

std::string Percent(float stat)
{
    return ToText(Helpers::GetUIStatValue(stat));
}

} // namespace

void ItemInfoPopupStat::UpdateStatsField(const Item& item, size_t statIndex) const
{
    // Rows and stats are matched by index, so for an item with two stats, index 2 hides its row
    // and leaves the old texts in it.
    const bool exists = statIndex < item.StatsConfigs().size();
    Object().SetActive(exists);
    if (!exists)
        return;

    const StatsConfig& stat = *item.StatsConfigs()[statIndex];
    const float current = stat.GetStat(item.ItemRarity(), item.ItemLevel());
    const float next = stat.GetStat(item.ItemRarity(), item.ItemLevel() + 1);
    statIcon->sprite = stat.statSprite;
    currentStatsText->text = fmt::format("+{0}%", Percent(current));
    // The gain is the raw difference, converted once by Percent. At the top level the text is
    // emptied, so next is not shown.
    nextStatsText->text = item.MaxLvlReached() ? "" : fmt::format("(+{0}%)", Percent(next - current));
    UpdateStatViewSize();
}

float ItemInfoPopupStat::GetRectWidth() const
{
    return statIcon->GetRect().Size().x + currentStatsText->GetRect().Size().x + nextStatsText->GetRect().Size().x;
}

void ItemInfoPopupStat::UpdateStatViewSize() const
{
    const RectTransform* previous = &statIcon->GetRect();
    for (const Ref<Text>& text : {currentStatsText, nextStatsText}) {
        RectTransform& rect = text->GetRect();
        // The width has to be set before the position, because the offset is worked out from the
        // widths of both neighbours.
        rect.SetWidth(text->PreferredWidth());
        rect.SetAnchoredPosition(previous->AnchoredPosition() +
                                 ExtensionsUI::GetNextElementPosition(previous->Size().x, rect.Size().x));
        previous = &rect;
    }
    RectTransform::Of(Object()).SetWidth(GetRectWidth());
}

ItemInfoPopupStat& AddItemInfoPopupStat(Parent row)
{
    // The icon's rectangle is wider than its picture, which keeps the text off it.
    const Vec2 iconSize(84, 68);
    // The texts start with no width; UpdateStatViewSize sets it once there is something to
    // measure.
    const Place textPlace = Place::At(Anchor::left, {0, iconSize.y});
    auto& stat = AddRectWith<ItemInfoPopupStat>(row, "Stat", Place::Sized(iconSize));
    stat.statIcon = AddIcon(stat, Sprite(), Place::At(Anchor::left, iconSize, {iconSize.x / 2, 0}));
    stat.currentStatsText = AddLabel(stat, "", textPlace);
    stat.nextStatsText = AddLabel(stat, "", textPlace, {TextRole::Small});
    stat.nextStatsText->color = SwatchOf(Tone::Green).light;
    return stat;
}

} // namespace sawline
