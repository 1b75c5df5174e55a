#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "board_scene/rendering/i_merge_item_renderer.h"
#include "board_scene/rendering/i_rendering_api.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bw {

// A widget that a sprite-based renderer sizes, places in depth and gives a picture.
class ISpriteBasedWidget {
public:
    virtual ~ISpriteBasedWidget() = default;
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;
    virtual void setDepth(int depth) = 0;
    virtual void setSprite(const std::string& sprite) = 0;
};

// The family of renderers drawing one content's item or overlay on a widget T (a component implementing
// ISpriteBasedWidget with a `kTypeName`), made from the template the renderer names.
template <typename T>
class SpriteBasedItemRenderer : public IMergeItemRenderer {
public:
    const MergeItem* mergeItem() const final { return mergeItem_.get(); }
    void init(IScreenRenderingApi& newApi, MergeItemPtr item) override {
        renderingApi_ = &newApi;
        mergeItem_ = std::move(item);
    }
    // The object template of the widget.
    virtual std::string templateName() const = 0;
    // The picture to show, or none.
    virtual std::optional<std::string> sprite() { return std::nullopt; }

    void renderSelf(IContentTemplateHost& contentRenderer, engine::GameObject& parent) override {
        engine::GameObject* root = contentRenderer.attachTemplate(templateName(), parent);
        T* widget = root ? root->getComponent<T>() : nullptr;
        if (!widget) return;
        itemWidget_ = widget;
        const int width = renderingApi_->tableRenderingInfo().itemWidth();
        widget->setWidth(width);
        widget->setHeight(width);
        if (const std::optional<std::string> picture = sprite()) widget->setSprite(*picture);
        root->setName(fmt::format("{}-{}-{}", T::kTypeName, mergeItem_ ? mergeItem_->groupId : "",
                                  mergeItem_ ? std::to_string(mergeItem_->level) : ""));
    }
    void setDepth(ZDepth depth, Point point) final {
        if (T* widget = itemWidget()) widget->setDepth(renderingApi_->getBaseDepth(depth, point));
    }
    void playAnimation(float /*delay*/, MergeItemAnimationType /*animationType*/) override {}
    void setTint(MergeItemTint /*tint*/) override {}
    // The content widget is destroyed as a whole.
    void destroy() final {}
    void changeWidgetVisibleStatus(bool isActive) {
        if (T* widget = itemWidget()) widget->gameObject().setActive(isActive);
    }

    // None before renderSelf or once the widget is gone.
    T* itemWidget() const { return itemWidget_.get(); }

protected:
    IScreenRenderingApi& api() const { return *renderingApi_; }
    const MergeItemPtr& item() const { return mergeItem_; }

private:
    MergeItemPtr mergeItem_;
    IScreenRenderingApi* renderingApi_ = nullptr;
    engine::Ref<T> itemWidget_;
};

}  // namespace bw
