/*
 * Lets scripts and big dialogues drive one town character by turning their requests into calls on
 * its Hero3D and walk controller. The character, camera input and bubble viewer are held through
 * refs that are looked up again on each call, so they may vanish between steps. Requests without a
 * callback then do nothing, while those with one still run it, which keeps a waiting script from
 * hanging.
 */
#include "town/script/town_script_hero.h"

#include "platform/engine/game_object.h"
#include "screens/story/dialogues/floating_dialog_viewer.h"
#include "town/characters/hero/hero3d.h"
#include "town/characters/map_view/character_dialog_seams.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/camera/iso_input.h"
#include "town/map/graph/graph.h"
#include "town/map/iso/iso_transform.h"

namespace bw {

// The id is copied so that heroId() still answers after the character has gone. The graph is a
// plain pointer, so it must outlive this object or be null.
TownScriptHero::TownScriptHero(Hero3D& hero, Graph* graph, engine::Ref<IsoInput> input,
                               engine::Ref<FloatingDialogViewer> bubbles)
    : hero_(&hero), id_(hero.id()), graph_(graph), input_(std::move(input)), bubbles_(std::move(bubbles)) {}

void TownScriptHero::showIfHidden() {
    if (Hero3D* hero = hero_.get(); hero && hero->isTemporaryHiddenNow()) hero->cancelTemporaryHidden();
}

// Fails at once, before returning, when the character, its walker or the vertex is missing: an
// unknown track id ends in done(false), not in a wait.
void TownScriptHero::walkToVertex(const std::string& trackId, WalkTargetAction action, CallbackSuccess done) {
    Hero3D* hero = hero_.get();
    WalkController* walker = hero ? hero->walkContorller.get() : nullptr;
    GraphVertexPtr vertex = graph_ ? graph_->getVertexByTrackId(trackId) : nullptr;
    if (!walker || !vertex) {
        done(false);
        return;
    }
    // Corner cutting is off during this walk and is switched on again when it ends, whether or not
    // it succeeded. The walker is caught by ref because it may be gone by then; `done` still runs.
    walker->canCutCorners = false;
    walker->walkToGraphVertex(vertex, action,
                              [walkerRef = engine::Ref<WalkController>(walker), done = std::move(done)](bool success) {
                                  if (WalkController* ended = walkerRef.get()) ended->canCutCorners = true;
                                  done(success);
                              });
}

void TownScriptHero::placeOnVertex(const std::string& trackId, WalkTargetAction action) {
    Hero3D* hero = hero_.get();
    WalkController* walker = hero ? hero->walkContorller.get() : nullptr;
    GraphVertexPtr vertex = graph_ ? graph_->getVertexByTrackId(trackId) : nullptr;
    if (walker && vertex) walker->walkToGraphVertexImmediate(vertex, action);
}

void TownScriptHero::runAction(const std::string& name, const SerObjectPtr& with, CallbackVoid done) {
    Hero3D* hero = hero_.get();
    if (!hero) {
        done();
        return;
    }
    hero->runHeroActionByName(
        name, HeroActionParameter{with}, [done = std::move(done)](IHeroAction::Result) { done(); }, false);
}

void TownScriptHero::rotateTo(engine::Vector3 isoPosition) {
    Hero3D* hero = hero_.get();
    if (WalkController* walker = hero ? hero->walkContorller.get() : nullptr) walker->rotateTo(isoPosition);
}

void TownScriptHero::followWithCamera() {
    Hero3D* hero = hero_.get();
    IsoInput* input = input_.get();
    if (hero && input) input->followTransform(hero->gameObject().getComponent<IsoTransform>());
}

void TownScriptHero::startSmallDialog(const SerDialog& dialog, CallbackSuccess done) {
    FloatingDialogViewer* bubbles = bubbles_.get();
    CharacterDialogSeams* seams = CharacterDialogSeams::of(hero_.get());
    if (!bubbles || !seams) {
        done(false);
        return;
    }
    bubbles->startDialog(dialog, seams->bubbleTarget(), std::move(done));
}

// 0 also stands for a character that has gone, so it can't be told from a real angle of 0.
float TownScriptHero::targetAngle() const {
    Hero3D* hero = hero_.get();
    WalkController* walker = hero ? hero->walkContorller.get() : nullptr;
    return walker ? walker->getTargetRotation() : 0.0f;
}

void TownScriptHero::setTargetAngle(float angle) {
    Hero3D* hero = hero_.get();
    if (WalkController* walker = hero ? hero->walkContorller.get() : nullptr) walker->rotateToAngle(angle);
}

void TownScriptHero::rotateToFaceCamera() {
    if (Hero3D* hero = hero_.get()) hero->rotateToFaceCamera();
}

// The position is taken from a TownScriptHero; another kind of IDialogMapHero, or one that has
// gone, leaves this character's direction as it is.
void TownScriptHero::rotateTo(const IDialogMapHero& other) {
    const auto* town = dynamic_cast<const TownScriptHero*>(&other);
    if (const auto position = town ? town->isoPosition() : std::nullopt) rotateTo(*position);
}

void TownScriptHero::resetActions() {
    if (Hero3D* hero = hero_.get()) hero->resetActions();
}

std::optional<engine::Vector3> TownScriptHero::isoPosition() const {
    Hero3D* hero = hero_.get();
    WalkController* walker = hero ? hero->walkContorller.get() : nullptr;
    if (!walker) return std::nullopt;
    return walker->position();
}

}  // namespace bw
