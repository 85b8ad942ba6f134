/*
 * Builds a small solid by spinning an outline about the vertical axis, then either exports it as a
 * mesh with materials or draws it as a picture. `Lathe` runs once, in the constructor, and fills
 * the corners and triangles that the other methods only read. Shading rests on `LitSphere`, a
 * sphere of one colour under the recipe's finish: each material carries it as a texture, and
 * `Draw` looks up the normal of each pixel in it.
 */
#include "bake/toys/Solid.h"

#include "bake/paint/Noise.h"
#include "bake/paint/Textures.h"
#include "bake/slime/Finish.h"

namespace Bake {
namespace {

constexpr int SPHERE_PIXELS = 128;
constexpr int BEFORE_THE_SLIME = 1000;  // The slime is costly to shade, so what a ball hides is best not shaded at all.

// Gives `rings` + 1 points at a radius of 0.5, so the ball is one unit across. With 4 rings the
// angles are 90, 45, 0, -45 and -90 degrees.
std::vector<vec2> HalfCircle(int rings) {
    std::vector<vec2> outline;
    for (int ring = 0; ring <= rings; ++ring) outline.push_back(0.5f * Heading(PI / 2 - PI * ring / rings));
    return outline;
}

// Twice the signed area of the triangle that `a` and `b` span; the sign tells which way it winds.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Solid::Solid(const Recipe& recipe) : finish(recipe["finish"]), colours(recipe["colours"].Colours()) {
    enum Shape { Ball, MirrorBall, Gem };
    const int shape = recipe["shape"].Choice({"ball", "mirror_ball", "gem"});
    const int sides = recipe["sides"].Integer({4, 48});
    const std::vector<vec2> brilliant{{0, 0.3f},     {0.24f, 0.3f},  {0.41f, 0.21f},
                                      {0.5f, 0.06f}, {0.3f, -0.24f}, {0, -0.45f}};
    // A mirror ball has the outline of a ball but flat facets. 12 sides give 6 rings, and so do
    // 13, as the division drops the remainder.
    Lathe(shape == Gem ? brilliant : HalfCircle(sides / 2), sides, shape != Ball);
}

void Solid::Lathe(const std::vector<vec2>& outline, int sides, bool isFaceted) {
    const auto pointAt = [&](int ring, int side) {
        const vec2 around = Heading(TURN * side / sides) * outline[ring].x;
        return vec3(around.x, outline[ring].y, around.y);
    };
    // Shares a corner only if both position and normal agree, so a smooth ball is welded while
    // neighbouring facets keep hard edges. The tolerance also closes the seam, where side `sides`
    // lands on side 0 again but for rounding. Each call searches all the corners so far.
    const auto cornerFor = [&](vec3 position, vec3 normal) {
        const auto same = std::ranges::find_if(corners, [&](const Corner& corner) {
            return distance(corner.position, position) + distance(corner.normal, normal) < 1e-4f;
        });
        if (same != corners.end()) return static_cast<int>(same - corners.begin());
        corners.push_back({position, normal});
        return static_cast<int>(corners.size()) - 1;
    };

    // Seeded by the number of sides, so that a shape gets the same skews at every bake.
    Chance chance(sides);
    for (int ring = 0; ring + 1 < std::ssize(outline); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const vec3 quad[]{pointAt(ring, side), pointAt(ring, side + 1), pointAt(ring + 1, side + 1),
                              pointAt(ring + 1, side)};
            // No two facets lie quite true, which is what makes them flash in turn.
            const vec2 skew = chance.Within(vec2(-0.12f), vec2(0.12f));
            // The diagonals give a normal pointing outwards even at a pole, where two corners of
            // the quad coincide and one edge has no length.
            const vec3 facing =
                normalize(normalize(cross(quad[2] - quad[0], quad[3] - quad[1])) + vec3(skew.x, 0, skew.y));
            ivec4 indices;
            // The ball is centred on the origin, so the direction of a point is also its smooth
            // normal.
            for (int at = 0; at < 4; ++at) indices[at] = cornerFor(quad[at], isFaceted ? facing : normalize(quad[at]));
            // At a pole two corners share an index, and the triangle holding both would have no
            // area. A ball of 4 sides thus has 8 triangles, not 16.
            if (indices[0] != indices[1]) triangles.emplace_back(indices[0], indices[1], indices[2]);
            if (indices[2] != indices[3]) triangles.emplace_back(indices[0], indices[2], indices[3]);
        }
    }
}

Image Solid::LitSphere(vec4 colour) const {
    const Finish lighting(finish);
    return Image::Of(ivec2(SPHERE_PIXELS), [&](vec2 at) {
        // Maps pixels to the range -1 to 1, so that 64 becomes 0. `y` is flipped because rows run
        // downwards.
        return lighting.Light(colour, (at / float(SPHERE_PIXELS) * 2.0f - 1.0f) * vec2(1, -1), 1);
    });
}

void Solid::AddMesh(Bundle& bundle, const std::string& name) const {
    const auto rounded = [](double value) { return std::round(value * 1e4) / 1e4; };
    Json mesh{{"type", "Mesh"}};
    for (const Corner& corner : corners) {
        for (int axis = 0; axis < 3; ++axis) {
            mesh["vertices"].push_back(rounded(corner.position[axis]));
            mesh["normals"].push_back(rounded(corner.normal[axis]));
        }
    }
    for (const ivec3 triangle : triangles) {
        for (int at = 0; at < 3; ++at) mesh["triangles"].push_back(triangle[at]);
    }
    bundle.Add(name, mesh);
}

std::vector<std::string> Solid::AddMaterials(Bundle& bundle, const std::string& name) const {
    std::vector<std::string> names;
    for (const vec4 colour : colours) {
        // The count of names so far serves as the index: "gem" with two colours gives "gem_0" and
        // "gem_1".
        const std::string material = name + "_" + std::to_string(names.size());
        AddTexture(bundle, material + "_sphere", LitSphere(colour), Mipmaps::No);
        bundle.Add(material, {{"type", "Material"},
                              {"shader", "solid"},
                              {"queue", BEFORE_THE_SLIME},
                              {"cullBack", true},
                              {"textures", {{"_MainTex", material + "_sphere"}}}});
        names.push_back(material);
    }
    return names;
}

// Draws at three times the size and shrinks the result, which smooths the edges. No depth is kept:
// in a convex solid the triangles that face the viewer never hide one another.
Image Solid::Draw(vec4 colour, int side) const {
    const Image sphere = LitSphere(colour);
    // Looks down from overhead with a tilt of 0.45 radians, about 26 degrees. Positions and
    // normals both go through it, which keeps the shading in step with the shape.
    const auto seen = [](vec3 point) { return vec2(point.x, -Turned({point.z, point.y}, Heading(-0.45f)).x); };
    Image image(ivec2(side * 3));
    for (const ivec3 triangle : triangles) {
        vec2 points[3];
        // The outermost points, at 0.5 either way, land at 0.01 and 0.99 of the image, so the rim
        // is not cut off.
        for (int at = 0; at < 3; ++at)
            points[at] = (seen(corners[triangle[at]].position) * 0.98f + 0.5f) * vec2(image.size);
        const float area = Cross(points[1] - points[0], points[2] - points[0]);
        // Skips triangles that face away, and those seen edge on, whose area of zero would be a
        // divisor below.
        if (area <= 0) continue;
        const vec2 least = min(points[0], min(points[1], points[2]));
        const vec2 most = max(points[0], max(points[1], points[2]));
        image.EachIn(least, most, [&](vec2 at, vec4& pixel) {
            vec3 normal(0);
            for (int index = 0; index < 3; ++index) {
                // The three weights add up to 1, and one of them is negative outside the triangle.
                // The small allowance keeps rounding from leaving gaps along shared edges.
                const float weight = Cross(points[(index + 1) % 3] - at, points[(index + 2) % 3] - at) / area;
                if (weight < -1e-4f) return;
                normal += weight * corners[triangle[index]].normal;
            }
            pixel = sphere.Sample((seen(normal) * 0.5f + 0.5f) * float(SPHERE_PIXELS));
        });
    }
    return Resized(image, ivec2(side));
}

}  // namespace Bake
