#pragma once

#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

namespace sawline::gl {

// Where each vertex input of "include/vertex.glsl" is bound. The three matrix rows follow each other.
enum Input : GLuint { positionInput, uvInput, colorInput, normalInput, firstRowInput, inputCount = firstRowInput + 3 };

// A compiled shader, which knows the values it reads.
class Program {
public:
    // Where to look for a value, first things first. Entries may be null.
    using Sources = std::span<const ShaderValues* const>;

    struct InstanceInput {
        ShaderProperty property;
        GLuint location;
    };

    // Throws with the compiler's message if the shader is faulty.
    Program(const Shader& shader, const char* defines);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Makes it the current program and fills its uniforms. What no source has is zero, or the white texture.
    void Use(Sources sources) const;

    // The vertex inputs that the shader declares beyond the standard ones.
    const std::vector<InstanceInput>& InstanceInputs() const { return instanceInputs; }

private:
    struct Uniform {
        ShaderProperty property;
        GLint location;
        GLenum type;
    };

    void Attach(const Shader& shader, const char* defines, GLenum stage) const;
    void FindUniformsAndInputs();

    GLuint id;
    std::vector<Uniform> uniforms;
    std::vector<InstanceInput> instanceInputs;
};

} // namespace sawline::gl
