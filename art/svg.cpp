/*
 * Builds an SVG document as text. Shapes and groups append to one string, while gradients and clip
 * paths append to another, and finish() wraps both in the root element with the definitions first.
 * A gradient or clip call answers a reference that the caller passes on as a fill or to beginClip,
 * so it has to be made on the same Svg that uses it. SVG paints in document order, so a later
 * shape covers an earlier one, and the caller closes each begin call with one endGroup().
 */
#include "svg.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace bw::art {

namespace {

// The result starts with a space, so callers put it straight after their last attribute. Fill and
// stroke go in unescaped and must already be valid attribute values.
std::string attributes(std::string_view fill, std::string_view stroke, float strokeWidth, float opacity) {
    std::string out = fmt::format(" fill=\"{}\"", fill);
    // Without these attributes SVG draws no outline, which is its default; the test on "none" also
    // keeps a width given without a colour out of the text.
    if (strokeWidth > 0.0f && stroke != "none")
        out += fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\" stroke-linecap=\"round\"",
                           stroke, num(strokeWidth));
    // Full opacity is SVG's default and is left out. The attribute fades fill and outline
    // together.
    if (opacity < 1.0f) out += fmt::format(" opacity=\"{}\"", num(opacity));
    return out;
}

// Quotes stay as they are, so the result fits the content between tags but not an attribute value.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

}  // namespace

Rgb Rgb::shade(float amount) const {
    const auto mix = [amount](int c) {
        const float target = amount >= 0.0f ? 255.0f : 0.0f;
        // Moves the channel by the given share of its distance to the target: 200 with 0.5 gives
        // 200 + 55 * 0.5 = 227.5, rounded to 228, and with -0.5 it gives 100.
        return static_cast<int>(std::lround(c + (target - c) * std::fabs(amount)));
    };
    return {mix(r), mix(g), mix(b)};
}

std::string Rgb::hex() const {
    // A channel outside 0..255 would print more than two digits, or a sign, and break the #rrggbb
    // form: 300 would come out as 12c.
    return fmt::format("#{:02x}{:02x}{:02x}", std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

std::string num(float value) {
    std::string text = fmt::format("{:.2f}", value);
    // A tiny negative such as -0.001 prints as "-0.00"; folding it into "0.00" keeps rounding
    // noise around zero from changing the text.
    if (text == "-0.00") text = "0.00";
    return text;
}

// The path pieces end in a space, so they can be joined without a separator. Their capital letters
// mean absolute coordinates.
std::string moveTo(float x, float y) {
    return fmt::format("M{} {} ", num(x), num(y));
}
std::string lineTo(float x, float y) {
    return fmt::format("L{} {} ", num(x), num(y));
}
std::string quadTo(float cx, float cy, float x, float y) {
    return fmt::format("Q{} {} {} {} ", num(cx), num(cy), num(x), num(y));
}
std::string cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    return fmt::format("C{} {} {} {} {} {} ", num(c1x), num(c1y), num(c2x), num(c2y), num(x), num(y));
}
std::string arcTo(float radius, bool largeArc, bool sweep, float x, float y) {
    // The fixed 0 is the ellipse's rotation, which has no effect here because both radii are
    // equal.
    return fmt::format("A{} {} 0 {} {} {} {} ", num(radius), num(radius), largeArc ? 1 : 0, sweep ? 1 : 0, num(x),
                       num(y));
}

std::string starPath(float cx, float cy, float outer, float inner, int points, float rotationDegrees) {
    std::string d;
    // A star alternates outer and inner corners, so 5 points give 10 corners 36 degrees apart;
    // with equal radii 5 points give 5 corners.
    const int corners = inner == outer ? points : points * 2;
    for (int i = 0; i < corners; ++i) {
        const float radius = (inner == outer || i % 2 == 0) ? outer : inner;
        // SVG's y axis points down, so the default -90 degrees puts the first corner straight
        // above the centre, at (cx, cy - outer), and the others follow clockwise.
        const float angle = (rotationDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(corners)) *
                            std::numbers::pi_v<float> / 180.0f;
        const float x = cx + radius * std::cos(angle);
        const float y = cy + radius * std::sin(angle);
        d += i == 0 ? moveTo(x, y) : lineTo(x, y);
    }
    return d + std::string(kClose);
}

Svg::Svg(int width, int height) : width_(width), height_(height) {}

std::string Svg::linearGradient(Rgb top, Rgb bottom, float topOpacity, float bottomOpacity) {
    // Gradient coordinates are fractions of the painted shape's bounding box, so the same gradient
    // fits a shape of any size.
    return twoStopGradient("linearGradient", R"(x1="0" y1="0" x2="0" y2="1")", top, bottom, topOpacity, bottomOpacity);
}

std::string Svg::radialGradient(Rgb centre, Rgb edge, float centreOpacity, float edgeOpacity) {
    // The centre lies a little up and to the left of the middle, like a highlight lit from there.
    return twoStopGradient("radialGradient", R"(cx="0.4" cy="0.35" r="0.7")", centre, edge, centreOpacity, edgeOpacity);
}

std::string Svg::twoStopGradient(std::string_view element, std::string_view geometry, Rgb first, Rgb last,
                                 float firstOpacity, float lastOpacity) {
    // Gradients and clips share one counter, so ids don't repeat within a document: g0, c1, g2.
    const std::string id = fmt::format("g{}", nextId_++);
    defs_ += fmt::format(
        "<{0} id=\"{1}\" {2}><stop offset=\"0\" stop-color=\"{3}\" stop-opacity=\"{4}\"/><stop offset=\"1\" "
        "stop-color=\"{5}\" stop-opacity=\"{6}\"/></{0}>\n",
        element, id, geometry, first.hex(), num(firstOpacity), last.hex(), num(lastOpacity));
    return fmt::format("url(#{})", id);
}

std::string Svg::clipRect(float x, float y, float width, float height) {
    const std::string id = fmt::format("c{}", nextId_++);
    defs_ += fmt::format("<clipPath id=\"{}\"><rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/></clipPath>\n", id,
                         num(x), num(y), num(width), num(height));
    return fmt::format("url(#{})", id);
}

void Svg::beginGroup(float dx, float dy, float scale) {
    // SVG applies the scale to a point first and the translation after it: with dx 10 and scale 2,
    // x = 5 lands at 20. The scale is also rounded to two decimals.
    body_ += fmt::format("<g transform=\"translate({} {}) scale({})\">\n", num(dx), num(dy), num(scale));
}
void Svg::beginRotation(float degrees, float cx, float cy) {
    body_ += fmt::format("<g transform=\"rotate({} {} {})\">\n", num(degrees), num(cx), num(cy));
}
void Svg::beginClip(const std::string& clipUrl) {
    body_ += fmt::format("<g clip-path=\"{}\">\n", clipUrl);
}
void Svg::beginOpacity(float opacity) {
    body_ += fmt::format("<g opacity=\"{}\">\n", num(opacity));
}
void Svg::endGroup() {
    body_ += "</g>\n";
}

void Svg::rect(float x, float y, float width, float height, float radius, std::string_view fill,
               std::string_view stroke, float strokeWidth, float opacity) {
    body_ += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\"{}/>\n", num(x), num(y),
                         num(width), num(height), num(radius), attributes(fill, stroke, strokeWidth, opacity));
}

void Svg::circle(float cx, float cy, float radius, std::string_view fill, std::string_view stroke, float strokeWidth,
                 float opacity) {
    body_ += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\"{}/>\n", num(cx), num(cy), num(radius),
                         attributes(fill, stroke, strokeWidth, opacity));
}

void Svg::ellipse(float cx, float cy, float rx, float ry, std::string_view fill, std::string_view stroke,
                  float strokeWidth, float opacity) {
    body_ += fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\"{}/>\n", num(cx), num(cy), num(rx), num(ry),
                         attributes(fill, stroke, strokeWidth, opacity));
}

void Svg::path(std::string_view d, std::string_view fill, std::string_view stroke, float strokeWidth, float opacity) {
    body_ += fmt::format("<path d=\"{}\"{}/>\n", d, attributes(fill, stroke, strokeWidth, opacity));
}

void Svg::line(float x0, float y0, float x1, float y1, std::string_view stroke, float strokeWidth, float opacity) {
    // A line has no area to fill, so its colour comes from the stroke alone, and a width of 0
    // draws nothing.
    body_ += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\"{}/>\n", num(x0), num(y0), num(x1), num(y1),
                         attributes("none", stroke, strokeWidth, opacity));
}

void Svg::text(float x, float y, float size, std::string_view fill, std::string_view content, std::string_view stroke,
               float strokeWidth) {
    // x is the middle of the text and y its baseline. Painting the stroke first leaves the
    // letters' fill on top, so a wide outline doesn't eat into them.
    body_ += fmt::format(
        "<text x=\"{}\" y=\"{}\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"{}\" "
        "text-anchor=\"middle\"{} paint-order=\"stroke\">{}</text>\n",
        num(x), num(y), num(size), attributes(fill, stroke, strokeWidth, 1.0f), escaped(content));
}

std::string Svg::finish() const {
    // The view box equals the size, so one drawing unit is one pixel at the natural size. Nothing
    // is reset, and calling it again gives the same text.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<defs>\n{2}</defs>\n{3}</svg>\n",
        width_, height_, defs_, body_);
}

}  // namespace bw::art
