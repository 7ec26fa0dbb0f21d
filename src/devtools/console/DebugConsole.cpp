/*
 * Gathers the latest log lines in a bounded queue and shows them in a window that a button opens.
 * Lines arrive through a listener set up in OnCreate, are shortened, stripped of tags and coloured
 * by Append, and reach the screen through Refresh. A hidden window still gathers lines, but its
 * text is rebuilt only once Toggle shows it.
 */
#include "devtools/console/DebugConsole.h"

#include "engine/canvas/Mask.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr size_t maxLines = 40;
// Applied before the colour tags are added, so a cut can never fall inside them.
constexpr size_t maxLineLength = 300;

std::string_view ColorOf(LogLevel level)
{
    // Any level other than Message and Warning is shown in red.
    return level == LogLevel::Message ? "#ffffff" : level == LogLevel::Warning ? "#ffd23f" : "#ff6b6b";
}

} // namespace

void DebugConsole::OnCreate()
{
    // The listener is not removed here, so it holds a Ref and checks it: lines logged once the
    // console is gone are dropped.
    Log::AddListener([console = Ref(*this)](LogLevel level, std::string_view line) {
        if (console)
            console->Append(level, line);
    });
}

void DebugConsole::Toggle()
{
    window->SetActive(!window->IsActiveSelf());
    Refresh();
}

void DebugConsole::Clear()
{
    lines.clear();
    Refresh();
}

void DebugConsole::Append(LogLevel level, std::string_view line)
{
    // A line may quote outside text, which must not be read as tags.
    std::string plain(line.substr(0, maxLineLength));
    std::ranges::replace(plain, '<', '[');
    std::ranges::replace(plain, '>', ']');
    // The tags go on after the replacement, or they would be defused as well.
    lines.push_back(fmt::format("<color={}>{}</color>", ColorOf(level), plain));
    if (lines.size() > maxLines)
        lines.pop_front();
    Refresh();
}

void DebugConsole::Refresh()
{
    if (!window->IsActiveSelf())
        return;
    textField->text.clear();
    for (const std::string& line : lines)
        textField->text += "\n" + line;
}

void BuildDebugConsole(SceneObject& system)
{
    const Layer layer = AddLayer(system, "DebugConsole", SortingOrder::developerTools);
    auto& console = system.Add<DebugConsole>();

    UIImage& window = AddShape(layer.object, Shape::Panel, Tone::Dark, Place::Top(900, Insets::All(Space::small)));
    console.window = window.Object();
    const Mask& view = AddRectWith<Mask>(window, "View", Place::Fill(Insets::All(Space::large)));
    // Held at the bottom and clipped by the mask, so the newest lines stay in view when the text
    // outgrows the window.
    console.textField = AddRectWith<Text>(view, "Lines", Place::Fill(), "",
                                          TextFormat{.size = 28, .wraps = true, .alignment = Anchor::bottomLeft});
    AddButton(window, "ClearLog", Place::Inside(Anchor::topRight, Sizes::smallButton, Vec2(Space::medium)),
              {.text = "Clear", .tone = Tone::Red})
        .OnClick.Subscribe(console, &DebugConsole::Clear);
    window.Object().SetActive(false);

    // Placed on the layer and not in the window, so it remains when the window is hidden.
    AddButton(layer.object, "ToggleLog", Place::Inside(Anchor::left, {150, 100}).Moved({0, -80}),
              {.text = "LOG", .tone = Tone::Grey})
        .OnClick.Subscribe(console, &DebugConsole::Toggle);
}

} // namespace sawline
