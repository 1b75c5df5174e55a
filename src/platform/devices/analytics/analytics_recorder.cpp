/*
 * Builds one JSON object per SDK call and hands it to the journal. Beside that, an atomic pointer
 * shared by the whole process names the recorder constructed last.
 */
#include "platform/devices/analytics/analytics_recorder.h"

#include <atomic>

namespace bw::devices {

namespace {

std::atomic<AnalyticsRecorder*>& currentRecorder() {
    static std::atomic<AnalyticsRecorder*> recorder{nullptr};
    return recorder;
}

}  // namespace

AnalyticsRecorder::AnalyticsRecorder(DeviceJournal& journal) : journal_(journal) {
    currentRecorder() = this;
}

AnalyticsRecorder::~AnalyticsRecorder() {
    // Clears the pointer only if it still names this recorder. With A made and then B, destroying
    // A leaves B current, while destroying B leaves none, even if A still lives. The exchange
    // writes to its first argument on a mismatch, so it needs a local copy.
    AnalyticsRecorder* self = this;
    currentRecorder().compare_exchange_strong(self, nullptr);
}

AnalyticsRecorder* AnalyticsRecorder::current() {
    return currentRecorder();
}

void AnalyticsRecorder::record(std::string_view service, std::string_view call, const json::NodePtr& fields) {
    json::NodePtr line = json::Node::makeObject();
    json::Object& object = *line->asObject();
    object.set("analytics", json::Node::makeString(service));
    object.set("call", json::Node::makeString(call));
    if (const json::Object* extra = fields ? fields->asObject() : nullptr)
        for (const json::Object::Member& member : extra->members())
            object.set(std::string_view(member.key), member.value);
    journal_.write(line);
}

json::NodePtr AnalyticsRecorder::toJson(const AnalyticsValues& values) {
    json::NodePtr object = json::Node::makeObject();
    // The map iterates by key, so members are set in key order, whatever order the caller used.
    for (const auto& [key, value] : values) {
        // Whatever is not an integer is read as a string; a third type in AnalyticsValue would
        // need its own branch here, or std::get throws.
        object->asObject()->set(std::string_view(key),
                                std::holds_alternative<std::int64_t>(value)
                                    ? json::Node::makeNumber(json::Number::fromInt(std::get<std::int64_t>(value)))
                                    : json::Node::makeString(std::get<std::string>(value)));
    }
    return object;
}

}  // namespace bw::devices
