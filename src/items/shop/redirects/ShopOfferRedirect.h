#pragma once

#include "engine/canvas/controls/Button.h"
#include "items/shop/ShopBlockType.h"

namespace sawline {

class SkipItInfoPopup;

// Makes a button open the shop at one block, and remembers for good that this way to the block has been used.
class ShopOfferRedirect : public Component {
public:
    ShopOfferRedirect(Button& redirectButton, ShopBlockType shopBlockType)
        : redirectButton(redirectButton), shopBlockType(shopBlockType)
    {
    }

    std::string IsUsedPreviouslyKey() const;
    bool IsUsedPreviously() const;

protected:
    virtual void OnRedirect(bool /*isUsedPreviously*/) { Navigate(); }
    void Navigate() const;

private:
    void OnFirstFrame() override;
    void OnClick();

    Ref<Button> redirectButton;
    ShopBlockType shopBlockType;
};

// Leads to the skip-its, and the first time explains them on the way.
class SkipItOfferRedirect : public ShopOfferRedirect {
public:
    explicit SkipItOfferRedirect(Button& redirectButton) : ShopOfferRedirect(redirectButton, ShopBlockType::SkipIts) {}

    Ref<SkipItInfoPopup> infoPopup;

private:
    void OnRedirect(bool isUsedPreviously) override;
};

} // namespace sawline
