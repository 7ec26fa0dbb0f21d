/*
 * Lists the non-zero stats and the active attributes in a popup, and plays its opening and
 * closing. TryShow refills the list before the transition starts. Lines are laid out from the top
 * down, with verticalOffset as the running position; they are made when first needed, then reused,
 * and surplus ones are hidden rather than destroyed. Opening and closing share one routine slot,
 * so the later call takes over from the earlier one.
 */
#include "ui/attributes/AttributesInfoPopup.h"

#include "core/text/NumberTexts.h"
#include "progression/attributes/system/AttributeSystem.h"
#include "progression/stats/StatsConfig.h"
#include "progression/stats/StatsController.h"
#include "ui/attributes/AttributeInfoField.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr float topPadding = Space::medium;
constexpr float bottomPadding = Space::tiny;
constexpr float verticalInterval = Space::medium;
constexpr float minHeight = 68;
constexpr float transitionDuration = 0.15f;

Sprite AttributeIcon()
{
    return ActiveAttributeIcon(Tone::Gold);
}

} // namespace

void AttributesInfoPopup::TryShow()
{
    UpdateItemsEffectsDescriptions();
    transition.RestartTask(*this, PlayTransitionAnimation(TransitionType::Appearance));
}

void AttributesInfoPopup::TryHide()
{
    transition.RestartTask(*this, PlayTransitionAnimation(TransitionType::Disappearance));
}

void AttributesInfoPopup::UpdateItemsEffectsDescriptions()
{
    // The offset is a field and keeps its value between refills, so without this reset the lines
    // would start below the previous list.
    verticalOffset = topPadding;
    // Runs on through both loops, so the attributes follow the stats without a gap, and ends as
    // the number of lines in use.
    size_t index = 0;
    for (const auto& [statType, value] : StatsController::Instance->GetAllStats())
        if (value != 0)
            UpdateStatInfoField(index++, statType,
                                fmt::format("{0} <color=green>+<size=38>{1}%</size></color>", ToText(statType),
                                            ToText(Helpers::GetUIStatValue(value))));
    for (std::string& text : AttributeSystem::Instance->GetActiveAttributesDescriptions())
        UpdateAttributeInfoField(index++, std::move(text));

    // The offset already holds an interval below the last line. Two lines of 68 give the top
    // padding, 136, two intervals and the bottom padding.
    scrollRect->content->SetHeight(verticalOffset + bottomPadding);
    scrollRect->SetVerticalPosition(0);
    defaultDescriptionText->SetActive(index == 0);
    HideUnUsedInfoFields(index);
}

void AttributesInfoPopup::UpdateStatInfoField(size_t index, StatType statType, std::string text)
{
    const auto& stats = Config<StatsConfigsContainer>();
    // A stat without a config still gets its line, with the gold badge of the attributes.
    const Sprite icon = stats.HasConfig(statType) ? stats.GetConfig(statType).statSprite : AttributeIcon();
    UpdateInfoField(index, std::move(text), icon);
}

void AttributesInfoPopup::UpdateAttributeInfoField(size_t index, std::string text)
{
    UpdateInfoField(index, std::move(text), AttributeIcon());
}

void AttributesInfoPopup::UpdateInfoField(size_t index, std::string text, Sprite icon)
{
    // The index may be at most one past the last field, which holds because the callers count up
    // from 0 in ones. With three fields made, indices 0 to 2 reuse them and index 3 makes a
    // fourth.
    if (index == infoFields.size())
        infoFields.emplace_back(CreateInfoField());
    const AttributeInfoField& field = *infoFields[index];
    field.Object().SetActive(true);
    field.Setup(std::move(text), std::move(icon), minHeight, verticalOffset);
    // Read after Setup, which fits the height to the text, so a line that wraps pushes the later
    // ones further down.
    verticalOffset += field.GetVerticalSize() + verticalInterval;
}

AttributeInfoField& AttributesInfoPopup::CreateInfoField() const
{
    return Instantiate([&]() -> AttributeInfoField& {
        const AttributeLine line = AddAttributeLine(*scrollRect->content);
        return line.rect.Object().Add<AttributeInfoField>(line);
    });
}

void AttributesInfoPopup::HideUnUsedInfoFields(size_t lastIndex) const
{
    // If five lines were shown before and two are needed now, fields 2, 3 and 4 are hidden;
    // otherwise they would go on showing old text.
    for (size_t i = lastIndex; i < infoFields.size(); ++i)
        infoFields[i]->Object().SetActive(false);
}

// Show comes before the transition and Hide after it, so that the panel is visible throughout. A
// TryShow during the closing restarts the slot, and the Hide that was still to come is dropped.
Routine AttributesInfoPopup::PlayTransitionAnimation(TransitionType type)
{
    const bool isAppearing = type == TransitionType::Appearance;
    if (isAppearing)
        Show();
    // Ends any scrolling left over, and the list takes no more of it once the popup is closing.
    scrollRect->StopMovement();
    scrollRect->SetEnabled(isAppearing);

    co_await PopTransition(type, popupCanvasGroup, nullptr, transitionDuration);
    if (!isAppearing)
        Hide();
}

AttributesInfoPopup& BuildAttributesInfoPopup(SceneObject& parent, Button& openPopupButton, Button& statsButton)
{
    const Frame frame = AddPopup(parent, "AttributesInfoPopup", {.title = "Bonuses", .size = {940, 1200}});
    auto& popup = frame.object.Add<AttributesInfoPopup>();
    popup.canvasVisibilityController = frame.visibility;
    popup.popupCanvasGroup = frame.group;

    UIImage& well = AddShape(frame.content, Shape::Well, Tone::Panel);
    popup.scrollRect = AddScrollView(well, "Bonuses", Place::Fill(Insets::All(Space::tiny)));

    RectTransform& hint = AddRect(well, "NoBonuses", Place::Sized({640, 400}));
    AddIcon(hint, LockedAttributeIcon(Tone::Grey), Place::Inside(Anchor::top, Vec2(200)));
    AddLabel(hint, "Equip items to give your train bonuses!", Place::Bottom(180), {TextRole::Paragraph});
    popup.defaultDescriptionText = hint.Object();

    // Turns the background into a button too, so that a click on it closes the popup just as the
    // close button does.
    Button& backgroundExitButton = frame.background.Object().Add<Button>();
    for (Button* button : {&openPopupButton, &statsButton})
        button->OnClick.Subscribe(popup, &AttributesInfoPopup::TryShow);
    for (Button* button : std::array<Button*, 2>{frame.closeButton.Get(), &backgroundExitButton})
        button->OnClick.Subscribe(popup, &AttributesInfoPopup::TryHide);
    return popup;
}

} // namespace sawline
