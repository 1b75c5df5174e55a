/*
 * Builds transaction products and named events as JSON trees and records them. A product is filled
 * first and turned into JSON when it is added to an event; recordEvent then puts the event's tree
 * under "values". Recording does not depend on start: an event is written whether or not a start
 * came before.
 */
#include "platform/devices/analytics/delta_dna_sdk_stand_in.h"

#include <cmath>
#include <stdexcept>

namespace bw::devices {

namespace {

constexpr std::string_view kService = "DeltaDNA";

json::NodePtr integer(std::int64_t value) {
    return json::Node::makeNumber(json::Number::fromInt(value));
}

// Codes are compared exactly, so an unknown or lower-case code gets two digits.
std::int32_t minorUnitDigits(std::string_view currencyCode) {
    return currencyCode == "JPY" || currencyCode == "KRW" ? 0 : 2;
}

}  // namespace

void DeltaDnaProduct::setRealCurrency(std::string_view currencyCode, double amount) {
    // A new object each time: a second call replaces the first amount instead of adding to it.
    realCurrency_ = json::Node::makeObject();
    realCurrency_->asObject()->set("realCurrencyType", json::Node::makeString(currencyCode));
    const double scale = std::pow(10.0, minorUnitDigits(currencyCode));
    // Rounded, not truncated, because a product of doubles can land just below the whole number:
    // 4.35 * 100 gives 434.99999999999994, recorded as 435. For JPY the scale is 1, so 500 stays
    // 500.
    realCurrency_->asObject()->set("realCurrencyAmount", integer(std::llround(amount * scale)));
}

void DeltaDnaProduct::addVirtualCurrency(std::string_view name, std::string_view type, std::int64_t amount) {
    json::NodePtr currency = json::Node::makeObject();
    currency->asObject()->set("virtualCurrencyName", json::Node::makeString(name));
    currency->asObject()->set("virtualCurrencyType", json::Node::makeString(type));
    currency->asObject()->set("virtualCurrencyAmount", integer(amount));
    // Entries are appended as they come; the same name added twice gives two entries, not a sum.
    virtualCurrencies_.push_back(currency);
}

json::NodePtr DeltaDnaProduct::toJson() const {
    json::NodePtr product = json::Node::makeObject();
    // Parts that were not set are left out, so an untouched product becomes an empty object.
    if (realCurrency_) product->asObject()->set("realCurrency", realCurrency_);
    if (!virtualCurrencies_.empty()) {
        json::NodePtr list = json::Node::makeArray();
        for (const json::NodePtr& currency : virtualCurrencies_) list->asArray()->push_back(currency);
        product->asObject()->set("virtualCurrencies", list);
    }
    return product;
}

// The values object exists from the start, so the add methods can use it unchecked and an event
// without values is recorded with an empty object.
DeltaDnaEvent::DeltaDnaEvent(std::string name) : name_(std::move(name)), values_(json::Node::makeObject()) {}

void DeltaDnaEvent::addInt(std::string_view key, std::int64_t value) {
    values_->asObject()->set(key, integer(value));
}

void DeltaDnaEvent::addBool(std::string_view key, bool value) {
    values_->asObject()->set(key, json::Node::makeBool(value));
}

void DeltaDnaEvent::addString(std::string_view key, std::string_view value) {
    values_->asObject()->set(key, json::Node::makeString(value));
}

void DeltaDnaEvent::addProduct(std::string_view key, const DeltaDnaProduct& product) {
    // Converted right here, so later changes to the product do not reach the event.
    values_->asObject()->set(key, product.toJson());
}

void DeltaDnaSdkStandIn::start(const DeltaDnaSdkConfig& config, std::string_view userId) {
    // Thrown before anything is recorded: a scripted failure leaves no start line.
    if (startFails_) throw std::runtime_error("DeltaDNA start failed");
    json::NodePtr fields = json::Node::makeObject();
    json::Object& object = *fields->asObject();
    object.set("environment", integer(config.environment));
    // Masked here because the journal's list of secret keys holds neither "developmentKey" nor
    // "liveKey".
    object.set("developmentKey", json::Node::makeString("***"));
    object.set("liveKey", json::Node::makeString("***"));
    object.set("collectUrl", json::Node::makeString(config.collectUrl));
    object.set("engageUrl", json::Node::makeString(config.engageUrl));
    object.set("userId", json::Node::makeString(userId));
    recorder_.record(kService, "start", fields);
}

void DeltaDnaSdkStandIn::recordEvent(const DeltaDnaEvent& event) {
    json::NodePtr fields = json::Node::makeObject();
    fields->asObject()->set("event", json::Node::makeString(event.name()));
    fields->asObject()->set("values", event.values());
    recorder_.record(kService, "recordEvent", fields);
}

}  // namespace bw::devices
