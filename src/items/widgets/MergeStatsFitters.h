#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

// Makes room on the merge screen for one row of stats or for two. Positions are centres, from the upper left corner.
class MergeInfoViewFitter : public Component {
public:
    Ref<RectTransform> statsBackground;
    Ref<RectTransform> attributeBackground;

    void RefreshBackgroundsPositions(int statsCount) const
    {
        const bool hasTwoRows = statsCount >= 2;
        statsBackground->SetAnchoredPosition({282, hasTwoRows ? -67 : -41.75f});
        statsBackground->SetSizeDelta({564, hasTwoRows ? 134 : 82});
        attributeBackground->SetAnchoredPosition({282, hasTwoRows ? -247 : -195.81f});
    }
};

// The same on the screen that shows a single merge's result.
class SingleMergePanelStatsFitter : public Component {
public:
    Ref<RectTransform> statsBackground;

    void RefreshBackgroundsPositions(int statsCount) const
    {
        statsBackground->SetSizeDelta({800, statsCount >= 2 ? 270 : 180});
    }
};

} // namespace sawline
