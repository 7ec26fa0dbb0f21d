#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Singleton.h"

namespace sawline {

// Bobs the upgrade arrows and the slot-choice arrows of all equipment slots, each kind in unison.
class UIArrowsAnimator : public SceneSingleton<UIArrowsAnimator> {
public:
    // All arrows of a kind start from where the first one stood in its parent.
    void AddSelectSlotArrow(RectTransform& arrow) { selectSlotArrows.Add(arrow); }
    void AddUpgradeArrow(RectTransform& arrow) { upgradeItemArrows.Add(arrow); }

private:
    struct Arrows {
        void Add(RectTransform& arrow);
        void Pose(float way) const;

        Vec2 travel;
        float legDuration;
        std::optional<std::pair<Vec3, Vec3>> scales; // at the start and at the far end
        Vec2 startPosition;
        std::vector<Ref<RectTransform>> members;
    };

    void OnFirstFrame() override;
    static Routine MoveArrowRoutine(const Arrows& arrows);

    Arrows selectSlotArrows{.travel = {0, -20}, .legDuration = 0.35f, .scales = {{{0.85f, 0.7f, 1}, {0.6f, 0.7f, 1}}}};
    Arrows upgradeItemArrows{.travel = {0, 20}, .legDuration = 0.8f};
};

} // namespace sawline
