/*
 * Works out the look of sprites that have no image: a colour, a short label, the label's colour
 * and a rounded shape. Colour and label are computed from the name alone, so the same name gives
 * the same look on each run. The colour comes from a hash of the whole name, the label from the
 * words of its last path segment. The shape is built into buffers the caller owns, with arc
 * directions taken from a small per-thread cache.
 */
#include "platform/render/placeholder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace bw::render {

namespace {

// 32-bit FNV-1a. The multiplication is meant to wrap, which unsigned arithmetic defines.
std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // Without the cast a signed char above 127 would be sign-extended and flip the upper 24
        // bits as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

bool isAlnum(char c) {
    // The <cctype> functions accept only unsigned char values or EOF, so a negative char has to be
    // converted first; the helpers below do the same.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool isUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool isLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Words of a name: runs of letters or of digits, also split where a lower-case letter meets an upper-case one.
std::vector<std::string_view> words(std::string_view name) {
    std::vector<std::string_view> result;
    std::size_t i = 0;
    while (i < name.size()) {
        if (!isAlnum(name[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        const bool digits = isDigit(name[i]);
        ++i;
        // name[i - 1] exists here because i is already past start. "greenButton2" gives "green",
        // "Button", "2", while "HTTPServer" stays one word, as no lower-case letter comes before
        // its "S".
        while (i < name.size() && isAlnum(name[i]) && isDigit(name[i]) == digits &&
               !(isUpper(name[i]) && isLower(name[i - 1]))) {
            ++i;
        }
        result.push_back(name.substr(start, i - start));
    }
    return result;
}

// Cosine and sine of each arc point, corner after corner, for one number of segments a corner: the first arc
// starts at angle 0 and each turns a quarter counter-clockwise on screen (y down). Kept for the last count asked.
const std::vector<Vec2>& arcDirections(int segmentsPerCorner) {
    thread_local int segments = 0;  // Per-thread cache of constant data.
    thread_local std::vector<Vec2> directions;
    if (segments != segmentsPerCorner) {
        constexpr float kQuarterTurn = 0.5f * std::numbers::pi_v<float>;
        directions.clear();
        for (int corner = 0; corner < 4; ++corner) {
            const float startAngle = static_cast<float>(corner) * kQuarterTurn;
            // Both ends of the arc are included, so a corner has segmentsPerCorner + 1 points: 4
            // segments give 5 points a corner and 20 in all. The caller must pass at least 1,
            // since the count is a divisor.
            for (int i = 0; i <= segmentsPerCorner; ++i) {
                const float angle = startAngle + kQuarterTurn * static_cast<float>(i) / segmentsPerCorner;
                directions.push_back({std::cos(angle), std::sin(angle)});
            }
        }
        segments = segmentsPerCorner;
    }
    return directions;
}

}  // namespace

Color placeholderColor(std::string_view spriteName) {
    const std::uint32_t hash = fnv1a(spriteName);
    const float hue = static_cast<float>(hash % 360u);
    // Saturation takes one of 0.45, 0.55, 0.65 or 0.75 and value one of 0.7, 0.8 or 0.9, so the
    // colours are neither grey nor very dark.
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 4u) * 0.1f;
    const float value = 0.70f + static_cast<float>((hash >> 11) % 3u) * 0.1f;
    return Color::fromHsv(hue, saturation, value);
}

std::string placeholderLabel(std::string_view spriteName) {
    const std::size_t slash = spriteName.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? spriteName : spriteName.substr(slash + 1);
    const std::vector<std::string_view> parts = words(last);
    std::string label;
    // A single number does not come this way but goes through the loop, where "2048" is cut to
    // "204".
    if (parts.size() == 1 && !isDigit(parts[0][0])) {
        label += upper(parts[0][0]);
        if (parts[0].size() > 1) label += parts[0][1];
        return label;
    }
    for (const std::string_view word : parts) {
        if (isDigit(word[0])) {
            label += word;
        } else {
            label += upper(word[0]);
        }
        // A number is appended whole and can overshoot, so the label is cut afterwards:
        // "level_123" collects "L123" and ends as "L12".
        if (label.size() >= 3) break;
    }
    label.resize(std::min<std::size_t>(label.size(), 3));
    // A name without letters or digits in its last segment, such as one ending in a slash, has no
    // words and gets "?".
    return label.empty() ? "?" : label;
}

Color placeholderLabelColor(Color background) {
    return background.luminance() > 0.55f ? Color{0.1f, 0.1f, 0.12f, 1.0f} : Color::white();
}

void roundedRect(const RectF& rect, float radius, int segmentsPerCorner, Triangles& shape) {
    shape.points.clear();
    shape.indices.clear();
    if (rect.empty()) return;
    // At most half the shorter side, so opposite corners cannot overlap: a 10 x 6 rectangle asked
    // for radius 8 gets 3.
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    segmentsPerCorner = std::max(segmentsPerCorner, 1);
    const auto addBand = [&shape](float left, float top, float right, float bottom) {
        // Bands without area are left out: radius 0 leaves just the middle band, 4 points and 6
        // indices.
        if (right <= left || bottom <= top) return;
        const int base = static_cast<int>(shape.points.size());
        shape.points.insert(shape.points.end(), {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
        shape.indices.insert(shape.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    addBand(rect.x + radius, rect.y, rect.right() - radius, rect.bottom());
    addBand(rect.x, rect.y + radius, rect.x + radius, rect.bottom() - radius);
    addBand(rect.right() - radius, rect.y + radius, rect.right(), rect.bottom() - radius);
    if (radius <= 0.0f) return;

    // Corner centres, in the order the arcs of arcDirections turn.
    const Vec2 centres[] = {{rect.right() - radius, rect.y + radius},
                            {rect.x + radius, rect.y + radius},
                            {rect.x + radius, rect.bottom() - radius},
                            {rect.right() - radius, rect.bottom() - radius}};
    const std::vector<Vec2>& directions = arcDirections(segmentsPerCorner);
    std::size_t direction = 0;
    for (const Vec2& corner : centres) {
        const int centre = static_cast<int>(shape.points.size());
        shape.points.push_back(corner);
        for (int i = 0; i <= segmentsPerCorner; ++i, ++direction) {
            const Vec2 d = directions[direction];
            // The sine is subtracted because y grows downwards, so the first arc bulges up and to
            // the right.
            shape.points.push_back({corner.x + radius * d.x, corner.y - radius * d.y});
            // Arc point i sits at centre + 1 + i, so this triangle joins the centre with points i
            // - 1 and i.
            if (i > 0) shape.indices.insert(shape.indices.end(), {centre, centre + i, centre + i + 1});
        }
    }
}

}  // namespace bw::render
