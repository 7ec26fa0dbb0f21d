/*
 * Answers questions about the interface's colours and letters from the one loaded Theme.
 * Validation makes sure that each tone, role and finish has an entry, which the lookups with at()
 * rely on.
 */
#include "ui/kit/Theme.h"

namespace sawline {
namespace {

// A value added to one of these enums needs an entry in the theme's file too, or the counts
// differ.
template<class Key, class T>
void RequireEveryKey(const OrderedMap<Key, T>& map, std::string_view member)
{
    constexpr size_t keyCount = boost::mp11::mp_size<boost::describe::describe_enumerators<Key>>::value;
    Require(map.size() == keyCount, member, "an entry is missing");
}

} // namespace

void Theme::Validate() const
{
    RequireEveryKey(tones, "tones");
    RequireEveryKey(textRoles, "textRoles");
    RequireEveryKey(textFinishes, "textFinishes");
}

const Swatch& SwatchOf(Tone tone)
{
    return Config<Theme>().tones.at(tone);
}

TextFormat FormatOf(TextRole role)
{
    const Theme& theme = Config<Theme>();
    const TextRoleStyle& style = theme.textRoles.at(role);
    return {.typeface = style.typeface,
            .size = style.size,
            .minSize = theme.smallestText,
            .wraps = role == TextRole::Paragraph};
}

const TextLook& LookOf(TextFinish finish)
{
    return Config<Theme>().textFinishes.at(finish);
}

TextLook LookOn(Tone surface)
{
    TextLook look = LookOf(TextFinish::Outlined);
    // LookOf gives a reference; working on a copy keeps the shared finish unchanged.
    look.outlineColor = look.shadowColor = SwatchOf(surface).outline;
    return look;
}

} // namespace sawline
