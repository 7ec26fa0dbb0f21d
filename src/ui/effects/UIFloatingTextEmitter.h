#pragma once

#include "engine/scene/Singleton.h"
#include "ui/effects/UIFloatingText.h"
#include "ui/kit/Theme.h"

namespace sawline {

enum class FloatingTextFontMaterialType { Diamond, Gold, Default };
BOOST_DESCRIBE_ENUM(FloatingTextFontMaterialType, Diamond, Gold, Default)

enum class UIFloatingTextAnimationType { MoveUp, FadeOut };

struct UIFloatingTextsConfig {
    static constexpr auto file = "config/ui/UIFloatingTextsConfig.json";

    OrderedMap<FloatingTextFontMaterialType, TextFinish> fontDatas;
    int warmUpItemsCount = 0;

    // They play together, so both have to be parallel presets.
    CurveAnimation moveUp;
    CanvasAlphaAnimation fadeOut;

    void Validate() const { Require(fontDatas.size() == 3, "fontDatas", "needs a finish for every kind of text"); }
};
BOOST_DESCRIBE_STRUCT(UIFloatingTextsConfig, (), (fontDatas, warmUpItemsCount, moveUp, fadeOut))

// Pops pooled texts up on elements of the interface.
class UIFloatingTextEmitter : public SceneSingleton<UIFloatingTextEmitter> {
public:
    using Animations = std::span<const UIFloatingTextAnimationType>;

    static constexpr std::array riseAndFade{UIFloatingTextAnimationType::MoveUp, UIFloatingTextAnimationType::FadeOut};

    // The text returns to its pool when its longest animation ends. Without any, that is the caller's job.
    UIFloatingText& Emit(std::string text, FloatingTextFontMaterialType fontMaterialType, Parent parent, Vec3 offset,
                         Animations animations = {}, const std::optional<UIFloatingTextImageData>& imageData = {});

private:
    const CustomAnimation& PresetOf(UIFloatingTextAnimationType type) const;
    void PlayPositionAnimation(UIFloatingText& text, bool isFinal) const;
    void PlayOpacityAnimation(UIFloatingText& text, bool isFinal) const;

    const UIFloatingTextsConfig& config = Config<UIFloatingTextsConfig>();
};

// The emitter and its pool, on a canvas.
void BuildUIFloatingTexts(Parent parent);

} // namespace sawline
