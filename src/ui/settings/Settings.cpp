#include "ui/settings/Settings.h"

#include "core/scenes/PauseManager.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"
#include "ui/settings/AudioSwitchButtons.h"
#include "ui/settings/JoinDiscordButton.h"

namespace sawline {

namespace {

constexpr float backdropAlpha = 0.75f;
constexpr float rowHeight = 168;

template<class Switch>
void AddSwitchRow(Parent parent, const std::string& name, std::string_view icon)
{
    UIImage& row = AddShape(parent, Shape::Well, Tone::Panel, Place::Top(rowHeight));
    AddIcon(row, icon, Place::Inside(Anchor::left, Vec2(112), {Space::large, 0}));
    AddLabel(row, name, Place::Fill({.left = 176, .right = 270}), {TextRole::Heading, Anchor::left});
    FloatingButton& look =
        AddFloatingButton(row, name + "Switch", Place::Inside(Anchor::right, Sizes::onOffSwitch, {Space::large, 0}));
    look.Object().Add<Switch>(look);
}

void AddCommunityButton(Parent parent)
{
    ThemedButton& button = AddButton(parent, "JoinCommunity", Place::Top(Sizes::button.y),
                                     {.text = "Join our chat", .icon = "chat", .tone = Tone::Violet});
    AddNetworkDemandingUI(button);
    button.Object().Add<JoinDiscordButton>();
}

UIScaleAnimation& AddResizing(RectTransform& window, float from, float to)
{
    auto& animation = window.Object().Add<UIScaleAnimation>();
    animation.scalingTranform = window;
    animation.hasEaseIn = to > from;
    animation.hasEaseOut = to < from;
    animation.startSize = Vec3(from);
    animation.endSize = Vec3(to);
    animation.animationDuration = 0.2f;
    return animation;
}

} // namespace

void Settings::TryShow()
{
    if (PauseManager::Instance->IsPaused)
        return;
    StopAnimations();
    canvasGroup->blocksTouches = true;
    UIPanel::TryShow();
    showPanelAnimation->Play();
    alphaAnimation->Play(0, backdropAlpha);
    PauseManager::Instance->SetPause(true);
}

void Settings::TryHide()
{
    if (!IsShowing() || !canvasGroup->blocksTouches)
        return;
    StopAnimations();
    canvasGroup->blocksTouches = false;
    hidePanelAnimation->Play();
    alphaAnimation->Play(backdropAlpha, 0, [this] { UIPanel::TryHide(); });
    PauseManager::Instance->SetPause(false);
}

void Settings::OnFirstFrame()
{
    openButton->OnClick.Subscribe(*this, &Settings::TryShow);
    for (const Ref<Button>& exitButton : exitButtons)
        exitButton->OnClick.Subscribe(*this, &Settings::TryHide);
}

// A closing that ran on would hide the panel after it has been opened again, and leave the game paused.
void Settings::StopAnimations()
{
    showPanelAnimation->Dispose();
    hidePanelAnimation->Dispose();
    alphaAnimation->Dispose();
}

Settings& BuildSettings(SceneObject& parent, const Hud& hud)
{
    const Frame frame = AddPopup(parent, "SettingsPanel", {.title = "Settings", .size = {900, 760}});
    auto& settings = frame.object.Add<Settings>();
    settings.canvasVisibilityController = frame.visibility;
    settings.canvasGroup = frame.group;
    settings.openButton = AddHudButton(hud.settings, "Settings", "settings", Tone::Blue, SfxTypeID::OpenPopUp);
    settings.exitButtons = {frame.closeButton, AddRectWith<Button>(frame.background, "Outside", Place::Fill())};

    settings.showPanelAnimation = AddResizing(frame.window, 0, 1);
    settings.hidePanelAnimation = AddResizing(frame.window, 1, 0);
    settings.alphaAnimation = frame.object.Add<UIAlphaAnimation>();
    settings.alphaAnimation->image = frame.background;

    LinearLayout& rows = AddColumn(frame.content);
    AddSwitchRow<AmbientStateSwitchButton>(rows, "Music", "music");
    AddSwitchRow<SoundEffectsStateSwitchButton>(rows, "Sounds", "sound");
    AddCommunityButton(rows);
    return settings;
}

} // namespace sawline
