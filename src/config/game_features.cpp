/*
 * Decides which set of feature switches holds. Release builds have one constant set. Development
 * builds look first at a shared slot, where a scoped override wins over the set built from the
 * "dev.features" setting, and fall back to the constant set. The public getters read through
 * current() at each call, so a change of the slot shows at the next query.
 */
#include "config/game_features.h"

#if BW_DEV_BUILD
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#endif

namespace bw {

namespace {

// Takes its values from the defaults in FeatureSwitches, so editing a default there changes what
// release builds do.
constexpr FeatureSwitches kShippedSwitches{};

#if BW_DEV_BUILD
// The switches in force instead of the shipped ones: the innermost ScopedFeatureSwitches, else those the
// development settings name.
struct DevelopmentSwitches {
    // Points into a living ScopedFeatureSwitches; null when there is none.
    const FeatureSwitches* overridden = nullptr;
    // Empty when the setting is absent. A setting that is present but blank gives a set equal to
    // the shipped one.
    std::optional<FeatureSwitches> fromSettings;
};

DevelopmentSwitches& development() {
    static DevelopmentSwitches switches;  // current() slot (core/runtime/current_slot.h).
    return switches;
}

using SwitchField = bool FeatureSwitches::*;
// A new field of FeatureSwitches needs an entry here and a larger array size; without the entry
// "dev.features" reports its name as unknown.
constexpr std::array<std::pair<std::string_view, SwitchField>, 21> kSwitchFields{{
    {"salesFeature", &FeatureSwitches::salesFeature},
    {"friendFeature", &FeatureSwitches::friendFeature},
    {"crossPromoFeature", &FeatureSwitches::crossPromoFeature},
    {"dailyBonusFeature", &FeatureSwitches::dailyBonusFeature},
    {"decorDailyBonusFeature", &FeatureSwitches::decorDailyBonusFeature},
    {"updateGameFeature", &FeatureSwitches::updateGameFeature},
    {"multipleRewardedVideoFeature", &FeatureSwitches::multipleRewardedVideoFeature},
    {"achievementsFeature", &FeatureSwitches::achievementsFeature},
    {"animalMetagameFeature", &FeatureSwitches::animalMetagameFeature},
    {"flashSaleChests", &FeatureSwitches::flashSaleChests},
    {"pushNotifications", &FeatureSwitches::pushNotifications},
    {"piggyBankFeature", &FeatureSwitches::piggyBankFeature},
    {"holidayEventFeature", &FeatureSwitches::holidayEventFeature},
    {"growUpEventFeature", &FeatureSwitches::growUpEventFeature},
    {"battlePassEventFeature", &FeatureSwitches::battlePassEventFeature},
    {"treasureChestEventFeature", &FeatureSwitches::treasureChestEventFeature},
    {"magicBallsEventFeature", &FeatureSwitches::magicBallsEventFeature},
    {"deltaDnaReporting", &FeatureSwitches::deltaDnaReporting},
    {"zendeskFeature", &FeatureSwitches::zendeskFeature},
    {"weekendTournamentFeature", &FeatureSwitches::weekendTournamentFeature},
    {"travelWorldEventFeature", &FeatureSwitches::travelWorldEventFeature},
}};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}
#endif

}  // namespace

const FeatureSwitches& GameFeatures::current() {
#if BW_DEV_BUILD
    const DevelopmentSwitches& switches = development();
    // The override comes first so that a test gets its own switches whatever the settings say.
    if (switches.overridden) return *switches.overridden;
    if (switches.fromSettings) return *switches.fromSettings;
#endif
    return kShippedSwitches;
}

#if BW_DEV_BUILD
// Keeps its own copy of the switches, so the argument may be a temporary. The slot then points
// into this object, which therefore must not move.
ScopedFeatureSwitches::ScopedFeatureSwitches(const FeatureSwitches& switches)
    : previous_(development().overridden), switches_(switches) {
    development().overridden = &switches_;
}

// Scopes have to end in the reverse order of their making, or the slot would be left pointing at a
// destroyed one.
ScopedFeatureSwitches::~ScopedFeatureSwitches() {
    development().overridden = previous_;
}

void GameFeatures::applyDevelopmentSettings() {
    const std::optional<std::string> names = engine::Settings::get("dev.features");
    // Cleared before the early return, so applying again after the setting is gone brings back the
    // shipped switches.
    development().fromSettings.reset();
    if (!names) return;
    // Starting from the shipped set means names can only turn switches on; salesFeature stays on
    // even when not named.
    FeatureSwitches switches = kShippedSwitches;
    // `rest` and `name` are views into `names`, which must outlive the loop.
    std::string_view rest = *names;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = trimmed(rest.substr(0, comma));
        // Without a further comma the rest becomes empty, which ends the loop after this last
        // name.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (name.empty()) continue;
        const auto field = std::find_if(kSwitchFields.begin(), kSwitchFields.end(),
                                        [name](const auto& entry) { return entry.first == name; });
        if (field == kSwitchFields.end()) {
            engine::Log::error("[GameFeatures] No feature switch \"" + std::string(name) + "\" (dev.features)");
            continue;
        }
        switches.*(field->second) = true;
        engine::Log::log("[GameFeatures] " + std::string(name) + " on (dev.features)");
    }
    development().fromSettings = switches;
}
#endif

}  // namespace bw
