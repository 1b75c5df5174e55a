#pragma once

#include "platform/render/font_library.h"
#include "platform/ui/label_layout.h"
#include "platform/ui/markup.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_placement.h"

#include <string>
#include <string_view>

namespace bw::ui {

enum class LabelEffect { None, Shadow, Outline };
// Automatic aligns by the pivot: left pivots to the left, right pivots to the right, others centred.
enum class LabelAlignment { Automatic, Left, Center, Right };

// A text widget. Lines are aligned within the widget's width and the block is placed vertically by the pivot
// (top, middle or bottom). The widget's colour tints the text and markup colours (see markup.h); an effect
// prints the text again behind it, moved by the effect distance, in the effect colour: once down and right
// (shadow) or towards the four diagonals (outline). Text is measured and laid out with the UI system's fonts;
// without a UI system it measures 0 x 0.
class Label : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    render::FontFace font() const { return face_; }
    void setFont(render::FontFace face);
    int fontSize() const { return fontSize_; }
    // Sizes below 1 count as 1.
    void setFontSize(int size);

    // Whether markup is read (on by default); off, the text prints as it stands.
    bool supportEncoding() const { return supportEncoding_; }
    void setSupportEncoding(bool support);

    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow overflow);
    LabelAlignment alignment() const { return alignment_; }
    void setAlignment(LabelAlignment alignment) { alignment_ = alignment; }

    LabelEffect effect() const { return effect_; }
    void setEffect(LabelEffect effect) { effect_ = effect; }
    render::Color effectColor() const { return effectColor_; }
    void setEffectColor(render::Color color) { effectColor_ = color; }
    render::Vec2 effectDistance() const { return effectDistance_; }
    void setEffectDistance(render::Vec2 distance) { effectDistance_ = distance; }

    // The size of the laid-out text in local units.
    render::Vec2 printedSize();
    // The size the text is printed at: below fontSize when shrunk to fit.
    float printedFontSize();

    void draw(const WidgetDrawContext& context) override;

protected:
    void onSizeChanged() override;

private:
    // The layout for text measured at `pixelsPerUnit` screen pixels per local unit; none without fonts.
    const LabelLayout& layoutAt(float pixelsPerUnit);
    // What printedSize measures with before the label is drawn: its root's scale and its own.
    float currentPixelsPerUnit() const;
    void invalidate() { layoutValid_ = false; }
    struct Pass {
        const WidgetDrawContext& context;
        const FlatTransform& flat;
        const LabelLayout& layout;
    };
    // Prints every run once, moved by `offset`, in the effect colour when one is given.
    void printPass(const Pass& pass, render::Vec2 offset, const render::Color* effectColor);

    std::string text_;
    MarkupText markup_;
    render::FontFace face_ = render::FontFace::Regular;
    int fontSize_ = 32;
    bool supportEncoding_ = true;
    Overflow overflow_ = Overflow::ShrinkContent;
    LabelAlignment alignment_ = LabelAlignment::Automatic;
    LabelEffect effect_ = LabelEffect::None;
    render::Color effectColor_ = render::Color::black();
    render::Vec2 effectDistance_{2.0f, 2.0f};

    LabelLayout layout_;
    bool layoutValid_ = false;
    float layoutPixelsPerUnit_ = 0.0f;
    const render::FontLibrary* layoutFonts_ = nullptr;
};

}  // namespace bw::ui
