/*
 * Gives analytics tests a clean facade, clean SDK states and helpers for reading what reached the
 * native side. Providers send through senderTo into the recording plug-ins, which write each
 * parcel as a journal line. parcelsTo and recorded then filter that journal by plug-in class or by
 * service. The remaining helpers build parameters, users and payments with fixed values.
 */
#pragma once

#include "../native/native_fixture.h"
#include "core/json/json_object.h"
#include "platform/engine/preferences.h"
#include "services/analytics/analytics_utilities.h"
#include "services/analytics/providers/statistics2_facebook.h"
#include "services/analytics/providers/statistics2_firebase.h"
#include "services/analytics/statistics2.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bw::test {

// The parcels to the plug-in class among journal lines, each as JSON text.
inline std::vector<std::string> parcelsIn(const std::vector<std::string>& lines, std::string_view javaClass) {
    std::vector<std::string> parcels;
    for (const std::string& line : lines) {
        const JSONObject object = JSONObject::createFromString(line);
        // Journal lines for other classes, or with no call key, do not match and are skipped.
        if (object.getString("call") != javaClass) continue;
        const auto argument = object.getObject("argument");
        // A call without an argument is kept as an empty string, so the size of the result equals
        // the number of calls.
        parcels.push_back(argument ? argument->ToString() : std::string());
    }
    return parcels;
}

// Fresh plug-ins and recorder with a fresh analytics facade, fresh SDK states and fresh preferences.
class AnalyticsFixture : public NativeFixture {
protected:
    AnalyticsFixture() {
        Statistics2::resetForTests();
        // Both SDK wrappers keep state for the whole process; left alone, a start-up made in one
        // test would still count in the next.
        Statistics2_Firebase::resetProcessState();
        Statistics2_Facebook::resetProcessState();
        engine::Preferences::setCurrent(nullptr);
    }
    // Runs before the base class releases the plug-ins. Providers may hold a sender that points
    // into this object, so they are let go first.
    ~AnalyticsFixture() override { Statistics2::resetForTests(); }

    // Sends to the fixture's plug-ins, so each parcel is a journal line.
    AnalyticsParcelSender senderTo(std::string_view javaClass) {
        // The class name is copied because a view could outlive its text. The fixture is captured
        // by pointer, so a sender must not be used after it.
        return [this, javaClass = std::string(javaClass)](const SdkParcel& parcel) {
            plugins.android.sendParcel(javaClass, std::string(AnalyticsUtilities::kJavaMethod), parcel);
        };
    }

    // The parcels the plug-in class received, each as JSON text.
    std::vector<std::string> parcelsTo(std::string_view javaClass) const {
        return parcelsIn(plugins.journal.lines(), javaClass);
    }

    // The recorder's lines of one service, each without its "analytics" key.
    std::vector<std::string> recorded(std::string_view service) const {
        std::vector<std::string> found;
        for (const std::string& line : plugins.journal.lines()) {
            // For the service firebase, the line {"analytics":"firebase","event":"x"} becomes
            // {"event":"x"}. The analytics key has to come first and be followed by another, or
            // the line is not found.
            const std::string prefix = R"({"analytics":")" + std::string(service) + R"(",)";
            if (line.rfind(prefix, 0) == 0) found.push_back("{" + line.substr(prefix.size()));
        }
        return found;
    }

    static StatisticsParametersPtr parameters(
        std::initializer_list<std::pair<const char*, StatisticsParameters::Value>> pairs) {
        auto list = std::make_shared<StatisticsParameters>();
        for (const auto& [key, value] : pairs) list->setKey(key, value);
        return list;
    }
    static StatisticsParameters::Value number(std::int32_t value) {
        return StatisticsParameters::Value::createInt(value);
    }
    static StatisticsParameters::Value text(std::string value) {
        return StatisticsParameters::Value::createString(std::move(value));
    }

    static std::shared_ptr<StatisticsUserData> user(std::string playerId, std::int32_t launch, std::int32_t level) {
        return std::make_shared<StatisticsUserData>(StatisticsUserData{std::move(playerId), launch, level});
    }
    // The price may be absent, to build a payment whose price is unknown, and extra parameters are
    // null unless given.
    static RealMoneyPayment payment(std::optional<InAppPrice> price, StatisticsParametersPtr extra = nullptr) {
        return RealMoneyPayment{
            "guid-1", "crystals_10", std::move(price), "crystals", INativeProduct{"GPA.1234"}, std::move(extra)};
    }
};

}  // namespace bw::test
