/*
 * Turns a click into a trip to a shop block and stores that the trip was made. OnRedirect decides
 * what happens on the way, and the subclass for skip-its puts a popup before the first trip.
 */
#include "items/shop/redirects/ShopOfferRedirect.h"

#include "items/shop/ShopNavigationController.h"
#include "items/shop/redirects/SkipItPopups.h"
#include "persistence/LongtermStore.h"

namespace sawline {

std::string ShopOfferRedirect::IsUsedPreviouslyKey() const
{
    // The key is made from the block alone, so two buttons that lead to one block share it. A
    // change in this text or in the block's name makes old use forgotten.
    return fmt::format("Is used redirect - {0}", ToText(shopBlockType));
}

bool ShopOfferRedirect::IsUsedPreviously() const
{
    return LongtermStore::HasKey(Module::Milestones, IsUsedPreviouslyKey());
}

void ShopOfferRedirect::Navigate() const
{
    ShopNavigationController::Instance->Navigate(shopBlockType);
}

void ShopOfferRedirect::OnFirstFrame()
{
    redirectButton->OnClick.Subscribe(*this, &ShopOfferRedirect::OnClick);
}

void ShopOfferRedirect::OnClick()
{
    // The flag is read before it is written, or even the first click would count as a repeat.
    OnRedirect(IsUsedPreviously());
    LongtermStore::SetBool(Module::Milestones, IsUsedPreviouslyKey(), true);
}

void SkipItOfferRedirect::OnRedirect(bool isUsedPreviously)
{
    if (isUsedPreviously)
        Navigate();
    else
        infoPopup->Show([this] { Navigate(); });
}

} // namespace sawline
