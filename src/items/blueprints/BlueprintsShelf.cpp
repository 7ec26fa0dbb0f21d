/*
 * Builds the blueprint row of the inventory and lets its caption follow the storage. The row is
 * handed back empty beside the shelf's rect, and the caption refreshes itself on the storage's
 * count event.
 */
#include "items/blueprints/BlueprintsShelf.h"

#include "items/blueprints/BlueprintsStorage.h"
#include "ui/kit/Kit.h"

namespace sawline {

void BlueprintsTabText::OnFirstFrame()
{
    BlueprintsStorage::Instance->OnBlueprintsCountChanged.Subscribe(*this, &BlueprintsTabText::Refresh);
    // The event tells only of changes, so the starting state is read once here.
    Refresh();
}

void BlueprintsTabText::Refresh() const
{
    // The title and both side bars are children of this group, so one alpha hides them together.
    canvasGroup->alpha = BlueprintsStorage::Instance->BlueprintStorageIsEmpty() ? 0 : 1;
}

BlueprintsShelf AddBlueprintsShelf(Parent parent)
{
    constexpr float captionHeight = 72;
    constexpr float rowHeight = 180;
    // The caption holds the top and the row the bottom, which leaves exactly Space::small between
    // them.
    RectTransform& shelf = AddRect(parent, "BlueprintsShelf", Place::Top(captionHeight + Space::small + rowHeight));

    auto& caption = AddRectWith<CanvasGroup>(shelf, "Caption", Place::Top(captionHeight));
    caption.Object().Add<BlueprintsTabText>().canvasGroup = caption;
    AddLabel(caption, "Blueprints", Place::Fill(), {TextRole::Heading});
    for (Vec2 side : {Anchor::left, Anchor::right})
        AddRoundedBox(caption, SwatchOf(Tone::Dark).light, Place::Inside(side, {280, 8}, {Space::large, 0}));

    return {shelf, AddRow(shelf, Place::Bottom(rowHeight), Space::small).Object()};
}

} // namespace sawline
