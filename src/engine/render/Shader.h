#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct ShaderProgram;

/// Both stages of a GLSL ES 3.00 program in one text, under `#ifdef VERTEX` and `#ifdef FRAGMENT`.
///
/// Already declared: the inputs `aPosition`, `aNormal`, `aUv`, `aColor` and `aModel` (locations 0 to 7; the rest are
/// free), the uniforms `uViewProjection`, `uCameraPosition`, `uLightDirection` and `uTime`, and the output `fragColor`,
/// which is premultiplied. Any other uniform takes the material's value or texture of the same name.
class Shader {
public:
    /// Any thread. From the assets' shaders folder; null, with an error logged, when it is missing.
    static std::shared_ptr<Shader> Find(const std::string& name);
    /// `_MainTex` times `_Color` times the vertex colour.
    static const std::shared_ptr<Shader>& Unlit();

    Shader(std::string name, std::string source);
    ~Shader();

    /// Whether it reads `uTime`, which changes its picture from one frame to the next. Any thread.
    bool ReadsTime() const { return readsTime; }
    /// Main thread. Compiled on first use, with each keyword defined.
    const ShaderProgram& Variant(const std::vector<std::string>& keywords);

private:
    std::string name;
    std::string source;
    bool readsTime;
    std::vector<std::unique_ptr<ShaderProgram>> variants;
};

}  // namespace Engine
