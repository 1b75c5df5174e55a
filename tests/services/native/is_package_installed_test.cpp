/*
 * Checks how the game opens store pages, other apps and links, using a scripted device whose
 * actions are written to the journal. A test sets the script first, calls the package or device
 * plug-in, then compares the journal lines, so an action that must not happen shows as a missing
 * line. The list of installed packages is read from the device on first need and then kept.
 */
#include "native_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bw {
namespace {

// The iOS id is filled in even when the Android package is empty, so the tests with an empty
// package show that the iOS id does not count here.
ApplicationPackage package(std::string androidPackage) {
    ApplicationPackage app;
    app.androidPackage = std::move(androidPackage);
    app.iosAppStoreId = "123456";
    return app;
}

class IsPackageInstalledTest : public test::NativeFixture {
protected:
    std::vector<std::string> deviceLines() const { return journalWith("\"device\""); }
    static std::string opened(const std::string& url) { return R"({"device":"openUrl","url":")" + url + "\"}"; }
};

// Encoding keeps a package name from adding parameters of its own to the link: & becomes %26, =
// becomes %3D and # becomes %23.
TEST_F(IsPackageInstalledTest, AStorePageNeedsAnAndroidPackageAndItsNameIsEncoded) {
    EXPECT_FALSE(plugins.packages.openStore(package("")));
    EXPECT_TRUE(deviceLines().empty());
    EXPECT_TRUE(plugins.packages.openStore(package("com.ploxa.farm"), IsPackageInstalled::OpenMode::Review));
    EXPECT_TRUE(plugins.packages.openStore(package("com.x&id=evil#y")));
    EXPECT_EQ(deviceLines(), (std::vector<std::string>{opened("market://details?id=com.ploxa.farm"),
                                                       opened("market://details?id=com.x%26id%3Devil%23y")}));
}

TEST_F(IsPackageInstalledTest, OnTheAmazonStoreTheLinkIsAnAmazonOne) {
    plugins.device.script.store = devices::DeviceAppStore::Amazon;
    EXPECT_EQ(plugins.packages.CurrentGameStore(), GameStore::Amazon);
    plugins.packages.openStoreById("com.ploxa.farm");
    EXPECT_EQ(deviceLines(), (std::vector<std::string>{opened("amzn://apps/android?p=com.ploxa.farm")}));
}

// The installed package is started, the absent one leads to its store page and the empty one does
// nothing. The single getInstalledPackages line shows that the second call reuses the list read by
// the first.
TEST_F(IsPackageInstalledTest, OpenOrInstallLaunchesAnInstalledPackageAndElseOpensItsStorePage) {
    plugins.device.script.installedPackages = {"com.ploxa.farm"};
    EXPECT_TRUE(plugins.packages.openPackageOrInstall(package("com.ploxa.farm")));
    EXPECT_TRUE(plugins.packages.openPackageOrInstall("Settings", package("com.ploxa.city")));
    EXPECT_FALSE(plugins.packages.openPackageOrInstall(package("")));
    EXPECT_EQ(deviceLines(), (std::vector<std::string>{R"({"device":"getInstalledPackages","flags":0})",
                                                       R"({"device":"startActivity","package":"com.ploxa.farm"})",
                                                       opened("market://details?id=com.ploxa.city")}));
}

// A callback that returns true has dealt with the package, so no URL is opened. A call without a
// campaign name passes DefaultPromo.
TEST_F(IsPackageInstalledTest, ACrossPromotionThatOpensThePackageSkipsTheStorePage) {
    std::vector<std::string> campaigns;
    plugins.packages.crossPromotion = [&campaigns](const std::string& campaign, const ApplicationPackage&) {
        campaigns.push_back(campaign);
        return true;
    };
    EXPECT_TRUE(plugins.packages.openPackageOrInstall(package("com.ploxa.city")));
    EXPECT_EQ(campaigns, (std::vector<std::string>{"DefaultPromo"}));
    EXPECT_TRUE(journalWith("openUrl").empty());
}

TEST_F(IsPackageInstalledTest, NoUrlSchemaCanBeUsed) {
    for (const char* url : {"fb://page/1", "https://example.com", "bellwick://", ""})
        EXPECT_FALSE(plugins.packages.canUseUrlSchema(url)) << url;
}

// The scheme is compared without regard to case, and fb is accepted only as a page followed by
// digits: page/123456 opens, page/12a and an empty id do not.
TEST_F(IsPackageInstalledTest, OnlyTheSchemesTheGameUsesAreOpened) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/privacy-policy-bellwick", true},
        {"HTTPS://example.com", true},
        {"market://details?id=a", true},
        {"amzn://apps/android?p=a", true},
        {"fb://page/123456", true},
        {"fb://page/", false},
        {"fb://page/12a", false},
        {"fb://profile/1", false},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;end", false},
        {"no scheme", false},
    };
    for (const auto& [url, expected] : cases) {
        const std::size_t before = plugins.journal.lines().size();
        EXPECT_EQ(plugins.device.openUrl(url), expected) << url;
        const std::vector<std::string> lines = plugins.journal.lines();
        // Has to stop the test on failure, because the check below reads the last line as the one
        // this URL produced.
        ASSERT_EQ(lines.size(), before + (expected ? 1 : 0)) << url;
        if (expected) {
            EXPECT_EQ(lines.back(), opened(url));
        }
    }
    EXPECT_TRUE(logContains("Refused to open a URL of the scheme \"javascript\""));
}

// The first read breaks off after one package and throws. Nothing of it is kept, or com.c would be
// missing from the next answer. The emptied device list then changes nothing, as the full list is
// already held; the two journal lines are the failed read and the good one.
TEST_F(IsPackageInstalledTest, APackageListThatFailsPartWayKeepsNothingAndIsReadAgain) {
    plugins.device.script.installedPackages = {"com.a", "com.b", "com.c"};
    plugins.device.script.packageListFailsAfter = 1;
    EXPECT_THROW(plugins.packages.isPackageInstalled(std::string_view("com.a")), std::runtime_error);
    plugins.device.script.packageListFailsAfter.reset();
    EXPECT_TRUE(plugins.packages.isPackageInstalled(std::string_view("com.c")));
    EXPECT_EQ(plugins.packages.installedPackages(), (std::vector<std::string>{"com.a", "com.b", "com.c"}));
    // Read once for the process afterwards.
    plugins.device.script.installedPackages.clear();
    EXPECT_TRUE(plugins.packages.isPackageInstalled(package("com.b")));
    EXPECT_FALSE(plugins.packages.isPackageInstalled(package("")));
    EXPECT_EQ(journalWith("getInstalledPackages").size(), 2u);
}

// Both calls move the task to the back; the window is minimised only in the second, once the
// desktop has lent its function.
TEST_F(IsPackageInstalledTest, TheGameMovesToTheBackThroughTheDesktopWhenOneIsLent) {
    plugins.packages.moveGameToBackground();
    int minimised = 0;
    plugins.device.desktop.minimiseWindow = [&minimised] { ++minimised; };
    plugins.packages.moveGameToBackground();
    EXPECT_EQ(journalWith("moveTaskToBack").size(), 2u);
    EXPECT_EQ(minimised, 1);
}

}  // namespace
}  // namespace bw
