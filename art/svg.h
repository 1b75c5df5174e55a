#pragma once

#include <string>
#include <string_view>

// A small SVG writer. Numbers are printed with two decimals, so the same drawing gives the same text.
namespace bw::art {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    // Mixed towards white (amount > 0) or black (amount < 0), amount in -1..1.
    Rgb shade(float amount) const;
    std::string hex() const;
};

class Svg {
public:
    Svg(int width, int height);

    // A linear gradient from top to bottom, or a radial one from the centre; answers its url(#...) reference.
    std::string linearGradient(Rgb top, Rgb bottom, float topOpacity = 1.0f, float bottomOpacity = 1.0f);
    std::string radialGradient(Rgb centre, Rgb edge, float centreOpacity = 1.0f, float edgeOpacity = 1.0f);
    // A clip path of one rectangle; answers its url(#...) reference.
    std::string clipRect(float x, float y, float width, float height);

    // Groups: a translation and uniform scale, a rotation about a point, a clip, an opacity.
    void beginGroup(float dx, float dy, float scale = 1.0f);
    void beginRotation(float degrees, float cx, float cy);
    void beginClip(const std::string& clipUrl);
    void beginOpacity(float opacity);
    void endGroup();

    // `fill` is a colour (#rrggbb), a gradient url or "none"; a stroke width 0 draws no outline.
    void rect(float x, float y, float width, float height, float radius, std::string_view fill,
              std::string_view stroke = "none", float strokeWidth = 0.0f, float opacity = 1.0f);
    void circle(float cx, float cy, float radius, std::string_view fill, std::string_view stroke = "none",
                float strokeWidth = 0.0f, float opacity = 1.0f);
    void ellipse(float cx, float cy, float rx, float ry, std::string_view fill, std::string_view stroke = "none",
                 float strokeWidth = 0.0f, float opacity = 1.0f);
    // `d` is path data built with the helpers below.
    void path(std::string_view d, std::string_view fill, std::string_view stroke = "none", float strokeWidth = 0.0f,
              float opacity = 1.0f);
    void line(float x0, float y0, float x1, float y1, std::string_view stroke, float strokeWidth, float opacity = 1.0f);
    void text(float x, float y, float size, std::string_view fill, std::string_view content,
              std::string_view stroke = "none", float strokeWidth = 0.0f);

    std::string finish() const;

private:
    // A gradient element of two stops in the definitions; answers its fill reference.
    std::string twoStopGradient(std::string_view element, std::string_view geometry, Rgb first, Rgb last,
                                float firstOpacity, float lastOpacity);
    int width_;
    int height_;
    int nextId_ = 0;
    std::string defs_;
    std::string body_;
};

// Path data pieces: "M x y", "L x y", "Q cx cy x y", "C ...", "Z", with the same number format.
std::string num(float value);
std::string moveTo(float x, float y);
std::string lineTo(float x, float y);
std::string quadTo(float cx, float cy, float x, float y);
std::string cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
std::string arcTo(float radius, bool largeArc, bool sweep, float x, float y);
inline constexpr std::string_view kClose = "Z";
// A closed polygon through `count` points of a regular star or polygon (inner == outer: a polygon).
std::string starPath(float cx, float cy, float outer, float inner, int points, float rotationDegrees = -90.0f);

}  // namespace bw::art
