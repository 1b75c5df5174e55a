/*
 * Keeps the state of rewarded and interstitial ads, fed by parcels and by one tick per frame. A
 * parcel starts a load countdown or a show; advanceFrame() counts both down, and a show ends by
 * the rule's outcome or by an event from the screen. Both ways empty show_ before the final
 * answer, so a reply that leads straight to another request finds no ad playing. show_ is set only
 * while a rule is, which lets the later steps read rule_ unchecked.
 */
#include "platform/devices/plugins/scripted_ad_network.h"

namespace bw::devices {

namespace {

using json::Node;
using json::NodePtr;

NodePtr member(const NodePtr& object, std::string_view key) {
    const json::Object* members = object ? object->asObject() : nullptr;
    const NodePtr* found = members ? members->find(key) : nullptr;
    return found ? *found : NodePtr();
}

std::optional<std::int32_t> number(const NodePtr& object, std::string_view key) {
    const NodePtr value = member(object, key);
    const json::Number* found = value ? value->asNumber() : nullptr;
    return found ? found->toInt32() : std::nullopt;
}

}  // namespace

ScriptedAdNetwork::~ScriptedAdNetwork() {
    hideScreen();
}

// The screen is hidden first because hideScreen() acts only while show_ is set. The dropped show
// gets no answer, and shows_ keeps counting, so a late event from its screen can't match the next
// show's serial.
void ScriptedAdNetwork::setRule(const std::optional<AdPluginRule>& rule) {
    hideScreen();
    rule_ = rule;
    interstitialUnit_ = false;
    rewarded_ = {};
    interstitial_ = {};
    show_.reset();
}

void ScriptedAdNetwork::onParcel(const NodePtr& parcel) {
    if (!rule_) return;
    const NodePtr methodNode = member(parcel, "method");
    const std::string_view method = methodNode ? methodNode->asString().value_or("") : "";
    const NodePtr arguments = member(parcel, "arguments");
    if (method == "init") {
        const NodePtr unit = member(arguments, "interstitialUnit");
        interstitialUnit_ = unit && !unit->asString().value_or("").empty();
    } else if (method == "loadRewarded") {
        load(true);
    } else if (method == "loadInterstitial") {
        if (interstitialUnit_) load(false);
    } else if (method == "showVideo") {
        startShow(true, method, arguments);
    } else if (method == "showInterstitial") {
        startShow(false, method, arguments);
    }
}

bool ScriptedAdNetwork::waitsForFrames() const {
    // A show left to the player or to Never doesn't count, as no number of frames ends it.
    const bool showEndsByRule = show_ && !playerDecides_ && rule_->outcome != AdPluginRule::Outcome::Never;
    return rewarded_.loading || interstitial_.loading || showEndsByRule;
}

void ScriptedAdNetwork::advanceFrame() {
    if (!rule_) return;
    // Loads count before the show. With loadFrames 60 the 60th pass takes the counter from 1 to 0,
    // and the ad is already available when a show ending in that frame is answered.
    for (Kind* loading : {&rewarded_, &interstitial_}) {
        if (!loading->loading || --*loading->loading > 0) continue;
        loading->loading.reset();
        loading->ready = true;
    }
    if (!show_ || playerDecides_ || --show_->framesLeft > 0) return;
    switch (rule_->outcome) {
        case AdPluginRule::Outcome::Finish:
            end(true);
            break;
        case AdPluginRule::Outcome::Close:
            end(false);
            break;
        case AdPluginRule::Outcome::Tap:
            tap();
            end(true);
            break;
        // Fail can't come here, since startShow() refuses under it. Under Never the show stays
        // until a screen event or a new rule.
        case AdPluginRule::Outcome::Fail:
        case AdPluginRule::Outcome::Never:
            break;
    }
}

void ScriptedAdNetwork::load(bool rewarded) {
    Kind& loading = kind(rewarded);
    // A repeated request neither restarts the countdown nor stocks a second ad.
    if (loading.ready || loading.loading) return;
    if (rule_->loadFrames == 0) {
        loading.ready = true;
        return;
    }
    loading.loading = rule_->loadFrames;
}

void ScriptedAdNetwork::startShow(bool rewarded, std::string_view method, const NodePtr& arguments) {
    const std::optional<std::int32_t> callback = number(arguments, "callback");
    if (!callback) return;
    Kind& shown = kind(rewarded);
    if (!shown.ready || show_ || rule_->outcome == AdPluginRule::Outcome::Fail) {
        answer(*callback, method, false);
        return;
    }
    shown.ready = false;
    // Filled before the screen is asked, so an event arriving from inside show() already finds it.
    show_ = Show{std::string(method), *callback, number(arguments, "videoClick"), rule_->frames, false, ++shows_};
    if (screen_) {
        screen_->show(rewarded,
                      [this, serial = show_->serial](IAdScreen::Event event) { onScreenEvent(serial, event); });
    }
}

void ScriptedAdNetwork::onScreenEvent(std::uint64_t serial, IAdScreen::Event event) {
    if (!show_ || show_->serial != serial) return;
    if (event == IAdScreen::Event::Tap) {
        tap();
        return;
    }
    // The screen has ended itself on the player's button.
    const bool finished = event == IAdScreen::Event::Finish;
    const Show ended = std::move(*show_);
    show_.reset();
    answer(ended.callback, ended.method, finished);
}

void ScriptedAdNetwork::tap() {
    if (!show_->click || show_->clicked) return;
    show_->clicked = true;
    reply_(*show_->click, show_->method, nullptr);
}

void ScriptedAdNetwork::end(bool success) {
    // Must come before the reset, because hideScreen() checks show_.
    hideScreen();
    const Show ended = std::move(*show_);
    show_.reset();
    answer(ended.callback, ended.method, success);
}

void ScriptedAdNetwork::answer(std::int32_t callback, std::string_view method, bool success) {
    NodePtr arguments = Node::makeObject();
    arguments->asObject()->set("success", Node::makeBool(success));
    reply_(callback, method, arguments);
}

void ScriptedAdNetwork::hideScreen() {
    if (show_ && screen_) screen_->hide();
}

}  // namespace bw::devices
