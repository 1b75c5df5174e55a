/*
 * Stands in for the board's rendering interface and for the host that attaches templates, so
 * overlays and items can be drawn without a running scene. Both get their objects from the current
 * engine's templates, which the fake's constructor fills, so an engine must exist first and the
 * fake must be built before a template is requested.
 */
#include "board_scene/rendering/board_widgets_fixture.h"

#include <stdexcept>

#include "board_scene/rendering/board_templates.h"
#include "platform/engine/engine.h"
#include "platform/engine/object_templates.h"

namespace bw::test {

// Uses the given zone as parent for its objects and adds a tween manager to it, so the zone must
// outlive the fake. The sound clip is set before registration, because the templates are built
// from these assets.
FakeRenderingApi::FakeRenderingApi(std::int32_t cellSize, std::int32_t boardWidth, std::int32_t boardHeight,
                                   engine::GameObject& itemsZone)
    : info_(cellSize, boardWidth, boardHeight, &itemsZone),
      boardHeight_(boardHeight),
      itemsZone_(&itemsZone),
      tween_(itemsZone.addComponent<UTweenManager>()) {
    assets.soundCreatorReady = std::make_shared<audio::AudioClip>("creator_ready");
    registerBoardTemplates(engine::Engine::current().templates(), assets);
}

MergeItemRendererPtr FakeRenderingApi::createItemRenderer(const MergeItemPtr& /*mergeItem*/) {
    return nullptr;
}

engine::GameObject* FakeRenderingApi::placeTemplate(const std::string& templateName, RenderingZone zone) {
    // Other zones do not exist here; the caller gets null for them, as it does when the template
    // cannot be instantiated.
    if (zone != RenderingZone::Items) return nullptr;
    const auto made = engine::Engine::current().templates().instantiate(templateName, itemsZone_);
    return made ? made->root : nullptr;
}

namespace {
// Ends the test with the name of the service that was asked for. Being noreturn, it lets the
// functions below promise a reference without having one to return.
[[noreturn]] void notShown(const char* what) {
    throw std::logic_error(std::string(what) + " is not part of this view");
}
}  // namespace

ISubjectContext& FakeRenderingApi::subjectContext() {
    notShown("subjectContext");
}
MergeInfoPanel& FakeRenderingApi::infoPanel() {
    notShown("infoPanel");
}
PendingContentWidget& FakeRenderingApi::pendingContentWidget() {
    notShown("pendingContentWidget");
}
TutorialArrow& FakeRenderingApi::tutorialArrow() {
    notShown("tutorialArrow");
}
TutorialArrow& FakeRenderingApi::pendingContentTutorialArrow() {
    notShown("pendingContentTutorialArrow");
}
ButtonInventoryAnimations& FakeRenderingApi::inventoryAnimations() {
    notShown("inventoryAnimations");
}

engine::GameObject* TemplateHost::attachTemplate(const std::string& templateName, engine::GameObject& parent) {
    const auto made = engine::Engine::current().templates().instantiate(templateName, &parent);
    return made ? made->root : nullptr;
}

// Makes an item outside the catalogue with just a group and a level; its other fields keep their
// defaults.
MergeItemPtr testItem(const std::string& groupId, std::int32_t level) {
    auto item = std::make_shared<MergeItem>();
    item->groupId = groupId;
    item->level = level;
    return item;
}

}  // namespace bw::test
