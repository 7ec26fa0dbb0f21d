#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"
#include "ui/kit/Theme.h"

namespace sawline {

// One stat before and after a merge.
struct StatChange {
    Sprite StatSprite;
    float CurrentStat = 0;
    float NextStat = 0;
};

// A row that shows such a change: the stat's icon, its value now, an arrow and its value to come.
class MergeInfoStatView : public Component {
public:
    Ref<UIImage> statIcon;
    Ref<Text> currentStatsText;
    Ref<UIImage> arrowIcon;
    Ref<Text> nextStatsText;
    float spacing = 5;

    void RefreshView(const StatChange& change) const;

private:
    void UpdateViewSize() const;
};

using MergeStatRows = std::vector<Ref<MergeInfoStatView>>;

// Hides the rows that are left over.
void ShowStatChanges(const MergeStatRows& statViews, std::span<const StatChange> changes);
// As many rows as an item can have stats, one under the other.
MergeStatRows AddMergeStatRows(Parent parent, const Place& place, float rowHeight, TextRole role);

} // namespace sawline
