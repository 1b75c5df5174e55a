/*
 * Answers typed configuration reads from the current package and runs the player's A/B tests on
 * top of it. Variants are merged into the package's own sections, so reads need no knowledge of
 * tests. Replacing the package drops those merges, and setRemoteConfig lays them on again from the
 * assignments. Tests are started and stopped only for a package that is present when initAbTests
 * has finished loading the stored assignments; a later package only gets the overrides of existing
 * assignments. Each change to the assignments is handed to the storage at once.
 */
#include "config/remote/remote_config_manager.h"

#include <fmt/format.h>

#include "config/remote/active_test_holder.h"
#include "core/json/json_conversion.h"
#include "core/utils/exception_message.h"
#include "core/utils/u_random.h"
#include "platform/engine/log.h"

namespace bw {

// The storage is never null after this, so saveActiveTests can use it unchecked. A null random
// source stays null and is resolved by random() at each draw.
RemoteConfigManager::RemoteConfigManager(std::shared_ptr<IAbTestStorage> storage, std::shared_ptr<IRandomSource> random)
    : storage_(storage ? std::move(storage) : std::make_shared<EncipheredAbTestStorage>()),
      random_(std::move(random)) {}

IRandomSource& RemoteConfigManager::random() const {
    return random_ ? *random_ : URandom::sharedSource();
}

void RemoteConfigManager::logMissing(std::string_view section, std::string_view key) {
    engine::Log::error(fmt::format("[Remote config] Missing {}/{}", section, key));
}

std::int32_t RemoteConfigManager::getInt(std::string_view section, std::string_view key, std::int32_t defaultValue) {
    const RemoteConfigLine* line = getLineOfType(section, key, RemoteConfigDataType::Integer);
    if (!line) {
        logMissing(section, key);
        return defaultValue;
    }
    // A stored 0 counts as "not set": with a default of 5, a line holding 0 gives 5, so a zero
    // cannot be delivered this way.
    return line->intValue != 0 ? line->intValue : defaultValue;
}

float RemoteConfigManager::getFloat(std::string_view section, std::string_view key, float defaultValue) {
    const RemoteConfigLine* line = getLineOfType(section, key, RemoteConfigDataType::Float);
    if (!line) {
        logMissing(section, key);
        return defaultValue;
    }
    // The zero test is made on the whole thousandths, before conversion: 250 gives 0.25, while 0
    // gives the default.
    return line->intValue != 0 ? line->floatValue() : defaultValue;
}

std::string RemoteConfigManager::getString(std::string_view section, std::string_view key,
                                           std::string_view defaultValue) {
    const RemoteConfigLine* line = getLineOfType(section, key, RemoteConfigDataType::String);
    if (!line) {
        logMissing(section, key);
        return std::string(defaultValue);
    }
    return line->stringValue.empty() ? std::string(defaultValue) : line->stringValue;
}

bool RemoteConfigManager::getBool(std::string_view section, std::string_view key) {
    const RemoteConfigLine* line = getLineOfType(section, key, RemoteConfigDataType::Integer);
    if (!line) {
        logMissing(section, key);
        return false;
    }
    // Here 0 is a real answer, false, and is not logged; negative values are false too.
    return line->intValue > 0;
}

std::vector<std::int32_t> RemoteConfigManager::getIntEntryArray(std::string_view section, std::string_view baseKey) {
    std::vector<std::int32_t> values;
    for (int index = 0;; ++index) {
        // Uses getLineOfType directly because a missing line is the normal end of the list and
        // must not be logged. Lines [0]=5, [1]=7, [2]=0, [3]=9 give {5, 7}; the 9 is never
        // reached.
        const RemoteConfigLine* line =
            getLineOfType(section, fmt::format("{}[{}]", baseKey, index), RemoteConfigDataType::Integer);
        if (!line || line->intValue == 0) return values;
        values.push_back(line->intValue);
    }
}

bool RemoteConfigManager::hasInt(std::string_view section, std::string_view key) {
    const RemoteConfigLine* line = getLineOfType(section, key, RemoteConfigDataType::Integer);
    return line && line->intValue != 0;
}

const RemoteConfigLine* RemoteConfigManager::getLine(std::string_view section, std::string_view key) {
    if (!remoteConfig_) return nullptr;
    // May insert an empty section, which is why the reads are not const. The returned line pointer
    // survives such insertions, since map nodes do not move, but not the replacement of the
    // package.
    const RemoteConfigEntry& entry = remoteConfig_->getOrCreate(section);
    auto found = entry.configLines.find(key);
    return found == entry.configLines.end() ? nullptr : &found->second;
}

const RemoteConfigLine* RemoteConfigManager::getLineOfType(std::string_view section, std::string_view key,
                                                           RemoteConfigDataType type) {
    const RemoteConfigLine* line = getLine(section, key);
    return line && line->dataType == type ? line : nullptr;
}

void RemoteConfigManager::setRemoteConfig(RemoteConfigPackage package) {
    remoteConfig_ = std::move(package);
    // Before initAbTests has set the runner there are no loaded assignments to apply; it merges
    // the variants itself after loading.
    if (!isAbTestsActive()) return;
    for (const RemoteAbTest& test : remoteConfig_->activeTests) applyAssignedVariant(test);
}

void RemoteConfigManager::setRemoteConfig(const JSONObject& remoteConfig) {
    // Read into a local package, so that a failure halfway leaves the current one untouched. Only
    // JsonConversionError is handled; other exceptions reach the caller.
    RemoteConfigPackage package;
    try {
        package.fromJSON(remoteConfig);
    } catch (const JsonConversionError&) {
        engine::Log::error("[Remote config] The package cannot be read and is ignored: " + currentExceptionMessage());
        return;
    }
    setRemoteConfig(std::move(package));
}

std::vector<const RemoteConfigEntry*> RemoteConfigManager::getRemoteConfigEntries() const {
    std::vector<const RemoteConfigEntry*> sections;
    if (!remoteConfig_) return sections;
    // The pointers lead into the current package and end with it.
    for (const auto& [id, section] : remoteConfig_->entries) sections.push_back(&section);
    return sections;
}

async::Task<> RemoteConfigManager::initAbTests(std::shared_ptr<IRemoteAbTestRunner> runner) {
    if (testRunner_ || !runner) co_return;
    // Set before the first suspension, so a second call made while the load is pending returns at
    // the check above.
    testRunner_ = runner;
    std::shared_ptr<IAbTestStorage> storage = storage_;
    std::optional<ActiveTestHolder> stored;
    try {
        stored = co_await storage->load();
    } catch (const std::exception&) {
        engine::Log::error("[Remote config] The stored A/B tests cannot be read: " + currentExceptionMessage());
    }
    // A failed or empty load is no obstacle: the tests below are then drawn as for a player
    // without assignments.
    if (stored) activeTests_ = stored->activeTests;
    const bool isNewPlayer = runner->isNewPlayer();
    if (!remoteConfig_) co_return;

    // Finished tests go first, so their assignments are removed before any variant is merged.
    for (const std::string& testId : remoteConfig_->finishedTests) stopTest(testId);
    // The runner is called from inside this loop, so its callbacks must not replace the package
    // being walked.
    for (const RemoteAbTest& test : remoteConfig_->activeTests) {
        // An assigned test skips canStartTest: a player who joined as new keeps the variant after
        // ceasing to be new.
        if (!isTestActive(test.testId) && canStartTest(test, isNewPlayer)) startTest(test);
        const std::optional<std::string> variantId = getTestVariant(test.testId);
        if (!variantId) continue;
        applyAssignedVariant(test);
        // Also called for a test started just above, right after onNewTestStart, and for players
        // assigned "skip".
        runner->onTestContinue(test, *variantId);
    }
}

void RemoteConfigManager::applyAssignedVariant(const RemoteAbTest& test) {
    const std::optional<std::string> variantId = getTestVariant(test.testId);
    if (!variantId) return;
    const RemoteAbTestVariant* variant = test.getVariant(*variantId);
    if (!variant) return;
    // The variant's sections live in the package's `activeTests`, apart from `entries`, so merging
    // does not disturb this loop.
    for (const RemoteConfigEntry& section : variant->entries) overrideEntry(section);
}

std::vector<std::string> RemoteConfigManager::getActiveTests() const {
    std::vector<std::string> ids;
    ids.reserve(activeTests_.size());
    for (const auto& [testId, variantId] : activeTests_) ids.push_back(testId);
    return ids;
}

std::optional<std::string> RemoteConfigManager::getTestVariant(std::string_view testId) const {
    auto found = activeTests_.find(std::string(testId));
    if (found == activeTests_.end()) return std::nullopt;
    return found->second;
}

bool RemoteConfigManager::isTestActive(std::string_view testId) const {
    return activeTests_.contains(std::string(testId));
}

std::optional<RemoteAbTestVariant> RemoteConfigManager::getTestVariantInfo(std::string_view testId) const {
    const std::optional<std::string> variantId = getTestVariant(testId);
    if (!variantId || !remoteConfig_) return std::nullopt;
    for (const RemoteAbTest& test : remoteConfig_->activeTests) {
        if (test.testId != testId) continue;
        const RemoteAbTestVariant* variant = test.getVariant(*variantId);
        // Handed out as a copy, so it stays valid when the package is replaced.
        if (variant) return *variant;
        return std::nullopt;
    }
    return std::nullopt;
}

bool RemoteConfigManager::canStartTest(const RemoteAbTest& test, bool isNewPlayer) {
    // startTest picks a random element of `variants`, so an empty list must be refused here;
    // startTest does not check it itself.
    if (test.maxAudience == 0 || test.variants.empty()) return false;
    switch (test.audience) {
        case AbTestAudience::AllPlayers:
            return true;
        case AbTestAudience::NewPlayersOnly:
            return isNewPlayer;
        case AbTestAudience::Unknown:
            break;
    }
    return false;
}

std::string RemoteConfigManager::startTest(const RemoteAbTest& test) {
    // An existing assignment, "skip" included, is final until stopTest, so the player is not drawn
    // again on a later launch.
    if (const std::optional<std::string> assigned = getTestVariant(test.testId)) return *assigned;
    const std::int32_t draw = random().range(0, 100);
    // The variant takes a second draw from the same source, made only when the first one lets the
    // player in.
    std::string variantId = draw <= test.maxAudience ? URandom::getArrayRandomElement(test.variants, random()).variantId
                                                     : std::string(kSkipVariant);
    // Recorded and saved before the runner is told, so a runner that asks for the assignment
    // already finds it.
    activeTests_.insert_or_assign(test.testId, variantId);
    saveActiveTests();
    if (testRunner_) testRunner_->onNewTestStart(test, variantId);
    return variantId;
}

void RemoteConfigManager::stopTest(std::string_view testId) {
    // Saves only when an assignment was really removed, since finished test ids come again with
    // each package.
    if (activeTests_.erase(std::string(testId)) > 0) saveActiveTests();
}

void RemoteConfigManager::overrideEntry(const RemoteConfigEntry& section) {
    // Without a package an empty one is created, and from then on reads no longer see "no
    // package".
    if (!remoteConfig_) remoteConfig_.emplace();
    remoteConfig_->getOrCreate(section.id).overrideWith(section);
}

void RemoteConfigManager::saveActiveTests() {
    ActiveTestHolder holder;
    holder.activeTests = activeTests_;
    storage_->save(holder);
}

}  // namespace bw
