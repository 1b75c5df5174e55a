/*
 * Checks the promotion of other games, from the parsed catalogue to the launch step, the pop-ups
 * and the panel icon. A test supplies a catalogue, registers custom routes and runs the launch
 * step; a custom route may then take over, otherwise the game list may open, and in either case
 * `continued` must rise exactly once. The routes keep their state for the whole process, so the
 * fixture resets it before and after each test. Small recording and bounded classes take the place
 * of real pop-ups where a test needs to control closing or the choice of view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/game_features.h"
#include "core/storage/key_value.h"
#include "core/time/backend_time_extensions.h"
#include "game/economy/levels/experience_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "shell/popups/message_pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/views/web_image_source.h"
#include "shell/views/web_sprite.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"
#include "social/promo/cross_promo_route.h"
#include "social/promo/screens/cross_promo_icon.h"
#include "social/promo/screens/cross_promo_pop_up.h"
#include "social/promo/screens/quillfen_promo_pop_up.h"
#include "social/promo/screens/register_promo_screens.h"
#include "social/social_screens_fixture.h"

namespace bw {
namespace {

// The picture addresses are built from the title, so a test can tell from an address which game
// and which picture an item shows. Without a custom id the key is left out altogether, and such a
// game can appear only in the list.
JSONObject gameRecord(const std::string& title, const std::string& package, const std::string& customId = "") {
    JSONObject record;
    record.set("title", title);
    record.set("description", title + " in short");
    record.set("image", "https://promo.example/" + title + "/icon.png");
    record.set("bigImage", "https://promo.example/" + title + "/banner.png");
    JSONObject packageRecord;
    packageRecord.set("androidPackage", package);
    record.set("package", packageRecord);
    if (!customId.empty()) record.set("customId", customId);
    return record;
}

// Zones hold ids and the games hold the records, as in the real document. The two are not matched
// here, so a zone may name an id that has no record.
JSONObject catalogue(const std::vector<std::string>& popup, const std::vector<std::string>& custom,
                     const std::vector<std::pair<std::string, JSONObject>>& games) {
    JSONObject zones;
    zones.set("popup", JSONArray::toArray(popup));
    zones.set("custom", JSONArray::toArray(custom));
    JSONObject records;
    for (const auto& [id, record] : games) records.set(id, record);
    JSONObject document;
    document.set("zones", zones);
    document.set("games", records);
    return document;
}

// The catalogue's pictures never arrive: the items keep their own.
class NoPictures : public WebImageSource {
public:
    // Finishes at once with no image, so nothing touches the network; the sprite addresses can
    // still be compared.
    async::Task<std::optional<render::Image>> download(std::string /*url*/) override { co_return std::nullopt; }
};

// A custom route that records its showings; its pop-up closes when the test says so.
class RecordingRoute : public CustomCrossPromoRouteBase {
public:
    using CustomCrossPromoRouteBase::CustomCrossPromoRouteBase;
    void showCrossPromoPopUp(GameScene*, const PromoGamePtr& game, CallbackVoid callback) override {
        // Titles are copied, so the record of showings does not depend on the game object.
        shown.push_back(game->title);
        // Keeps the launch waiting until the test calls `close`; a later showing replaces the
        // stored callback.
        close = std::move(callback);
    }
    std::vector<std::string> shown;
    CallbackVoid close;
};

TEST(PromoGamesTest, ReadsZonesInOrderAndDropsGamesWithoutBothPictures) {
    // Has an icon but no big picture, so the game has to be dropped.
    const JSONObject noBanner(std::string_view(R"({"title":"Thin","image":"https://promo.example/i.png"})"));
    // Both pictures come from widePromo instead of image and bigImage, and the only localized
    // description is for a language that is not in use.
    const JSONObject wide(std::string_view(
        R"({"title":"Wide","widePromo":{"icon":"https://promo.example/w.png","background":"https://promo.example/wb.png"},
            "descriptionLocalized":{"xx":"elsewhere"},"description":"plain"})"));
    PromoGames games;
    // Of b, thin, missing and wide, "thin" lacks a picture and "missing" has no record, which
    // leaves B and Wide in zone order.
    games.fromJSON(catalogue({"b", "thin", "missing", "wide"}, {"b"},
                             {{"b", gameRecord("B", "example.b", "bee")}, {"thin", noBanner}, {"wide", wide}}));
    const std::vector<PromoGamePtr>& list = games.getAllPromos();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->title, "B");
    EXPECT_EQ(list[1]->title, "Wide");
    EXPECT_EQ(list[1]->smallIcon, "https://promo.example/w.png");
    EXPECT_EQ(list[1]->bigIcon, "https://promo.example/wb.png");
    EXPECT_EQ(list[1]->description, "plain") << "no text in the current language keeps the description";
    // Compares pointers, not contents: a game named in two zones is read once and shared.
    EXPECT_EQ(games.getZone(PromoGames::ZoneCustom).front(), list[0]) << "one object for both zones";
    EXPECT_EQ(games.getGameByCustomId("bee"), list[0]);
    EXPECT_EQ(games.getGameByCustomId("wasp"), nullptr);
    EXPECT_EQ(list[0]->package.androidPackage, "example.b");

    PromoGames broken;
    // An array where an object of zones belongs gives empty lists and no error, and an unknown
    // zone name is answered the same way.
    broken.fromJSON(JSONObject(std::string_view(R"({"zones":[],"games":{}})")));
    EXPECT_TRUE(broken.getAllPromos().empty());
    EXPECT_TRUE(broken.getZone("elsewhere").empty());
}

class CrossPromoTest : public test::SocialScreensFixture {
protected:
    // Prepares a launch on which a promotion is allowed: level 21 is the lowest that passes, and
    // the start is fresh. The process state is reset because a promotion is shown once per
    // application start, and an earlier test may have used that up.
    CrossPromoTest() {
        CrossPromoRoute::resetProcessState();
        WebSprite::setImageSource(std::make_shared<NoPictures>());
        registerPromoScreens(engine().scenes(), engine().templates());
        ExperienceManager::Instance().currentLevel().setValue(21);
        args.freshStart = true;
    }
    // Undoes this fixture's own static changes before handing over to the base class.
    void TearDown() override {
        WebSprite::setImageSource(nullptr);
        CrossPromoRoute::resetProcessState();
        test::SocialScreensFixture::TearDown();
    }
    void supply(const JSONObject& document) { CrossPromoRoute::promoGames().fromJSON(document); }
    // The returned pointer and the registered route are one object, so the test can read `shown`
    // and call `close` on what the launch step used.
    std::shared_ptr<RecordingRoute> route(const std::string& customId) {
        auto made = std::make_shared<RecordingRoute>(customId);
        CrossPromoRoute::registerCustomRoute(made);
        return made;
    }
    void runLaunchStep() {
        CrossPromoRoute::miniRoute(town, args, [this] { ++continued; });
    }
    static void install(const std::string& package) {
        // Adds to the list rather than replacing it, so a test can install several games.
        NativePlugins::current().device.script.installedPackages.push_back(package);
    }

    // As a member, the switch is on before the constructor's body runs and stays on for the
    // fixture's lifetime. The lambda is needed to set one field of an otherwise default set.
    ScopedFeatureSwitches switches{[] {
        FeatureSwitches on;
        on.crossPromoFeature = true;
        return on;
    }()};
    // The views a promotion of type Promo draws in 40 inits.
    template <typename Promo>
    std::set<std::string> drawnViews() {
        // Registered on each call, because instantiations of one template may share a scene name
        // and the last registration has to be the one that opens.
        Promo::registerScene(engine().scenes());
        Promo* shown = nullptr;
        PopUp::openPopUp<Promo>(town, Promo::kScene, [&](Promo* popUp) { shown = popUp; });
        stepUntil([&] { return shown != nullptr; });
        std::set<std::string> views;
        // With two equally likely views, the chance that one of them is missing after 40 draws is
        // 2 / 2^40, about two in a million million.
        for (int draw = 0; draw < 40 && shown; ++draw) {
            shown->init(nullptr, nullptr);
            // A layout without an active state adds an empty name to the set, which makes the
            // comparison in the test fail.
            views.insert(shown->popupViewStateLayout->activeState().value_or(""));
        }
        // Hides the window and gives it time to go, so that a second call within the same test can
        // open its own.
        if (shown) shown->hide();
        step(60);
        return views;
    }

    MiniRouteParams args;
    int continued = 0;
};

TEST_F(CrossPromoTest, WithItsSwitchOffTheLaunchGoesOnAtOnceWhateverTheCatalogue) {
    // Lies over the fixture's switch for this test, turning the feature off again.
    ScopedFeatureSwitches off{FeatureSwitches{}};
    supply(catalogue({"q"}, {"q"}, {{"q", gameRecord("Quillfen", "example.q", "quillfen")}}));
    const auto quillfen = route("quillfen");
    runLaunchStep();
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(quillfen->shown.empty());
    EXPECT_FALSE(CrossPromoRoute::hasPromoInfo());
    // The game list's own answer looks at the catalogue and not at the switch, so it stays true
    // while the route above it says no.
    EXPECT_TRUE(GameListPromoRoute::hasPromoInfo());
}

TEST_F(CrossPromoTest, AnEmptyCatalogueContinuesOnceAndStoresNothing) {
    runLaunchStep();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(CrossPromoRoute::popupTimestamp().isTimeSet());
    EXPECT_FALSE(KeyValue::readBool(CrossPromoRoute::kQuillfenShowedKey));
    EXPECT_FALSE(CrossPromoRoute::hasPromoInfo());
}

TEST_F(CrossPromoTest, QuillfenIsPromotedOnceThenTheUsualRulesHold) {
    supply(catalogue({}, {"q"}, {{"q", gameRecord("Quillfen", "example.q", "quillfen")}}));
    const auto quillfen = route("quillfen");
    // Far below the launch threshold, so a showing can come only from the one-time promotion.
    ExperienceManager::Instance().currentLevel().setValue(2);
    runLaunchStep();
    ASSERT_EQ(quillfen->shown, std::vector<std::string>{"Quillfen"}) << "the one-time promotion has no level gate";
    EXPECT_TRUE(KeyValue::readBool(CrossPromoRoute::kQuillfenShowedKey));
    EXPECT_EQ(continued, 0) << "the launch waits for the pop-up";
    quillfen->close();
    EXPECT_EQ(continued, 1);

    // The one-time mark is now stored and level 2 fails the usual rule, so this run just
    // continues.
    runLaunchStep();
    EXPECT_EQ(quillfen->shown.size(), 1u) << "level 2: no further promotion";
    EXPECT_EQ(continued, 2);
}

TEST_F(CrossPromoTest, AnInstalledGameOrOneWithoutARouteIsNotPromoted) {
    // The popup zone is empty on purpose: once both custom games are ruled out, the list has
    // nothing to show either.
    supply(catalogue(
        {}, {"q", "h"},
        {{"q", gameRecord("Quillfen", "example.q", "quillfen")}, {"h", gameRecord("Harbor", "example.h", "harbor")}}));
    const auto quillfen = route("quillfen");
    // Quillfen has a route but is installed, while Harbor is not installed but has no route; each
    // lacks one of the two conditions.
    install("example.q");
    runLaunchStep();
    EXPECT_TRUE(quillfen->shown.empty());
    EXPECT_EQ(continued, 1) << "the game-list path found nothing and continued";
    EXPECT_FALSE(KeyValue::readBool(CrossPromoRoute::kQuillfenShowedKey));
}

TEST_F(CrossPromoTest, LaunchPromotionsNeedLevelAboveTwentyAFreshStartAndThirtySixHours) {
    supply(catalogue({"h"}, {"h"}, {{"h", gameRecord("Harbor", "example.h", "harbor")}}));
    const auto harbor = route("harbor");
    // Each of the first three cases breaks a single condition; 60000 ms is one minute, hence 35
    // hours 59 minutes. The case that shows must stay last, because a showing is allowed once per
    // application start and would block those after it.
    const struct {
        const char* name;
        std::int32_t level;
        bool freshStart;
        std::int64_t sinceLast;
        bool shown;
    } cases[] = {{"level 20", 20, true, CrossPromoRoute::SHOW_POPUP_DELTATIME_MS, false},
                 {"not the first run", 21, false, CrossPromoRoute::SHOW_POPUP_DELTATIME_MS, false},
                 {"35 hours 59 minutes", 21, true, CrossPromoRoute::SHOW_POPUP_DELTATIME_MS - 60000, false},
                 {"level 21, 36 hours", 21, true, CrossPromoRoute::SHOW_POPUP_DELTATIME_MS, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Places the last showing the wanted time before now, so no test has to wait.
        CrossPromoRoute::setPopupTimestamp(BackendTime::Now() - c.sinceLast);
        ExperienceManager::Instance().currentLevel().setValue(c.level);
        args.freshStart = c.freshStart;
        harbor->shown.clear();
        continued = 0;
        runLaunchStep();
        EXPECT_EQ(!harbor->shown.empty(), c.shown);
        // `close` is empty until the route has been shown. In the refused cases the launch step
        // itself has continued; in the shown case this call does it.
        if (harbor->close) harbor->close();
        EXPECT_EQ(continued, 1);
    }
    // The loop had set the stamp 36 hours back, so an age under one second proves that the showing
    // wrote a new one.
    EXPECT_LT(BackendTime::Now().timeSince(CrossPromoRoute::popupTimestamp()), 1000) << "the showing was stamped";
    runLaunchStep();
    EXPECT_EQ(harbor->shown.size(), 1u) << "once per application start";
}

TEST_F(CrossPromoTest, APromotionThatCannotOpenContinuesTheLaunchOnce) {
    // Harbor waits in the popup zone without a custom id, so the game list would have something to
    // show if the refused Quillfen window fell through to it.
    supply(
        catalogue({"h"}, {"q"},
                  {{"h", gameRecord("Harbor", "example.h")}, {"q", gameRecord("Quillfen", "example.q", "quillfen")}}));
    CrossPromoRoute::registerCustomRoute(std::make_shared<QuillfenCrossPromoRoute>());
    // Another open holds the one pending place and never ends.
    ASSERT_TRUE(PopUp::planPopUpOpen<MessagePopUp>(town, nullptr));
    runLaunchStep();
    step(10);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(openPopUp<QuillfenPromoPopUp>(), nullptr);
    EXPECT_EQ(openPopUp<CrossPromoPopUp>(), nullptr) << "no second pop-up after the refused one";
}

TEST_F(CrossPromoTest, TheGameListPutsGamesNotInstalledFirstAndPlaysThroughTheStore) {
    // Alder and Birch are installed and Cedar is not, so the expected order is Cedar first, then
    // the other two as the catalogue lists them.
    supply(catalogue({"a", "b", "c"}, {},
                     {{"a", gameRecord("Alder", "example.a")},
                      {"b", gameRecord("Birch", "example.b")},
                      {"c", gameRecord("Cedar", "example.c")}}));
    install("example.a");
    install("example.b");
    CrossPromoRoute::showRightPanelPromoPopUp(town, [this] { ++continued; });
    CrossPromoPopUp* popUp = waitForPopUp<CrossPromoPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "More Games");
    std::vector<std::string> order;
    for (const PromoGamePtr& game : popUp->games) order.push_back(game->title);
    EXPECT_EQ(order, (std::vector<std::string>{"Cedar", "Alder", "Birch"}));
    std::vector<CrossPromoViewer*> items = popUp->gameObject().getComponentsInChildren<CrossPromoViewer>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->title->text(), "Cedar");
    // The item uses the big picture as its background and the small one as its icon.
    EXPECT_EQ(items[0]->background->spriteUrl(), "https://promo.example/Cedar/banner.png");
    EXPECT_EQ(items[0]->icon->spriteUrl(), "https://promo.example/Cedar/icon.png");
    EXPECT_EQ(items[0]->button->buttonText(), "Play");
    items[0]->button->onClick();
    EXPECT_FALSE(journalLinesWith("example.c").empty()) << "the store page of the game not installed";
    closeAsPlayer(*popUp);
    // A second start of hiding after the player's close must not run the callback again.
    popUp->hideInitiated();
    EXPECT_EQ(continued, 1);
}

TEST_F(CrossPromoTest, ThePromoButtonWithoutGamesOnlyContinues) {
    CrossPromoRoute::showRightPanelPromoPopUp(town, [this] { ++continued; });
    // Checked before a step is taken: with no games the callback runs within the call itself.
    EXPECT_EQ(continued, 1);
    step();
    EXPECT_EQ(openPopUp<CrossPromoPopUp>(), nullptr);
}

TEST_F(CrossPromoTest, TheQuillfenPopUpShowsOneOfItsViewsAndClosesOnce) {
    supply(catalogue({}, {"q"}, {{"q", gameRecord("Quillfen", "example.q", "quillfen")}}));
    // Here the real route is registered, not the recording one, so an actual pop-up opens.
    CrossPromoRoute::registerCustomRoute(std::make_shared<QuillfenCrossPromoRoute>());
    EXPECT_TRUE(CrossPromoRoute::isContainsConcretePromo("quillfen"));
    runLaunchStep();
    QuillfenPromoPopUp* popUp = waitForPopUp<QuillfenPromoPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Try Quillfen!");
    const std::string view = popUp->popupViewStateLayout->activeState().value_or("");
    // The view is drawn at random, so any of the three is accepted; a missing state would give an
    // empty name and fail.
    EXPECT_TRUE(view == "View1" || view == "View2" || view == "View3") << view;
    popUp->playButton->onClick();
    // Play opens the store and does not count as a close, so the launch goes on waiting until the
    // player closes the window.
    EXPECT_FALSE(popUp->hideStarted()) << "Play leaves the pop-up open";
    EXPECT_FALSE(journalLinesWith("example.q").empty());
    closeAsPlayer(*popUp);
    waitUntilGone(*popUp);
    EXPECT_EQ(continued, 1);
}

// A promotion whose views are drawn from Min inclusive to Max exclusive.
template <std::int32_t Min, std::int32_t Max>
class BoundedPromo : public CrossPromoPopUpBase {
public:
    // All instantiations share this name, so registerScene has to run for the right one just
    // before it is opened.
    static constexpr const char* kScene = "BoundedPromo";
    std::string getTitle() const override { return "Bounded"; }
    std::int32_t getMinViewNumber() const override { return Min; }
    std::int32_t getMaxViewNumber() const override { return Max; }

    static void registerScene(engine::SceneManager& scenes) {
        scenes.registerScene(kScene, [](engine::GameObject& root) {
            auto* popUp = root.addComponent<BoundedPromo>();
            engine::GameObject& content = *buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big).content;
            std::vector<StateLayoutVariant> views;
            // Builds all three views whatever the bounds, so a draw outside them would activate a
            // real state and be noticed.
            for (const char* name : {"View1", "View2", "View3"})
                views.push_back(showingState(name, {engine::GameObject::create(name, &content)}));
            popUp->popupViewStateLayout = &addStateLayout(content, std::move(views));
        });
    }
};

TEST_F(CrossPromoTest, ViewsAreDrawnFromTheSubclassBounds) {
    // Bounds 1 and 3 give views 1 and 2, since the upper one is left out.
    EXPECT_EQ((drawnViews<BoundedPromo<1, 3>>()), (std::set<std::string>{"View1", "View2"}));
    // Equal bounds leave an empty range, and the lower bound itself is used: View2 each time.
    EXPECT_EQ((drawnViews<BoundedPromo<2, 2>>()), (std::set<std::string>{"View2"}));
}

TEST_F(CrossPromoTest, ThePromoIconShowsQuillfenOnlyWhileItsPromotionIsOnOffer) {
    engine::GameObject& button = *engine::GameObject::create("PromoButton");
    auto* face = button.addComponent<GGButton>();
    addCrossPromoIcon(*face);
    auto* icon = button.getComponent<CrossPromoIcon>();
    ASSERT_NE(icon, nullptr);
    // The icon picks its picture when its object is switched on, so the button is turned off and
    // on to make it choose; the same is done again after the catalogue changes.
    button.setActive(false);
    button.setActive(true);
    EXPECT_EQ(icon->promoIconLayout->activeState(), "Standard");
    supply(catalogue({}, {"q"}, {{"q", gameRecord("Quillfen", "example.q", "quillfen")}}));
    // The catalogue entry needs a registered route to count as on offer. The returned pointer can
    // be dropped, because the registration keeps the route alive.
    route("quillfen");
    button.setActive(false);
    button.setActive(true);
    EXPECT_EQ(icon->promoIconLayout->activeState(), "Quillfen");
}

}  // namespace
}  // namespace bw
