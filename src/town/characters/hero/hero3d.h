#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "town/characters/actions/hero_action.h"
#include "town/characters/map_view/character_remarks.h"
#include "town/map/data/map_data_enums.h"
#include "town/map/data/ser_object.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class CharacterLook;
class ICharactersMapView;
class WalkController;
class WorldHerosController;

namespace anim {
class Animator;
}

// What a named action is started with.
struct HeroActionParameter {
    SerObjectPtr interactionWith;
};

using HeroActionCreator = std::function<HeroActionPtr(const HeroActionParameter&)>;

enum class HeroActionType : int { WorldObjectRequired = 0, NoRequirements = 1 };

// An animated character of the town map: its named actions, reactions to clickable objects, self-performed
// actions, remark batches, its single running action, the prop in its hand and its animation states. The
// object carries an IsoTransform3D, a WalkController, an Animator (its entry state is the idle state) and a
// hand attachment point.
class Hero3D : public engine::Component {
public:
    struct SupportedAction {
        HeroActionCreator actionCreator;
        HeroActionType type = HeroActionType::NoRequirements;
    };
    enum class WalkMode : int { WhenNotBusy = 0, WalkAllTheTime = 1 };

    static constexpr float TRANSITION_TIME_TO_DEFAULT_STATE = 0.1f;
    static constexpr float kAppearDelay = 0.3f;
    static constexpr float kObjectReachDistance = 1.0f;
    static constexpr const char* Action_Reset = "Reset";
    static constexpr const char* Action_ReturnToTrack = "ReturnToTrack";

    engine::Ref<WalkController> walkContorller;
    ICharactersMapView* parent = nullptr;
    WorldHerosController* heroesController = nullptr;
    engine::Ref<engine::GameObject> hookPoint;
    bool resetActionsOnWalkStart = true;

    // Registration, from initSupportedActions.
    void action(const std::string& name, HeroActionCreator creator, HeroActionType type);
    void reaction(ClickActionCategory category, const std::string& name);
    void selfPerforming(const std::string& name);
    void dialogBatch(ClickActionCategory category, const std::string& batchId);
    std::optional<std::string> getDialogBatch(ClickActionCategory category) const;
    static ClickActionCategory getClickActionType(const SerObject* object);
    bool hasAction(const std::string& name) const { return supportedActions_.contains(name); }

    // Running actions.
    void runHeroActionByName(const std::optional<std::string>& name, const HeroActionParameter& parameter,
                             IHeroAction::Callback callback, bool debug = false);
    void runHeroAction(HeroActionPtr action, IHeroAction::Callback callback);
    void cancelActiveAction();
    void onWorldObjectClick(const SerObjectPtr& object, ClickActionCategory category, CallbackSuccess callback);
    void onSelfAction(const std::string& name, CallbackSuccess callback);
    std::vector<std::string> getReactionsAbleToPerform(const SerObject* object, ClickActionCategory category) const;
    bool canReactToAction(ClickActionCategory category) const;
    // Whether any object category has a reaction the character may run now.
    bool canReactToAnything() const { return !shouldBeIdle_ && !supportedReactions_.empty(); }
    std::vector<std::string> getSelfPerformingActions() const;
    bool isBusy() const;
    bool isWalking() const;
    const HeroActionPtr& activeAction() const { return activeAction_; }

    // State and presentation.
    virtual void init(const std::string& heroId);
    const std::string& id() const { return id_; }
    void resetActions();
    void hideTemporary();
    void cancelTemporaryHidden();
    bool isTemporaryHiddenNow() const { return isTemporaryHidden_; }
    void setShouldBeIdle(bool value);
    bool isShouldBeIdle() const { return shouldBeIdle_; }
    WalkMode whenToWalk = WalkMode::WhenNotBusy;

    virtual void playAnimation(const std::optional<std::string>& name, float transitionTime);
    bool isStateActive(int hash) const;
    void startPlaying(int hash);
    int defaultState() const { return defaultAnimationState_; }
    anim::Animator* animator() const;

    // The prop now in the hand; an empty template name clears it.
    engine::GameObject* addObjectToHook(const std::string& propTemplate);
    const std::string& propInHand() const { return activeObjectInHookSource_; }

    void setTemporarySpeed(float speed);
    void removeTemporarySpeed();
    void showDialogNearMe(const std::string& batchId, CallbackSuccess callback);
    void showOneDialogNearMe(const std::optional<CharacterRemark>& dialog, CallbackSuccess callback);
    void centerCameraOn();
    void rotateToFaceCamera();

    // The object template of a prop field: the one the character's template set, else "CharacterProp." + field.
    std::string propTemplate(const std::string& field) const;
    std::map<std::string, std::string> propTemplates;

    // A walk to the graph point nearest `point` ending with `turn`.
    static HeroActionPtr walkNear(engine::Vector3 point, WalkTargetAction turn);
    // A walk to the object's drawn iso transform ending facing it.
    static HeroActionPtr walkToObject(const SerObjectPtr& object);

    // The map view's object when the character has a map view, else its own; hosts its delayed calls.
    engine::GameObject& timerHost() const;

protected:
    virtual void initSupportedActions() {}
    virtual void onAppear() {}
    virtual void onResetActions() {}

    void awake() override;
    void update() override;
    void onDestroy() override;

    // A standard action: the state (with the prop in the hand first), a hold, then a reset.
    void standardAction(const std::string& name, const std::string& state, const std::string& prop, float crossFade,
                        float hold, HeroActionType type = HeroActionType::NoRequirements);
    // The state with its prop and no hold or reset afterwards.
    HeroActionPtr playState(const std::string& state, const std::string& prop, float crossFade) const;
    // Registers each row as a standard action.
    struct StandardRow {
        const char* name;
        const char* state;
        const char* prop;  // the prop field, "" for none
        float crossFade;
        float hold;
        HeroActionType type = HeroActionType::NoRequirements;
    };
    void standardActions(std::initializer_list<StandardRow> rows);
    // Registers an immediate costume change: every material slot of `look` becomes `*material` (nothing
    // without a look).
    void costumeAction(const std::string& name, const engine::Ref<CharacterLook>* look, const std::string* material);

private:
    void loadSupportedActions();
    void onWalkStart();

    HeroActionPtr activeAction_;
    engine::Ref<engine::GameObject> activeObjectInHook_;
    std::string activeObjectInHookSource_;
    int defaultAnimationState_ = 0;
    bool areSupportedActionsLoaded_ = false;
    bool shouldBeIdle_ = false;
    bool isTemporaryHidden_ = false;
    std::string id_;
    std::map<std::string, SupportedAction> supportedActions_;
    std::map<ClickActionCategory, std::vector<std::string>> supportedReactions_;
    std::map<ClickActionCategory, std::string> dialogBatchByReaction_;
    std::vector<std::string> selfPerformingAction_;
    bool hasPendingAnimation_ = false;
    int nextAnimationHashId_ = 0;
    std::uint64_t walkStartListener_ = 0;
    bool subscribedToWalkStart_ = false;
};

}  // namespace bw
