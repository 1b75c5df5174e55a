#include "tools/skeleton_art/prop_pictures.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace bw::skeleton_art {

namespace {

using render::Image;
using render::Rgba8;

// Icons of 44 x 44 pixels on a 48-pixel grid, 9 to a row.
constexpr int kIcon = 44;
constexpr int kStride = 48;
constexpr int kColumns = 9;

constexpr Rgba8 kInk{58, 40, 40, 255};
constexpr Rgba8 kWood{176, 120, 70, 255};
constexpr Rgba8 kSteel{184, 192, 204, 255};
constexpr Rgba8 kDark{70, 70, 84, 255};
constexpr Rgba8 kPaper{250, 246, 234, 255};
constexpr Rgba8 kLine{150, 150, 160, 255};
constexpr Rgba8 kGold{238, 190, 60, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

using Inside = std::function<bool(float, float)>;

Rgba8 shade(Rgba8 c, float f) {
    const auto scale = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::fmin(255.0f, v * f)); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

Inside ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
}

Inside box(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

// A rectangle of size w x h about (cx, cy), turned counter-clockwise by `degrees`.
Inside turnedBox(float cx, float cy, float w, float h, float degrees) {
    const float a = degrees * 0.017453292f;
    const float c = std::cos(a), s = std::sin(a);
    return [=](float x, float y) {
        const float u = (x - cx) * c + (y - cy) * s;
        const float v = -(x - cx) * s + (y - cy) * c;
        return std::fabs(u) <= w / 2.0f && std::fabs(v) <= h / 2.0f;
    };
}

// An ellipse of radii rx, ry about (cx, cy), turned counter-clockwise by `degrees`.
Inside turnedEllipse(float cx, float cy, float rx, float ry, float degrees) {
    const float a = degrees * 0.017453292f;
    const float c = std::cos(a), s = std::sin(a);
    return [=](float x, float y) {
        const float u = ((x - cx) * c + (y - cy) * s) / rx;
        const float v = (-(x - cx) * s + (y - cy) * c) / ry;
        return u * u + v * v <= 1.0f;
    };
}

// The points within r of the segment from (ax, ay) to (bx, by).
Inside capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float t = std::fmax(0.0f, std::fmin(1.0f, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)));
        const float ex = x - (ax + t * dx), ey = y - (ay + t * dy);
        return ex * ex + ey * ey <= r * r;
    };
}

Inside ring(float cx, float cy, float inner, float outer) {
    return [=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return d >= inner && d <= outer;
    };
}

Inside triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        const auto side = [](float px, float py, float qx, float qy, float x, float y) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        const float d1 = side(ax, ay, bx, by, x, y), d2 = side(bx, by, cx, cy, x, y), d3 = side(cx, cy, ax, ay, x, y);
        return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
    };
}

// One grid cell; `fill` paints in call order (x right, y up, in pixels of the icon).
class Cell {
public:
    Cell(Image& image, int index)
        : image_(image), x0_((index % kColumns) * kStride + 2), y0_((index / kColumns) * kStride + 2) {}

    void fill(const Inside& inside, Rgba8 colour) {
        for (int y = 0; y < kIcon; ++y)
            for (int x = 0; x < kIcon; ++x)
                if (inside(static_cast<float>(x) + 0.5f, static_cast<float>(kIcon - y) - 0.5f))
                    image_.set(x0_ + x, y0_ + y, colour);
    }
    // A dark line around everything painted, inside the cell.
    void outline() {
        std::vector<std::pair<int, int>> edge;
        for (int y = 0; y < kIcon; ++y)
            for (int x = 0; x < kIcon; ++x) {
                if (image_.at(x0_ + x, y0_ + y).a != 0) continue;
                const bool touches = (x > 0 && painted(x - 1, y)) || (x + 1 < kIcon && painted(x + 1, y)) ||
                                     (y > 0 && painted(x, y - 1)) || (y + 1 < kIcon && painted(x, y + 1));
                if (touches) edge.emplace_back(x, y);
            }
        for (const auto& [x, y] : edge) image_.set(x0_ + x, y0_ + y, kInk);
    }

private:
    bool painted(int x, int y) const { return image_.at(x0_ + x, y0_ + y).a != 0; }

    Image& image_;
    int x0_;
    int y0_;
};

enum class Kind {
    Book,
    OpenBook,
    Paper,
    Newspaper,
    Letter,
    Cards,
    Cup,
    Trophy,
    Hammer,
    Screwdriver,
    Knife,
    Spoon,
    Pencil,
    Brush,
    Broom,
    Mop,
    Rake,
    Shovel,
    Bow,
    Paddle,
    Net,
    Drill,
    Box,
    Gift,
    Bag,
    ToolCase,
    MusicBox,
    BoardGame,
    Pot,
    Plate,
    Salver,
    Doily,
    Cookie,
    Mixer,
    WateringCan,
    Spray,
    Lamp,
    Clock,
    Phone,
    Camera,
    Photo,
    Album,
    Map,
    Record,
    Guitar,
    Elephant,
    Bouquet,
    Toy,
    Dress,
    Rag
};

struct Prop {
    const char* name;
    Kind kind;
    Rgba8 main;
    Rgba8 accent;
};

const std::vector<Prop>& props() {
    static const std::vector<Prop> all{
        {"aliceDress", Kind::Dress, {60, 170, 170, 255}, kWhite},
        {"book", Kind::Book, {170, 60, 60, 255}, kPaper},
        {"bookOpen", Kind::OpenBook, {120, 70, 150, 255}, kPaper},
        {"box", Kind::Box, {200, 150, 90, 255}, {160, 110, 60, 255}},
        {"broom", Kind::Broom, kWood, {220, 190, 100, 255}},
        {"brush", Kind::Brush, {200, 80, 60, 255}, {90, 70, 60, 255}},
        {"brushSquare", Kind::Brush, {70, 120, 190, 255}, {230, 220, 200, 255}},
        {"cards", Kind::Cards, kWhite, {200, 40, 50, 255}},
        {"championCup", Kind::Trophy, kGold, {200, 150, 40, 255}},
        {"clock", Kind::Clock, {200, 90, 70, 255}, kPaper},
        {"cookBook", Kind::Book, {230, 140, 50, 255}, kPaper},
        {"cookie", Kind::Cookie, {214, 164, 100, 255}, {90, 56, 40, 255}},
        {"craftBag", Kind::Bag, {190, 150, 100, 255}, {150, 100, 60, 255}},
        {"cupOfTea", Kind::Cup, {240, 240, 245, 255}, {170, 110, 60, 255}},
        {"doily", Kind::Doily, kWhite, {230, 220, 230, 255}},
        {"drill", Kind::Drill, {240, 170, 40, 255}, kDark},
        {"elephantStatue", Kind::Elephant, {160, 160, 175, 255}, {130, 130, 145, 255}},
        {"fiddlestick", Kind::Bow, kWood, {240, 236, 220, 255}},
        {"fireplaceBrush", Kind::Brush, kDark, {60, 50, 50, 255}},
        {"friedrichGiftBox", Kind::Gift, {60, 130, 200, 255}, {250, 210, 70, 255}},
        {"game", Kind::BoardGame, {80, 150, 90, 255}, kPaper},
        {"gardenworkerRake", Kind::Rake, kWood, {110, 140, 90, 255}},
        {"giftbox", Kind::Gift, {220, 70, 90, 255}, {250, 230, 120, 255}},
        {"girlBookSmall", Kind::Book, {240, 130, 170, 255}, kPaper},
        {"girlNewspaper", Kind::Newspaper, {235, 232, 225, 255}, {200, 80, 120, 255}},
        {"grandpaShovel", Kind::Shovel, kWood, {120, 130, 140, 255}},
        {"grannyDress", Kind::Dress, {180, 60, 70, 255}, kWhite},
        {"grannycards", Kind::Cards, kWhite, {60, 60, 160, 255}},
        {"greenBook", Kind::Book, {70, 150, 80, 255}, kPaper},
        {"guitar", Kind::Guitar, {200, 120, 60, 255}, {80, 50, 30, 255}},
        {"hammer", Kind::Hammer, kWood, {110, 115, 125, 255}},
        {"knife", Kind::Knife, kWood, kSteel},
        {"lamp", Kind::Lamp, {240, 210, 120, 255}, {120, 100, 80, 255}},
        {"letter", Kind::Letter, {245, 236, 210, 255}, {220, 200, 160, 255}},
        {"map", Kind::Map, {236, 222, 180, 255}, {200, 70, 60, 255}},
        {"mariecards", Kind::Cards, kWhite, {40, 140, 80, 255}},
        {"mixer", Kind::Mixer, {230, 230, 236, 255}, {90, 160, 200, 255}},
        {"mop", Kind::Mop, {70, 130, 200, 255}, {236, 236, 230, 255}},
        {"mount", Kind::Photo, {140, 100, 60, 255}, {120, 170, 210, 255}},
        {"musicBox", Kind::MusicBox, {170, 100, 140, 255}, kGold},
        {"neighborBouquett", Kind::Bouquet, {240, 110, 150, 255}, {250, 230, 110, 255}},
        {"net", Kind::Net, kWood, {236, 236, 236, 255}},
        {"newspaper", Kind::Newspaper, {230, 228, 222, 255}, kDark},
        {"paddlestick", Kind::Paddle, kWood, {200, 150, 100, 255}},
        {"papers", Kind::Paper, kPaper, kLine},
        {"pencil", Kind::Pencil, {245, 200, 60, 255}, {240, 150, 160, 255}},
        {"phone", Kind::Phone, kDark, {120, 190, 230, 255}},
        {"photo", Kind::Photo, kWhite, {120, 190, 120, 255}},
        {"photoAlbum", Kind::Album, {100, 70, 50, 255}, {120, 190, 230, 255}},
        {"photocamera", Kind::Camera, kDark, {150, 200, 230, 255}},
        {"plate", Kind::Plate, kWhite, {110, 150, 210, 255}},
        {"platen", Kind::Plate, {236, 226, 210, 255}, {190, 120, 70, 255}},
        {"rag", Kind::Rag, {230, 200, 120, 255}, {200, 160, 80, 255}},
        {"ragGrandpa", Kind::Rag, {160, 170, 190, 255}, {120, 130, 150, 255}},
        {"rake", Kind::Rake, kWood, {130, 130, 140, 255}},
        {"salver", Kind::Salver, kSteel, {220, 225, 235, 255}},
        {"screwdriver", Kind::Screwdriver, {220, 60, 60, 255}, kSteel},
        {"shantiCards", Kind::Cards, kWhite, {150, 60, 170, 255}},
        {"shovel", Kind::Shovel, kWood, {150, 155, 165, 255}},
        {"smallHammer", Kind::Hammer, {200, 90, 60, 255}, {120, 125, 135, 255}},
        {"soupPot", Kind::Pot, {200, 70, 60, 255}, {236, 236, 236, 255}},
        {"spoon", Kind::Spoon, kSteel, kSteel},
        {"spray", Kind::Spray, {110, 190, 140, 255}, kDark},
        {"tableSpoon", Kind::Spoon, {220, 200, 150, 255}, {220, 200, 150, 255}},
        {"teaCup", Kind::Cup, {120, 170, 220, 255}, {170, 110, 60, 255}},
        {"toolCase", Kind::ToolCase, {200, 60, 50, 255}, kDark},
        {"toyPink", Kind::Toy, {240, 150, 180, 255}, {250, 220, 230, 255}},
        {"toyYellow", Kind::Toy, {245, 205, 80, 255}, {250, 236, 180, 255}},
        {"vinyl", Kind::Record, {30, 30, 36, 255}, {220, 80, 70, 255}},
        {"wateringCan", Kind::WateringCan, {90, 160, 90, 255}, {60, 120, 60, 255}},
        {"yellowBook", Kind::Book, {240, 200, 60, 255}, kPaper},
    };
    return all;
}

// A long tool: a handle from the lower left up to (hx, hy), where its head sits.
void handle(Cell& c, float hx, float hy, Rgba8 wood, float r = 2.0f) {
    c.fill(capsule(6.0f, 6.0f, hx, hy, r), wood);
}

void draw(Cell& c, const Prop& p) {
    const Rgba8 m = p.main, a = p.accent;
    switch (p.kind) {
        case Kind::Book:
            c.fill(box(9, 6, 35, 38), m);
            c.fill(box(31, 8, 35, 36), a);
            c.fill(box(9, 6, 13, 38), shade(m, 0.7f));
            c.fill(box(17, 28, 28, 31), shade(m, 1.3f));
            break;
        case Kind::OpenBook:
            c.fill(box(3, 10, 41, 14), m);
            c.fill(box(4, 13, 21, 34), a);
            c.fill(box(23, 13, 40, 34), a);
            for (float y = 17; y < 31; y += 4) {
                c.fill(box(7, y, 18, y + 1.2f), kLine);
                c.fill(box(26, y, 37, y + 1.2f), kLine);
            }
            break;
        case Kind::Paper:
            c.fill(turnedBox(24, 21, 24, 32, -8), shade(m, 0.92f));
            c.fill(box(9, 5, 33, 37), m);
            for (float y = 10; y < 33; y += 5) c.fill(box(13, y, 29, y + 1.4f), a);
            break;
        case Kind::Newspaper:
            c.fill(box(7, 8, 37, 36), m);
            c.fill(box(10, 29, 34, 33), a);
            for (float y = 12; y < 27; y += 3.5f) {
                c.fill(box(10, y, 20, y + 1.2f), kLine);
                c.fill(box(24, y, 34, y + 1.2f), kLine);
            }
            break;
        case Kind::Letter:
            c.fill(box(5, 11, 39, 33), m);
            c.fill(triangle(5, 33, 39, 33, 22, 19), a);
            c.fill(ellipse(22, 21, 3, 3), {200, 50, 50, 255});
            break;
        case Kind::Cards:
            for (int i = 0; i < 3; ++i) {
                const float turn = -20.0f + 20.0f * static_cast<float>(i);
                const float x = 15.0f + 7.0f * static_cast<float>(i);
                c.fill(turnedBox(x, 22, 15, 22, turn), m);
                c.fill(turnedBox(x, 22, 11, 18, turn), shade(a, 1.0f + 0.15f * static_cast<float>(i)));
            }
            break;
        case Kind::Cup:
            c.fill(ellipse(20, 7, 16, 3.5f), shade(m, 0.85f));
            c.fill(ring(31, 21, 3.5f, 6.5f), m);
            c.fill(box(9, 11, 31, 30), m);
            c.fill(ellipse(20, 11, 11, 4), m);
            c.fill(ellipse(20, 30, 11, 3), a);
            c.fill(box(12, 17, 28, 19), shade(m, 0.8f));
            break;
        case Kind::Trophy:
            c.fill(ring(10, 29, 3, 5.5f), a);
            c.fill(ring(34, 29, 3, 5.5f), a);
            c.fill([](float x, float y) { return y >= 22 && ellipse(22, 34, 11, 13)(x, y); }, m);
            c.fill(box(20, 12, 24, 22), a);
            c.fill(box(13, 5, 31, 12), shade(a, 0.8f));
            c.fill(ellipse(19, 30, 2, 3), shade(m, 1.25f));
            break;
        case Kind::Hammer:
            handle(c, 29, 29, m, 2.4f);
            c.fill(turnedBox(30, 30, 18, 7, 135), a);
            break;
        case Kind::Screwdriver:
            c.fill(capsule(20, 20, 36, 36, 1.4f), a);
            c.fill(capsule(8, 8, 20, 20, 4.5f), m);
            break;
        case Kind::Knife:
            c.fill(capsule(20, 20, 36, 36, 3.2f), a);
            c.fill(capsule(8, 8, 19, 19, 3.0f), m);
            break;
        case Kind::Spoon:
            handle(c, 27, 27, m, 1.8f);
            c.fill(turnedEllipse(32, 32, 8, 5.5f, 45), a);
            c.fill(turnedEllipse(32.5f, 32.5f, 5, 3, 45), shade(a, 0.85f));
            break;
        case Kind::Pencil:
            c.fill(capsule(9, 9, 31, 31, 3.6f), m);
            c.fill(triangle(28.5f, 33.5f, 33.5f, 28.5f, 38, 38), {240, 210, 170, 255});
            c.fill(ellipse(36.5f, 36.5f, 1.4f, 1.4f), kDark);
            c.fill(capsule(7, 7, 10, 10, 3.6f), a);
            break;
        case Kind::Brush:
            handle(c, 24, 24, m, 2.6f);
            c.fill(turnedBox(27, 27, 10, 8, 45), kSteel);
            c.fill(turnedBox(32, 32, 14, 10, 45), a);
            break;
        case Kind::Broom:
            c.fill(capsule(33, 38, 18, 14, 1.8f), m);
            c.fill(triangle(8, 3, 24, 4, 18, 16), a);
            c.fill(box(14, 13, 21, 16), {200, 60, 50, 255});
            break;
        case Kind::Mop:
            c.fill(capsule(33, 38, 20, 16, 1.8f), m);
            for (int i = 0; i < 6; ++i) c.fill(capsule(20, 15, 9.0f + 3.2f * static_cast<float>(i), 4, 1.6f), a);
            break;
        case Kind::Rake:
            c.fill(capsule(34, 38, 20, 14, 1.8f), m);
            c.fill(capsule(8, 16, 30, 10, 2.0f), a);
            for (int i = 0; i < 6; ++i) {
                const float x = 9.0f + 4.2f * static_cast<float>(i);
                const float y = 15.5f - 1.2f * static_cast<float>(i);
                c.fill(capsule(x, y, x - 1.5f, y - 7, 1.0f), a);
            }
            break;
        case Kind::Shovel:
            c.fill(capsule(34, 38, 22, 18, 1.9f), m);
            c.fill(capsule(31, 37, 37, 39, 1.6f), m);
            c.fill(turnedBox(17, 12, 12, 14, 30), a);
            c.fill(ellipse(14, 7, 6.5f, 6.5f), a);
            break;
        case Kind::Bow:
            c.fill(capsule(6, 8, 38, 36, 1.3f), m);
            c.fill(capsule(8, 6, 38, 33, 0.9f), a);
            c.fill(turnedBox(9, 9, 6, 5, 40), kDark);
            break;
        case Kind::Paddle:
            handle(c, 25, 25, m, 2.2f);
            c.fill(turnedBox(31, 31, 18, 11, 45), a);
            break;
        case Kind::Net:
            handle(c, 22, 22, m, 2.0f);
            c.fill(ellipse(30, 30, 10, 10), a);
            for (float d = 22; d <= 38; d += 4) {
                c.fill([d](float x, float y) { return std::fabs(x - d) < 0.6f && ellipse(30, 30, 10, 10)(x, y); },
                       kLine);
                c.fill([d](float x, float y) { return std::fabs(y - d) < 0.6f && ellipse(30, 30, 10, 10)(x, y); },
                       kLine);
            }
            c.fill(ring(30, 30, 9, 11), shade(m, 0.8f));
            break;
        case Kind::Drill:
            c.fill(box(16, 6, 24, 22), a);
            c.fill(box(8, 20, 32, 32), m);
            c.fill(box(32, 24, 38, 28), kSteel);
            c.fill(capsule(38, 26, 42, 26, 0.9f), kSteel);
            c.fill(box(10, 8, 30, 11), a);
            break;
        case Kind::Box:
            c.fill(box(6, 8, 38, 30), m);
            c.fill(triangle(6, 30, 18, 30, 4, 37), a);
            c.fill(triangle(38, 30, 26, 30, 40, 37), a);
            c.fill(box(19, 22, 25, 30), shade(m, 1.15f));
            break;
        case Kind::Gift:
            c.fill(box(7, 6, 37, 29), m);
            c.fill(box(5, 26, 39, 32), shade(m, 1.15f));
            c.fill(box(19, 6, 25, 32), a);
            c.fill(ellipse(16, 36, 6, 4), a);
            c.fill(ellipse(28, 36, 6, 4), a);
            c.fill(ellipse(22, 34, 3, 3), shade(a, 0.85f));
            break;
        case Kind::Bag:
            c.fill(ring(22, 28, 6, 8.5f), a);
            c.fill([](float x, float y) { return y >= 5 && y <= 28 && std::fabs(x - 22) <= 11 + (28 - y) * 0.15f; }, m);
            c.fill(box(12, 18, 32, 20), a);
            break;
        case Kind::ToolCase:
            c.fill(box(16, 28, 28, 35), a);
            c.fill(box(19, 28, 25, 31), {0, 0, 0, 0});
            c.fill(box(5, 8, 39, 29), m);
            c.fill(box(5, 19, 39, 21), shade(m, 0.75f));
            c.fill(box(19, 17, 25, 23), kSteel);
            break;
        case Kind::MusicBox:
            c.fill(box(7, 8, 35, 26), m);
            c.fill(box(6, 26, 36, 31), shade(m, 1.2f));
            c.fill(box(14, 13, 28, 21), a);
            c.fill(capsule(35, 17, 41, 17, 1.2f), a);
            c.fill(capsule(41, 13, 41, 21, 1.2f), a);
            break;
        case Kind::BoardGame:
            c.fill(box(5, 8, 39, 34), m);
            c.fill(box(9, 12, 35, 30), a);
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    if ((i + j) % 2 == 0)
                        c.fill(box(9.0f + 6.5f * static_cast<float>(i), 12.0f + 4.5f * static_cast<float>(j),
                                   15.5f + 6.5f * static_cast<float>(i), 16.5f + 4.5f * static_cast<float>(j)),
                               shade(m, 0.8f));
            break;
        case Kind::Pot:
            c.fill(box(4, 21, 40, 25), shade(m, 0.8f));
            c.fill(box(9, 8, 35, 28), m);
            c.fill(ellipse(22, 9, 13, 4), m);
            c.fill(ellipse(22, 29, 14, 4), a);
            c.fill(ellipse(22, 33, 3, 2), a);
            break;
        case Kind::Plate:
            c.fill(ellipse(22, 20, 19, 12), m);
            c.fill([](float x, float y) { return ellipse(22, 20, 17, 10)(x, y) && !ellipse(22, 20, 14, 8)(x, y); }, a);
            break;
        case Kind::Salver:
            c.fill(ellipse(22, 12, 20, 6), m);
            c.fill([](float x, float y) { return y >= 13 && ellipse(22, 13, 14, 16)(x, y); }, a);
            c.fill(ellipse(22, 30, 2.5f, 2.5f), m);
            c.fill(ellipse(16, 20, 2, 4), kWhite);
            break;
        case Kind::Doily: {
            c.fill(ellipse(22, 22, 15, 15), m);
            for (int i = 0; i < 12; ++i) {
                const float t = static_cast<float>(i) * 0.5235988f;
                c.fill(ellipse(22 + 15 * std::cos(t), 22 + 15 * std::sin(t), 4, 4), m);
            }
            c.fill(ring(22, 22, 7, 9), a);
            c.fill(ring(22, 22, 12, 13), a);
            break;
        }
        case Kind::Cookie:
            c.fill(ellipse(22, 22, 16, 16), m);
            for (const auto& [x, y] :
                 {std::pair{15.0f, 26.0f}, {26.0f, 29.0f}, {29.0f, 18.0f}, {18.0f, 15.0f}, {22.0f, 22.0f}})
                c.fill(ellipse(x, y, 2.3f, 2.0f), a);
            break;
        case Kind::Mixer:
            c.fill(capsule(18, 22, 14, 8, 1.0f), kSteel);
            c.fill(capsule(24, 22, 28, 8, 1.0f), kSteel);
            c.fill(ellipse(14, 8, 3, 4), kSteel);
            c.fill(ellipse(28, 8, 3, 4), kSteel);
            c.fill(box(10, 22, 34, 34), m);
            c.fill(box(30, 24, 40, 30), m);
            c.fill(box(14, 27, 22, 30), a);
            break;
        case Kind::WateringCan:
            c.fill(capsule(30, 16, 41, 30, 2.0f), a);
            c.fill(ellipse(41, 31, 3, 2), a);
            c.fill(ring(12, 22, 5, 8), a);
            c.fill(box(10, 6, 32, 28), m);
            c.fill(ellipse(21, 28, 11, 3), shade(m, 0.8f));
            break;
        case Kind::Spray:
            c.fill(box(12, 4, 30, 28), m);
            c.fill(box(16, 28, 26, 32), a);
            c.fill(box(14, 32, 34, 38), a);
            c.fill(box(14, 12, 28, 20), kWhite);
            break;
        case Kind::Lamp:
            c.fill(box(12, 4, 32, 8), a);
            c.fill(box(20, 8, 24, 22), a);
            c.fill(triangle(8, 22, 36, 22, 22, 40), m);
            c.fill([](float x, float y) { return y >= 22 && y <= 36 && std::fabs(x - 22) <= 7 + (36 - y) * 0.5f; }, m);
            break;
        case Kind::Clock:
            c.fill(ellipse(22, 22, 17, 17), m);
            c.fill(ellipse(22, 22, 13, 13), a);
            c.fill(capsule(22, 22, 22, 32, 1.3f), kDark);
            c.fill(capsule(22, 22, 29, 22, 1.3f), kDark);
            c.fill(ellipse(13, 38, 4, 3), m);
            c.fill(ellipse(31, 38, 4, 3), m);
            break;
        case Kind::Phone:
            c.fill(turnedBox(22, 22, 18, 34, 0), m);
            c.fill(box(15, 10, 29, 34), a);
            c.fill(ellipse(22, 7, 1.6f, 1.6f), kSteel);
            break;
        case Kind::Camera:
            c.fill(box(5, 9, 39, 31), m);
            c.fill(box(9, 31, 19, 35), m);
            c.fill(ellipse(22, 20, 9, 9), kSteel);
            c.fill(ellipse(22, 20, 6, 6), a);
            c.fill(box(31, 26, 36, 29), kWhite);
            break;
        case Kind::Photo:
            c.fill(box(6, 8, 38, 36), m);
            c.fill(box(10, 12, 34, 32), a);
            c.fill(triangle(10, 12, 34, 12, 22, 26), shade(a, 0.7f));
            c.fill(ellipse(29, 27, 2.5f, 2.5f), {250, 230, 120, 255});
            break;
        case Kind::Album:
            c.fill(box(8, 5, 36, 39), m);
            c.fill(box(8, 5, 12, 39), shade(m, 0.7f));
            c.fill(box(16, 16, 32, 30), kWhite);
            c.fill(box(18, 18, 30, 28), a);
            break;
        case Kind::Map:
            c.fill(box(5, 8, 39, 36), m);
            c.fill(box(16, 8, 17, 36), shade(m, 0.8f));
            c.fill(box(28, 8, 29, 36), shade(m, 0.8f));
            c.fill(capsule(9, 13, 20, 26, 1.0f), a);
            c.fill(capsule(20, 26, 33, 20, 1.0f), a);
            c.fill(ellipse(33, 20, 2.5f, 2.5f), a);
            break;
        case Kind::Record:
            c.fill(ellipse(22, 22, 18, 18), m);
            c.fill(ring(22, 22, 11, 11.6f), shade(m, 2.2f));
            c.fill(ellipse(22, 22, 6, 6), a);
            c.fill(ellipse(22, 22, 1.3f, 1.3f), kWhite);
            break;
        case Kind::Guitar:
            c.fill(capsule(24, 24, 38, 38, 2.0f), a);
            c.fill(ellipse(38, 38, 3, 3), a);
            c.fill(ellipse(13, 13, 9, 9), m);
            c.fill(ellipse(21, 21, 6.5f, 6.5f), m);
            c.fill(ellipse(15, 15, 2.6f, 2.6f), a);
            break;
        case Kind::Elephant:
            c.fill(box(6, 4, 38, 8), shade(a, 0.8f));
            c.fill(box(11, 8, 15, 16), a);
            c.fill(box(23, 8, 27, 16), a);
            c.fill(ellipse(19, 20, 12, 9), m);
            c.fill(ellipse(31, 26, 7, 7), m);
            c.fill(capsule(36, 24, 38, 12, 2.2f), m);
            c.fill(ellipse(27, 27, 4, 5), a);
            c.fill(ellipse(33, 28, 1, 1), kDark);
            break;
        case Kind::Bouquet:
            for (const auto& [x, y, f] : {std::tuple{18.0f, 24.0f, 0.85f},
                                          {26.0f, 24.0f, 0.85f},
                                          {14.0f, 30.0f, 1.0f},
                                          {22.0f, 34.0f, 1.0f},
                                          {30.0f, 30.0f, 1.0f}})
                c.fill(ellipse(x, y, 5, 5), shade(m, f));
            for (const auto& [x, y] : {std::pair{14.0f, 30.0f}, {22.0f, 34.0f}, {30.0f, 30.0f}})
                c.fill(ellipse(x, y, 1.8f, 1.8f), a);
            c.fill(triangle(12, 20, 32, 20, 22, 3), {120, 190, 120, 255});
            break;
        case Kind::Toy:
            c.fill(ellipse(13, 35, 4, 4), m);
            c.fill(ellipse(31, 35, 4, 4), m);
            c.fill(ellipse(22, 12, 10, 9), m);
            c.fill(ellipse(22, 28, 9, 8), m);
            c.fill(ellipse(22, 12, 5, 5), a);
            c.fill(ellipse(22, 25, 3, 2), a);
            c.fill(ellipse(19, 30, 1.2f, 1.2f), kDark);
            c.fill(ellipse(25, 30, 1.2f, 1.2f), kDark);
            break;
        case Kind::Dress:
            c.fill(capsule(12, 34, 6, 24, 3), m);
            c.fill(capsule(32, 34, 38, 24, 3), m);
            c.fill([](float x, float y) { return y >= 4 && y <= 36 && std::fabs(x - 22) <= 7 + (36 - y) * 0.38f; }, m);
            c.fill(box(10, 4, 34, 7), a);
            c.fill(ellipse(22, 37, 5, 2.5f), a);
            break;
        case Kind::Rag:
            c.fill(
                [](float x, float y) {
                    return x >= 6 && x <= 38 && y >= 10 + 2.5f * std::sin(x * 0.4f) &&
                           y <= 32 + 2.5f * std::sin(x * 0.4f + 1.0f);
                },
                m);
            for (float x = 12; x < 36; x += 8)
                c.fill([x](float px, float py) { return std::fabs(px - x) < 1.5f && py >= 12 && py <= 30; }, a);
            break;
    }
    c.outline();
}

int rows() {
    return (static_cast<int>(props().size()) + kColumns - 1) / kColumns;
}

}  // namespace

std::vector<std::string> propNames() {
    std::vector<std::string> names;
    for (const Prop& prop : props()) names.emplace_back(prop.name);
    return names;
}

Image propAtlasImage() {
    Image image(kColumns * kStride, rows() * kStride, Rgba8{0, 0, 0, 0});
    for (std::size_t i = 0; i < props().size(); ++i) {
        Cell cell(image, static_cast<int>(i));
        draw(cell, props()[i]);
    }
    return image;
}

std::string propAtlasManifest() {
    std::string text = "# props: written by bw_make_skeletons, do not edit\n";
    for (std::size_t i = 0; i < props().size(); ++i) {
        const int index = static_cast<int>(i);
        text += fmt::format("props/{} {} {} {} {}\n", props()[i].name, (index % kColumns) * kStride + 2,
                            (index / kColumns) * kStride + 2, kIcon, kIcon);
    }
    return text;
}

bool writePropPictures(const std::filesystem::path& dataFolder, std::string& error) {
    const std::filesystem::path base = dataFolder / "skeletons";
    std::filesystem::create_directories(base);
    std::ofstream manifest(base / "props_atlas.atlas", std::ios::binary);
    manifest << propAtlasManifest();
    if (!manifest || !propAtlasImage().savePng(base / "props_atlas.png")) {
        error = fmt::format("cannot write the prop pictures under {}", base.string());
        return false;
    }
    return true;
}

}  // namespace bw::skeleton_art
