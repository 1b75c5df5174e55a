/*
 * Holds the built-in notification texts and timings and turns a variant into finished content.
 * Each builder function returns a general variant list, a second list whose variants use {name},
 * and a timing. The constructor files nearly all of them in groups under their push ids, where
 * entry finds them. Texts are stored as keys and go through Translation when assembleContent runs,
 * which is also when names are filled in.
 */
#include "services/notifications/notifications_info_holder.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/translation/translation.h"

namespace bw {

namespace {

using H = NotificationsInfoHolder;

// Lets the tables below call H::_ without its prefix.
std::string _(std::string_view key) {
    return H::_(key);
}

// Timing {first after, then every, count} in milliseconds; the texts exactly as the translation tables key them.
PushInfo day0Info() {
    // The first delay of 28,800,000 ms is 8 hours, with no repeat interval and a count of 1. The
    // variant "v1-per" needs a value for {dog} as well as {name}.
    return {
        {
            {"v1", _("I need your help in the Mansion."), _("Come back, Alice🏡")},
            {"v2", _("Time to merge"), _("Visit the Town again!🌳🐾")},
            {"v3", std::nullopt, _("Help Alice's grandparents to rebuild the Mansion!🏠🛋")},
            {"v4", std::nullopt, _("Your beautiful Mansion needs its owner.🏠🗝 Come back!")},
            {"v5", std::nullopt, _("Life in the Mansion isn't the same without you. Come back!🏡🐶🐱")},
        },
        {
            {"v1-per", _("{name}, have you seen {dog}?"), _("Help to find the dog! 🐶")},
            {"v2-per", std::nullopt, _("{name}, the Mansion needs your help!🛋🖼")},
            {"v3-per", std::nullopt, _("{name}, the house is empty without you.🛋🔑 When will you come back?")},
        },
        {28'800'000, 0, 1},
    };
}

PushInfo day1Info() {
    // Both intervals are 86,400,000 ms, which is 24 hours, with a count of 2.
    return {
        {
            {"v1", _("I need your help in the Mansion."), _("Come back, Alice🛋🔑")},
            {"v2", _("The dog and I are missing you."), _("Come back!🐕")},
            {"v3", std::nullopt, _("Help Alice's grandparents to rebuild the house!🛋")},
            {"v4", std::nullopt, _("Time to Merge!🐈🐕🐾")},
            {"v5", std::nullopt, _("Help to decorate the home!🛋🖼🔑")},
        },
        {
            {"v1-per", _("{name}, have you seen {dog}?"), _("Help to find the dog! 🐶")},
            {"v2-per", std::nullopt, _("{name}, we need your help to choose a new sofa!🛋")},
            {"v3-per", std::nullopt, _("{name}, which color of carpets should we choose?🛏🏺")},
        },
        {86'400'000, 86'400'000, 2},
    };
}

PushInfo day4Info() {
    // 345,600,000 ms is 4 days and 172,800,000 ms is 2 days. The number in the function's name
    // matches the first delay, so the two should change together.
    return {
        {
            {"v1", std::nullopt, _("Come back to decorate the Master bedroom!🛏🖼")},
            {"v2", std::nullopt, _("🎁Continue your adventure today!")},
        },
        {
            {"v1-per", std::nullopt, _("Hi, {name}! Alice and cat Orchid are waiting for you! 🐈")},
        },
        {345'600'000, 172'800'000, 2},
    };
}

PushInfo day10Info() {
    // The first delay is 10 days and the interval 4 days. The second list is empty, so code
    // choosing a variant with {name} must be ready to find none.
    return {
        {
            {"v1", std::nullopt, _("We can renovate the Mansion together!🏠🛠 Let's play now! Alice.")},
            {"v2", std::nullopt, _("Choose a new carpet, sofa, and chair in the Hall!🛋 Come back in Harrowgate!")},
        },
        {},
        {864'000'000, 345'600'000, 4},
    };
}

PushInfo day30Info() {
    // The first delay, 2,592,000,000 ms or 30 days, is above the signed 32-bit maximum of
    // 2,147,483,647, so the field that takes it has to be wider than that.
    return {
        {
            {"v1", std::nullopt, _("The animals in your Villa are sad and hungry.🐈🐩 Come back!")},
            {"v2", std::nullopt, _("We can renovate the Mansion together!🏠🛋 Alice.")},
        },
        {
            {"v1-per", std::nullopt, _("{name}! The Mansion animals 🐩🐈🐦 needs your attention. Alice.")},
            {"v2-per", std::nullopt,
             _("{name}, I can't choose the wallpaper color in the Mansion without you!🏡 Come back! Alice.")},
        },
        {2'592'000'000, 345'600'000, 16},
    };
}

PushInfo dailyBonusInfo() {
    // The delay comes from a constant of the holder class, so changing that constant moves this
    // notification too. The interval of 0 goes with a count of 1.
    return {
        {
            {"v1", std::nullopt, _("🎁 Start your day with a bonus. Get your daily reward in Harrowgate!")},
            {"v2", std::nullopt, _("Come back to get free rewards!🎉 Alice.")},
            {"v3", std::nullopt, _("The Mansion misses you. I have prepared a gift for you 🎁. Alice!")},
        },
        {
            {"v1-per", _("{name}, start your day with a bonus!"), _("🎁 Your daily reward is waiting for you!")},
            {"v2-per", std::nullopt, _("{name}! Come back to get free rewards!🎉 Alice.")},
            {"v3-per", _("{name}, the Mansion 🐾 misses you."), _("I have prepared a gift for you 🎁. Alice!")},
        },
        {H::DAILY_BONUS_USAGE_INTERVAL, 0, 1},
    };
}

PushInfo coinsPopUpRewardedInfo() {
    // Timed by a class constant like the daily bonus, and without any variants that use {name}.
    return {
        {
            {"v1", std::nullopt, _("Your free coins are ready! Come back to pick up the prize!")},
        },
        {},
        {H::COINS_POPUP_REWARDED_USAGE_INTERVAL, 0, 1},
    };
}

PushInfo fullEnergyInfo() {
    // The empty braces set no timing of their own here; an energy request brings its intervals and
    // count along when it is scheduled.
    return {
        {
            {"v1", std::nullopt, _("Energy is fully recharged! Time to merge!")},
        },
        {
            {"v1-per", _("{name}!"), _("Energy is fully recharged! Time to merge!")},
        },
        {},
    };
}

PushInfo halfEnergyInfo() {
    // This text has a curly apostrophe. Since the text itself is the translation key, typing a
    // straight one would make a different key.
    return {
        {
            {"v1", std::nullopt, _("You’ve got some energy! Come and merge!")},
        },
        {
            {"v1-per", _("{name}!"), _("You’ve got some energy! Come and merge!")},
        },
        {},
    };
}

PushInfo chestInfo() {
    // As with energy, the table gives no interval or count for this category.
    return {
        {
            {"v1", std::nullopt, _("Your chest is ready to open!")},
        },
        {
            {"v1-per", _("{name}!"), _("Your chest is ready to open!")},
        },
        {},
    };
}

PushInfo uncompletedTaskInfo() {
    // 3,600,000 ms is one hour, with a count of 1.
    return {
        {
            {"v1", std::nullopt, _("Oh! You forgot to complete a task!")},
        },
        {
            {"v1-per", _("{name}!"), _("Oh! You forgot to complete a task!")},
        },
        {3'600'000, 0, 1},
    };
}

PushInfo generatorInfo() {
    // The same text stands in both lists, so an edit to one must be repeated in the other for them
    // to go on sharing a translation key.
    return {
        {
            {"v1", std::nullopt, _("All your supplies are ready! Let’s make more items!")},
        },
        {
            {"v1-per", _("{name}!"), _("All your supplies are ready! Let’s make more items!")},
        },
        {},
    };
}

std::optional<std::string> translate(const std::optional<std::string>& key, const TranslationValues& values) {
    // A variant without a title keeps it unset, so no empty key is looked up. The main text is not
    // optional and is translated directly in assembleContent.
    if (!key) return std::nullopt;
    return Translation::_(*key, values);
}

}  // namespace

NotificationContent VariantInfo::assembleContent() const {
    // No names means no values for placeholders, which suits the variants of the first lists, as
    // none of them contains {name} or {dog}.
    return assembleContent({});
}

NotificationContent VariantInfo::assembleContent(const std::map<std::string, std::string>& names) const {
    TranslationValues values;
    for (const auto& [name, value] : names) values.emplace_back(name, value);
    // The id is passed twice, as the content's id and as its data: "v1" ends up in both. An empty
    // id would make NotificationContent drop the translated texts.
    return NotificationContent(variantId, translate(title, values), Translation::_(text, values), variantId);
}

NotificationsInfoHolder& NotificationsInfoHolder::Instance() {
    // A function-local static is built on the first call, and the language guarantees a single
    // construction even if several threads arrive together.
    static const auto instance = std::unique_ptr<NotificationsInfoHolder>(new NotificationsInfoHolder());
    return *instance;
}

NotificationsInfoHolder::NotificationsInfoHolder()
    : day0Pushes(day0Info()),
      OnAppLaunchInfo{{std::string(PUSH_ID_PLANNED_REMINDER_1), day1Info()},
                      {std::string(PUSH_ID_PLANNED_REMINDER_4), day4Info()},
                      {std::string(PUSH_ID_PLANNED_REMINDER_10), day10Info()},
                      {std::string(PUSH_ID_PLANNED_REMINDER_30), day30Info()}},
      DailyBonusInfo{{std::string(PUSH_ID_DAILY_BONUS), dailyBonusInfo()}},
      CoinsPopUpRewardedInfo{{std::string(PUSH_ID_COINS_POPUP_REWARDED), coinsPopUpRewardedInfo()}},
      EnergyInfo{{std::string(PUSH_ID_FULL_ENERGY), fullEnergyInfo()},
                 {std::string(PUSH_ID_HALF_ENERGY), halfEnergyInfo()}},
      ChestInfo{{std::string(PUSH_ID_CHEST), chestInfo()}},
      UncompletedTaskInfo{{std::string(PUSH_ID_UNCOMPLETED_TASK), uncompletedTaskInfo()}},
      GeneratorInfo{{std::string(PUSH_ID_GENERATOR), generatorInfo()}} {}

// Searches just the group it is given and returns a reference into it, so a change made through
// the result alters the stored table.
PushInfo& NotificationsInfoHolder::entry(PushInfoList& group, std::string_view pushId) {
    const auto found =
        std::find_if(group.begin(), group.end(), [pushId](const auto& item) { return item.first == pushId; });
    // An id from another group, such as the chest id looked up in EnergyInfo, throws with the id
    // in the message; no blank entry is added.
    if (found == group.end()) throw std::out_of_range("no notification category " + std::string(pushId));
    return found->second;
}

}  // namespace bw
