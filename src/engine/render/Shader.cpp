/*
 * Finds shaders by name and compiles them into programs, one for each list of keywords. `Find`
 * caches the shaders under a lock and only keeps their text, so it can run on any thread; GL is
 * first touched in `Variant`, on the main thread. A program's text is the common prelude, the
 * keyword defines, the stage prelude and then the shader's source, given once to each stage.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>

#include "engine/assets/Resources.h"
#include "engine/render/detail/Gl.h"

namespace Engine {
namespace {

// `#version` has to be the first line of a GLSL ES text, so this prelude goes before the keyword
// defines.
constexpr const char* COMMON_PRELUDE = R"(#version 300 es
precision highp float;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform float uTime;
)";

constexpr const char* VERTEX_PRELUDE = R"(#define VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
#line 1
)";

constexpr const char* FRAGMENT_PRELUDE = R"(#define FRAGMENT
out vec4 fragColor;
#line 1
)";

// The colour is premultiplied in the vertex stage: (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5). The
// texture is multiplied in as it is, so its texels are taken as premultiplied too.
constexpr const char* UNLIT = R"(
#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
out vec2 uv;
flat out vec4 tint;
void main() {
    vec4 color = aColor * _Color;
    tint = vec4(color.rgb * color.a, color.a);
    uv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 uv;
flat in vec4 tint;
void main() { fragColor = texture(_MainTex, uv) * tint; }
#endif
)";

using Message = std::array<char, 2048>;

// Does not check the compile status: a stage that failed makes the link fail, and `Link` then
// reports the messages gathered here.
void AttachStage(GLuint program, GLenum stage, const std::string& text, std::string& messages) {
    const GLuint shader = glCreateShader(stage);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    messages += message.data();
    glAttachShader(program, shader);
    // Only marks the shader for deletion while it is attached; it goes when the program does.
    glDeleteShader(shader);
}

Result<GLuint> Link(const std::string& source, const std::vector<std::string>& keywords) {
    std::string prelude = COMMON_PRELUDE;
    for (const std::string& keyword : keywords) prelude += "#define " + keyword + "\n";

    const GLuint program = glCreateProgram();
    std::string messages;
    AttachStage(program, GL_VERTEX_SHADER, prelude + VERTEX_PRELUDE + source, messages);
    AttachStage(program, GL_FRAGMENT_SHADER, prelude + FRAGMENT_PRELUDE + source, messages);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    Message message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    // The failed program is deleted here, so the caller owns one only on success.
    glDeleteProgram(program);
    return Failure{messages + message.data()};
}

std::vector<ShaderProgram::Uniform> UniformsOf(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<ShaderProgram::Uniform> uniforms;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        // The index `i` is not a location, so that is asked for by name. Names are cut at 127
        // characters.
        uniforms.push_back({name.data(), type, glGetUniformLocation(program, name.data())});
    }
    return uniforms;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Shader>> found{{"unlit", Unlit()}};
    // Held while the file is read, so that two threads asking for one name share a single shader.
    // A failure is not stored, and the next call tries again.
    const std::scoped_lock lock(mutex);
    if (const auto known = found.find(name); known != found.end()) return known->second;

    // The name may come from a downloaded bundle.
    const bool isPlain = name.find('/') == name.npos;
    const auto source = isPlain ? Resources::ReadFile("shaders/" + name + ".glsl") : Failure{"not a plain name"};
    if (source) return found[name] = std::make_shared<Shader>(name, *source);
    Log::Error("There is no shader named {}: {}", name, source.Error());
    return nullptr;
}

const std::shared_ptr<Shader>& Shader::Unlit() {
    static const auto unlit = std::make_shared<Shader>("unlit", UNLIT);
    return unlit;
}

// `readsTime` searches the member, since the parameter of the same name has been moved from; this
// relies on `source` being declared before it. The search is plain text, so a mention in a comment
// counts as well.
Shader::Shader(std::string name, std::string source)
    : name(std::move(name)), source(std::move(source)), readsTime(this->source.find("uTime") != std::string::npos) {}

Shader::~Shader() {
    for (const auto& variant : variants) {
        // `glDeleteProgram` takes a single name, so the lambda fits it to the count-and-pointer
        // form of the other GL delete functions.
        Gl::Release(variant->name, [](GLsizei, const GLuint* program) { glDeleteProgram(*program); });
    }
}

const ShaderProgram& Shader::Variant(const std::vector<std::string>& keywords) {
    const auto known = std::ranges::find(variants, keywords, &ShaderProgram::keywords);
    if (known != variants.end()) return **known;

    // The variant is stored before it is linked, so a failing one is found again next time and its
    // error is logged once rather than at each use. Holding it by pointer keeps returned
    // references valid when the vector grows.
    ShaderProgram& variant = *variants.emplace_back(std::make_unique<ShaderProgram>(keywords));
    if (const auto program = Link(source, keywords)) {
        variant.name = *program;
        variant.uniforms = UniformsOf(*program);
    } else {
        Log::Error("The shader {} does not compile: {}", name, program.Error());
    }
    return variant;
}

}  // namespace Engine
