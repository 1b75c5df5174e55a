#pragma once

#include "core/utils/vector2.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/tween/u_tween_action.h"

#include <vector>

namespace bw {

namespace render {
class SpriteRenderer;
}  // namespace render

namespace ui {
class ProgressBar;
class Sprite;
class Widget;
class WidgetAnchors;
}  // namespace ui

class UTweenManager;

// The node that tween actions animate: reads and writes the animated properties of its scene object (its
// transform, widget, sprite renderer, 2D sprite widget and progress bar, each looked up on first use and
// kept). A field whose component the object lacks reads 0 and ignores writes. When the node goes away, its
// manager stops its actions.
class UTweenable : public engine::Component {
public:
    ~UTweenable() override;

    float getAlphaSprite();
    void setAlphaSprite(float value);
    float getColorSprite();
    // Red, green and blue become the value; alpha stays.
    void setColorSprite(float value);
    float getColorUI2DSprite();
    // Red, green and blue become the value; alpha stays.
    void setColorUI2DSprite(float value);
    float getAlphaWidget();
    void setAlphaWidget(float value);
    // Local x and y; z stays. In anchored-widget mode the offsets of the widget's tied edges move with it, so
    // its anchors keep it where it was moved to.
    Vector2 getPosition();
    void setPosition(Vector2 value);
    // The rotation about z last written or, before the first read, the transform's; writing does not mark it
    // as read, so the first read takes the transform's angle.
    float getRotation();
    void setRotation(float value);
    // Local x and y scale; z stays.
    Vector2 getScale();
    void setScale(Vector2 value);
    float getProgressValue();
    void setProgressValue(float value);

    // Asks the widget anchors on the object, when there are any, to place the widget now.
    void UpdateAnchors();

    void onActionAttachOnNode(const TweenActionPtr& action);
    void onActionDetachFromNode(const TweenActionPtr& action);
    // Warns about every attached action that animates the same field as `action`.
    void debugFindDuplicateActions(const UTweenAction& action) const;

    const std::vector<TweenActionPtr>& actions() const { return actions_; }
    // The manager that last started an action here, while it exists.
    UTweenManager* manager() const { return manager_.get(); }

    bool AnchoredUIWidgetMode = false;

private:
    friend class UTweenManager;

    ui::Widget* widget();
    render::SpriteRenderer* spriteRenderer();
    ui::Sprite* sprite2D();
    ui::ProgressBar* progressBar();
    ui::WidgetAnchors* anchors();

    std::vector<TweenActionPtr> actions_;
    engine::Ref<UTweenManager> manager_;
    float virtualRotation_ = 0.0f;
    bool hasVirtualRotation_ = false;
    engine::Ref<ui::Widget> widget_;
    engine::Ref<render::SpriteRenderer> spriteRenderer_;
    engine::Ref<ui::Sprite> sprite2D_;
    engine::Ref<ui::ProgressBar> progressBar_;
    engine::Ref<ui::WidgetAnchors> anchors_;
};

}  // namespace bw
