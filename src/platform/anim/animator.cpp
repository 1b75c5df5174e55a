/*
 * Runs a state machine with one current state and, during a cross-fade, one target state. play()
 * switches at once, while crossFadeInFixedTime() enters the target and leaves it to step() to
 * count the time until finishTransition() makes it current. Both states therefore count as entered
 * during a fade, and the old one is exited when the fade ends. Behaviours receive the animator and
 * may switch states from inside their callbacks.
 */
#include "platform/anim/animator.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw::anim {

int Animator::StringToHash(std::string_view text) {
    // 32-bit FNV-1a: xor the byte, then multiply, with unsigned wrap-around. The cast to unsigned
    // char keeps the result the same whether or not plain char is signed.
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

AnimatorState& Animator::addState(AnimatorState state) {
    // Both hashes come from the name and overwrite what the caller filled in. A state "Idle" is
    // found by the hash of "Idle" or of "Base Layer.Idle".
    state.nameHash = StringToHash(state.name);
    state.fullPathHash = StringToHash(std::string(kBaseLayer) + "." + state.name);
    // Each state has its own allocation, so current_, next_ and the returned references stay valid
    // when the vector grows.
    states_.push_back(std::make_unique<AnimatorState>(std::move(state)));
    AnimatorState& added = *states_.back();
    if (!current_) {
        current_ = &added;
        // The first state is entered before the caller gets the reference, so behaviours attached
        // through it afterwards miss this onStateEnter().
        enter(added);
    }
    return added;
}

const AnimatorState* Animator::findState(int hash) const {
    // Searched in the order of adding: of two states with the same name, the first is found.
    for (const auto& state : states_) {
        if (state->fullPathHash == hash || state->nameHash == hash) return state.get();
    }
    return nullptr;
}

bool Animator::isCurrent(int hash) const {
    return current_ && (current_->fullPathHash == hash || current_->nameHash == hash);
}

void Animator::play(int hash) {
    const AnimatorState* state = findState(hash);
    if (!state) {
        engine::Log::warning(fmt::format("Animator {}: no state with hash {}", gameObject().name(), hash));
        return;
    }
    // Cuts a running fade short: with A fading to B, play(C) exits A, then B, and enters C.
    if (next_) {
        exit(*current_);
        current_ = next_;
        next_ = nullptr;
    }
    if (current_) exit(*current_);
    current_ = state;
    startNormalizedTime_ = 0.0f;
    enter(*state);
}

void Animator::restartAt(float normalizedTime) {
    if (!current_) return;
    play(current_->fullPathHash);
    // Written after play(), which resets it to 0. The replay also exits and enters the state again
    // and ends a running fade.
    startNormalizedTime_ = std::clamp(normalizedTime, 0.0f, 1.0f);
}

void Animator::crossFadeInFixedTime(int hash, float seconds) {
    if (seconds <= 0.0f) {
        play(hash);
        return;
    }
    const AnimatorState* state = findState(hash);
    if (!state) {
        engine::Log::warning(fmt::format("Animator {}: no state with hash {}", gameObject().name(), hash));
        return;
    }
    // A fade under way is completed first: with A fading to B, a fade to C makes B current and
    // exits A.
    if (next_) finishTransition();
    next_ = state;
    transitionLength_ = seconds;
    transitionTime_ = 0.0f;
    enter(*state);
}

float Animator::getFloat(std::string_view name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
}

void Animator::setFloat(std::string_view name, float value) {
    const auto found = floats_.find(name);
    if (found == floats_.end()) {
        floats_.emplace(std::string(name), value);
    } else {
        found->second = value;
    }
}

std::string Animator::shownClip() const {
    // A fade of 0.4 seconds shows the target from 0.2 seconds on.
    const AnimatorState* state = next_ && transitionTime_ * 2.0f >= transitionLength_ ? next_ : current_;
    if (!state) return {};
    if (state->blend.empty()) return state->clip;
    const float value = getFloat(state->blendParameter);
    const AnimatorState::BlendEntry* chosen = &state->blend.front();
    for (const auto& entry : state->blend) {
        // With thresholds 0, 1 and 2 and a value of 1.5 the choice moves from 0 to 1 and stays
        // there. An entry with a threshold below the first one's is never chosen, so the lowest
        // belongs in front.
        if (entry.threshold <= value && entry.threshold >= chosen->threshold) chosen = &entry;
    }
    return chosen->clip;
}

void Animator::step(float seconds) {
    if (next_) {
        transitionTime_ += seconds;
        // A target that becomes current here is updated below once, as the current state.
        if (transitionTime_ >= transitionLength_) finishTransition();
    }
    // Behaviours may play other states: update a copy of what is current now.
    const AnimatorState* current = current_;
    const AnimatorState* next = next_;
    if (current) {
        for (const auto& behaviour : current->behaviours) behaviour->onStateUpdate(*this, *current);
    }
    // Skipped when a behaviour of the current state has just ended or replaced the fade.
    if (next && next == next_) {
        for (const auto& behaviour : next->behaviours) behaviour->onStateUpdate(*this, *next);
    }
}

void Animator::update() {
    step(engine::Engine::current().time().deltaTime());
}

void Animator::onDestroy() {
    if (next_) exit(*next_);
    if (current_) exit(*current_);
    next_ = nullptr;
    current_ = nullptr;
}

void Animator::enter(const AnimatorState& state) {
    for (const auto& behaviour : state.behaviours) behaviour->onStateEnter(*this, state);
}

void Animator::exit(const AnimatorState& state) {
    for (const auto& behaviour : state.behaviours) behaviour->onStateExit(*this, state);
}

void Animator::finishTransition() {
    // The fields are settled before onStateExit() runs, so a behaviour that plays another state
    // from there finds no transition in progress.
    const AnimatorState* leaving = current_;
    current_ = next_;
    startNormalizedTime_ = 0.0f;
    next_ = nullptr;
    transitionTime_ = 0.0f;
    transitionLength_ = 0.0f;
    if (leaving) exit(*leaving);
}

}  // namespace bw::anim
