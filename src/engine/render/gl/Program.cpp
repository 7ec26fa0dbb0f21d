/*
 * Compiles one source text twice, as the vertex and as the fragment stage, links the two, and then
 * asks GL which uniforms and inputs are left in use. Use walks that list and looks up each uniform
 * by its name in the sources, so values that a shader does not read cost it nothing. Because names
 * become ShaderProperty, a uniform and a value meet simply by being spelled alike.
 */
#include "engine/render/gl/Program.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/TextureObject.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace sawline::gl {

namespace {

// The order must follow the Input enum, since an index here becomes the location: "aRowX" is at 4,
// which is firstRowInput.
constexpr std::array<const char*, inputCount> inputNames{"aPosition", "aUv",   "aColor", "aNormal",
                                                         "aRowX",     "aRowY", "aRowZ"};

// The version has to open the text, so it cannot stand in the shader source. A shared `varying`
// declaration becomes an output here and an input in the fragment stage.
constexpr const char* vertexPrologue = "#version 300 es\n#define VERTEX\n#define varying out\n";
// GLSL ES gives floats no default precision in the fragment stage, so one is set here.
constexpr const char* fragmentPrologue =
    "#version 300 es\n#define FRAGMENT\n#define varying in\nprecision highp float;\nout vec4 fragColor;\n";

// The first source that has the property decides. If its value is of another kind the result is
// null, and later sources are not asked.
template<class T>
const T* Lookup(Program::Sources sources, ShaderProperty property)
{
    for (const ShaderValues* source : sources) {
        if (const ShaderValues::Value* value = source ? source->Find(property) : nullptr)
            return std::get_if<T>(value);
    }
    return nullptr;
}

// The stored four numbers are cut to what the uniform's type takes, as GL refuses a call for
// another size. Types not listed are left alone.
void SetNumbers(GLint location, GLenum type, Vec4 value)
{
    switch (type) {
    case GL_FLOAT:
        return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2:
        return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3:
        return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4:
        return glUniform4f(location, value.x, value.y, value.z, value.w);
    default:
        return;
    }
}

} // namespace

Program::Program(const Shader& shader, const char* defines) : id(glCreateProgram())
{
    Attach(shader, defines, GL_VERTEX_SHADER);
    Attach(shader, defines, GL_FRAGMENT_SHADER);
    // Locations take effect at the next link, so this must come before it. Fixed ones let every
    // program share the same way of feeding vertices.
    for (GLuint input = 0; input < inputCount; ++input)
        glBindAttribLocation(id, input, inputNames[input]);
    glLinkProgram(id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(id, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("The shader \"{}\" does not link: {}", shader.Name(), log.data()));
    }
    FindUniformsAndInputs();
}

Program::~Program()
{
    glDeleteProgram(id);
}

void Program::Use(Sources sources) const
{
    glUseProgram(id);
    // Each sampler gets a texture unit of its own, counted in the order of the list: 0, 1, 2.
    GLint unit = 0;
    for (const auto& [property, location, type] : uniforms) {
        if (type == GL_SAMPLER_2D) {
            const auto* texture = Lookup<std::shared_ptr<const Texture>>(sources, property);
            // The unit is chosen before OnGpu, because an upload binds the texture as well, and
            // doing so in the unit of the sampler before would displace that one's texture.
            glActiveTexture(GL_TEXTURE0 + GLenum(unit));
            (texture && *texture ? *texture : Texture::White())->OnGpu().Bind();
            glUniform1i(location, unit++);
        } else if (type == GL_FLOAT_MAT4) {
            if (const auto* matrix = Lookup<Mat4>(sources, property))
                glUniformMatrix4fv(location, 1, GL_FALSE, &(*matrix)[0][0]);
        } else {
            const auto* numbers = Lookup<Vec4>(sources, property);
            SetNumbers(location, type, numbers ? *numbers : Vec4(0));
        }
    }
}

void Program::Attach(const Shader& shader, const char* defines, GLenum stage) const
{
    // GL joins the three texts in this order, so the defines come after the version and before any
    // code that tests them.
    const std::array texts{stage == GL_VERTEX_SHADER ? vertexPrologue : fragmentPrologue, defines,
                           shader.Source().c_str()};
    const GLuint object = glCreateShader(stage);
    glShaderSource(object, texts.size(), texts.data(), nullptr);
    glCompileShader(object);
    glAttachShader(id, object);
    glDeleteShader(object); // lives on for as long as it is attached

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(object, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("The shader \"{}\" does not compile: {}", shader.Name(), log.data()));
    }
}

void Program::FindUniformsAndInputs()
{
    std::array<char, 128> name{};
    GLint count = 0;
    GLint size = 0;
    GLenum type = 0;

    // GL lists only what the linked program really uses; a uniform that is declared but never read
    // may be absent.
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint i = 0; i < GLuint(count); ++i) {
        glGetActiveUniform(id, i, name.size(), nullptr, &size, &type, name.data());
        uniforms.push_back({name.data(), glGetUniformLocation(id, name.data()), type});
    }

    glGetProgramiv(id, GL_ACTIVE_ATTRIBUTES, &count);
    for (GLuint i = 0; i < GLuint(count); ++i) {
        glGetActiveAttrib(id, i, name.size(), nullptr, &size, &type, name.data());
        // The underscore marks a shader's own inputs. It leaves out the standard ones, which start
        // with "a", and built-in ones such as gl_InstanceID.
        if (name[0] == '_')
            instanceInputs.push_back({name.data(), GLuint(glGetAttribLocation(id, name.data()))});
    }
}

} // namespace sawline::gl
