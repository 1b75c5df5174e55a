/*
 * Turns analytics calls into messages for a native attribution plug-in, sent through the provider
 * object handed to the constructor. Construction sends "Init" and registers the object as the
 * newest instance in process-wide state. The static entries find their instance there, so they
 * work only while that instance lives. Overridden log methods go through their own object instead
 * and need no registration. Both routes end in send, which logs in debug mode and passes the
 * message on.
 */
#include "services/analytics/providers/statistics2_appsflyer.h"

#include "platform/engine/log.h"
#include "record/auth/api_user_id.h"
#include "services/native/native_plugins.h"

namespace bw {

namespace {

// lastInstance is a plain pointer that owns nothing; the destructor clears it. The two flags stay
// set after the instance is gone, so code that needs an instance checks the pointer as well.
struct AppsFlyerState {
    Statistics2_AppsFlyer* lastInstance = nullptr;
    bool supportsInvites = false;
    bool supportsCrossPromo = false;
};

AppsFlyerState& state() {
    static AppsFlyerState appsFlyer;
    return appsFlyer;
}

}  // namespace

std::string_view messageName(AppsFlyerMessage message) {
    switch (message) {
        case AppsFlyerMessage::Init:
            return "Init";
        case AppsFlyerMessage::Event:
            return "Event";
        case AppsFlyerMessage::RealPayment:
            return "RealPayment";
        case AppsFlyerMessage::TutorialCompleted:
            return "TutorialCompleted";
        case AppsFlyerMessage::LevelUp:
            return "LevelUp";
        case AppsFlyerMessage::InAppPurchase:
            return "InAppPurchase";
        case AppsFlyerMessage::CreateInviteLink:
            return "CreateInviteLink";
        case AppsFlyerMessage::OpenCrossPromo:
            return "OpenCrossPromo";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

Statistics2_AppsFlyer::Statistics2_AppsFlyer(Config config, std::shared_ptr<IAppsFlyerProvider> provider)
    : config_(std::move(config)), provider_(std::move(provider)) {
    for (const std::string& name : config_.events) supportedEvents_.insert_or_assign(name, name);
    // Runs after the plain list so that a rename wins over the same name there: events {"Win"}
    // with renameEvents {"Win": "victory"} leaves "Win" mapped to "victory".
    for (const auto& [name, sentName] : config_.renameEvents) supportedEvents_.insert_or_assign(name, sentName);
    JSONObject init;
    init.set("appToken", config_.appToken);
    init.set("isDebug", config_.isDebug ? 1 : 0);
    init.set("appId", config_.appId);
    if (!config_.inviteTemplate.empty()) {
        init.set("inviteTemplate", config_.inviteTemplate);
        state().supportsInvites = true;
    }
    // Registration follows the send, so an exception thrown by "Init" leaves lastInstance without
    // a pointer to an object that was never finished.
    send(AppsFlyerMessage::Init, init, nullptr);
    state().lastInstance = this;
    state().supportsCrossPromo = true;
}

Statistics2_AppsFlyer::~Statistics2_AppsFlyer() {
    // Destroying an older instance must not unregister a newer one. With A built before B,
    // destroying A changes nothing, while destroying B leaves null and does not bring A back.
    if (state().lastInstance == this) state().lastInstance = nullptr;
}

// A living instance is merely forgotten here: its own log methods still send, but the static
// entries no longer reach it.
void Statistics2_AppsFlyer::resetProcessState() {
    state() = AppsFlyerState();
}

void Statistics2_AppsFlyer::send(AppsFlyerMessage message, const JSONObject& arguments,
                                 const StatisticsParametersPtr& parameters) {
    if (config_.isDebug) {
        engine::Log::log("AppsFlyer: " + std::string(messageName(message)) + " " +
                         AnalyticsUtilities::maskedText(arguments) + "/" + convertToString(parameters));
    }
    provider_->sendMessage(message, arguments, parameters);
}

void Statistics2_AppsFlyer::sendEvent(const std::string& name, const StatisticsParametersPtr& parameters) {
    send(AppsFlyerMessage::Event, pluginEventArguments(name), parameters);
}

void Statistics2_AppsFlyer::logDirectEvent(const std::string& name,
                                           const StatisticsParametersPtr& additionalParameters) {
    if (Statistics2_AppsFlyer* instance = state().lastInstance) instance->sendEvent(name, additionalParameters);
}

bool Statistics2_AppsFlyer::supportsInvites() {
    return state().supportsInvites;
}

bool Statistics2_AppsFlyer::isCrossPromoSupported() {
    return state().supportsCrossPromo;
}

void Statistics2_AppsFlyer::getInviteLink(const std::string& channel, const std::string& campaign,
                                          UrlCallback callback) {
    Statistics2_AppsFlyer* instance = state().lastInstance;
    // The flag can outlive the instance, so both are tested. This exit comes before the callback
    // is moved into the lambda, so it is still usable, and calling an empty std::function would
    // throw.
    if (!state().supportsInvites || !instance) {
        if (callback) callback(false, std::nullopt);
        return;
    }
    // The callback moves into the registered handler, and only the handler's number travels in the
    // message under "callback".
    const std::int32_t number =
        NativePlugins::current().callbacks.registerCallback([callback = std::move(callback)](const SdkParcel& reply) {
            std::optional<std::string> url;
            if (reply.arguments) url = reply.arguments->getString("url");
            engine::Log::log("Receive AppsFlyer url: " + ApiUserId::maskedDeviceId(url.value_or("")));
            // A missing reply, a missing "url" and an empty one all count as failure, and the
            // callback then gets no url.
            const bool success = url && !url->empty();
            if (callback) callback(success, success ? url : std::nullopt);
        });
    JSONObject arguments;
    arguments.set("callback", number);
    arguments.set("channel", channel);
    arguments.set("campaign", campaign);
    instance->send(AppsFlyerMessage::CreateInviteLink, arguments, nullptr);
}

bool Statistics2_AppsFlyer::openCrossPromoPackage(const std::string& campaign, const ApplicationPackage& package) {
    Statistics2_AppsFlyer* instance = state().lastInstance;
    if (!state().supportsCrossPromo || !instance) return false;
    JSONObject arguments;
    arguments.set("iosPackage", package.iosAppStoreId);
    arguments.set("androidPackage", package.androidPackage);
    arguments.set("campaign", campaign);
    instance->send(AppsFlyerMessage::OpenCrossPromo, arguments, nullptr);
    return true;
}

void Statistics2_AppsFlyer::logLevelUp(std::int32_t newLevel) {
    if (config_.disableNonVitalEvents) return;
    JSONObject arguments;
    arguments.set("level", newLevel);
    send(AppsFlyerMessage::LevelUp, arguments, nullptr);
}

// Real payments are sent even when disableNonVitalEvents is set, unlike in-game purchases.
void Statistics2_AppsFlyer::logRealMoneyPayment(const RealMoneyPayment& payment) {
    if (!payment.price) return;
    send(AppsFlyerMessage::RealPayment, pluginPurchaseArguments(EVENT_ID_REAL_PAYMENT, payment, true), nullptr);
}

void Statistics2_AppsFlyer::logInnerMoneyPayment(const InnerMoneyPayment& payment) {
    if (config_.disableNonVitalEvents) return;
    JSONObject arguments;
    arguments.set("productId", payment.productId);
    arguments.set("category", payment.category);
    arguments.set("price", payment.priceAmount);
    arguments.set("quantity", payment.productQuantity);
    arguments.set("type", payment.priceCurrencyId);
    send(AppsFlyerMessage::InAppPurchase, arguments, nullptr);
}

// The duration is dropped. Step 3 named "Shop" becomes the event "Tutorial" with Step 3, Status
// "finish" and Name "Shop"; it skips supportedEvents_, so "Tutorial" need not be configured.
void Statistics2_AppsFlyer::logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                                                std::int64_t /*stepDurationMiliseconds*/) {
    if (config_.disableNonVitalEvents) return;
    auto parameters = std::make_shared<StatisticsParameters>();
    parameters->setInt("Step", stepId);
    parameters->setString("Status", "finish");
    parameters->setString("Name", stepName);
    sendEvent("Tutorial", parameters);
}

void Statistics2_AppsFlyer::logEvent(const std::optional<std::string>& name,
                                     const StatisticsParametersPtr& parameters) {
    if (!name) return;
    // The map acts as both filter and translation: an unlisted name is dropped silently, a listed
    // one goes out under its mapped value.
    const auto found = supportedEvents_.find(*name);
    if (found != supportedEvents_.end()) sendEvent(found->second, parameters);
}

void Statistics2_AppsFlyer::logAhaMoment() {
    if (!config_.disableNonVitalEvents) send(AppsFlyerMessage::TutorialCompleted, JSONObject(), nullptr);
}

}  // namespace bw
