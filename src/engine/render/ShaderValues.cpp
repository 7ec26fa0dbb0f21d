/*
 * Turns property names into small numbers shared by the whole process, and keeps shader values
 * under them in one map. Each setter packs its argument into one of the variant's kinds and goes
 * through Set, which replaces what the property held before, even if that was of another kind. The
 * getters ask for one kind, so a value of another kind reads just like a missing one.
 */
#include "engine/render/ShaderValues.h"

#include <algorithm>
#include <deque>

namespace sawline {

namespace {

// Names are only ever added at the end, and a deque does not move its elements then, so the
// references that Name() gives out stay valid.
std::deque<std::string>& PropertyNames()
{
    static std::deque<std::string> names;
    return names;
}

} // namespace

ShaderProperty::ShaderProperty(std::string_view name)
{
    auto& names = PropertyNames();
    // An unknown name gives the list's size, which is the very place that emplace_back then fills:
    // with two names known, a new third one gets index 2.
    index = size_t(std::ranges::find(names, name) - names.begin());
    if (index == names.size())
        names.emplace_back(name);
}

const std::string& ShaderProperty::Name() const
{
    return PropertyNames()[index];
}

void ShaderValues::SetFloat(ShaderProperty property, float value)
{
    Set(property, Vec4(value, 0, 0, 0));
}

void ShaderValues::SetVector(ShaderProperty property, Vec4 value)
{
    Set(property, value);
}

void ShaderValues::SetColor(ShaderProperty property, Color value)
{
    Set(property, value.ToVec4());
}

void ShaderValues::SetMatrix(ShaderProperty property, const Mat4& value)
{
    Set(property, value);
}

void ShaderValues::SetTexture(ShaderProperty property, std::shared_ptr<const Texture> texture)
{
    Set(property, std::move(texture));
}

void ShaderValues::SetInstanceFloats(ShaderProperty property, std::span<const float> values)
{
    std::vector<Vec4> list;
    for (float value : values)
        list.emplace_back(value, 0, 0, 0);
    Set(property, std::move(list));
}

void ShaderValues::SetInstanceColors(ShaderProperty property, std::span<const Color> values)
{
    std::vector<Vec4> list;
    for (Color value : values)
        list.push_back(value.ToVec4());
    Set(property, std::move(list));
}

Vec4 ShaderValues::GetVector(ShaderProperty property) const
{
    // get_if gives null for a null pointer as well as for another kind, so a missing entry needs
    // no check of its own.
    const auto* value = std::get_if<Vec4>(Find(property));
    return value ? *value : Vec4(0);
}

Color ShaderValues::GetColor(ShaderProperty property) const
{
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

std::shared_ptr<const Texture> ShaderValues::GetTexture(ShaderProperty property) const
{
    const auto* texture = std::get_if<std::shared_ptr<const Texture>>(Find(property));
    return texture ? *texture : nullptr;
}

void ShaderValues::Set(ShaderProperty property, Value value)
{
    entries[property] = std::move(value);
}

} // namespace sawline
