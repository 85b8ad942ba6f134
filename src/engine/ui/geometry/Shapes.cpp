/*
 * Builds rounded fills, rims, shadows and nine-part pictures as triangles. Outlines does the
 * rounded ones: each call of Add lays a ring of points and stitches it to the previous ring, and
 * the alphas of the two make the fade between them. Rings share one step count, and a filled shape
 * adds them from the outside in, because Fill closes the last one. Paint supplies the colour and
 * texture position of a vertex.
 */
#include "engine/ui/geometry/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine::Shapes {
namespace {

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
/// How far, in pixels, a corner's polygon may stray from the true arc.
constexpr float ARC_TOLERANCE = 0.15f;
constexpr int MAX_CORNER_STEPS = 32;
/// Anticlockwise from the top right, as shares of a rectangle's size.
constexpr std::array<Vec2, 4> CORNERS{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};

// The gap between a chord and its arc is about radius * angle * angle / 8; solved for the angle,
// that gives the steps in a quarter turn. Radius 20 with tolerance 0.15 gives 6.4, so 7. A radius
// of zero still gets one step.
int CornerSteps(float radius, float tolerance) {
    const float steps = QUARTER_TURN * std::sqrt(radius / (8 * tolerance));
    return std::clamp(int(std::ceil(steps)), 1, MAX_CORNER_STEPS);
}

/// Builds a shape from concentric outlines that all have the same number of points.
class Outlines {
public:
    Outlines(UiMesh& mesh, const Paint& paint, int cornerSteps) : mesh(mesh), paint(paint), steps(cornerSteps) {}

    /// Adds an outline and joins it to the one before, if any.
    void Add(const RoundedRect& shape, float alpha) {
        const uint32_t first = mesh.NextIndex();
        const float radius = shape.Radius();
        const Rect centres = Inset(shape.rect, Vec2(radius));
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 centre = centres.min + centres.size * CORNERS[corner];
            // Both ends are included, so a ring has 4 * (steps + 1) points, and square corners
            // have coinciding points rather than fewer. Stitching and Fill depend on that count.
            for (int step = 0; step <= steps; ++step) {
                const float angle = QUARTER_TURN * (float(corner) + float(step) / float(steps));
                mesh.vertices.push_back(paint.At(centre + radius * Vec2(std::cos(angle), std::sin(angle)), alpha));
            }
        }
        const uint32_t count = mesh.NextIndex() - first;
        for (uint32_t i = 0; started && i < count; ++i) {
            const uint32_t next = (i + 1) % count;
            mesh.AddQuad(last + i, last + next, first + next, first + i);
        }
        last = first;
        started = true;
    }

    /// Fills the outline added last: an octagon of large triangles, and a small fan in each corner.
    void Fill() {
        const auto start = [this](int corner) { return last + uint32_t(corner % 4 * (steps + 1)); };
        const auto end = [&](int corner) { return start(corner) + steps; };
        for (int corner = 0; corner < 4; ++corner) FillArc(start(corner), end(corner));
        // Corner 0 runs from the right side to the top and corner 1 from the top to the left side,
        // so these are the upper band, the middle and the lower band.
        mesh.AddQuad(start(0), end(0), start(1), end(1));
        mesh.AddQuad(start(0), end(1), start(2), end(3));
        mesh.AddQuad(start(2), end(2), start(3), end(3));
    }

private:
    /// Halving keeps the triangles short; long slivers are slow to rasterize.
    void FillArc(uint32_t from, uint32_t to) {
        if (to - from < 2) return;
        // Points 0 to 4 give the triangles 0-2-4, 0-1-2 and 2-3-4.
        const uint32_t middle = (from + to) / 2;
        mesh.AddTriangle(from, middle, to);
        FillArc(from, middle);
        FillArc(middle, to);
    }

    UiMesh& mesh;
    const Paint& paint;
    const int steps;
    uint32_t last = 0;
    bool started = false;
};

}  // namespace

float RoundedRect::Radius() const {
    return std::max(0.0f, std::min({radius, rect.size.x / 2, rect.size.y / 2}));
}

RoundedRect RoundedRect::Inset(Vec2 amount) const {
    // The radius shrinks with the edge to keep the arcs concentric. It may go below zero here,
    // since Radius() lifts it again.
    return {Engine::Inset(rect, amount), Radius() - std::max(amount.x, amount.y)};
}

bool RoundedRect::Contains(Vec2 point) const {
    const Rect centres = Engine::Inset(rect, Vec2(Radius()));
    // Measures to the nearest point of the rectangle of arc centres; a point on the edge counts as
    // inside.
    return glm::distance(point, glm::clamp(point, centres.min, centres.Max())) <= Radius();
}

UiVertex Paint::At(Vec2 position, float alpha) const {
    // Fade vertices can lie outside `area`; clamping gives them the edge's colour, and the floor
    // avoids dividing by a zero size.
    const Vec2 share = glm::clamp((position - area.min) / glm::max(area.size, 1e-3f), 0.0f, 1.0f);
    return {position, uv.min + uv.size * share, glm::mix(bottom, top, share.y) * Color(1, 1, 1, alpha)};
}

void AddFill(UiMesh& mesh, const RoundedRect& shape, const Paint& paint, float pixel) {
    // The fade goes half a pixel out and half a pixel in, so the true edge gets half coverage.
    // Square shapes skip the fade.
    if (shape.Radius() > 0) return AddSoftFill(mesh, shape.Inset(Vec2(-pixel / 2)), paint, Vec2(pixel), pixel);
    const uint32_t first = mesh.NextIndex();
    for (const Vec2 corner : CORNERS) mesh.vertices.push_back(paint.At(shape.rect.min + shape.rect.size * corner));
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

void AddSoftFill(UiMesh& mesh, const RoundedRect& shape, const Paint& paint, Vec2 softness, float pixel) {
    Outlines outlines(mesh, paint, CornerSteps(shape.Radius(), ARC_TOLERANCE * pixel));
    outlines.Add(shape, 0);
    outlines.Add(shape.Inset(softness), 1);
    outlines.Fill();
}

void AddRim(UiMesh& mesh, const RoundedRect& shape, float width, const Paint& paint, float pixel) {
    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const float alpha = std::min(1.0f, width / pixel);
    width = std::max(width, pixel);
    Outlines outlines(mesh, paint, CornerSteps(shape.Radius(), ARC_TOLERANCE * pixel));
    // Width 3 at pixel 1 gives rings at -0.5, 0.5, 2.5 and 3.5. At a width of one pixel the two
    // middle ones coincide, so one is left out.
    outlines.Add(shape.Inset(Vec2(-pixel / 2)), 0);
    outlines.Add(shape.Inset(Vec2(pixel / 2)), alpha);
    if (width > pixel) outlines.Add(shape.Inset(Vec2(width - pixel / 2)), alpha);
    outlines.Add(shape.Inset(Vec2(width + pixel / 2)), 0);
}

void AddShadow(UiMesh& edge, UiMesh& core, const RoundedRect& shape, float blur, float depth, Color color) {
    // A Gaussian edge whose deviation is half the blur, in straight pieces; each stop is a share of the blur.
    constexpr std::array STOPS{-0.55f, -0.2f, 0.35f};
    constexpr float TOLERANCE = 1.5f;
    const auto alphaAt = [](float stop) { return std::erfc(-stop * std::numbers::sqrt2_v<float>) / 2; };
    const auto outlineAt = [&](float stop) { return shape.Inset(Vec2(stop * blur)); };

    const Paint paint{shape.rect, color};
    const int steps = CornerSteps(shape.Radius() + blur, TOLERANCE);
    // Where `edge` ends and `core` starts. Blur 10 and depth 2 give 0.2: `edge` has rings at -1,
    // -0.55, -0.2 and 0.2, and `core` goes on from 0.2 to 1. Both use the same alpha at the seam,
    // so no step shows. `blur` has to be above zero.
    const float seam = std::clamp(depth / blur, 0.0f, 1.0f);

    Outlines outer(edge, paint, steps);
    outer.Add(outlineAt(-1), 0);
    for (const float stop : STOPS) {
        if (stop < seam) outer.Add(outlineAt(stop), alphaAt(stop));
    }
    outer.Add(outlineAt(seam), alphaAt(seam));

    Outlines inner(core, paint, steps);
    inner.Add(outlineAt(seam), alphaAt(seam));
    inner.Add(outlineAt(1), 1);
    inner.Fill();
}

void AddSliced(UiMesh& mesh, const Paint& paint, Vec4 border, Vec4 uvBorder) {
    const auto lines = [](const Rect& rect, Vec2 low, Vec2 high) {
        return std::array{rect.min, rect.min + low, rect.Max() - high, rect.Max()};
    };
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // Borders that do not fit shrink together: 20 + 20 in a width of 30 become 15 + 15.
    const Vec2 squeeze = glm::min(paint.area.size / glm::max(low + high, 1e-3f), 1.0f);
    const auto positions = lines(paint.area, low * squeeze, high * squeeze);
    const auto uvs = lines(paint.uv, {uvBorder.x, uvBorder.y}, {uvBorder.z, uvBorder.w});

    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const uint32_t index = mesh.NextIndex();
            mesh.vertices.push_back(paint.At({positions[x].x, positions[y].y}));
            mesh.vertices.back().uv = {uvs[x].x, uvs[y].y};
            // There are four vertices in a row, so index - 5 is the neighbour one row down and one
            // to the left.
            if (x > 0 && y > 0) mesh.AddQuad(index, index - 1, index - 5, index - 4);
        }
    }
}

}  // namespace Engine::Shapes
