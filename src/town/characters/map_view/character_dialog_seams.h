#pragma once

#include "game/story/dialogues/dialog_map_seams.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <memory>
#include <optional>
#include <string>

namespace bw {

class Hero3D;

// A town character as the dialogues reach it: the big dialogue turns and resets it, a speech bubble follows
// it. On every character object (its template adds it); `of` finds it for a character.
class CharacterDialogSeams : public engine::Component, public IDialogMapHero, public IDialogFollowTarget {
public:
    static CharacterDialogSeams* of(Hero3D* hero);

    // IDialogMapHero
    const std::string& heroId() const override;
    float targetAngle() const override;
    void setTargetAngle(float angle) override;
    void rotateToFaceCamera() override;
    void rotateTo(const IDialogMapHero& other) override;
    void resetActions() override;

    // IDialogFollowTarget: the character's place on the map (its feet), and whether the map camera draws it
    // anywhere on the window.
    std::optional<engine::Vector3> mapPosition() const override;
    bool isOnScreen() const override;

    Hero3D* hero() const;
    // What a speech bubble follows for this character: these seams while they last, no position afterwards.
    std::shared_ptr<IDialogFollowTarget> bubbleTarget();

protected:
    void awake() override;

private:
    engine::Ref<Hero3D> hero_;
};

}  // namespace bw
