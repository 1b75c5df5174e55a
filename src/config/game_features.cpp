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

constexpr FeatureSwitches shippedSwitches{};

#if BW_DEV_BUILD
const FeatureSwitches* overridden = nullptr;
FeatureSwitches developmentSwitches{};
bool developmentSwitchesSet = false;

using SwitchField = bool FeatureSwitches::*;
constexpr std::array<std::pair<std::string_view, SwitchField>, 20> kSwitchFields{{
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
    if (overridden) return *overridden;
    if (developmentSwitchesSet) return developmentSwitches;
#endif
    return shippedSwitches;
}

#if BW_DEV_BUILD
ScopedFeatureSwitches::ScopedFeatureSwitches(const FeatureSwitches& switches)
    : previous_(overridden), switches_(switches) {
    overridden = &switches_;
}

ScopedFeatureSwitches::~ScopedFeatureSwitches() {
    overridden = previous_;
}

void GameFeatures::applyDevelopmentSettings() {
    const std::optional<std::string> names = engine::Settings::get("dev.features");
    developmentSwitchesSet = false;
    if (!names) return;
    FeatureSwitches switches = shippedSwitches;
    std::string_view rest = *names;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = trimmed(rest.substr(0, comma));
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
    developmentSwitches = switches;
    developmentSwitchesSet = true;
}
#endif

}  // namespace bw
