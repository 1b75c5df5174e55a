#pragma once

#include <memory>

#include "board_scene/rendering/rendering_enums.h"
#include "core/utils/point.h"
#include "game/board/model/merge_item.h"

namespace bw {

namespace engine {
class GameObject;
}

class IScreenRenderingApi;

// What a content's renderer offers the widgets it carries: it makes their templates under its nodes, so
// that they go with the content's widget.
class IContentTemplateHost {
public:
    virtual ~IContentTemplateHost() = default;
    // The template's root under `parent`; none for an unknown template.
    virtual engine::GameObject* attachTemplate(const std::string& templateName, engine::GameObject& parent) = 0;
};

// The renderer of the main item of one cell content.
class IMergeItemRenderer {
public:
    virtual ~IMergeItemRenderer() = default;
    virtual const MergeItem* mergeItem() const = 0;
    virtual void init(IScreenRenderingApi& api, MergeItemPtr item) = 0;
    virtual void renderSelf(IContentTemplateHost& contentRenderer, engine::GameObject& parent) = 0;
    virtual void setDepth(ZDepth depth, Point point) = 0;
    // `delay` in seconds.
    virtual void playAnimation(float delay, MergeItemAnimationType animationType) = 0;
    virtual void setTint(MergeItemTint tint) = 0;
    virtual void destroy() = 0;
};

using MergeItemRendererPtr = std::unique_ptr<IMergeItemRenderer>;

class IMergeItemRendererFactory {
public:
    virtual ~IMergeItemRendererFactory() = default;
    // None when the factory does not draw the item.
    virtual MergeItemRendererPtr createRenderer(const MergeItemPtr& mergeItem) = 0;
};

}  // namespace bw
