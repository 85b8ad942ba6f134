/*
 * Feeds the engine's pointer and screen size to Dear ImGui and draws the lists it returns through
 * the engine's own material and vertex stream. The first panel of a frame opens the library's
 * frame, handlers of the drawing event add controls, and the final draw closes the frame and
 * renders it. The context belongs to the current run, as do the rectangles of the panels shown
 * last, which answer whether a press is the interface's own. ImGui counts y from the top and the
 * engine from the bottom, so coordinates are flipped where the two meet.
 */
#include "engine/render/Gui.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/VertexStream.h"

namespace Engine {
namespace {

/// Made for the first panel, so that a run which shows none pays nothing.
struct Context {
    Material material;
    VertexStream stream{sizeof(ImDrawVert),
                        {{VertexAttribute::POSITION, 2, offsetof(ImDrawVert, pos)},
                         {VertexAttribute::UV, 2, offsetof(ImDrawVert, uv)},
                         {VertexAttribute::COLOR, 4, offsetof(ImDrawVert, col), VertexAttribute::Type::UnitByte}}};
    // True from the library's new frame until it is rendered, and so also the sign that this frame
    // has a panel.
    bool inFrame = false;
    bool holdsPointer = false;
    std::vector<Rect> panels;       ///< Made in this frame.
    std::vector<Rect> shownPanels;  ///< On screen since the last frame.

    Context() {
        ImGui::CreateContext();
        // Stops the library from saving window positions to a file.
        ImGui::GetIO().IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        glm::ivec2 size;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
        Bitmap font(size.x, size.y);
        std::memcpy(&font.pixels.front().r, pixels, font.pixels.size() * 4);
        // The blend state expects premultiplied colour, and the font atlas comes with straight
        // alpha.
        font.Premultiply();
        font.FlipRows();  // Its v runs downwards.
        material.SetMainTexture(std::make_shared<Texture>(std::move(font)));
        material.depthTest = false;
    }
    ~Context() { ImGui::DestroyContext(); }
};

/// A run's controls.
struct Controls {
    std::optional<Context> context;
    bool isPrepared = false;  ///< The controls of this frame are made, and `Draw` is not to make them again.
};

Controls& Current() {
    return RunState<Controls>::Current();
}

void BeginFrame() {
    auto& context = Current().context;
    if (!context) context.emplace();
    // Later panels of the same frame stop here, so input is passed on once.
    if (std::exchange(context->inFrame, true)) return;
    const auto touches = Input::Touches();
    const Vec2 pointer = touches.empty() ? Input::MousePosition() : touches.front().position;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // A whole factor of at least one: a height of 2160 gives 2.25, rounded to 2, and a height of
    // 400 gives 0, raised to 1.
    io.FontGlobalScale = glm::max(glm::round(Screen::Size().y / 960), 1.0f);
    io.MousePos = {pointer.x, Screen::Size().y - pointer.y};
    // A finger hovers for its first frame, as a mouse would have: a control must be hovered before it is pressed.
    io.MouseDown[0] =
        touches.empty() ? Input::MouseHeld()
                        : touches.front().phase == TouchPhase::Moved || touches.front().phase == TouchPhase::Stationary;
    ImGui::NewFrame();
}

void DrawList(const ImDrawList& list) {
    auto& context = Current().context;
    // Copied to widen the library's indices to the 32 bits that the stream takes.
    const std::vector<uint32_t> indices(list.IdxBuffer.begin(), list.IdxBuffer.end());
    context->stream.Upload(std::as_bytes(std::span(list.VtxBuffer.Data, list.VtxBuffer.Size)), indices);
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        // The clip holds left, top, right and bottom from the top edge. At a height of 600, (10,
        // 20, 110, 70) becomes a corner at (10, 530) and a size of 100 by 50.
        Graphics::SetScissor(Rect{{clip.x, Screen::Size().y - clip.w}, {clip.z - clip.x, clip.w - clip.y}});
        context->stream.Draw(command.IdxOffset, command.ElemCount);
    }
    Graphics::SetScissor({});
}

/// The label goes before the control, where the library would put it after.
std::string BeginRow(const char* label) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    ImGui::SameLine(ImGui::GetWindowWidth() * 0.45f);
    ImGui::SetNextItemWidth(-1);
    // The library hides what follows "##" but still derives the control's identity from it, so
    // labels within a panel must differ.
    return std::string("##") + label;
}

}  // namespace

Gui::Panel::Panel(const char* title, Rect place) {
    BeginFrame();
    Current().context->panels.push_back(place);
    ImGui::SetNextWindowPos({place.min.x, place.min.y});
    ImGui::SetNextWindowSize({place.size.x, place.size.y});
    ImGui::Begin(title, nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
}

Gui::Panel::~Panel() {
    // Needed even when the window is collapsed or clipped, as the library wants each Begin
    // matched.
    ImGui::End();
}

bool Gui::Button(const char* label, Rect place) {
    ImGui::SetCursorScreenPos({place.min.x, place.min.y});
    const float room = place.size.x - 2 * ImGui::GetStyle().FramePadding.x;
    // Shrinks a label that is too wide and never enlarges one: 90 pixels of room for 120 of text
    // gives 0.75. The scale belongs to the window, so it is set back below.
    ImGui::SetWindowFontScale(glm::clamp(room / ImGui::CalcTextSize(label).x, 0.1f, 1.0f));
    const bool isClicked = ImGui::Button(label, {place.size.x, place.size.y});
    ImGui::SetWindowFontScale(1);
    return isClicked;
}

bool Gui::Button(const char* label) {
    return ImGui::Button(label, {-1, 0});
}

void Gui::Slider(const char* label, float& value, float min, float max, const char* format) {
    // The flag keeps the value's full precision instead of rounding it to the digits displayed.
    ImGui::SliderFloat(BeginRow(label).c_str(), &value, min, max, format, ImGuiSliderFlags_NoRoundToFormat);
}

void Gui::Slider(const char* label, int& value, int min, int max, const char* format) {
    ImGui::SliderInt(BeginRow(label).c_str(), &value, min, max, format);
}

void Gui::Choice(std::span<const char* const> labels, int& chosen) {
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        ImGui::RadioButton(labels[i], &chosen, int(i));
    }
}

bool Gui::HoldsPointer() {
    const auto& context = Current().context;
    return context && context->holdsPointer;
}

bool Gui::Covers(Vec2 pixel) {
    const Vec2 fromTop(pixel.x, Screen::Size().y - pixel.y);
    const auto& context = Current().context;
    // Tests the panels of the last drawn frame, since this frame's may not have been made yet.
    return context &&
           std::ranges::any_of(context->shownPanels, [&](const Rect& panel) { return panel.Contains(fromTop); });
}

bool Gui::Prepare() {
    Current().isPrepared = true;
    Drawing.Raise();
    auto& context = Current().context;
    // Panels made by the handlers have opened a frame; without one there is nothing to draw.
    const bool shows = context && context->inFrame;
    if (context && !shows) {  // No frame draws them, so none is on show.
        context->holdsPointer = false;
        context->shownPanels.clear();
        context->panels.clear();
    }
    return shows;
}

void Gui::Draw() {
    // Taking the flag resets it for the next frame, so the handlers are raised here only if they
    // were not raised in advance.
    if (!std::exchange(Current().isPrepared, false)) Drawing.Raise();
    auto& context = Current().context;
    if (!context) return;
    context->holdsPointer = context->inFrame && ImGui::IsAnyItemActive();
    // Moved over even when no frame is open, so that panels which have gone stop covering the
    // screen.
    context->shownPanels = std::exchange(context->panels, {});
    if (!std::exchange(context->inFrame, false)) return;

    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    // Bottom and top are swapped to make y run downwards, as in the library's vertices.
    Graphics::Apply(context->material, glm::ortho(0.0f, Screen::Size().x, Screen::Size().y, 0.0f));
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) DrawList(*list);
}

std::unique_ptr<RunPart> Gui::MakeRunState() {
    return RunState<Controls>::Make();
}

}  // namespace Engine
