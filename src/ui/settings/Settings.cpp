/*
 * Builds the settings popup and ties its opening and closing to the game's pause. BuildSettings
 * creates the panel, its HUD button, the rows and the legal buttons, and stores the references;
 * OnFirstFrame then subscribes to their clicks, so they must be set by that time. TryShow takes
 * the pause and TryHide releases it, and a pause that is already held keeps the popup from
 * opening.
 */
#include "ui/settings/Settings.h"

#include "core/scenes/PauseManager.h"
#include "targeting/consent/UserConsentManager.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"
#include "ui/settings/AudioSwitchButtons.h"
#include "ui/settings/GameVersionDisplay.h"
#include "ui/settings/JoinDiscordButton.h"

namespace sawline {

namespace {

constexpr float rowHeight = 168;

template<class Switch>
void AddSwitchRow(Parent parent, const std::string& name, std::string_view icon)
{
    UIImage& row = AddShape(parent, Shape::Well, Tone::Panel, Place::Top(rowHeight));
    AddIcon(row, icon, Place::Inside(Anchor::left, Vec2(112), {Space::large, 0}));
    // The side insets keep the name clear of the icon on the left and the switch on the right.
    AddLabel(row, name, Place::Fill({.left = 176, .right = 270}), {TextRole::Heading, Anchor::left});
    FloatingButton& look =
        AddFloatingButton(row, name + "Switch", Place::Inside(Anchor::right, Sizes::onOffSwitch, {Space::large, 0}));
    // The look is made first because the behaviour, which sits on the same object, is handed a
    // reference to it.
    look.Object().Add<Switch>(look);
}

void AddCommunityButton(Parent parent)
{
    ThemedButton& button = AddButton(parent, "JoinCommunity", Place::Top(Sizes::button.y),
                                     {.text = "Join our chat", .icon = "chat", .tone = Tone::Violet});
    AddNetworkDemandingUI(button);
    button.Object().Add<JoinDiscordButton>();
}

Button& AddLegalButton(Parent row, std::string name, std::string text)
{
    return AddButton(row, std::move(name), Place::Sized({374, Sizes::smallButton.y}),
                     {.text = std::move(text), .tone = Tone::Blue, .role = TextRole::Label});
}

} // namespace

void Settings::TryShow()
{
    if (PauseManager::Instance->IsPaused)
        return;
    UIPanel::TryShow();
    transition.Open();
    PauseManager::Instance->SetPause(true);
}

void Settings::TryHide()
{
    // A panel that is not up, or is already on its way out, stops here. Otherwise a second tap on
    // an exit could release a pause that something else has taken since.
    if (!IsShowing() || transition.IsClosing())
        return;
    // The panel is hidden when the transition calls back, but the pause is released without
    // waiting for that.
    transition.Close([this] { UIPanel::TryHide(); });
    PauseManager::Instance->SetPause(false);
}

void Settings::OnEnable()
{
    privacySettingsButton->Object().SetActive(UserConsentManager::Instance->NeedShowCmpButton());
}

void Settings::OnFirstFrame()
{
    openButton->OnClick.Subscribe(*this, &Settings::TryShow);
    privacySettingsButton->OnClick.Subscribe(*this, [] { UserConsentManager::Instance->ShowCmpFromSettings(); });
    consentSettingsButton->OnClick.Subscribe(*this, [] { UserConsentManager::Instance->ShowGdprWindow(true); });
    for (const Ref<Button>& exitButton : exitButtons)
        exitButton->OnClick.Subscribe(*this, &Settings::TryHide);
}

Settings& BuildSettings(SceneObject& parent, const Hud& hud)
{
    const Frame frame = AddPopup(parent, "SettingsPanel", {.title = "Settings", .size = {900, 990}});
    auto& settings = frame.object.Add<Settings>();
    settings.canvasVisibilityController = frame.visibility;
    settings.transition = AddPopupTransition(frame);
    settings.openButton = AddHudButton(hud.settings, "Settings", "settings", Tone::Blue, SfxTypeID::OpenPopUp);
    // Both exits lead to TryHide: the close button, and an area that fills the background behind
    // the popup.
    settings.exitButtons = {frame.closeButton, AddRectWith<Button>(frame.background, "Outside", Place::Fill())};

    LinearLayout& rows = AddColumn(frame.content);
    AddSwitchRow<AmbientStateSwitchButton>(rows, "Music", "music");
    AddSwitchRow<SoundEffectsStateSwitchButton>(rows, "Sounds", "sound");
    AddCommunityButton(rows);

    LinearLayout& legal = AddRow(rows, Place::Top(Sizes::smallButton.y));
    settings.privacySettingsButton = AddLegalButton(legal, "PrivacySettings", "Privacy settings");
    settings.consentSettingsButton = AddLegalButton(legal, "ConsentSettings", "Terms of use");
    Text& version = AddLabel(rows, "", Place::Top(44), {.role = TextRole::Small, .finish = TextFinish::Flat});
    version.Object().Add<GameVersionDisplay>(version);
    return settings;
}

} // namespace sawline
