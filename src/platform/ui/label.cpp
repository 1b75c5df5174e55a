/*
 * Turns a label's text into markup spans, lays them out and prints them run by run. The setters
 * that affect the layout mark it stale, and layoutAt rebuilds it when it is next measured or
 * drawn. draw then prints the whole layout once for each effect offset and once more in the text's
 * own colours. Runs refer to markup spans by index, so markup_ and layout_ have to stay in step:
 * whatever replaces markup_ must also call invalidate.
 */
#include "platform/ui/label.h"

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_placement.h"

#include <algorithm>
#include <cmath>

namespace bw::ui {
namespace {

constexpr float kUnderlineDepth = 0.9f;       // of the font height, from the line's top
constexpr float kUnderlineThickness = 0.06f;  // of the font size

float horizontalShare(LabelAlignment alignment, Pivot pivot) {
    switch (alignment) {
        case LabelAlignment::Left:
            return 0.0f;
        case LabelAlignment::Center:
            return 0.5f;
        case LabelAlignment::Right:
            return 1.0f;
        case LabelAlignment::Automatic:
            break;
    }
    return pivotOffset(pivot).x;
}

// A run's colour: the effect's, else its markup colour (tinted by the label's unless marked as is), else the
// label's; the alpha always times the label's drawn alpha.
render::Color runColor(const MarkupSpan& span, render::Color tint, const render::Color* effectColor, float alpha) {
    // Returned as it is, since draw has already multiplied the effect's alpha by the drawn alpha.
    if (effectColor) return *effectColor;
    if (!span.color) return tint.withAlpha(alpha);
    // The tint's alpha is set to 1 here so that it does not count twice. A markup alpha of 0.5
    // drawn at 0.5 ends at 0.25.
    const render::Color color = span.ignoreTint ? *span.color : *span.color * tint.withAlpha(1.0f);
    return color.withAlpha(span.color->a * alpha);
}

}  // namespace

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    markup_ = supportEncoding_ ? parseMarkup(text_) : plainMarkup(text_);
    invalidate();
}

void Label::setFont(render::FontFace face) {
    face_ = face;
    invalidate();
}

void Label::setFontSize(int size) {
    fontSize_ = std::max(size, 1);
    invalidate();
}

void Label::setSupportEncoding(bool support) {
    supportEncoding_ = support;
    // text_ keeps the text as it was given, so switching either way can parse it afresh.
    markup_ = supportEncoding_ ? parseMarkup(text_) : plainMarkup(text_);
    invalidate();
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    invalidate();
}

void Label::onSizeChanged() {
    // A freely sized label sets its own size from the layout, which does not depend on it.
    if (overflow_ != Overflow::ResizeFreely) invalidate();
}

float Label::currentPixelsPerUnit() const {
    const UiRoot* root = UiRoot::of(gameObject());
    const float rootScale = root ? root->pixelsPerUnit() : 1.0f;
    // Mirrors the scale that draw uses, the root's times the label's own, so that measuring before
    // drawing can reuse the same layout.
    return rootScale * flatten(transform().localToWorld()).scaleX;
}

const LabelLayout& Label::layoutAt(float pixelsPerUnit) {
    UiSystem* system = UiSystem::tryCurrent();
    render::FontLibrary* fonts = system ? &system->renderer().fonts() : nullptr;
    // The layout holds for one scale and one font library. A layout made without a UI system is
    // empty and stored under a null library, so it is replaced once a system exists.
    if (layoutValid_ && layoutPixelsPerUnit_ == pixelsPerUnit && layoutFonts_ == fonts) return layout_;
    layout_ = fonts ? layoutLabel(*fonts, markup_,
                                  {face_, fontSize_, pixelsPerUnit, static_cast<float>(width()),
                                   static_cast<float>(height()), overflow_})
                    : LabelLayout{};
    layoutValid_ = true;
    layoutPixelsPerUnit_ = pixelsPerUnit;
    layoutFonts_ = fonts;
    if (overflow_ == Overflow::ResizeFreely) {
        // Rounded up so the text is not wider or higher than its widget: 100.2 becomes 101. The
        // resize does not make the layout stale, because onSizeChanged skips freely sized labels.
        setSize(static_cast<int>(std::ceil(layout_.width)), static_cast<int>(std::ceil(layout_.height)));
    }
    return layout_;
}

render::Vec2 Label::printedSize() {
    const LabelLayout& layout = layoutAt(currentPixelsPerUnit());
    return {layout.width, layout.height};
}

float Label::printedFontSize() {
    return layoutAt(currentPixelsPerUnit()).fontSize;
}

void Label::draw(const WidgetDrawContext& context) {
    const FlatTransform flat = flatten(context.world);
    const LabelLayout& layout = layoutAt(context.pixelsPerUnit * flat.scaleX);
    if (layout.lines.empty()) return;
    const Pass pass{context, flat, layout};
    const render::Vec2 d = effectDistance_;
    const render::Color shade = effectColor_.withAlpha(effectColor_.a * context.alpha);
    switch (effect_) {
        case LabelEffect::None:
            break;
        case LabelEffect::Shadow:
            // Local y grows upwards, so a positive distance y has to be negated to move the shadow
            // down.
            printPass(pass, {d.x, -d.y}, &shade);
            break;
        case LabelEffect::Outline:
            for (const render::Vec2 offset :
                 {render::Vec2{d.x, d.y}, render::Vec2{-d.x, d.y}, render::Vec2{d.x, -d.y}, render::Vec2{-d.x, -d.y}}) {
                printPass(pass, offset, &shade);
            }
            break;
    }
    // Comes after the effect passes so that the text itself lies over its shadow or outline.
    printPass(pass, {}, nullptr);
}

void Label::printPass(const Pass& pass, render::Vec2 offset, const render::Color* effectColor) {
    const WidgetDrawContext& context = pass.context;
    const LabelLayout& layout = pass.layout;
    const render::RectF rect = localRect();
    const float across = horizontalShare(alignment_, pivot());
    const float pivotY = pivotOffset().y;
    // Lines up the same share of the block and of the widget. With rect.y 0, widget height 100 and
    // text height 40, pivot y 0.5 gives a top of 70, so the text fills 30 to 70; pivot y 1 gives
    // 100 and pivot y 0 gives 40.
    const float blockTop = rect.y + pivotY * rect.height + (1.0f - pivotY) * layout.height;
    const render::Color tint = color();
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const LabelLayout::Line& line = layout.lines[i];
        // Spreads the free width by the alignment share: a line of 120 in a width of 200 starts 40
        // in when centred. A line wider than the widget sticks out on both sides when centred.
        const float left = rect.x + across * (rect.width - line.width) + offset.x;
        const float top = blockTop - static_cast<float>(i) * layout.lineSkip + offset.y;
        for (const LabelLayout::Run& run : line.runs) {
            const MarkupSpan& span = markup_.spans[run.span];
            const render::Color color = runColor(span, tint, effectColor, context.alpha);
            render::TextDraw text;
            text.text = run.text;
            // The layout is in local units, so the size needs the label's world scale here, while
            // toWorld takes care of the position.
            text.style = {face_, layout.fontSize * pass.flat.scaleX};
            text.position = toWorld(context.world, {left + run.x, top});
            text.rotationDegrees = pass.flat.rotationDegrees;
            text.color = color;
            text.key = context.key;
            text.clip = context.clip;
            context.renderer.drawText(text);
            if (span.underline) {
                // Keeps small text's underline visible: at size 10 the share gives 0.6, which is
                // raised to 1 when there is one pixel per unit.
                const float thickness = std::max(layout.fontSize * kUnderlineThickness, 1.0f / context.pixelsPerUnit);
                render::SpriteDraw underline;
                underline.color = color;
                underline.key = context.key;
                underline.clip = context.clip;
                // Measured down from the line's top, so the box starts at the underline's lower
                // edge and its thickness reaches upwards.
                placeBox(context.world, {left + run.x, top - layout.fontHeight * kUnderlineDepth, run.width, thickness},
                         underline);
                context.renderer.drawSprite(underline);
            }
        }
    }
}

}  // namespace bw::ui
