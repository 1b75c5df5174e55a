/*
 * Keeps one process-wide slot for the economy's analytics and answers with a fallback that drops
 * reports while nothing is installed. Callers can therefore report through current() without
 * checking first; isInstalled() looks at the installed pointer itself, because current() returns a
 * usable reference in both cases.
 */
#include "game/economy/analytics/economy_analytics.h"

#include "core/runtime/current_slot.h"

namespace bw {

namespace {

class SilentAnalytics final : public IEconomyAnalytics {
public:
    void logGameEconomyEvent(GameEconomyType, PaymentCurrency, std::int32_t, RefererCategory,
                             const std::optional<InGameEventInfo>&, std::string_view) override {}
    void logInnerCurrencyUsage(std::string_view, std::int32_t, PaymentCurrency, const PurchaseReferer&,
                               const std::optional<InGameEventInfo>&) override {}
    void logCrystalUsage(std::int32_t, RefererCategory, std::string_view,
                         const std::optional<InGameEventInfo>&) override {}
    void logBoosterUsage(std::string_view, std::string_view, const std::optional<InGameEventInfo>&) override {}
    void logLevelUp(std::int32_t) override {}
    void logExperienceOverflow(std::int64_t, std::int32_t) override {}
    // Answers as an implementation does when it has no accumulated player information, so readers
    // of the mark need no special case for the fallback.
    std::optional<ExperienceOverflowMark> userInfo() const override { return std::nullopt; }
};

using AnalyticsSlot = CurrentSlot<IEconomyAnalytics, SilentAnalytics>;

}  // namespace

IEconomyAnalytics& EconomyAnalytics::current() {
    return AnalyticsSlot::current();
}

void EconomyAnalytics::install(IEconomyAnalytics* analytics) {
    AnalyticsSlot::install(analytics);
}

bool EconomyAnalytics::isInstalled() {
    return AnalyticsSlot::installed() != nullptr;
}

}  // namespace bw
