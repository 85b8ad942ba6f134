/*
 * Holds the GL state that all drawing shares: the current target, the part of the screen being
 * redrawn, the kept picture and whether depth still awaits its clear. A screen frame begins by
 * choosing between the window and the kept framebuffer, draws through materials applied here, and
 * ends by copying the kept picture to the window where that is needed. Target scopes may nest
 * inside that, and a change of target goes through one rebinding function, which also resets
 * viewport, discard and scissor.
 */
#include "engine/render/Graphics.h"

#include <atomic>
#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/QuadBatch.h"

namespace Engine {
namespace {

constexpr Color BAR_COLOR = Rgb(0x160F28);

// Atomic because a release may come from another thread, which reads this before it posts the
// work.
std::atomic<bool> available = false;
const RenderTexture* currentTarget = nullptr;
bool fillsScreen = true;
bool depthIsStale = false;  ///< Most cameras never test depth, so it is cleared only when one does.
// Set when a material is applied and read when a draw is counted, so that draws after a shader
// variant without a program are skipped.
bool programIsUsable = false;
bool drewMipmaps = false;
Vec3 cameraPosition{0};
uint64_t drawCalls = 0;
/// Loading threads change materials and meshes too.
std::atomic<uint64_t> contentRevision = 0;

/// Holds the last picture for frames that draw only a part of the screen, as the window's own buffers need not, unless
/// the window's back buffer does.
struct KeptScreen {
    GLuint framebuffer = 0;  ///< 0 when the window's back buffer keeps the picture.
    GLuint color = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};
    // True once a frame has been completed here. A new size, a frame drawn without damage or a
    // change in whether the screen is filled makes it false again.
    bool holdsPicture = false;
    bool isInWindow = false;

    // Keeps the storage while the size is unchanged. Otherwise the old picture is lost, and when
    // the window keeps its own, only the new size is noted.
    void Fit(glm::ivec2 wanted) {
        if ((framebuffer || isInWindow) && size == wanted) return;
        Release();
        size = wanted;
        if (isInWindow) return;
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.x, size.y);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }

    void Release() {
        Gl::Release(framebuffer, glDeleteFramebuffers);
        Gl::Release(color, glDeleteRenderbuffers);
        Gl::Release(depth, glDeleteRenderbuffers);
        framebuffer = color = depth = 0;
        holdsPicture = false;
    }
};

KeptScreen kept;
std::optional<Rect> screenDamage;  ///< While drawing a part of the kept screen, in window pixels.

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

glm::ivec2 TargetOrigin() {
    return currentTarget ? glm::ivec2(0) : Screen::Origin();
}

void ApplyState(const Material& material) {
    Switch(GL_BLEND, material.blend != Blend::Opaque);
    // The source factor of one means that colours must arrive already multiplied by their alpha.
    glBlendFunc(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, material.cullBack);
    // Carries out the postponed clear for the first material that writes depth. The mask must be
    // on beforehand, because glClear obeys it.
    if (material.depthWrite && std::exchange(depthIsStale, false)) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // While depth is stale nothing has been written since the clear, so a test could hide nothing
    // and is left off. A material that writes without testing still needs it on, since GL writes
    // no depth with the test disabled; GL_ALWAYS then lets everything pass.
    Switch(GL_DEPTH_TEST, !depthIsStale && (material.depthTest || material.depthWrite));
    glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(material.depthWrite);
}

// The engine's own names win over a material's values. Without a main light, the light points
// straight down.
Vec4 ValueOf(const std::string& uniform, const Material& material) {
    if (uniform == "uTime") return Vec4(float(Time::Now()));
    if (uniform == "uCameraPosition") return {cameraPosition, 1};
    if (uniform == "uLightDirection") return {Light::Main() ? Light::Main()->Direction() : -UP, 0};
    return material.GetVector(uniform);
}

}  // namespace

void Gl::Start(bool windowKeepsPicture) {
    available = true;
    kept.isInWindow = windowKeepsPicture;
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
    // These constants are what a shader reads when a draw supplies no array for the attribute:
    // white, and an identity model matrix.
    glVertexAttrib4fv(VertexAttribute::COLOR, &WHITE.r);
    const Mat4 identity(1);
    for (int column = 0; column < 4; ++column) glVertexAttrib4fv(VertexAttribute::MODEL + column, &identity[column].x);
}

void Gl::Stop() {
    // Must come before the flag is lowered, as a release does nothing once GL is unavailable.
    kept.Release();
    available = false;
}

// Deletes a GL object at once on the main thread and by a posted call from any other. The posted
// call checks availability again, so a name that outlasts GL is simply dropped. Zero is ignored.
void Gl::Release(GLuint name, void (*remove)(GLsizei, const GLuint*)) {
    if (!name || !available) return;
    if (MainThread::IsCurrent()) return remove(1, &name);
    MainThread::Post(Owner::Forever(), [=] { Release(name, remove); });
}

void Gl::BeginScreen(std::optional<Rect> damage, bool paintsBars) {
    currentTarget = nullptr;
    screenDamage.reset();
    if (damage && fillsScreen) {
        kept.Fit(Screen::WindowSize());
        // Without an earlier picture there is nothing to keep around the damage, so the whole
        // window is drawn.
        screenDamage = kept.holdsPicture ? *damage : Rect{{0, 0}, Vec2(Screen::WindowSize())};
    } else {
        // This frame bypasses the kept picture, which would be out of date afterwards.
        kept.holdsPicture = false;
    }
    // Has to follow the choice above, because the damage decides which framebuffer is bound.
    RebindTarget();
    const Rect whole{{0, 0}, Vec2(Screen::WindowSize())};
    const Rect bars = screenDamage.value_or(whole);
    glEnable(GL_SCISSOR_TEST);
    // Set by hand, since the usual scissor is clamped to the screen area and would keep the clear
    // off the bars.
    glScissor(int(bars.min.x), int(bars.min.y), int(bars.size.x), int(bars.size.y));
    paintsBars ? Graphics::Clear(BAR_COLOR) : Graphics::ClearDepth();
    Graphics::SetScissor({});
}

// Ends the frame and returns the window rectangle that changed, or nothing when the frame went
// straight to the window or was copied there whole.
std::optional<Rect> Gl::EndScreen(bool showsPart) {
    if (!screenDamage) return std::nullopt;
    // The flag still describes the time before this frame here, so the first picture after a loss
    // is shown whole.
    const bool isPart = showsPart && kept.holdsPicture;
    // Rounded outwards to cover pixels that are touched in part: 10.4 to 20.2 becomes 10 to 21.
    const glm::ivec2 min = isPart ? glm::ivec2(glm::floor(screenDamage->min)) : glm::ivec2(0);
    const glm::ivec2 max = isPart ? glm::ivec2(glm::ceil(screenDamage->Max())) : kept.size;
    // Cleared before the rebinding below, which would otherwise choose the kept framebuffer again.
    screenDamage.reset();
    if (!kept.isInWindow) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A scissor would clip the blit as well.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    kept.holdsPicture = true;
    RebindTarget();
    if (!isPart && !kept.isInWindow) return std::nullopt;
    return Rect{Vec2(min), Vec2(max - min)};
}

void Gl::ForgetScreen() {
    kept.holdsPicture = false;
}

void Gl::SetFillsScreen(bool fills) {
    kept.holdsPicture = kept.holdsPicture && fills == fillsScreen;
    fillsScreen = fills;
}

void Gl::ReturnDeletedStorage() {
    if (!available) return;
    constexpr int BATCHES = 16;  // More than software GL has had in flight at once when it was busiest.
    GLuint color = 0;
    GLuint framebuffer = 0;
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glViewport(0, 0, 1, 1);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_RASTERIZER_DISCARD);  // Which would skip the clears too.
    // Each flush submits its clear as separate work, and the target of one pixel keeps that work
    // tiny.
    for (int batch = 0; batch < BATCHES; ++batch) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    // Puts back the framebuffer, viewport, discard and scissor that were changed above.
    RebindTarget();
}

void Gl::GenerateMipmap() {
    glGenerateMipmap(GL_TEXTURE_2D);
    drewMipmaps = true;
}

bool Gl::TakeDrawnMipmaps() {
    return std::exchange(drewMipmaps, false);
}

// Brings GL in line with the current target. It lifts any scissor, so a caller that wants one must
// set it again afterwards.
void Gl::RebindTarget() {
    if (!available) return;
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget  ? currentTarget->Framebuffer()
                                      : screenDamage ? kept.framebuffer
                                                     : 0);
    glViewport(TargetOrigin().x, TargetOrigin().y, Graphics::TargetSize().x, Graphics::TargetSize().y);
    Switch(GL_RASTERIZER_DISCARD, !currentTarget && !fillsScreen);
    Graphics::SetScissor({});
}

void Gl::SetCameraPosition(Vec3 position) {
    cameraPosition = position;
}

// Tells whether the draw should be issued. Draws to a screen that is not being filled are counted
// although they are skipped, so the count does not depend on that setting.
bool Gl::CountDrawCall() {
    drawCalls += programIsUsable;
    return programIsUsable && (currentTarget || fillsScreen);
}

namespace Graphics {

bool IsAvailable() {
    return available;
}

// Remembers the target it replaces and restores it at the end, so nested scopes must end in
// reverse order.
TargetScope::TargetScope(const RenderTexture* target) : previous(std::exchange(currentTarget, target)) {
    if (target) MarkContentChanged();  // Whatever shows that texture shows something new.
    Gl::RebindTarget();
}

TargetScope::~TargetScope() {
    currentTarget = previous;
    Gl::RebindTarget();
}

glm::ivec2 TargetSize() {
    return currentTarget ? currentTarget->Size() : Screen::Size();
}

void Clear(Color color) {
    if (!available) return;
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    ClearDepth();
}

// Only marks depth as stale; the real clear waits for a material that writes depth.
void ClearDepth() {
    depthIsStale = true;
}

std::optional<Rect> ScreenPart() {
    return currentTarget ? std::nullopt : screenDamage;
}

// Rounds the rectangle, clamps it to the target, moves it to window pixels and cuts it to the
// damage. With the screen at (0, 100), a rectangle from (0, 20) to (90, 70) becomes (0, 120) to
// (90, 170); damage from (50, 0) to (200, 150) leaves (50, 120), 40 wide and 30 high.
void SetScissor(std::optional<Rect> pixels) {
    if (!available) return;
    const bool hasBars = !currentTarget && TargetSize() != Screen::WindowSize();
    const bool isPart = !currentTarget && screenDamage;
    // Bars need the scissor even when none is asked for, because a viewport does not limit
    // glClear.
    Switch(GL_SCISSOR_TEST, pixels || hasBars || isPart);
    const Rect wanted = pixels.value_or(Rect{{0, 0}, TargetSize()});
    const glm::ivec2 lowInTarget = glm::clamp(glm::round(wanted.min), Vec2(0), Vec2(TargetSize()));
    const glm::ivec2 highInTarget = glm::clamp(glm::round(wanted.Max()), Vec2(lowInTarget), Vec2(TargetSize()));
    glm::ivec2 low = lowInTarget + TargetOrigin();
    glm::ivec2 high = highInTarget + TargetOrigin();
    if (isPart) {
        low = glm::max(low, glm::ivec2(glm::floor(screenDamage->min)));
        // Never below the low corner: a rectangle outside the damage gets size zero, where GL
        // would reject a negative one.
        high = glm::max(glm::min(high, glm::ivec2(glm::ceil(screenDamage->Max()))), low);
    }
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void Apply(const Material& material, const Mat4& viewProjection, const Texture* mainTexture) {
    if (!available) return;
    const ShaderProgram& program = material.shader->Variant(material.Keywords());
    programIsUsable = program.name != 0;
    if (!programIsUsable) return;
    glUseProgram(program.name);
    ApplyState(material);

    // Samplers take units in the order of the program's uniforms. With two of them, units 0 and 1
    // are filled and unit 2 is left active.
    int unit = 0;
    for (const auto& [name, type, location] : program.uniforms) {
        if (type == GL_SAMPLER_2D) {
            const Texture* texture = mainTexture && name == "_MainTex" ? mainTexture : material.GetTexture(name).get();
            glActiveTexture(GL_TEXTURE0 + unit);
            // A sampler without a texture reads white, which leaves a colour multiplied by it
            // unchanged.
            glBindTexture(GL_TEXTURE_2D, (texture ? texture : Texture::White().get())->Upload());
            glUniform1i(location, unit++);
        } else if (type == GL_FLOAT_MAT4) {
            glUniformMatrix4fv(location, 1, GL_FALSE, &viewProjection[0].x);
        } else {
            // Smaller types take the leading components, so a float uniform reads x.
            const Vec4 value = ValueOf(name, material);
            if (type == GL_FLOAT) glUniform1fv(location, 1, &value.x);
            if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &value.x);
            if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &value.x);
            if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, &value.x);
        }
    }
    glActiveTexture(GL_TEXTURE0 + unit);  // An upload before the draw must not displace a bound texture.
}

void DrawQuads(const Material& material, std::span<const Quad> quads) {
    if (!available || quads.empty()) return;
    Apply(material, glm::ortho(0.0f, 1.0f, 0.0f, 1.0f));
    // Must follow the applied material, which may have switched the test on.
    glDisable(GL_DEPTH_TEST);
    for (const Quad& quad : quads) QuadBatch::Shared().Add(Mat4(1), quad.place, quad.uv, quad.color);
    QuadBatch::Shared().Flush();
}

void ReadPixels(glm::ivec2 corner, Bitmap& into) {
    if (!available) return;
    corner += TargetOrigin();
    glReadPixels(corner.x, corner.y, into.width, into.height, GL_RGBA, GL_UNSIGNED_BYTE, into.pixels.data());
    // GL returns the bottom row first, while a bitmap starts at the top.
    into.FlipRows();
}

Bitmap Capture() {
    Bitmap picture(TargetSize().x, TargetSize().y);
    ReadPixels({0, 0}, picture);
    // With no GL nothing is read, and the result is an opaque black picture.
    for (Bitmap::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

uint64_t DrawCallCount() {
    return drawCalls;
}

uint64_t ContentRevision() {
    // Relaxed order is enough for a bare counter, but seeing a new value does not make another
    // thread's other writes visible.
    return contentRevision.load(std::memory_order_relaxed);
}

void MarkContentChanged() {
    contentRevision.fetch_add(1, std::memory_order_relaxed);
}

void Finish() {
    if (available) glFinish();
}

}  // namespace Graphics
}  // namespace Engine
