#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"

namespace sawline {

class Curve;
class Floater;
class ParticleSystem;
class Text;
class UIImage;

// One kind of loot on the reward line: its icon and its total, which pop at every landing.
class RewardLineField : public Component {
public:
    Ref<Transform> content;
    Ref<UIImage> iconField;
    Ref<Text> amountField;
    Ref<Floater> floater;
    Ref<ParticleSystem> addVfx;

    // A filled field shows that icon until it is reset. It takes its place in the row at once, so that the loot
    // flies to where it will be, and stays empty until the first landing.
    bool IsFilled() const { return isFilled; }
    bool Shows(const Sprite& icon) const;
    void Add(const Sprite& icon, double amount);
    void Reset();

    // Pops in at the first landing and pulses at later ones.
    void PlayLanding();

private:
    Routine Scale(const Curve& curve, float base, float length);
    Routine Blink();

    bool isFilled = false;
    double total = 0;
    RoutineSlot scaleAnimation;
    RoutineSlot blinkAnimation;
    RoutineSlot addEffect;
};

// It starts hidden.
RewardLineField& BuildRewardLineField(Parent parent);

} // namespace sawline
