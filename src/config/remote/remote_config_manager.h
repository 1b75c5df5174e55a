#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote/ab_test_storage.h"
#include "config/remote/i_remote_ab_test_runner.h"
#include "config/remote/remote_config_package.h"
#include "core/runtime/singleton.h"
#include "core/utils/random_source.h"
#include "platform/async/task.h"

namespace bw {

// Holds the remote configuration of the last log-in and the player's A/B test assignments. Every read names
// its own default, used while no package or no matching line is there. Lives for the whole process; main
// thread only.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    static constexpr const char* kSkipVariant = "skip";

    // `storage` keeps the assignments (the enciphered store when none); `random` draws the assignments (the
    // shared source when none).
    explicit RemoteConfigManager(std::shared_ptr<IAbTestStorage> storage = nullptr,
                                 std::shared_ptr<IRandomSource> random = nullptr);

    // A missing line, or one of another type, logs "[Remote config] Missing <section>/<key>" and gives the
    // default; a line holding 0 (or an empty text) gives the default without a log.
    std::int32_t getInt(std::string_view section, std::string_view key, std::int32_t defaultValue);
    // The line's thousandths as a float.
    float getFloat(std::string_view section, std::string_view key, float defaultValue);
    std::string getString(std::string_view section, std::string_view key, std::string_view defaultValue);
    // An Integer line above 0.
    bool getBool(std::string_view section, std::string_view key);
    // The Integer lines baseKey[0], baseKey[1], ... up to the first that is missing, of another type or 0.
    std::vector<std::int32_t> getIntEntryArray(std::string_view section, std::string_view baseKey);
    bool hasInt(std::string_view section, std::string_view key);

    // Looking up a line adds its section, empty, when the package lacks it. None before the first package.
    const RemoteConfigLine* getLine(std::string_view section, std::string_view key);
    const RemoteConfigLine* getLineOfType(std::string_view section, std::string_view key, RemoteConfigDataType type);

    // Replaces the whole package. Once the A/B tests are set up, the variants already assigned override
    // the new package's sections too.
    void setRemoteConfig(RemoteConfigPackage package);
    // The "remoteConfig" object of a log-in answer; an object that cannot be read is logged and the package
    // stays as it was.
    void setRemoteConfig(const JSONObject& remoteConfig);
    const std::optional<RemoteConfigPackage>& remoteConfig() const { return remoteConfig_; }
    // Every section of the current package.
    std::vector<const RemoteConfigEntry*> getRemoteConfigEntries() const;

    // Once per process: reads the stored assignments, stops the finished tests, starts the running ones the
    // player may join and lets their variants override the package's sections.
    async::Task<> initAbTests(std::shared_ptr<IRemoteAbTestRunner> runner);
    bool isAbTestsActive() const { return testRunner_ != nullptr; }

    std::vector<std::string> getActiveTests() const;
    std::optional<std::string> getTestVariant(std::string_view testId) const;
    bool isTestActive(std::string_view testId) const;
    // The assigned variant among the current package's running tests; none for "skip", an unknown test or
    // an unknown variant.
    std::optional<RemoteAbTestVariant> getTestVariantInfo(std::string_view testId) const;

    static bool canStartTest(const RemoteAbTest& test, bool isNewPlayer);
    // Assigns a variant (or "skip" outside the audience share) unless one is assigned; answers it.
    std::string startTest(const RemoteAbTest& test);
    void stopTest(std::string_view testId);
    // The package's section of the same id takes every line of `section` (see RemoteConfigEntry::overrideWith).
    void overrideEntry(const RemoteConfigEntry& section);
    void saveActiveTests();

private:
    IRandomSource& random() const;
    // Lets the assigned variant of `test`, when it has one, override the package's sections.
    void applyAssignedVariant(const RemoteAbTest& test);
    static void logMissing(std::string_view section, std::string_view key);

    std::shared_ptr<IAbTestStorage> storage_;
    std::shared_ptr<IRandomSource> random_;
    std::optional<RemoteConfigPackage> remoteConfig_;
    std::shared_ptr<IRemoteAbTestRunner> testRunner_;
    std::map<std::string, std::string> activeTests_;
};

}  // namespace bw
