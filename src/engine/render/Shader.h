#pragma once

#include "engine/render/ShaderValues.h"

#include <array>

namespace sawline {

namespace gl {
class Program;
}

// A shader from data/shaders: one GLSL file with a VERTEX and a FRAGMENT section. It may `#include "file"` from the
// same folder, and a uniform with an initialiser (`uniform vec4 _Color = vec4(1);`) is a property of its materials.
class Shader {
public:
    // Reads data/shaders/<name>.glsl, once per process. Nothing is compiled before the first draw.
    static const Shader& Load(std::string_view name);

    // The values that every shader can read.
    static ShaderValues& Globals();

    // Compiles every shader now, so that none holds up a frame later. Needs a graphics context.
    static void CompileAll();

    explicit Shader(std::string_view name);

    const std::string& Name() const { return name; }
    const std::string& Source() const { return source; }
    const ShaderValues& Defaults() const { return defaults; }

    // For what receives no shadows it is compiled once more, without SHADOWS defined.
    gl::Program& OnGpu(bool receivesShadows) const;

private:
    void Append(const std::string& file);

    std::string name;
    std::string source;
    ShaderValues defaults;
    mutable std::array<std::shared_ptr<gl::Program>, 2> programs;
};

} // namespace sawline
