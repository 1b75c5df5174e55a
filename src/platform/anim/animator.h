#pragma once

#include "platform/engine/component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::anim {

class Animator;
struct AnimatorState;

// Code attached to an animator state: told when the state is entered, on each frame while it is current
// (or the target of a cross-fade), and when it is left.
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void onStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    virtual void onStateUpdate(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    virtual void onStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {}
};

// One state of the base layer. A state shows `clip`; a blend state shows the entry of `blend` whose
// threshold is the largest not above the parameter `blendParameter` (the first entry below all).
struct AnimatorState {
    struct BlendEntry {
        float threshold = 0.0f;
        std::string clip;
    };

    std::string name;
    std::string clip;
    std::string blendParameter;
    std::vector<BlendEntry> blend;
    std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;

    int nameHash = 0;      // of the name
    int fullPathHash = 0;  // of "Base Layer." + the name
};

// A state machine of named states on one layer, with number parameters. The first state added is the
// entry state and current at once. Playing switches at once; a cross-fade over a fixed time keeps the
// animator in transition for that time, then the target becomes current. States are named by the hash of
// their name or of their full path.
class Animator : public engine::Component {
public:
    static constexpr const char* kBaseLayer = "Base Layer";

    // The same text always gives the same hash on every build.
    static int StringToHash(std::string_view text);

    AnimatorState& addState(AnimatorState state);
    const AnimatorState* findState(int hash) const;
    bool hasState(int hash) const { return findState(hash) != nullptr; }

    // An unknown hash logs a warning and changes nothing.
    void play(int hash);
    void crossFadeInFixedTime(int hash, float seconds);

    const AnimatorState* currentState() const { return current_; }
    // The full-path hash of the current state; 0 without states.
    int currentStateHash() const { return current_ ? current_->fullPathHash : 0; }
    // Whether the current state is named by the hash (its name or full path).
    bool isCurrent(int hash) const;
    bool isInTransition() const { return next_ != nullptr; }
    const AnimatorState* nextState() const { return next_; }

    // Plays the current state again from `normalizedTime` (0 its start, 1 its end).
    void restartAt(float normalizedTime);
    // Where the current state's play began, as a share of its length.
    float startNormalizedTime() const { return startNormalizedTime_; }

    // 0 for a parameter never set.
    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float value);

    // The clip the animator shows now (the target's once a cross-fade is half way).
    std::string shownClip() const;

    // Runs `seconds` of the animator: transitions advance and the behaviours are updated. The component's
    // own update does this with the frame time.
    void step(float seconds);

protected:
    void update() override;
    void onDestroy() override;

private:
    void enter(const AnimatorState& state);
    void exit(const AnimatorState& state);
    void finishTransition();

    std::vector<std::unique_ptr<AnimatorState>> states_;
    const AnimatorState* current_ = nullptr;
    const AnimatorState* next_ = nullptr;
    float transitionLength_ = 0.0f;
    float transitionTime_ = 0.0f;
    float startNormalizedTime_ = 0.0f;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace bw::anim
