#include "town/characters/controller/town_cast_fixture.h"

#include "core/translation/translation.h"
#include "game/story/dialogues/short_phrases_holder.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/world_camera.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "screens/story/dialogues/floating_dialog_viewer.h"
#include "town/characters/cast/alice_hero3d.h"
#include "town/characters/controller/town_characters.h"
#include "town/characters/map_view/town_remarks.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/camera/iso_input.h"
#include "town/map/iso/isometric.h"
#include "town/map/town_scene/town_bubble_camera.h"
#include "town/map/town_scene/town_dialogues.h"
#include "town/script/town_script_hero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace bw {
namespace {

// Window pixels (y down) of the bubble's allowed zone: the 1080 x 1920 interface's 40-unit side margins, 220
// units at the top and 260 at the bottom, at half scale.
constexpr render::RectF kZone{20.0f, 110.0f, 500.0f, 720.0f};
// How far the bubble's nearest side may stand beside the speaker's feet, in window pixels.
constexpr float kNearX = 60.0f;
constexpr float kNearY = 200.0f;

struct Placement {
    render::Vec2 speaker;  // her feet
    render::RectF bubble;
};

std::string describe(const Placement& at) {
    std::ostringstream text;
    text << "feet (" << at.speaker.x << ", " << at.speaker.y << "), bubble (" << at.bubble.x << ", " << at.bubble.y
         << ", " << at.bubble.width << " x " << at.bubble.height << ")";
    return text.str();
}

// The bubble stands beside her feet, on the side of the screen's middle, and inside its zone.
void expectBesideTheSpeaker(const Placement& at) {
    SCOPED_TRACE(describe(at));
    const render::RectF& bubble = at.bubble;
    const float gapX = std::max({0.0f, bubble.x - at.speaker.x, at.speaker.x - (bubble.x + bubble.width)});
    EXPECT_LE(gapX, kNearX) << "the bubble stands beside her";
    const float middleX = kZone.x + kZone.width / 2.0f;
    const float middleY = kZone.y + kZone.height / 2.0f;
    const float bubbleMiddleX = bubble.x + bubble.width / 2.0f;
    if (at.speaker.x > middleX) {
        EXPECT_LT(bubbleMiddleX, at.speaker.x) << "the bubble leans to the screen's middle";
    } else {
        EXPECT_GT(bubbleMiddleX, at.speaker.x) << "the bubble leans to the screen's middle";
    }
    if (at.speaker.y < middleY) {
        EXPECT_GT(bubble.y, at.speaker.y) << "in the upper half the bubble hangs below her";
        EXPECT_LE(bubble.y - at.speaker.y, kNearY);
    } else {
        EXPECT_LT(bubble.y + bubble.height, at.speaker.y) << "in the lower half the bubble stands over her";
        EXPECT_LE(at.speaker.y - (bubble.y + bubble.height), kNearY);
    }
    EXPECT_GE(bubble.x, kZone.x - 1.0f);
    EXPECT_LE(bubble.x + bubble.width, kZone.x + kZone.width + 1.0f);
    EXPECT_GE(bubble.y, kZone.y - 1.0f);
    EXPECT_LE(bubble.y + bubble.height, kZone.y + kZone.height + 1.0f);
}

// Which quarter of the zone her feet are in.
int quarterOf(const Placement& at) {
    return (at.speaker.x > kZone.x + kZone.width / 2.0f ? 1 : 0) +
           (at.speaker.y > kZone.y + kZone.height / 2.0f ? 2 : 0);
}

// Whether the bubble touches an edge of its zone.
bool heldByTheZone(const Placement& at) {
    const render::RectF& bubble = at.bubble;
    return bubble.x <= kZone.x + 0.5f || bubble.x + bubble.width >= kZone.x + kZone.width - 0.5f ||
           bubble.y <= kZone.y + 0.5f || bubble.y + bubble.height >= kZone.y + kZone.height - 0.5f;
}

// The town with the game's characters and the town's dialogue viewers, its speech bubble over the map camera.
class TownSpeechBubbleTest : public test::TownCastFixture {
protected:
    ~TownSpeechBubbleTest() override {
        // The bubble outlives its camera here: the map's last frames run after this fixture's members are gone.
        if (FloatingDialogViewer* bubble = viewer.get()) bubble->input = nullptr;
    }
    void openWithBubble(const std::string& characterId = "Hero") {
        openTown(1);
        TownDialogues::create(*uiRoot);
        ASSERT_NE(TownDialogues::current(), nullptr);
        viewer = TownDialogues::current()->floatingViewer();
        camera = std::make_unique<TownBubbleCamera>(*input, *uiRoot);
        viewer->input = camera.get();
        drawTown();
        TownCharacters* town = TownCharacters::of(*renderer);
        ASSERT_NE(town, nullptr);
        // As while a task script plays: the characters are not planned.
        town->pauseHeroesAnimations();
        hero = town->controller().getHero(characterId);
        ASSERT_NE(hero, nullptr);
        speaker =
            std::make_unique<TownScriptHero>(*hero, renderer->world->graph.get(), engine::Ref<IsoInput>(input), viewer);
        step();
    }
    void standAt(const std::string& trackId) {
        GraphVertexPtr vertex = trackVertex(trackId);
        ASSERT_TRUE(vertex) << trackId;
        hero->walkContorller->walkToGraphVertexImmediate(vertex, WalkTargetAction::RotateToCamera);
        lookAt(*hero);
    }
    // Her welcome on first appearance comes and goes first.
    void standAfterTheWelcome(const std::string& trackId) {
        standAt(trackId);
        stepSeconds(0.6);
        viewer->stopDialogs(0.0f);
        step(2);
        ASSERT_FALSE(viewer->isShown());
    }
    // A phrase long enough to stay for the whole test (0.1 s a letter).
    void say() {
        SerDialog dialog;
        SerDialogPhrase phrase;
        phrase.text = "A new billboard! I wonder what prizes it offers. Let us take a closer look at it soon.";
        phrase.isTranslated = true;
        dialog.phrases.push_back(phrase);
        speaker->startSmallDialog(dialog, [](bool) {});
        stepSeconds(0.4);
        ASSERT_TRUE(viewer->isShown());
    }
    // The camera moved so that her feet show at the window's fractions (fx, fy) from its top-left corner.
    void frameHerAt(float fx, float fy) {
        const engine::Vector3 feet = Isometric::IsoToScreen(hero->walkContorller->position());
        const float halfHeight = input->getCameraZoom();
        const float halfWidth = halfHeight * static_cast<float>(kWidth) / static_cast<float>(kHeight);
        input->setCameraPosition(
            {feet.x - (fx - 0.5f) * 2.0f * halfWidth, feet.y + (fy - 0.5f) * 2.0f * halfHeight, 0.0f}, false);
        step(2);
    }
    // Her feet through the map camera and the bubble through its UI root, in window pixels.
    Placement placement() const {
        const auto* mapCamera = input->getComponent<render::WorldCamera>();
        const engine::Vector3 feet = Isometric::IsoToScreen(hero->walkContorller->position());
        const render::Vec2 speakerAt = mapCamera->projection({kWidth, kHeight}).worldToScreen({feet.x, feet.y});
        const ui::Sprite& bubble = *viewer->dialogBackground;
        const ui::UiRoot& root = *ui::UiRoot::of(bubble.gameObject());
        const engine::Vector3 middle = bubble.transform().position();
        const render::Vec2 centre = root.worldToScreen({middle.x, middle.y});
        const float width = static_cast<float>(bubble.width()) * root.pixelsPerUnit();
        const float height = static_cast<float>(bubble.height()) * root.pixelsPerUnit();
        return {speakerAt, {centre.x - width / 2.0f, centre.y - height / 2.0f, width, height}};
    }

    Hero3D* hero = nullptr;
    engine::Ref<FloatingDialogViewer> viewer;
    std::unique_ptr<TownBubbleCamera> camera;
    std::unique_ptr<TownScriptHero> speaker;
};

// A small dialogue of a task script over the main character and over another character of the town.
class TownSpeechBubbleOverTest : public TownSpeechBubbleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TownSpeechBubbleOverTest, TheBubbleStandsBesideTheSpeakerWhereverSheIsOnScreen) {
    openWithBubble(GetParam());
    standAfterTheWelcome("garden_front");
    say();
    struct Case {
        const char* where;
        float fx, fy;
    };
    for (const Case& c : {Case{"in the middle, a little high", 0.45f, 0.42f}, Case{"in the lower middle", 0.55f, 0.7f},
                          Case{"at the right edge", 0.97f, 0.3f}, Case{"at the left edge", 0.03f, 0.75f},
                          Case{"at the lower right corner", 0.93f, 0.9f}, Case{"at the upper left", 0.08f, 0.2f}}) {
        SCOPED_TRACE(c.where);
        frameHerAt(c.fx, c.fy);
        const Placement at = placement();
        ASSERT_NEAR(at.speaker.x, c.fx * kWidth, 2.0f) << "the camera frames her as asked";
        ASSERT_NEAR(at.speaker.y, c.fy * kHeight, 2.0f) << "the camera frames her as asked";
        expectBesideTheSpeaker(at);
    }
    frameHerAt(0.97f, 0.3f);
    ASSERT_TRUE(drawnFrame().savePng(shotPath(std::string("town_bubble_at_the_right_edge_") + GetParam() + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Characters, TownSpeechBubbleOverTest, ::testing::Values("Hero", "Granny"));

TEST_F(TownSpeechBubbleTest, TheBubbleFollowsTheSpeakerAsSheWalks) {
    openWithBubble();
    standAfterTheWelcome("alice_home");
    frameHerAt(0.6f, 0.62f);
    say();
    std::optional<bool> walked;
    hero->walkContorller->walkToGraphVertex(trackVertex("garden_front"), WalkTargetAction::RotateToCamera,
                                            [&walked](bool success) { walked = success; });
    const Placement first = placement();
    Placement last = first;
    int samples = 0;
    int followed = 0;
    for (int frame = 0; frame < 600 && !walked && viewer->isShown(); ++frame) {
        step();
        const Placement now = placement();
        expectBesideTheSpeaker(now);
        ++samples;
        // While she keeps to one quarter of the screen and the zone does not hold the bubble back, the bubble
        // moves as she does.
        const bool moved = std::abs(now.speaker.x - last.speaker.x) + std::abs(now.speaker.y - last.speaker.y) > 1.0f;
        if (moved && quarterOf(now) == quarterOf(last) && !heldByTheZone(now) && !heldByTheZone(last)) {
            EXPECT_NEAR(now.bubble.x - last.bubble.x, now.speaker.x - last.speaker.x, 1.0f) << describe(now);
            EXPECT_NEAR(now.bubble.y - last.bubble.y, now.speaker.y - last.speaker.y, 1.0f) << describe(now);
            ++followed;
        }
        last = now;
        if (samples == 90) {
            ASSERT_TRUE(drawnFrame().savePng(shotPath("town_bubble_while_walking.png")));
        }
    }
    ASSERT_GT(samples, 60);
    EXPECT_GT(std::abs(last.speaker.x - first.speaker.x) + std::abs(last.speaker.y - first.speaker.y), 40.0f)
        << "she has walked across the screen";
    EXPECT_GT(followed, 30) << "the bubble went along with her";
}

// The welcome of her first appearance is a remark of the day-1 welcome batch, in the town's bubble beside her.
TEST_F(TownSpeechBubbleTest, TheWelcomeRemarkOfHerFirstAppearanceShowsBesideHer) {
    openWithBubble();
    standAt("alice_home");
    ASSERT_TRUE(
        stepFramesUntil([this] { return viewer->isRunning() && !viewer->dialogTextLabel->text().empty(); }, 600))
        << "the welcome remark shows";
    EXPECT_TRUE(AliceHero3D::welcomeShownThisRun());
    const std::string shown = viewer->dialogTextLabel->text();
    const ShortPhraseList* welcomes = ShortPhrasesHolder::Instance().getDialogs(std::string("hero_welcome_day1"));
    ASSERT_NE(welcomes, nullptr);
    bool fromTheBatch = false;
    for (const std::string& remark : welcomes->list) {
        const std::string translated = Translation::_(remark);
        const std::string firstPiece = translated.substr(0, std::min<std::size_t>(translated.find('/'), 16));
        fromTheBatch = fromTheBatch || shown.find(firstPiece) != std::string::npos;
    }
    EXPECT_TRUE(fromTheBatch) << shown;
    expectBesideTheSpeaker(placement());
    // Faded in.
    stepSeconds(0.3);
    expectBesideTheSpeaker(placement());
    ASSERT_TRUE(drawnFrame().savePng(shotPath("town_welcome_remark.png")));
}

// A remark batch asked of a character shows in the same bubble beside her; the characters' stop hides it and
// reports its end, a remark of a character off the window runs through, and an unknown batch shows nothing.
TEST_F(TownSpeechBubbleTest, ACharactersRemarkShowsBesideHerAndStopsOnRequest) {
    openWithBubble();
    standAfterTheWelcome("garden_front");
    ICharacterRemarks* remarks = ICharacterRemarks::current();
    ASSERT_NE(remarks, nullptr);
    EXPECT_TRUE(remarks->hasDialogViewer());
    std::optional<bool> unknown;
    hero->showDialogNearMe("no_such_batch", [&unknown](bool shown) { unknown = shown; });
    EXPECT_EQ(unknown, false);

    frameHerAt(0.9f, 0.8f);
    std::optional<bool> ended;
    hero->showDialogNearMe("hero_bench", [&ended](bool shown) { ended = shown; });
    stepSeconds(0.4);
    ASSERT_TRUE(viewer->isRunning());
    EXPECT_FALSE(viewer->dialogTextLabel->text().empty());
    expectBesideTheSpeaker(placement());
    remarks->stopRemarks(0.2f);
    stepSeconds(0.4);
    EXPECT_EQ(ended, true);
    EXPECT_FALSE(viewer->isShown());

    // Off the window her remark runs through at once.
    std::optional<bool> unseen;
    hero->showDialogNearMe("hero_bench", [&unseen](bool shown) { unseen = shown; });
    frameHerAt(1.2f, 0.5f);
    ASSERT_GT(placement().speaker.x, static_cast<float>(kWidth));
    stepSeconds(0.5);
    EXPECT_EQ(unseen, true);
    EXPECT_FALSE(viewer->isShown());
}

// Without a town's bubble, as on a visited friend's map, no batch is known: the characters go on without remarks.
TEST_F(TownSpeechBubbleTest, WithoutATownsBubbleNoRemarkBatchIsKnown) {
    openTown(1);
    ASSERT_EQ(TownDialogues::current(), nullptr);
    TownRemarks remarks;
    EXPECT_FALSE(remarks.findRemark("hero_bench"));
    EXPECT_FALSE(remarks.hasDialogViewer());
    TownDialogues::create(*uiRoot);
    step();
    EXPECT_TRUE(remarks.findRemark("hero_bench"));
    EXPECT_FALSE(remarks.findRemark("no_such_batch"));
    EXPECT_TRUE(remarks.hasDialogViewer());
}

}  // namespace
}  // namespace bw
