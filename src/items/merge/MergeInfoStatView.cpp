/*
 * Fills and lays out the rows that compare a stat before and after a merge. AddMergeStatRows
 * builds a fixed set of rows once, and ShowStatChanges then reuses them for each new list of
 * changes. A refreshed row sets its texts first and then places its parts by hand, since the
 * widths change with the numbers.
 */
#include "items/merge/MergeInfoStatView.h"

#include "core/text/NumberTexts.h"
#include "items/model/ItemConfig.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/ExtensionsUI.h"

namespace sawline {

void MergeInfoStatView::RefreshView(const StatChange& change) const
{
    statIcon->sprite = change.StatSprite;
    currentStatsText->text = ToText(Helpers::GetUIStatValue(change.CurrentStat)) + "%";
    nextStatsText->text = ToText(Helpers::GetUIStatValue(change.NextStat)) + "%";
    UpdateViewSize();
}

void MergeInfoStatView::UpdateViewSize() const
{
    // Widths come before positions, because each position below is worked out from the widths of
    // two neighbours.
    for (const Ref<Text>& text : {currentStatsText, nextStatsText})
        text->GetRect().SetWidth(text->PreferredWidth());

    // The icon stays put, and the others line up after it.
    const RectTransform* previous = &statIcon->GetRect();
    for (RectTransform* rect : {&currentStatsText->GetRect(), &arrowIcon->GetRect(), &nextStatsText->GetRect()}) {
        rect->SetAnchoredPosition(
            previous->AnchoredPosition() +
            ExtensionsUI::GetNextElementPosition(previous->Size().x, rect->Size().x, true, spacing));
        previous = rect;
    }
    // The last text's right edge becomes the row's width: at x 200 and 60 wide, it gives 230.
    RectTransform::Of(Object()).SetWidth(previous->AnchoredPosition().x + previous->Size().x / 2);
}

void ShowStatChanges(const MergeStatRows& statViews, std::span<const StatChange> changes)
{
    // The loop runs over the rows, so changes beyond the last row are not shown.
    for (size_t i = 0; i < statViews.size(); ++i) {
        statViews[i]->Object().SetActive(i < changes.size());
        if (i < changes.size())
            statViews[i]->RefreshView(changes[i]);
    }
}

MergeStatRows AddMergeStatRows(Parent parent, const Place& place, float rowHeight, TextRole role)
{
    const Place part = Place::At(Anchor::left, Vec2(rowHeight), {rowHeight / 2, 0});
    LinearLayout& column = AddColumn(parent, place, 0);
    MergeStatRows rows;
    for (size_t i = 0; i < ItemConfig::maxStats; ++i) {
        auto& row = AddRectWith<MergeInfoStatView>(column, "Stat", Place::Sized(Vec2(rowHeight)));
        row.spacing = Space::small;
        row.statIcon = AddIcon(row, Sprite(), part);
        row.currentStatsText = AddLabel(row, "", part, {role});
        row.arrowIcon = AddIcon(row, "arrow", Place::At(Anchor::left, Vec2(rowHeight * 0.7f)));
        row.nextStatsText = AddLabel(row, "", part, {role});
        row.nextStatsText->color = SwatchOf(Tone::Green).light;
        rows.emplace_back(row);
    }
    return rows;
}

} // namespace sawline
