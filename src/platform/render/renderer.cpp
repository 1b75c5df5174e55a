/*
 * Queues sprites, text and meshes as commands and draws them together in flush. Each draw call
 * transforms its points through the view at once, appends them to shared vertex and index buffers
 * and records which range it used, so a later change of view does not affect what is queued. flush
 * then boxes, culls and sorts the commands, gathers them into batches that keep overlapping items
 * in order, and hands each batch to the back end. The buffers are emptied at the end of each
 * flush, and pointers into them hold only until the next append.
 */
#include "platform/render/renderer.h"

#include "platform/render/placeholder.h"
#include "platform/render/placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace bw::render {

namespace {

// The shares are fractions of the box's shorter side, so a 100 x 50 placeholder gets a corner
// radius of 10 and a label of size 20. The fill is the part of the box's width a label may take
// up.
constexpr float kPlaceholderCornerShare = 0.2f;
constexpr int kPlaceholderCornerSegments = 4;
constexpr float kPlaceholderLabelShare = 0.4f;
constexpr float kPlaceholderLabelFill = 0.85f;
// Measured on screen after the view's scale. With a label share of 0.4, placeholders whose shorter
// side is below about 15 pixels show no label.
constexpr float kSmallestLabelPixels = 6.0f;
// The overlap grid has at most this many cells along the frame's longer side, none smaller than kMinCell.
constexpr int kGridCells = 64;
constexpr int kMinCell = 8;

// Tells whether opaque untextured shapes may be drawn from an atlas page's white texel and so
// share batches with sprites. An explicit option wins over the renderer's kind, but nothing
// overrides disabled batching. Under Auto, a failed query counts as no.
bool drawsPlainFromAtlas(SDL_Renderer* renderer, const RendererOptions& options) {
    if (!options.batching) return false;
    if (options.plainDrawing != PlainDrawing::Auto) return options.plainDrawing == PlainDrawing::FromAtlas;
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

SDL_Color toSdl(Color color) {
    const Rgba8 bytes = Rgba8::from(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// Two absent clips are the same; an absent one never equals a rectangle, even one that covers the
// whole target.
bool sameClip(const std::optional<SDL_Rect>& x, const std::optional<SDL_Rect>& y) {
    if (x.has_value() != y.has_value()) return false;
    return !x || (x->x == y->x && x->y == y->y && x->w == y->w && x->h == y->h);
}

}  // namespace

// The argument is moved from first, so the later initialisers use backend_, which must be declared
// ahead of the members built from it. The atlas callback captures this, so the renderer must stay
// at its address. Without batching, sprites and fonts get no atlas. The target bound at this
// moment is the one flush treats as the screen.
Renderer::Renderer(std::unique_ptr<RenderBackend> backend, RendererOptions options)
    : backend_(std::move(backend)),
      batching_(options.batching),
      plainFromAtlas_(drawsPlainFromAtlas(backend_->sdlRenderer(), options)),
      atlas_(backend_->sdlRenderer(), [this](SDL_Texture* page) { backend_->textureChanged(page); }),
      sprites_(backend_->sdlRenderer(), std::move(options.spriteRoot), batching_ ? &atlas_ : nullptr),
      fonts_(backend_->sdlRenderer(), std::move(options.fonts), batching_ ? &atlas_ : nullptr),
      clearColor_(options.clearColor),
      screenTarget_(SDL_GetRenderTarget(backend_->sdlRenderer())) {}

Renderer::~Renderer() = default;

SDL_Rect Renderer::screenArea() const {
    const PixelSize output = outputSize();
    const SDL_Rect whole{0, 0, output.width, output.height};
    SDL_Rect area = screenArea_.value_or(whole);
    // An area wholly outside the output becomes an empty rectangle at the origin.
    if (!SDL_IntersectRect(&area, &whole, &area)) area = {0, 0, 0, 0};
    return area;
}

Renderer::ScreenClip Renderer::screenClip(const std::optional<RectF>& clip) const {
    if (!clip) return std::nullopt;
    const RectF screen = view_.applyToRect(*clip);
    // The edges are rounded, not the size, so clips that share an edge also share it in pixels:
    // 10.4 to 20.6 gives left 10 and width 11, and a neighbour starting at 20.6 starts at pixel
    // 21.
    const int left = static_cast<int>(std::lround(screen.x));
    const int top = static_cast<int>(std::lround(screen.y));
    return SDL_Rect{left, top, static_cast<int>(std::lround(screen.right())) - left,
                    static_cast<int>(std::lround(screen.bottom())) - top};
}

// Opens a command at the current ends of the buffers. The caller appends its vertices and indices
// and fills in bounds and counts. The reference is good only until the next command is begun, as
// growing the queue can move it.
Renderer::Command& Renderer::beginCommand(SDL_Texture* texture, const SortKey& key, const ScreenClip& clip) {
    Command& command = commands_.emplace_back();
    command.key = key;
    command.texture = texture;
    command.clip = clip;
    command.firstVertex = vertices_.size();
    command.firstIndex = indices_.size();
    return command;
}

// The returned pointer is valid until the next append, which may reallocate the buffer.
SDL_Vertex* Renderer::appendVertices(std::size_t count) {
    const std::size_t first = vertices_.size();
    vertices_.resize(first + count);
    return vertices_.data() + first;
}

// Decides whether a finished untextured command counts as plain. It looks at everything from the
// command's first vertex to the end of the buffer, so it must run before another command adds
// vertices; vertexCount need not be set yet.
void Renderer::endUntextured(Command& command) {
    const auto first = vertices_.begin() + static_cast<std::ptrdiff_t>(command.firstVertex);
    // One translucent vertex is enough to keep the command out of the atlas batches.
    command.plain = plainFromAtlas_ &&
                    std::all_of(first, vertices_.end(), [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
    if (!command.plain) return;
    for (auto vertex = first; vertex != vertices_.end(); ++vertex) {
        // All vertices point at the same white texel, so sampling leaves their own colours
        // unchanged.
        vertex->tex_coord = {TextureAtlas::kWhiteUv.x, TextureAtlas::kWhiteUv.y};
    }
}

void Renderer::pushQuad(SDL_Texture* texture, const Placement& placement, const RectF& box, const RectF& uv,
                        Color color, const SortKey& key, const ScreenClip& clip) {
    Command& command = beginCommand(texture, key, clip);
    const SDL_Color vertexColor = toSdl(color);
    SDL_Vertex* out = appendVertices(4);
    ScreenBounds bounds;
    const auto corner = [&](float x, float y, float u, float v) {
        // Each corner is transformed by itself, so the bounds enclose the rotated quad and not
        // just its upright box.
        const Vec2 p = placement.toScreen({x, y});
        *out++ = {{p.x, p.y}, vertexColor, {u, v}};
        bounds.add(p.x, p.y);
    };
    corner(box.x, box.y, uv.x, uv.y);
    corner(box.right(), box.y, uv.right(), uv.y);
    corner(box.right(), box.bottom(), uv.right(), uv.bottom());
    corner(box.x, box.bottom(), uv.x, uv.bottom());
    command.bounds = bounds;
    // Indices are relative to the command's own first vertex, not to the shared buffer; the back
    // end shifts them when it joins parts.
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
    command.vertexCount = 4;
    command.indexCount = 6;
    if (!texture) endUntextured(command);
}

void Renderer::drawSprite(const SpriteDraw& item) {
    const ScreenClip clip = screenClip(item.clip);
    // Written as a negated comparison so that NaN sizes are turned away along with zero and
    // negative ones.
    if (hidesEverything(clip) || !(item.size.x > 0.0f && item.size.y > 0.0f)) return;
    const Placement placement(view_, item.position, item.rotationDegrees);
    // The pivot is a fraction of the size and lands on the local origin: size 2 x 1 with pivot
    // (0.5, 0.5) gives a box from (-1, -0.5) to (1, 0.5).
    const RectF box{-item.pivot.x * item.size.x, -item.pivot.y * item.size.y, item.size.x, item.size.y};
    if (!item.sprite) {
        pushQuad(nullptr, placement, box, {0.0f, 0.0f, 1.0f, 1.0f}, item.color, item.key, clip);
        return;
    }
    if (!item.sprite->hasImage()) {
        drawPlaceholder(item, placement, box, clip);
        return;
    }
    const RectF frame = item.sprite->textureRect();
    // item.uv is a fraction of the sprite's own frame, which may be just part of a texture: a
    // frame starting at 0.25 and 0.5 wide turns 0.5 into 0.25 + 0.5 * 0.5 = 0.5.
    float u0 = frame.x + item.uv.x * frame.width;
    float u1 = frame.x + item.uv.right() * frame.width;
    float v0 = frame.y + item.uv.y * frame.height;
    float v1 = frame.y + item.uv.bottom() * frame.height;
    // After a swap the rectangle passed on has a negative extent: 0.5 to 0.75 becomes x 0.75 with
    // width -0.25. That mirrors the image while the box keeps its place.
    if (item.flipX) std::swap(u0, u1);
    if (item.flipY) std::swap(v0, v1);
    pushQuad(item.sprite->texture(), placement, box, {u0, v0, u1 - u0, v1 - v0}, item.color, item.key, clip);
}

// Queues the rounded rectangle as one command and then, if it would be large enough to read, the
// label as further commands with the same key. The sort in flush is stable, so the label stays
// above its fill.
void Renderer::drawPlaceholder(const SpriteDraw& item, const Placement& placement, const RectF& box,
                               const ScreenClip& clip) {
    const float shortSide = std::min(box.width, box.height);
    const Color fill = item.sprite->placeholderColor() * item.color;
    Triangles& shape = placeholderShape_;
    roundedRect(box, shortSide * kPlaceholderCornerShare, kPlaceholderCornerSegments, shape);

    Command& command = beginCommand(nullptr, item.key, clip);
    const SDL_Color vertexColor = toSdl(fill);
    SDL_Vertex* out = appendVertices(shape.points.size());
    ScreenBounds bounds;
    for (const Vec2& point : shape.points) {
        const Vec2 p = placement.toScreen(point);
        *out++ = {{p.x, p.y}, vertexColor, {0.0f, 0.0f}};
        bounds.add(p.x, p.y);
    }
    command.bounds = bounds;
    indices_.insert(indices_.end(), shape.indices.begin(), shape.indices.end());
    command.vertexCount = shape.points.size();
    command.indexCount = shape.indices.size();
    // The fill must be complete here, because the label below begins commands of its own.
    endUntextured(command);

    TextStyle style{FontFace::Bold, shortSide * kPlaceholderLabelShare};
    if (style.size * view_.scale() < kSmallestLabelPixels) return;
    const std::string& label = item.sprite->placeholderLabel();
    const float labelWidth = fonts_.measure(label, style).x;
    // Text width is taken to grow in step with size: in a box 1 wide, a label measured at 1.7 is
    // scaled by 0.85 / 1.7, to half its size.
    if (labelWidth > box.width * kPlaceholderLabelFill) style.size *= box.width * kPlaceholderLabelFill / labelWidth;
    // Contrast is judged against the sprite's untinted colour, while the alpha follows the tinted
    // fill so that both fade together.
    const Color labelColor = placeholderLabelColor(item.sprite->placeholderColor()).withAlpha(fill.a);
    pushText({label, style, {box.x + box.width * 0.5f, box.y + box.height * 0.5f}, {0.5f, 0.5f}}, placement, labelColor,
             item.key, clip);
}

void Renderer::drawText(const TextDraw& item) {
    const ScreenClip clip = screenClip(item.clip);
    if (hidesEverything(clip) || item.text.empty() || !(item.style.size > 0.0f)) return;
    const Placement placement(view_, item.position, item.rotationDegrees);
    pushText({item.text, item.style, {0.0f, 0.0f}, item.pivot, item.maxWidth, item.align}, placement, item.color,
             item.key, clip);
}

// Lays out the block in whole font pixels and queues one quad for each printed line, converting
// sizes back to local units so that the placement can scale and rotate them.
void Renderer::pushText(const TextBlock& block, const Placement& placement, Color color, const SortKey& key,
                        const ScreenClip& clip) {
    // Print at the size the text has on screen, so it stays sharp under a scaled view.
    const int pixelSize = FontLibrary::pixelSizeFor(block.style.size * view_.scale());
    // Local units per printed pixel. Size 0.5 under a view scale of 64, printed at 32 pixels,
    // gives 1/64.
    const float unit = block.style.size / static_cast<float>(pixelSize);
    // The wrap width has to be in printed pixels as well: 2 units at 1/64 become 128. Zero stands
    // for a block without a width limit.
    const TextLayout& layout =
        fonts_.layout(block.text, block.style.face, pixelSize, block.maxWidth > 0.0f ? block.maxWidth / unit : 0.0f);
    const float blockWidth = layout.width * unit;
    const Vec2 origin{block.anchor.x - block.pivot.x * blockWidth,
                      block.anchor.y - block.pivot.y * layout.height * unit};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLayout::Line& line = layout.lines[i];
        const LineTexture* printed = fonts_.lineTexture(line.text, block.style.face, pixelSize);
        // A skipped line still counts in i, so the lines after it keep their vertical place.
        if (!printed) continue;
        const float slack = blockWidth - line.width * unit;
        const float indent = block.align == TextAlign::Left     ? 0.0f
                             : block.align == TextAlign::Center ? slack * 0.5f
                                                                : slack;
        const RectF box{origin.x + indent, origin.y + static_cast<float>(i) * layout.lineSkip * unit,
                        static_cast<float>(printed->width) * unit, static_cast<float>(printed->height) * unit};
        pushQuad(printed->texture, placement, box, printed->uv, color, key, clip);
    }
}

// Checks and copies the indices before it begins a command, so every early way out only has to
// shrink indices_ back to firstIndex.
void Renderer::drawMesh(const MeshDraw& item) {
    const std::size_t count = item.vertices.size();
    // Without indices, each three vertices in turn form a triangle, so the vertex count is what
    // must divide by three.
    if (item.indices.empty() ? count % 3 != 0 : item.indices.size() % 3 != 0) {
        throw std::invalid_argument("Renderer::drawMesh: triangles are not whole");
    }
    // The indices are checked as they are copied; nothing stays queued when one is outside.
    const std::size_t firstIndex = indices_.size();
    if (item.indices.empty()) {
        indices_.resize(firstIndex + count);
        for (std::size_t i = 0; i < count; ++i) indices_[firstIndex + i] = static_cast<int>(i);
    } else {
        indices_.resize(firstIndex + item.indices.size());
        int* out = indices_.data() + firstIndex;
        const int base = item.indexBase;
        int lowest = INT_MAX, highest = INT_MIN;
        for (std::size_t i = 0; i < item.indices.size(); ++i) {
            // indexBase lets a mesh keep indices into a larger vertex array: with base 100, the
            // indices 100, 101, 102 become 0, 1, 2.
            const int local = item.indices[i] - base;
            out[i] = local;
            lowest = std::min(lowest, local);
            highest = std::max(highest, local);
        }
        // The sign is tested first, so highest cannot be negative when it is cast to an unsigned
        // type.
        if (lowest < 0 || static_cast<std::size_t>(highest) >= count) {
            indices_.resize(firstIndex);
            const auto outside = std::ranges::find_if(item.indices, [&](int index) {
                return index - base < 0 || static_cast<std::size_t>(index - base) >= count;
            });
            throw std::invalid_argument(
                fmt::format("Renderer::drawMesh: index {} outside {} vertices", *outside, count));
        }
    }
    const ScreenClip clip = screenClip(item.clip);
    // Comes after the index check, so a malformed mesh throws even when its clip hides it. The
    // count test also guarantees the first vertex that is read below.
    if (hidesEverything(clip) || count == 0) {
        indices_.resize(firstIndex);
        return;
    }

    const bool textured = item.sprite && item.sprite->hasImage();
    const RectF frame = textured ? item.sprite->textureRect() : RectF{0.0f, 0.0f, 1.0f, 1.0f};
    // A sprite without an image still tints the mesh, with its placeholder colour.
    const Color tint = item.sprite && !textured ? item.sprite->placeholderColor() * item.color : item.color;
    Command& command = beginCommand(textured ? item.sprite->texture() : nullptr, item.key, clip);
    // The indices were appended before the command began, so the start that beginCommand noted
    // lies behind them and has to be moved back.
    command.firstIndex = firstIndex;
    // Meshes mostly repeat one colour: it is converted once a run.
    Color lastColor = item.vertices.front().color;
    SDL_Color lastSdlColor = toSdl(lastColor * tint);
    const Transform2D view = view_;
    ScreenBounds bounds;
    SDL_Vertex* out = appendVertices(count);
    for (const MeshVertex& vertex : item.vertices) {
        const Vec2 p = view.apply(vertex.position);
        // Comparing bytes is enough: equal bytes give the same result, and a needless mismatch
        // costs only one more conversion.
        if (std::memcmp(&vertex.color, &lastColor, sizeof lastColor) != 0) {
            lastColor = vertex.color;
            lastSdlColor = toSdl(vertex.color * tint);
        }
        *out++ = {
            {p.x, p.y}, lastSdlColor, {frame.x + vertex.uv.x * frame.width, frame.y + vertex.uv.y * frame.height}};
        bounds.add(p.x, p.y);
    }
    command.bounds = bounds;
    if (!textured) endUntextured(command);
    command.vertexCount = count;
    command.indexCount = indices_.size() - firstIndex;
}

Renderer::PixelBox Renderer::pixelBox(const Command& command) const {
    const ScreenBounds& bounds = command.bounds;
    // Far bounds are replaced by fixed limits before the casts below, because converting a float
    // outside int's range is undefined.
    const bool everywhere = bounds.far();
    const float left = everywhere ? -kFarPixels : bounds.left;
    const float top = everywhere ? -kFarPixels : bounds.top;
    const float right = everywhere ? kFarPixels : bounds.right;
    const float bottom = everywhere ? kFarPixels : bounds.bottom;
    // A pixel of margin all round covers rasterisation and filtering at the edges.
    PixelBox box{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                 static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
    if (const auto& clip = command.clip) {
        box.left = std::max(box.left, clip->x);
        box.top = std::max(box.top, clip->y);
        box.right = std::min(box.right, clip->x + clip->w);
        box.bottom = std::min(box.bottom, clip->y + clip->h);
    }
    return box;
}

// The box starts at 0, 0 even when the screen area is offset, because flush sets a viewport there
// and SDL draws relative to it.
Renderer::PixelBox Renderer::targetBox(bool onScreen) const {
    SDL_Renderer* renderer = backend_->sdlRenderer();
    PixelBox box;
    if (onScreen) {
        const PixelSize screen = screenSize();
        return {0, 0, screen.width, screen.height};
    }
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
        SDL_QueryTexture(target, nullptr, nullptr, &box.right, &box.bottom);
    } else {
        SDL_GetRendererOutputSize(renderer, &box.right, &box.bottom);
    }
    return box;
}

// Gives each command a batch number and returns how many there are. It expects commands in draw
// order with non-empty boxes, as flush leaves them. Take A in texture 1 (batch 0) and B in texture
// 2 over A (batch 1). C in texture 1, away from both, joins batch 0; D in texture 1 over B may not
// go below 1, so it opens batch 2.
std::size_t Renderer::assignBatches() {
    if (!batching_) {
        for (std::size_t i = 0; i < commands_.size(); ++i) commands_[i].batch = i;
        return commands_.size();
    }
    // Each command joins the earliest batch of its texture and clip that is not followed by a batch touching
    // its pixels; the grid remembers, per cell, the latest batch drawing there. A plain command may join the
    // batches of any group that takes plain ones.
    PixelBox frame{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const Command& command : commands_) {
        const PixelBox& box = command.box;
        frame = {std::min(frame.left, box.left), std::min(frame.top, box.top), std::max(frame.right, box.right),
                 std::max(frame.bottom, box.bottom)};
    }
    const int side = frame.empty() ? 1 : std::max(frame.right - frame.left, frame.bottom - frame.top);
    // Rounded up so that the longer side fits in the grid: 1920 gives (1920 + 63) / 64 = 30
    // pixels, so a 1920 x 1080 frame has 64 columns and 36 rows. A side of 400 would give 7 and is
    // raised to 8.
    const int cell = std::max(kMinCell, (side + kGridCells - 1) / kGridCells);
    const int columns = frame.empty() ? 0 : (frame.right - frame.left + cell - 1) / cell;
    const int rows = frame.empty() ? 0 : (frame.bottom - frame.top + cell - 1) / cell;
    // -1 marks a cell where nothing has been drawn yet.
    lastBatchAt_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), -1);

    groups_.clear();
    const auto groupOf = [this](SDL_Texture* texture, const std::optional<SDL_Rect>& clip) {
        auto group = std::find_if(groups_.begin(), groups_.end(), [&](const BatchGroup& candidate) {
            return candidate.texture == texture && sameClip(candidate.clip, clip);
        });
        if (group == groups_.end()) {
            // Adding a group can invalidate iterators into groups_, so each command looks its
            // group up afresh and adds none after that.
            group = groups_.insert(groups_.end(), {texture, clip, !texture || atlas_.isPage(texture), {}});
        }
        return group;
    };
    std::size_t batchCount = 0;
    for (Command& command : commands_) {
        const PixelBox& box = command.box;
        const int column0 = (box.left - frame.left) / cell;
        // The right edge is exclusive, hence the - 1: with cells of 30, a box from 0 to 30 touches
        // column 0 only.
        const int column1 = (box.right - 1 - frame.left) / cell;
        const int row0 = (box.top - frame.top) / cell;
        const int row1 = (box.bottom - 1 - frame.top) / cell;
        int after = -1;
        for (int row = row0; row <= row1; ++row) {
            const int* line = lastBatchAt_.data() + static_cast<std::ptrdiff_t>(row) * columns;
            // Cells are coarser than boxes, so two commands may seem to overlap when they do not.
            // That can cost an extra batch but never breaks the order.
            for (int column = column0; column <= column1; ++column) after = std::max(after, line[column]);
        }
        // Joining the batch found in the cells is itself allowed, because commands within a batch
        // keep their draw order.
        const auto earliest = static_cast<std::size_t>(std::max(after, 0));
        std::optional<std::size_t> batch;
        auto home = groupOf(command.texture, command.clip);
        const auto consider = [&](std::vector<BatchGroup>::iterator group) {
            // Batch numbers are handed out in rising order, so each group's list is sorted and can
            // be searched by halving.
            const auto joined = std::lower_bound(group->batches.begin(), group->batches.end(), earliest);
            if (joined != group->batches.end() && (!batch || *joined < *batch)) {
                batch = *joined;
                home = group;
            }
        };
        if (command.plain) {
            // Among all groups with the same clip that take plain commands, the lowest usable
            // batch wins, and home moves to the group that owns it.
            for (auto group = groups_.begin(); group != groups_.end(); ++group) {
                if (group->takesPlain && sameClip(group->clip, command.clip)) consider(group);
            }
        } else {
            consider(home);
        }
        if (!batch) {
            // A new number is higher than all earlier ones, so the command is drawn after
            // everything it might cover.
            batch = batchCount++;
            home->batches.push_back(*batch);
        }
        command.batch = *batch;
        // A plain command takes over the texture of the group it joined, so that whole batch can
        // be drawn with one texture.
        command.texture = home->texture;
        for (int row = row0; row <= row1; ++row) {
            int* line = lastBatchAt_.data() + static_cast<std::ptrdiff_t>(row) * columns;
            for (int column = column0; column <= column1; ++column) {
                line[column] = std::max(line[column], static_cast<int>(*batch));
            }
        }
    }
    return batchCount;
}

// Draws batched_[first, end) as one call. All its commands share a texture and a clip, so those of
// the first stand for the rest.
void Renderer::drawBatch(std::size_t first, std::size_t end) {
    const Command& head = batched_[first];
    parts_.clear();
    std::size_t indexCount = 0;
    for (std::size_t i = first; i < end; ++i) {
        const Command& command = batched_[i];
        parts_.push_back({std::span(vertices_).subspan(command.firstVertex, command.vertexCount),
                          std::span(indices_).subspan(command.firstIndex, command.indexCount)});
        indexCount += command.indexCount;
    }
    SDL_RenderSetClipRect(backend_->sdlRenderer(), head.clip ? &*head.clip : nullptr);
    backend_->drawGeometry(head.texture, parts_);
    ++stats_.drawCalls;
    stats_.triangles += indexCount / 3;
}

// Empties the queue on both ways out of flush, so the fonts' frame ends even when nothing was
// drawn.
void Renderer::discardQueue() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    fonts_.endFrame();
}

void Renderer::flush() {
    SDL_Renderer* renderer = backend_->sdlRenderer();
    const bool onScreen = SDL_GetRenderTarget(renderer) == screenTarget_;
    // The scene background serves one screen flush and is then forgotten. It is used up even when
    // frames are not drawn, because the exchange comes before the early return.
    const Color clearColor =
        onScreen ? std::exchange(sceneBackground_, std::nullopt).value_or(clearColor_) : clearColor_;
    // The number of commands is taken before culling removes any.
    stats_ = {commands_.size(), 0, 0, 0};
    if (onScreen && !drawsFrames_) {
        discardQueue();
        return;
    }
    // Clearing comes before the viewport is set, and with no clip, so that the whole target is
    // filled and not just the screen area.
    SDL_RenderSetClipRect(renderer, nullptr);
    backend_->clear(toSdl(clearColor));
    if (onScreen && screenArea_) {
        const SDL_Rect area = screenArea();
        SDL_RenderSetViewport(renderer, &area);
    }
    // Untextured geometry blends by the renderer's draw mode; textured geometry uses its texture's
    // own.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    const PixelBox target = targetBox(onScreen);
    for (Command& command : commands_) {
        PixelBox& box = command.box;
        box = pixelBox(command);
        // Limiting boxes to the target keeps the overlap grid no larger than what can be seen, and
        // leaves boxes wholly outside empty for the culling below.
        box = {std::max(box.left, target.left), std::max(box.top, target.top), std::min(box.right, target.right),
               std::min(box.bottom, target.bottom)};
    }
    stats_.culled = std::erase_if(commands_, [](const Command& command) { return command.box.empty(); });
    // Stable, so commands with equal keys stay in the order they were queued.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const Command& x, const Command& y) { return x.key < y.key; });
    // Commands grouped by batch, each batch keeping draw order.
    const std::size_t batchCount = assignBatches();
    // A counting sort. For batches 0, 1, 0 the counts are {0, 2, 1} and their running sums {0, 2,
    // 3}, so batch 0 starts at slot 0 and batch 1 at slot 2.
    batchSizes_.assign(batchCount + 1, 0);
    for (const Command& command : commands_) ++batchSizes_[command.batch + 1];
    for (std::size_t b = 1; b <= batchCount; ++b) batchSizes_[b] += batchSizes_[b - 1];
    batched_.resize(commands_.size());
    // Each start moves on as its batch fills, so commands of one batch keep their order; in the
    // example they go to slots 0, 2 and 1.
    for (const Command& command : commands_) batched_[batchSizes_[command.batch]++] = command;
    for (std::size_t start = 0; start < batched_.size();) {
        std::size_t end = start + 1;
        while (end < batched_.size() && batched_[end].batch == batched_[start].batch) ++end;
        drawBatch(start, end);
        start = end;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // The whole output again, for what draws after the flush and for reading the frame back.
    if (onScreen && screenArea_) SDL_RenderSetViewport(renderer, nullptr);
    // Has to come before the queue is emptied: the back end was given spans into these buffers and
    // need not have drawn them until this returns.
    backend_->endFlush();
    discardQueue();
}

Image Renderer::readPixels() const {
    const PixelSize size = outputSize();
    Image image(size.width, size.height);
    // Four bytes a pixel with no padding between rows, matching the RGBA32 layout the back end
    // writes.
    if (!backend_->readPixels(image.data(), size.width * 4)) {
        throw std::runtime_error(fmt::format("Renderer::readPixels: {}", SDL_GetError()));
    }
    return image;
}

}  // namespace bw::render
