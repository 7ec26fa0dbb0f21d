#pragma once

#include "engine/math/Color.h"
#include "engine/math/OrderedMap.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sawline {

class Texture;

// The name of a value that shaders read, such as "_GlowColor", reduced to a number that is quick to compare.
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}

    const std::string& Name() const;
    bool operator==(const ShaderProperty&) const = default;

private:
    size_t index;
};

// Named values for shaders. A draw looks each one up in its property block, its material and the global values,
// in that order.
class ShaderValues {
public:
    // Floats, vectors and colours are all kept as four numbers. A list has one entry per instance of an instanced draw
    // and feeds the vertex input of the same name.
    using Value = std::variant<Vec4, Mat4, std::shared_ptr<const Texture>, std::vector<Vec4>>;

    void SetFloat(ShaderProperty property, float value);
    void SetVector(ShaderProperty property, Vec4 value);
    void SetColor(ShaderProperty property, Color value);
    void SetMatrix(ShaderProperty property, const Mat4& value);
    void SetTexture(ShaderProperty property, std::shared_ptr<const Texture> texture);
    void SetInstanceFloats(ShaderProperty property, std::span<const float> values);
    void SetInstanceColors(ShaderProperty property, std::span<const Color> values);
    void Clear() { entries.clear(); }

    // A value that is not there reads as zero, or as no texture.
    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    Vec4 GetVector(ShaderProperty property) const;
    Color GetColor(ShaderProperty property) const;
    std::shared_ptr<const Texture> GetTexture(ShaderProperty property) const;

    const Value* Find(ShaderProperty property) const { return entries.Find(property); }
    bool Has(ShaderProperty property) const { return Find(property) != nullptr; }
    bool IsEmpty() const { return entries.empty(); }
    bool operator==(const ShaderValues&) const = default;

private:
    void Set(ShaderProperty property, Value value);

    OrderedMap<ShaderProperty, Value> entries;
};

// Values that override a material's for one renderer or one draw.
using PropertyBlock = ShaderValues;

} // namespace sawline
