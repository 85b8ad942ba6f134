/*
 * Blurs, resizes and samples grids of numbers or colours. The blur imitates a Gaussian with
 * repeated box averages, whose cost per cell does not grow with the radius. Resizing averages
 * samples through Cropped, and the ramps pick a colour between the entries of a list.
 */
#include "bake/paint/Image.h"

namespace Bake {
namespace {

/// Averages along the rows and swaps the axes, so that a second call does the columns.
template <class T>
Grid<T> BoxBlurredAndFlipped(const Grid<T>& grid, float radius, int passes) {
    const int whole = static_cast<int>(radius);
    const float part = radius - whole;
    const int width = grid.size.x;
    Grid<T> flipped({grid.size.y, width});
    std::vector<T> row;
    std::vector<T> next(width);
    const auto at = [&](int x) { return row[clamp(x, 0, width - 1)]; };
    for (int y = 0; y < grid.size.y; ++y) {
        row.assign(&grid[{0, y}], &grid[{0, y}] + width);
        for (int pass = 0; pass < passes; ++pass, row.swap(next)) {
            T sum(0);
            for (int x = -whole; x <= whole; ++x) sum += at(x);
            for (int x = 0; x < width; ++x) {
                // The box covers 2 * radius + 1 cells, and the fraction weighs the two outermost.
                // Radius 1.25 takes three whole cells and two at 0.25, divided by 3.5.
                next[x] = (sum + (at(x - whole - 1) + at(x + whole + 1)) * part) / (2 * radius + 1);
                sum += at(x + whole + 1) - at(x - whole);
            }
        }
        for (int x = 0; x < width; ++x) flipped[{y, x}] = row[x];
    }
    return flipped;
}

template <class T>
Grid<T> GaussianBlurred(Grid<T> grid, float deviation) {
    if (deviation <= 0) return grid;
    constexpr int PASSES = 3;
    // Three boxes of width w have a variance of (w * w - 1) / 4, and setting that to the deviation
    // squared gives this radius. Deviation 2 gives about 1.56.
    const float radius = std::sqrt(deviation * deviation + 0.25f) - 0.5f;
    return BoxBlurredAndFlipped(BoxBlurredAndFlipped(grid, radius, PASSES), radius, PASSES);
}

/// Half eased: neither a visible line at each colour nor a flat band around it.
vec4 Blend(vec4 from, vec4 to, float part) {
    return mix(from, to, mix(part, smoothstep(0.0f, 1.0f, part), 0.5f));
}

}  // namespace

vec4 Ramp(const std::vector<vec4>& colours, float along) {
    const float place = clamp(along, 0.0f, 1.0f) * (colours.size() - 1);
    const size_t index = static_cast<size_t>(place);
    // With three colours, 0.75 gives place 1.5, halfway from colour 1 to colour 2. At 1 the second
    // index is held at the last colour.
    return Blend(colours[index], colours[std::min(index + 1, colours.size() - 1)], place - index);
}

vec4 LoopedRamp(const std::vector<vec4>& colours, float along) {
    const float place = fract(along) * colours.size();
    const size_t index = static_cast<size_t>(place);
    // The last colour runs back into the first: with three, 0.9 gives place 2.7, between colour 2
    // and colour 0.
    return Blend(colours[index % colours.size()], colours[(index + 1) % colours.size()], place - index);
}

Plane Blurred(Plane plane, float deviation) {
    return GaussianBlurred(std::move(plane), deviation);
}

Image Blurred(Image image, float deviation) {
    return GaussianBlurred(std::move(image), deviation);
}

Image Cropped(const Image& image, vec2 corner, vec2 extent, ivec2 size) {
    const vec2 step = extent / vec2(size);
    // Enough samples that shrinking skips no source pixel: a step of 2.5 averages 3 by 3 samples.
    // Enlarging takes one.
    const int taps = static_cast<int>(std::ceil(max(step.x, step.y)));
    return Image::Of(size, [&](vec2 at) {
        vec4 sum(0);
        for (int y = 0; y < taps; ++y) {
            for (int x = 0; x < taps; ++x)
                sum += image.Sample(corner + (at - 0.5f + (vec2(x, y) + 0.5f) / float(taps)) * step);
        }
        return sum / float(taps * taps);
    });
}

Image Resized(const Image& image, ivec2 size) {
    return Cropped(image, vec2(0), image.size, size);
}

vec2 Slope(const Plane& heights, ivec2 at) {
    // The two neighbours are two cells apart, hence the half.
    return 0.5f * vec2(heights.Clamped(at + ivec2(1, 0)) - heights.Clamped(at - ivec2(1, 0)),
                       heights.Clamped(at + ivec2(0, 1)) - heights.Clamped(at - ivec2(0, 1)));
}

}  // namespace Bake
