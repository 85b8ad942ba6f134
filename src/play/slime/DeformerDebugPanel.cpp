/*
 * Draws an on-screen panel whose sliders edit the live settings of a deformer. It draws only while
 * enabled, as it joins and leaves the drawing event with the component. The deformer reads the
 * same settings, so a moved slider is felt at its next use of them.
 */
#include "play/slime/DeformerDebugPanel.h"

#include "engine/input/Screen.h"
#include "engine/render/Gui.h"

using namespace Engine;

namespace {

constexpr float COLLAPSED_HEIGHT = 50;

}  // namespace

void DeformerDebugPanel::OnEnable() {
    Gui::Drawing.Add(this, &DeformerDebugPanel::Draw);
}

void DeformerDebugPanel::OnDisable() {
    Gui::Drawing.Remove(this);
}

void DeformerDebugPanel::Draw() {
    // Settings() dereferences what Init() stores, so nothing may be drawn earlier.
    if (!deformer->IsInit()) return;
    // A screen 1920 wide gives a panel 1000 wide that starts at 460.
    const Vec2 size(Screen::Size().x / 1.92f, isMaxSize ? Screen::Size().y / 2.8f : COLLAPSED_HEIGHT);
    const Gui::Panel panel("Slime Settings", {{(Screen::Size().x - size.x) / 2, 0}, size});
    if (isMaxSize) DrawRows();
    if (Gui::Button(isMaxSize ? "^" : "Show")) isMaxSize = !isMaxSize;
}

void DeformerDebugPanel::DrawRows() {
    constexpr const char* DECIMAL = "(%.2f)";
    // In the order of MeshDeformer::Algorithms, since the index is cast to it below.
    constexpr const char* ALGORITHMS[] = {"Laplacian", "Humphrey"};
    MeshDeformerSettings& settings = deformer->Settings();
    Gui::Slider("force", settings.force, 1, 500, DECIMAL);
    Gui::Slider("forceOffset", settings.forceOffset, 0, 5, DECIMAL);
    Gui::Slider("springForce", settings.springForce, 1, 50, DECIMAL);
    Gui::Slider("damping", settings.damping, 1, 20, DECIMAL);
    Gui::Slider("lerpDist", settings.lerpDist, 1, 20000, DECIMAL);
    Gui::Slider("deformationDist", settings.deformationDist, 0, 10, DECIMAL);
    auto algorithm = int(deformer->selectedAlgorithm);
    Gui::Choice(ALGORITHMS, algorithm);
    deformer->selectedAlgorithm = MeshDeformer::Algorithms(algorithm);
    Gui::Slider("Smooth times", deformer->meshSmoothTimes, 0, 5, "(%d)");
}
