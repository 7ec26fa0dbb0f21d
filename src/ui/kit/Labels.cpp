/*
 * Builds text objects from a role's format and a finish's look; a fitted label adds a component
 * that deals with its width.
 */
#include "ui/kit/Labels.h"

#include "engine/canvas/layout/TextFitter.h"

namespace sawline {

Text& AddLabel(Parent parent, std::string text, const Place& place, const LabelOptions& options)
{
    TextFormat format = FormatOf(options.role);
    format.alignment = options.alignment;
    return AddRectWith<Text>(parent, "Label", place, std::move(text), format, LookOf(options.finish));
}

Text& AddFittedLabel(Parent parent, std::string text, TextRole role, float maxWidth)
{
    // The width starts at 0 and is left to the fitter; the height is one and a half times the font
    // size.
    Text& label = AddLabel(parent, std::move(text), Place::Sized({0, FormatOf(role).size * 1.5f}), {role});
    label.Object().Add<TextFitter>(maxWidth);
    return label;
}

} // namespace sawline
