/*
 * Drives WebSprite with a fake picture source whose downloads stay open until the test answers
 * them, which lets a test choose the order of requests, answers and frames. WebSprite keeps one
 * entry for each address, with its picture, loading state, reference count and waiting callbacks,
 * and widgets asking for the same address share it. The tests follow an entry from download to
 * display, then through the five seconds it stays without use or the references that hold it
 * longer. Source and entries are reached through static methods, so the fixture sets the source
 * for each test and resets it afterwards.
 */
#include "platform/async/completion_source.h"
#include "platform/ui/sprite.h"
#include "shell/views/web_sprite.h"
#include "shell/widgets/shell_ui_test.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw::test {
namespace {

// Answers downloads when the test says so.
class FakeImageSource : public WebImageSource {
public:
    async::Task<std::optional<render::Image>> download(std::string url) override {
        requests.push_back(url);
        async::CompletionSource<std::optional<render::Image>> answer;
        // The stored copy and the local object share one task, so a result set later on the copy
        // completes the task returned here.
        pending[url].push_back(answer);
        return answer.task();
    }

    void answer(const std::string& url, std::optional<render::Image> image) {
        std::vector<async::CompletionSource<std::optional<render::Image>>> waiting;
        // The waiting list is emptied before results are set, so a new request for the same
        // address made in response would join a fresh list and not disturb the loop.
        waiting.swap(pending[url]);
        for (auto& source : waiting) source.setResult(image);
    }

    std::vector<std::string> requests;
    std::map<std::string, std::vector<async::CompletionSource<std::optional<render::Image>>>> pending;
};

const std::string kAvatar = "https://pictures.example/avatar.png";
const std::string kBanner = "https://pictures.example/banner.png";

class WebSpriteTest : public ShellUiTest {
protected:
    WebSpriteTest() : source(std::make_shared<FakeImageSource>()) { WebSprite::setImageSource(source); }
    ~WebSpriteTest() override { WebSprite::setImageSource(nullptr); }

    WebSprite& webSprite(const std::string& name) {
        engine::GameObject& object = child(name);
        auto* sprite = object.addComponent<WebSprite>();
        // The target sprite is assigned before any frame is stepped or address set, as the widget
        // shows its picture through it.
        sprite->showSpriteAt = object.addComponent<ui::Sprite>();
        return *sprite;
    }

    static std::string shown(const WebSprite& sprite) { return sprite.showSpriteAt->spriteName(); }
    static render::Image picture() { return render::Image(8, 4, {200, 40, 40, 255}); }

    // Lets the routines see the answer.
    void deliver(const std::string& url) {
        source->answer(url, picture());
        // Setting the result is not enough; the waiting routines need frames to pick it up and
        // show the picture.
        step(2);
    }

    std::shared_ptr<FakeImageSource> source;
};

TEST_F(WebSpriteTest, TwoWidgetsAskingForOneAddressShareOneDownloadAndBothShowIt) {
    WebSprite& first = webSprite("first");
    WebSprite& second = webSprite("second");
    std::vector<std::string> order;
    first.setSpriteUrl(kAvatar);
    second.setSpriteUrl(kAvatar);
    step();
    EXPECT_EQ(source->requests, std::vector<std::string>{kAvatar});
    deliver(kAvatar);
    EXPECT_EQ(shown(first), kAvatar);
    EXPECT_EQ(shown(second), kAvatar);
    EXPECT_EQ(first.showSpriteAt->imageWidth(), 8);
    // Both widgets have given their references back after showing the picture, because neither
    // asked to keep it cached.
    EXPECT_EQ(WebSprite::getUrlPointer(kAvatar).references(), 0);
}

TEST_F(WebSpriteTest, WaitingRequestsAreServedInRequestOrder) {
    WebSprite::Pointer& pointer = WebSprite::getUrlPointer(kAvatar);
    std::vector<int> order;
    pointer.retain([&] { order.push_back(1); });
    pointer.retain([&] { order.push_back(2); });
    step();
    deliver(kAvatar);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Serving the callbacks does not release anything: each retain() holds its reference until it
    // is given back, so two remain.
    EXPECT_EQ(pointer.references(), 2);
}

TEST_F(WebSpriteTest, TheAddressAlreadyShownChangesNothingEvenAfterTheCacheDroppedIt) {
    WebSprite& sprite = webSprite("avatar");
    sprite.setSpriteUrl(kAvatar);
    step();
    deliver(kAvatar);
    // Half a second past the five-second limit the entry's picture is gone, while the widget still
    // shows its own. Asking again for the address on display must therefore not start a second
    // download.
    stepSeconds(5.5);
    ASSERT_EQ(WebSprite::getUrlPointer(kAvatar).texture(), nullptr);
    sprite.setSpriteUrl(kAvatar);
    sprite.setSpriteUrl("");
    step();
    EXPECT_EQ(source->requests.size(), 1u);
    EXPECT_EQ(shown(sprite), kAvatar) << "a widget keeps a picture the cache dropped";
}

TEST_F(WebSpriteTest, APictureAskedForWithinFiveSecondsOfItsLastUseIsShownAtOnce) {
    webSprite("first").setSpriteUrl(kAvatar);
    step();
    deliver(kAvatar);
    stepSeconds(3.0);
    WebSprite& again = webSprite("again");
    again.setSpriteUrl(kAvatar);
    // No frame is stepped after the request, so a cached picture has to be shown within
    // setSpriteUrl itself.
    EXPECT_EQ(shown(again), kAvatar);
    EXPECT_EQ(source->requests.size(), 1u);
    // The five seconds start anew with the latest use.
    stepSeconds(3.0);
    // Six seconds have passed since the first use but only three since the second, so the picture
    // is still there. Another 2.5 seconds make 5.5 and drop it.
    EXPECT_NE(WebSprite::getUrlPointer(kAvatar).texture(), nullptr);
    stepSeconds(2.5);
    EXPECT_EQ(WebSprite::getUrlPointer(kAvatar).texture(), nullptr);

    webSprite("later").setSpriteUrl(kAvatar);
    step();
    EXPECT_EQ(source->requests.size(), 2u) << "dropped pictures are downloaded again";
}

TEST_F(WebSpriteTest, APreloadedPictureIsShownAtOnceAndHeldForGood) {
    WebSprite::preloadImage(kBanner);
    step();
    deliver(kBanner);
    // Six seconds without use would drop an ordinary picture; the preload keeps a reference that
    // prevents it.
    stepSeconds(6.0);
    WebSprite& banner = webSprite("banner");
    banner.setSpriteUrl(kBanner);
    EXPECT_EQ(shown(banner), kBanner);
    EXPECT_EQ(source->requests.size(), 1u);
}

TEST_F(WebSpriteTest, AWidgetThatHoldsItsPictureKeepsItInTheCache) {
    WebSprite& sprite = webSprite("held");
    // The flag is set before the address, so the widget keeps its reference when the picture
    // arrives and the entry outlives the five seconds.
    sprite.putInCache = true;
    sprite.setSpriteUrl(kBanner);
    step();
    deliver(kBanner);
    stepSeconds(6.0);
    EXPECT_NE(WebSprite::getUrlPointer(kBanner).texture(), nullptr);
}

TEST_F(WebSpriteTest, AFailedDownloadShowsNothingGivesItsReferencesBackAndIsTriedAgain) {
    WebSprite& sprite = webSprite("avatar");
    sprite.setSpriteUrl(kAvatar);
    step();
    source->answer(kAvatar, std::nullopt);
    step(2);
    WebSprite::Pointer& pointer = WebSprite::getUrlPointer(kAvatar);
    EXPECT_EQ(shown(sprite), "");
    // A failed download has to clear both the reference and the loading state. An entry still
    // marked as loading would leave the retry below waiting for an answer that never comes.
    EXPECT_EQ(pointer.references(), 0);
    EXPECT_FALSE(pointer.isLoading());

    webSprite("retry").setSpriteUrl(kAvatar);
    step();
    EXPECT_EQ(source->requests.size(), 2u);
}

TEST_F(WebSpriteTest, APictureArrivingAfterTheAddressChangedIsNotShown) {
    WebSprite& sprite = webSprite("avatar");
    sprite.setSpriteUrl(kAvatar);
    step();
    sprite.setSpriteUrl(kBanner);
    deliver(kBanner);
    // The avatar's answer arrives last, after the address has moved on to the banner. A widget
    // that showed whatever came in would end up with the avatar.
    deliver(kAvatar);
    EXPECT_EQ(shown(sprite), kBanner);
}

TEST_F(WebSpriteTest, TheDefaultAddressIsLoadedAtStart) {
    WebSprite& sprite = webSprite("default");
    // The address is set before the first frame because the widget reads it at its start.
    sprite.defaultUrl = kBanner;
    step();
    EXPECT_EQ(sprite.spriteUrl(), kBanner);
    deliver(kBanner);
    EXPECT_EQ(shown(sprite), kBanner);
}

TEST_F(WebSpriteTest, WithoutAPictureSourceDownloadsGoOverHttpUnderItsAddressRules) {
    WebSprite::setImageSource(nullptr);
    const std::string plain = "http://pictures.example/avatar.png";
    WebSprite& sprite = webSprite("avatar");
    sprite.setSpriteUrl(plain);
    // The host is not a loopback address, so plain HTTP is refused and loading ends as a failure,
    // without needing an outside server.
    ASSERT_TRUE(stepUntil([&] { return !WebSprite::getUrlPointer(plain).isLoading(); }));
    EXPECT_TRUE(logContains("[WebSprite] Could not download " + plain +
                                ": ConnectionError (plain HTTP is only allowed to a loopback address)",
                            engine::LogLevel::Error));
    EXPECT_EQ(shown(sprite), "");
}

}  // namespace
}  // namespace bw::test
