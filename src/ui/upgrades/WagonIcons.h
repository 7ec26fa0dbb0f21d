#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"

namespace sawline {

// The picture of a saw wagon in its level's colour. Levels beyond either end give that end.
Sprite PreviewOutlineImage(int wagonLevel);

// Shows the wagon that the next purchase adds.
class AddWagonsIconUpdater : public Component {
public:
    Ref<UIImage> wagonIcon;

    void UpdateIcon(int wagonLevel) { wagonIcon->sprite = PreviewOutlineImage(wagonLevel); }
};

// Shows the pair of wagons that would merge.
class MergeWagonsIconUpdater : public Component {
public:
    std::vector<Ref<UIImage>> wagonIcons;

    void UpdateIcons(int wagonLevel);

private:
    void OnFirstFrame() override;
};

// Counts the purchases towards the level at which better wagons are sold.
class WagonAmountHandler : public Component {
public:
    Ref<Text> text;
    Ref<UIImage> progressBar;
    Ref<AddWagonsIconUpdater> iconUpdater;

    void UpdateVisual(int addedWagons, int lowestWagonLevel);

private:
    void OnFirstFrame() override;
};

} // namespace sawline
