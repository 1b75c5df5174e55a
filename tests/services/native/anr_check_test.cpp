/*
 * Feeds breadcrumbs to the watchdog plug-in wrapper and checks what reaches Java, what the wrapper
 * keeps and what is logged. The journal shows the calls made, while message() shows the full text
 * held on the native side.
 */
#include "native_fixture.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

class AnrCheckTest : public test::NativeFixture {
protected:
    // What the watchdog plug-in was handed, in order.
    std::vector<std::string> handed() const { return journalWith("\"setMessage\""); }
    static std::string handedLine(const std::string& text) {
        return R"({"call":"com/ploxa/anrcheck/AnrCheck","method":"setMessage","argument":")" + text + "\"}";
    }
};

// The repeat is dropped because the text has not changed. The empty breadcrumb is dropped too and
// does not wipe the message or the crash metadata.
TEST_F(AnrCheckTest, ARepeatedOrEmptyBreadcrumbReachesThePlugInOnce) {
    plugins.anr.setMessage("ScL.CLS3");
    plugins.anr.setMessage("ScL.CLS3");
    plugins.anr.setMessage("");
    EXPECT_EQ(handed(), (std::vector<std::string>{handedLine("ScL.CLS3")}));
    EXPECT_EQ(plugins.anr.message(), "ScL.CLS3");
    EXPECT_EQ(engine::Log::crashMetadata("AnrCheck"), "ScL.CLS3");
}

// Both texts are cut to 11 characters. The count is by character and not by byte: Ä takes two
// bytes in UTF-8 but counts once.
TEST_F(AnrCheckTest, ALongBreadcrumbIsCutForThePlugInWhileTheMessageKeepsItAll) {
    plugins.anr.setMessage("P.EPUBSPU12345678");
    plugins.anr.setMessage("P.EPUBSPU12345678");
    plugins.anr.setMessage("Ä.abcdefghijk");
    EXPECT_EQ(handed(), (std::vector<std::string>{handedLine("P.EPUBSPU12"), handedLine("Ä.abcdefghi")}));
    EXPECT_EQ(plugins.anr.message(), "Ä.abcdefghijk");
}

// Capitals win wherever they stand, so energyPopUp gives PU. Without any, the first four
// characters are used, or the whole name if it is shorter.
TEST_F(AnrCheckTest, ShortNamesAreTheCapitalsOrTheFirstFourCharacters) {
    const struct {
        const char* name;
        const char* tag;
    } cases[] = {{"ChooseLevelScene", "CLS"}, {"Loading", "L"}, {"abc", "abc"},
                 {"popupwindow", "popu"},     {"", ""},         {"energyPopUp", "PU"}};
    for (const auto& [name, tag] : cases) EXPECT_EQ(plugins.anr.shortenName(name), tag) << name;
}

// The failed call does not stop the new message from being kept.
TEST_F(AnrCheckTest, AMissingWatchdogIsLoggedAtEachBreadcrumbAndTheGameGoesOn) {
    setRules(R"({"classes": [{"class": "com/ploxa/anrcheck/AnrCheck", "lookup": "missing"}]})");
    plugins.anr.setMessage("EssLoad.st");
    plugins.anr.setMessage("EssLoad.fn");
    int failures = 0;
    for (const test::LogLine& line : logLines())
        if (line.text.find("Class not found: com/ploxa/anrcheck/AnrCheck") != std::string::npos) ++failures;
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(plugins.anr.message(), "EssLoad.fn");
}

TEST_F(AnrCheckTest, TheDebugSwitchLogsEachBreadcrumbInFull) {
    plugins.anr.setMessage("FirstLd.fn");
    EXPECT_FALSE(logContains("[AnrCheck] Message: "));
    plugins.anr.setShowDebug(true);
    plugins.anr.setMessage("RewVid.st.long.text");
    EXPECT_TRUE(logContains("[AnrCheck] Message: RewVid.st.long.text"));
}

}  // namespace
}  // namespace bw
