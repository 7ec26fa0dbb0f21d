/*
 * Loads shader sources by name, resolves their includes and takes the uniforms' initial values out
 * as defaults. Sources are cached for the whole process, and each shader makes up to two programs
 * from its own, one per shadow variant, when they are first requested. Loading therefore works
 * without a graphics context.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Assets.h"
#include "engine/render/gl/Program.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

namespace sawline {

namespace {

// Reads "0.5", "vec4(1)" or "vec4(0, 0, 0, 1)". As in GLSL, a single number fills the whole vector.
Vec4 ParseInitialiser(std::string text)
{
    // Number reading would stop at the "v" of "vec4(", so everything up to the bracket goes. A
    // plain "0.5" has none and stays whole.
    if (const size_t bracket = text.find('('); bracket != std::string::npos)
        text.erase(0, bracket + 1);
    std::ranges::replace(text, ',', ' ');

    std::istringstream numbers(text);
    Vec4 value;
    int count = 0;
    // Stops after four numbers or at the first text that is not one, such as the closing bracket.
    for (float number = 0; count < 4 && numbers >> number; ++count)
        value[count] = number;
    return count == 1 ? Vec4(value.x) : value;
}

} // namespace

const Shader& Shader::Load(std::string_view name)
{
    static std::map<std::string, Shader> loaded;
    // `try_emplace` builds the shader, and so reads its file, only for a new name. Entries of a
    // map stay where they are as it grows, so the references and pointers handed out remain valid.
    return loaded.try_emplace(std::string(name), name).first->second;
}

ShaderValues& Shader::Globals()
{
    static ShaderValues globals;
    return globals;
}

void Shader::CompileAll()
{
    for (const std::string& name : Assets::List("shaders", ".glsl")) {
        // These are pieces for other shaders to include, not complete shaders to compile.
        if (name.starts_with("include/"))
            continue;
        Load(name).OnGpu(false);
        Load(name).OnGpu(true);
    }
}

Shader::Shader(std::string_view name) : name(name)
{
    Append(fmt::format("{}.glsl", name));
}

gl::Program& Shader::OnGpu(bool receivesShadows) const
{
    // The flag is the index: 0 without shadows, 1 with them.
    auto& program = programs[receivesShadows];
    if (!program)
        program = std::make_shared<gl::Program>(*this, receivesShadows ? "#define SHADOWS\n" : "");
    return *program;
}

// GLSL ES knows neither includes nor initialisers of uniforms, so both are resolved here.
void Shader::Append(const std::string& file)
{
    std::istringstream lines(Assets::ReadText("shaders/" + file));
    // Restarts the count, so that compiler messages give line numbers within the file.
    source += "#line 1\n";
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        // Without " = " this is `npos`, which is below no position of a semicolon, so such a
        // uniform passes through unchanged. So does one with " = " only in a comment after the
        // semicolon.
        const size_t equals = line.find(" = ");
        if (line.starts_with("#include")) {
            const size_t start = line.find('"') + 1;
            // The included text goes into `source` before the current line does, and its own
            // uniforms add to the same defaults. A file must not include itself, even through
            // others, or this would not end.
            Append(line.substr(start, line.find('"', start) - start));
            line = fmt::format("#line {}", lineNumber + 1);
        } else if (line.starts_with("uniform") && equals < line.find(';')) {
            // "uniform vec4 _Color = vec4(1);" is split into the declaration "uniform vec4
            // _Color", whose last word names the property, and "vec4(1)", stored as (1, 1, 1, 1).
            // Whatever follows the semicolon is dropped.
            const std::string declaration = line.substr(0, equals);
            const std::string_view property = std::string_view(declaration).substr(declaration.rfind(' ') + 1);
            defaults.SetVector(property, ParseInitialiser(line.substr(equals + 3, line.find(';') - equals - 3)));
            line = declaration + ';';
        }
        source += line + '\n';
    }
}

} // namespace sawline
