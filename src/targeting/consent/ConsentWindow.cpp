/*
 * Builds the consent popup and records its acceptance. BuildConsentWindow lays out the popup, adds
 * the component and hands it the three buttons; OnCreate subscribes to them, so they must be set
 * before it runs. The window neither stores the answer nor closes itself: it raises isAccepted,
 * and its opener polls IsAccepted and destroys it.
 */
#include "targeting/consent/ConsentWindow.h"

#include "core/config/ServicesConfig.h"
#include "engine/platform/Platform.h"
#include "targeting/consent/UserConsentSettings.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

const Vec2 linkSize{394, 132};

std::string WithCompanyName(std::string text)
{
    // Replaces the first placeholder only; a text without one comes back unchanged.
    constexpr std::string_view placeholder = "{company}";
    if (const size_t place = text.find(placeholder); place != std::string::npos)
        text.replace(place, placeholder.size(), Config<UserConsentSettings>().companyName);
    return text;
}

Button& AddLink(Parent parent, std::string name, std::string text, Vec2 corner)
{
    // Offset by the height of the accept button and a gap, as that button takes the bottom edge.
    // Side by side, two links of 394 take 788 of the popup's 940.
    return AddButton(parent, std::move(name), Place::Inside(corner, linkSize, {0, Sizes::button.y + Space::large}),
                     {.text = std::move(text), .tone = Tone::Blue, .role = TextRole::Label});
}

} // namespace

void ConsentWindow::OnCreate()
{
    termsButton->OnClick.Subscribe(*this, [] { Platform::Links().Open(Config<ServicesConfig>().links.terms); });
    privacyButton->OnClick.Subscribe(*this, [] { Platform::Links().Open(Config<ServicesConfig>().links.privacy); });
    acceptButton->OnClick.Subscribe(*this, [this] { isAccepted = true; });
}

ConsentWindow& BuildConsentWindow(SceneObject& parent, const ConsentTexts& texts)
{
    const Frame frame = AddPopup(
        parent, "ConsentWindow",
        {.title = texts.header, .size = {940, 1240}, .hasCloseButton = false, .sortingOrder = SortingOrder::consent});
    frame.visibility.Enable();
    AddBackdrop(frame.background);

    AddIcon(frame.content, Config<UserConsentSettings>().logo, Place::Inside(Anchor::top, Vec2(250)));
    // The 250 is the logo's height, so the text panel starts below it with a medium gap.
    UIImage& page = AddShape(frame.content, Shape::Well, Tone::Panel, Place::Top(400, {.top = 250 + Space::medium}));
    AddLabel(page, WithCompanyName(texts.description), Place::Fill(Insets::All(Space::large)),
             {.role = TextRole::Paragraph});

    auto& window = frame.object.Add<ConsentWindow>();
    window.termsButton = AddLink(frame.content, "Terms", texts.terms, Anchor::bottomLeft);
    window.privacyButton = AddLink(frame.content, "PrivacyPolicy", texts.privacy, Anchor::bottomRight);
    window.acceptButton = AddButton(frame.content, "Accept", Place::Inside(Anchor::bottom, Sizes::button),
                                    {.text = texts.accept, .icon = "check"});
    return window;
}

} // namespace sawline
