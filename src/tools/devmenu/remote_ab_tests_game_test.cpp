/*
 * Draws the A/B test panel afresh from RemoteConfigManager on each call; between calls it keeps
 * just the chosen test's id and the config toggle. Both halves turn sections into text through the
 * same helper.
 */
#include "tools/devmenu/remote_ab_tests_game_test.h"

#include <vector>

#include "config/remote/remote_config_manager.h"

namespace bw {

namespace {

// "<section>/<key>: <line>" for each line of the section.
void appendLineTexts(std::vector<std::string>& texts, const RemoteConfigEntry& section) {
    for (const auto& [key, line] : section.configLines)
        texts.push_back(section.id + "/" + key + ": " + line.displayText());
}

}  // namespace

bool RemoteAbTestsGameTest::isActive() const {
    return parent().isPlaying() && RemoteConfigManager::Instance().isAbTestsActive();
}

void RemoteAbTestsGameTest::drawWidget() {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    drawActiveTests(config);
    drawRemoteConfig(config);
}

void RemoteAbTestsGameTest::drawActiveTests(RemoteConfigManager& config) {
    Header("Active Tests");
    const std::vector<std::string> tests = config.getActiveTests();
    for (const std::string& testId : tests) Label("- " + testId + ": " + config.getTestVariant(testId).value_or(""));
    // A null result means no choice and is stored as an empty id, which ends this part of the
    // panel below.
    const std::string* chosen = Dropdown("Test", chosenTest_, tests);
    chosenTest_ = chosen ? *chosen : std::string();
    if (chosenTest_.empty()) return;
    if (Button("Stop " + chosenTest_)) {
        config.stopTest(chosenTest_);
        chosenTest_.clear();
        // The choice has just been cleared, so going on would look up a variant for an empty id.
        return;
    }
    Header("Config");
    const std::optional<RemoteAbTestVariant> variant = config.getTestVariantInfo(chosenTest_);
    if (!variant) {
        Label("<Missing>");
        return;
    }
    std::vector<std::string> texts;
    for (const RemoteConfigEntry& section : variant->entries) appendLineTexts(texts, section);
    for (const std::string& text : texts) Label(text);
}

void RemoteAbTestsGameTest::drawRemoteConfig(const RemoteConfigManager& config) {
    Header("Remote config");
    showConfig_ = Toggle("Show Config", showConfig_);
    if (!showConfig_) return;
    std::vector<std::string> texts;
    for (const RemoteConfigEntry* section : config.getRemoteConfigEntries()) appendLineTexts(texts, *section);
    // The test is on the lines gathered, not on the sections, so sections that hold no lines also
    // give this label.
    if (texts.empty()) Label("<Nothing>");
    for (const std::string& text : texts) Label(text);
}

}  // namespace bw
