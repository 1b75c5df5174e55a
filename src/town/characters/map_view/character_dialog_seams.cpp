/*
 * Forwards what the dialogues ask of a town character to the Hero3D on the same object, and
 * through it to that character's walk controller. The hero reference is filled at awake and tested
 * before use, so without a hero the id is empty, the angle is zero and the turns do nothing.
 * Speech bubbles get a separate target that looks these seams up again on each query.
 */
#include "town/characters/map_view/character_dialog_seams.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "town/characters/hero/hero3d.h"
#include "town/characters/map_view/characters_map_view.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

namespace bw {
namespace {

// Handed out as a shared pointer, so it can outlive the character; the Ref then yields null
// instead of a dangling pointer.
class SeamsBubbleTarget final : public IDialogFollowTarget {
public:
    explicit SeamsBubbleTarget(CharacterDialogSeams& seams) : seams_(&seams) {}

    std::optional<engine::Vector3> mapPosition() const override {
        const CharacterDialogSeams* seams = seams_.get();
        return seams ? seams->mapPosition() : std::nullopt;
    }
    bool isOnScreen() const override {
        const CharacterDialogSeams* seams = seams_.get();
        // A vanished character still counts as on screen; its loss shows only in the missing
        // mapPosition.
        return !seams || seams->isOnScreen();
    }

private:
    engine::Ref<CharacterDialogSeams> seams_;
};

}  // namespace

CharacterDialogSeams* CharacterDialogSeams::of(Hero3D* hero) {
    return hero ? hero->getComponent<CharacterDialogSeams>() : nullptr;
}

void CharacterDialogSeams::awake() {
    if (!hero_) hero_ = getComponent<Hero3D>();
}

Hero3D* CharacterDialogSeams::hero() const {
    return hero_.get();
}

std::shared_ptr<IDialogFollowTarget> CharacterDialogSeams::bubbleTarget() {
    return std::make_shared<SeamsBubbleTarget>(*this);
}

const std::string& CharacterDialogSeams::heroId() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return hero_ ? hero_->id() : none;
}

float CharacterDialogSeams::targetAngle() const {
    return hero_ && hero_->walkContorller ? hero_->walkContorller->getTargetRotation() : 0.0f;
}

void CharacterDialogSeams::setTargetAngle(float angle) {
    if (hero_ && hero_->walkContorller) hero_->walkContorller->rotateToAngle(angle);
}

void CharacterDialogSeams::rotateToFaceCamera() {
    if (hero_) hero_->rotateToFaceCamera();
}

void CharacterDialogSeams::rotateTo(const IDialogMapHero& other) {
    // Only another CharacterDialogSeams has a Hero3D to face; for any other implementation the
    // cast gives null and the heading stays unchanged.
    const auto* seams = dynamic_cast<const CharacterDialogSeams*>(&other);
    Hero3D* target = seams ? seams->hero() : nullptr;
    if (!hero_ || !hero_->walkContorller || !target || !target->walkContorller) return;
    hero_->walkContorller->rotateTo(target->walkContorller->isoTr.get());
}

void CharacterDialogSeams::resetActions() {
    if (hero_) hero_->resetActions();
}

std::optional<engine::Vector3> CharacterDialogSeams::mapPosition() const {
    return transform().position();
}

bool CharacterDialogSeams::isOnScreen() const {
    // Without the data to decide, the character counts as visible.
    if (!hero_ || !hero_->parent || !hero_->walkContorller || !hero_->walkContorller->isoTr) return true;
    const std::optional<render::RectF> camera = hero_->parent->drawnRect();
    if (!camera) return true;
    // The rectangle is in screen space, so the iso position is projected first. Only this one
    // point is tested, not the extent of the figure.
    const engine::Vector3 screen = Isometric::IsoToScreen(hero_->walkContorller->isoTr->Position());
    return camera->contains({screen.x, screen.y});
}

}  // namespace bw
