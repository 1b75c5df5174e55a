#pragma once

#include "game/story/dialogues/dialog_map_seams.h"
#include "platform/engine/ref.h"
#include "town/script/task_script_stage.h"

namespace bw {

class FloatingDialogViewer;
class Graph;
class Hero3D;
class IsoInput;

// A character of the drawn town as scripts and dialogues drive it; a character that has gone does nothing (a
// callback is still called, with a failure).
class TownScriptHero final : public IScriptHero, public IDialogMapHero {
public:
    TownScriptHero(Hero3D& hero, Graph* graph, engine::Ref<IsoInput> input, engine::Ref<FloatingDialogViewer> bubbles);

    // IScriptHero
    void showIfHidden() override;
    void walkToVertex(const std::string& trackId, WalkTargetAction action, CallbackSuccess done) override;
    void placeOnVertex(const std::string& trackId, WalkTargetAction action) override;
    void runAction(const std::string& name, const SerObjectPtr& with, CallbackVoid done) override;
    void rotateTo(engine::Vector3 isoPosition) override;
    void followWithCamera() override;
    void startSmallDialog(const SerDialog& dialog, CallbackSuccess done) override;

    // IDialogMapHero
    const std::string& heroId() const override { return id_; }
    float targetAngle() const override;
    void setTargetAngle(float angle) override;
    void rotateToFaceCamera() override;
    void rotateTo(const IDialogMapHero& other) override;
    void resetActions() override;

    // The character's iso position; none once it has gone.
    std::optional<engine::Vector3> isoPosition() const;

private:
    engine::Ref<Hero3D> hero_;
    std::string id_;
    Graph* graph_;
    engine::Ref<IsoInput> input_;
    engine::Ref<FloatingDialogViewer> bubbles_;
};

}  // namespace bw
