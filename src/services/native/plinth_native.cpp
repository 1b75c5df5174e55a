/*
 * Connects messages that native code sends to a named scene object with callbacks stored under
 * text ids. registerCallback makes sure the receiving object exists, then stores the callback. A
 * message reaching the receiver component goes to messageFireCallback, which parses it, takes the
 * callback out of the map and runs it. The time-zone and review calls stand apart from that path.
 */
#include "services/native/plinth_native.h"

#include <exception>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/message_delivery.h"
#include "platform/json/parser.h"

namespace bw {

// Listens for native callbacks under "PlinthNativeObject" while its object exists.
class PlinthNativeReceiver final : public engine::Component {
public:
    explicit PlinthNativeReceiver(engine::MessageDelivery::Receiver receiver) : receiver_(std::move(receiver)) {}

protected:
    void awake() override {
        engine::MessageDelivery::instance().listen(PlinthNative::kObjectName, PlinthNative::kReceiverMethod, receiver_);
    }
    void onDestroy() override {
        engine::MessageDelivery::instance().stopListening(PlinthNative::kObjectName, PlinthNative::kReceiverMethod);
    }

private:
    engine::MessageDelivery::Receiver receiver_;
};

namespace {

// A missing key, a null node and a value that is not text all give nullopt, which keeps them apart
// from a text that is present but empty.
std::optional<std::string> textMember(const json::Object& object, std::string_view key) {
    const json::NodePtr* value = object.find(key);
    if (!value || !*value) return std::nullopt;
    const std::optional<std::string_view> text = (*value)->asString();
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace

PlinthNative::~PlinthNative() {
    // The object survives scene loads, so it has to be destroyed here; the reference is empty if
    // it was never created or the engine destroyed it first.
    if (PlinthNativeReceiver* receiver = receiver_.get()) engine::destroy(&receiver->gameObject());
}

PlinthNative& PlinthNative::Instance() {
    if (receiver_) return *this;
    engine::GameObject* object = engine::GameObject::create(std::string(kObjectName));
    object->dontDestroyOnLoad();
    // The lambda captures this, so it also carries a weak pointer that expires with the service: a
    // message delivered later is dropped.
    std::weak_ptr<bool> alive = alive_;
    receiver_ = object->addComponent<PlinthNativeReceiver>([this, alive](const std::string& method) {
        if (alive.lock()) messageFireCallback(method);
    });
    return *this;
}

std::string PlinthNative::registerCallback(StringCallback cb) {
    Instance();
    std::string id = "cb" + std::to_string(nextCallbackId_++);
    stringCallbacks_[id] = std::move(cb);
    return id;
}

void PlinthNative::messageFireCallback(const std::string& method) {
    if (method.empty()) return;
    const json::ParseResult parsed = json::parse(method);
    const json::Object* message = parsed.root ? parsed.root->asObject() : nullptr;
    if (!message || !message->find("callbackId") || !message->find("payload")) return;
    const std::optional<std::string> id = textMember(*message, "callbackId");
    const std::optional<std::string> payload = textMember(*message, "payload");
    if (!id || id->empty() || !payload) return;
    auto found = stringCallbacks_.find(*id);
    if (found == stringCallbacks_.end()) return;
    // Moving the callback out and erasing its entry before the call lets the callback register
    // others freely, and a second message with the same id finds nothing.
    StringCallback callback = std::move(found->second);
    stringCallbacks_.erase(found);
    try {
        callback(*payload);
    } catch (const std::exception& error) {
        engine::Log::exception("[PlinthNative] Callback " + *id + " failed: " + error.what());
    } catch (...) {
        engine::Log::exception("[PlinthNative] Callback " + *id + " failed");
    }
}

std::int32_t PlinthNative::getTimezoneOffset() {
    const engine::DeviceClock& clock = engine::Engine::current().deviceClock();
    // The offset is looked up for the current moment because daylight saving can change it during
    // the year.
    return clock.zoneOffsetMinutes(clock.utcNowMs());
}

bool PlinthNative::tryToShowNativeReview() {
    if (!androidNativeReviewsEnabled_) return false;
    try {
        methods_
            .getMethod("com/ploxa/customactivity/ReviewApp", "showNativeAppReview", UJavaMethodSignature::Type::Bool)
            .callBool();
    } catch (const std::exception& error) {
        engine::Log::exception(std::string("[PlinthNative] ") + error.what());
    }
    return true;
}

}  // namespace bw
