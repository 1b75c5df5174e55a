/*
 * Checks the game's own character templates: their classes, tracks, footsteps, puppets, costumes
 * and dialogue access. The fixture registers those templates, points the fake map view at them and
 * lets a WorldHerosController make the characters by hero id. A test then moves a character or
 * plays a state, steps the engine, and compares the puppet's clip, mirroring or texture with what
 * the character is doing. Skeletons come from the data directory, so the tests need the packaged
 * files. The last test uses a map view and controller of its own, because it destroys both before
 * the characters are flushed.
 */
#include "town/characters/cast/town_fixture.h"

#include "platform/anim/mesh_skeleton_renderer.h"
#include "platform/anim/skeleton_file.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/transform.h"
#include "shell/sound/game_sounds.h"
#include "town/characters/cast/alice_hero3d.h"
#include "town/characters/cast/character_templates.h"
#include "town/characters/cast/family_heroes.h"
#include "town/characters/map_view/character_dialog_seams.h"
#include "town/characters/puppet/character_puppet.h"
#include "town/characters/sounds/animation_start_sound.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bw::test {
namespace {

using Result = IHeroAction::Result;

// The game's character templates over the fake map view, with the packaged puppets.
class TownCharactersTest : public TownCharactersFixture {
protected:
    // The data path is set and the shared skeleton cache emptied before a template is used, so
    // skeletons load from the packaged data and not from an earlier test. The welcome is reset
    // through a static function for the same reason: its state is not tied to one character.
    TownCharactersTest() {
        engine().application().setDataPath(BW_SOURCE_DIR "/data");
        anim::SkeletonFiles::instance().clear();
        AliceHero3D::resetWelcomeForNewRun();
        CharacterTemplates::registerTemplates(engine().templates());
        // The main character walks the vertices of its own track.
        for (const GraphVertexPtr& vertex : view.graph->getAllVertex())
            vertex->heroId = static_cast<int>(TrackHeroType::MainHero);
        // This also replaces the "Hero" entry, which the base constructor pointed at the plain
        // TestHero.
        for (const CharacterTemplates::Entry& entry : CharacterTemplates::entries())
            view.templates[entry.heroId] = entry.templateName;
    }
    // The shared skeleton cache is cleared only after the engine fixture has been torn down, and
    // is left empty for the next test.
    void TearDown() override {
        TownCharactersFixture::TearDown();
        anim::SkeletonFiles::instance().clear();
    }
    // The character on a vertex, once the main character's welcome is over.
    Hero3D* character(const std::string& heroId, int vertexId = 1) {
        // A null from the controller is passed on, so callers assert the result before using it.
        Hero3D* hero = controller.getHero(heroId);
        if (hero) hero->walkContorller->walkToGraphVertexImmediate(view.vertex(vertexId), WalkTargetAction::Auto);
        stepSeconds(0.5);
        return hero;
    }
    static CharacterPuppet& puppetOf(Hero3D& hero) { return *hero.getComponent<CharacterPuppet>(); }
    // A missing skeleton file gives an empty list, so the caller's check fails with a message
    // instead of reading through null.
    std::vector<std::string> puppetClips(const std::string& skeleton) {
        const auto file = anim::SkeletonFiles::instance().find(skeleton);
        return file ? file->getAnimationsIds() : std::vector<std::string>{};
    }

    // Members are built before the constructor body runs, so the controller exists before the
    // templates are registered and must look them up only when a character is requested. Being
    // declared in the derived class, it is also destroyed before the view it refers to.
    WorldHerosController controller{view};
};

TEST_F(TownCharactersTest, EachCastTemplateMakesAPuppetOfItsClassOnItsOwnTrack) {
    struct Case {
        const char* heroId;
        TrackHeroType track;
        // Captureless lambdas convert to this plain function pointer, which lets each row carry
        // its own dynamic_cast.
        bool (*isItsClass)(Hero3D*);
    };
    for (const Case& c :
         {Case{"Hero", TrackHeroType::MainHero, [](Hero3D* h) { return dynamic_cast<AliceHero3D*>(h) != nullptr; }},
          Case{"Granny", TrackHeroType::Granny, [](Hero3D* h) { return dynamic_cast<GrannyHero3D*>(h) != nullptr; }},
          Case{"Grandpa", TrackHeroType::Grandpa,
               [](Hero3D* h) { return dynamic_cast<GrandpaHero3D*>(h) != nullptr; }}}) {
        SCOPED_TRACE(c.heroId);
        Hero3D* hero = controller.getHero(c.heroId);
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(c.isItsClass(hero));
        EXPECT_EQ(hero->walkContorller->heroTrack, c.track);
        // No step has run since getHero, so the idle state must be active as soon as the character
        // is made.
        EXPECT_TRUE(hero->isStateActive(anim::Animator::StringToHash("locomotion"))) << "idle first";
        EXPECT_TRUE(hero->hookPoint);
        EXPECT_NE(CharacterDialogSeams::of(hero), nullptr);
        const CharacterPuppet& puppet = puppetOf(*hero);
        EXPECT_FALSE(puppetClips(puppet.skeletonFile).empty()) << "the puppet's skeleton file is packaged";
    }
    const AssetDictionaryObject heroes = CharacterTemplates::heroesDictionary();
    ASSERT_NE(heroes.find("Hero"), nullptr);
    EXPECT_EQ(*heroes.find("Hero"), "Character.Hero");
}

TEST_F(TownCharactersTest, EachCastCharactersFootstepsPlayOnItsOwnSourceFromItsFirstState) {
    // The source is set before the characters are made, since their first state already starts the
    // footsteps. It is set through a static function and would outlast the test, so it is cleared
    // at the end.
    AnimationStartSound::setCameraSource([] { return engine::Vector3{0.0f, 0.0f, 0.0f}; });
    for (const char* heroId : {"Hero", "Granny", "Grandpa"}) {
        SCOPED_TRACE(heroId);
        Hero3D* hero = controller.getHero(heroId);
        ASSERT_NE(hero, nullptr);
        const auto* source = hero->getComponent<audio::AudioSource>();
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->clip(), nullptr) << "the footsteps play on the character's source";
        EXPECT_EQ(source->clip()->name(), game_sounds::kFootstep);
    }
    AnimationStartSound::setCameraSource({});
    EXPECT_FALSE(logContains("The sound cannot play", engine::LogLevel::Error));
}

TEST_F(TownCharactersTest, EveryStateTheCastPlaysShowsAClipThePuppetHas) {
    Hero3D* hero = character("Hero");
    ASSERT_NE(hero, nullptr);
    const std::vector<std::string> clips = puppetClips("alice");
    for (const std::string& state : CharacterTemplates::stateNames()) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(hero->animator()->hasState(anim::Animator::StringToHash(state)));
        // The state is set directly on the animator, past actions and cross fades, so the one
        // frame that follows is enough for the puppet to show it.
        hero->animator()->play(anim::Animator::StringToHash(state));
        step();
        const std::string& shown = puppetOf(*hero).playingClip();
        EXPECT_NE(std::ranges::find(clips, shown), clips.end()) << shown;
    }
}

TEST_F(TownCharactersTest, ThePuppetShowsTheStateItsAnimatorIsIn) {
    Hero3D* hero = character("Hero");
    ASSERT_NE(hero, nullptr);
    CharacterPuppet& puppet = puppetOf(*hero);
    step();
    EXPECT_EQ(puppet.playingClip(), "idle") << "locomotion at rest";
    // The walk is four units long, from vertex 1 to vertex 5: half a second in she is still
    // walking, and five seconds later she has arrived.
    hero->walkContorller->walkToGraphVertex(view.vertex(5), WalkTargetAction::RotateToCamera, nullptr);
    stepSeconds(0.5);
    EXPECT_EQ(puppet.playingClip(), "walk") << "locomotion at walking speed";
    stepSeconds(5.0);
    EXPECT_EQ(puppet.playingClip(), "idle") << "the walk is over";
    struct Case {
        const char* state;
        const char* clip;
    };
    // A state's name need not be its clip's: sitting_reading shows sitting_hold, and mirror has no
    // clip of its own here and shows idle.
    for (const Case& c : {Case{"wave_two_hands", "wave_two_hands"}, Case{"sitting_reading", "sitting_hold"},
                          Case{"sitting_idle", "sitting"}, Case{"watering", "work"}, Case{"mirror", "idle"}}) {
        SCOPED_TRACE(c.state);
        hero->playAnimation(c.state, 0.0f);
        step(2);
        EXPECT_EQ(puppet.playingClip(), c.clip);
        // The puppet's own answer was checked above; this checks that the mesh was really given
        // the same clip.
        ASSERT_TRUE(puppet.mesh->clip());
        EXPECT_EQ(puppet.mesh->clip()->clipName, c.clip);
    }
}

TEST_F(TownCharactersTest, ThePuppetIsMirroredWhileItsWalkHeadsLeftOnTheScreen) {
    Hero3D* hero = character("Hero", 1);
    ASSERT_NE(hero, nullptr);
    CharacterPuppet& puppet = puppetOf(*hero);
    // The two legs run in opposite directions along the line, so one heads left on the screen and
    // the other right.
    for (const int target : {6, 1}) {
        SCOPED_TRACE(target);
        const engine::Vector3 from = hero->walkContorller->position();
        hero->walkContorller->walkToGraphVertex(view.vertex(target), WalkTargetAction::Auto, nullptr);
        stepSeconds(1.0);
        // The expected side is worked out from the projected positions, so the test does not
        // depend on which way the iso projection points the x axis.
        const float screenDx =
            Isometric::IsoToScreen(hero->walkContorller->position()).x - Isometric::IsoToScreen(from).x;
        // Guards the sign tests below: with hardly any movement, the sign of screenDx would mean
        // nothing.
        ASSERT_GT(std::fabs(screenDx), 0.1f);
        EXPECT_EQ(puppet.mirrored(), screenDx < 0.0f);
        EXPECT_FLOAT_EQ(puppet.mirror->transform().localScale().x, screenDx < 0.0f ? -1.0f : 1.0f);
        // Lets the five-unit walk finish, so the next leg starts from rest at its far end.
        stepSeconds(6.0);
    }
    hero->rotateToFaceCamera();
    stepSeconds(1.0);
    EXPECT_FALSE(puppet.mirrored()) << "facing the camera";
}

TEST_F(TownCharactersTest, ACostumeChangeSwapsThePuppetsTexture) {
    Hero3D* hero = character("Hero");
    ASSERT_NE(hero, nullptr);
    CharacterPuppet& puppet = puppetOf(*hero);
    EXPECT_EQ(puppet.mesh->renderedTexture, "skeletons/alice_atlas");
    std::vector<Result> results;
    const auto record = [&results](Result result) { results.push_back(result); };
    // The dress is changed by an ordinary named action, so the test covers the action's result as
    // well as the texture.
    hero->runHeroActionByName("MakePinkDress", {}, record);
    step(2);
    EXPECT_EQ(puppet.mesh->renderedTexture, "skeletons/alice_pink_dress");
    hero->runHeroActionByName("MakeNormal", {}, record);
    step(2);
    EXPECT_EQ(puppet.mesh->renderedTexture, "skeletons/alice_atlas");
    EXPECT_EQ(results, (std::vector<Result>{Result::Success, Result::Success}));
}

TEST_F(TownCharactersTest, TheDialoguesTurnResetAndFollowACharacter) {
    Hero3D* hero = character("Hero", 1);
    Hero3D* granny = controller.getHero("Granny");
    ASSERT_TRUE(hero && granny);
    CharacterDialogSeams& seams = *CharacterDialogSeams::of(hero);
    EXPECT_EQ(seams.heroId(), "Hero");
    seams.setTargetAngle(90.0f);
    EXPECT_FLOAT_EQ(seams.targetAngle(), 90.0f);
    seams.rotateToFaceCamera();
    EXPECT_FLOAT_EQ(seams.targetAngle(), WalkController::kFaceCameraAngle);
    // Granny stands a unit along +x from her: turning to her faces +x.
    granny->walkContorller->setPosition(hero->walkContorller->position() + engine::Vector3{1.0f, 0.0f, 0.0f});
    seams.rotateTo(*CharacterDialogSeams::of(granny));
    // Compared with a tolerance because this angle is calculated from two positions, unlike the 90
    // set directly above.
    EXPECT_NEAR(seams.targetAngle(), 90.0f, 1e-3f);

    // A prop is named by its full template name, and the fixture registers a template for this
    // one. The reset must empty the hand as well as stop the actions.
    hero->addObjectToHook("CharacterProp.book");
    ASSERT_EQ(hero->propInHand(), "CharacterProp.book");
    seams.resetActions();
    EXPECT_EQ(hero->propInHand(), "");

    step();
    const std::optional<engine::Vector3> at = seams.mapPosition();
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, hero->transform().position().x, 1e-5f);
    EXPECT_NEAR(at->y, hero->transform().position().y, 1e-5f);
    EXPECT_TRUE(seams.isOnScreen());
    // The camera rectangle moves far from the graph and no step follows, so isOnScreen has to read
    // the camera at the time of the call.
    view.lookAway();
    EXPECT_FALSE(seams.isOnScreen());
}

// The map view and its controller may go before the end of the frame that destroys their characters.
TEST_F(TownCharactersTest, DestroyedCharactersStopAtOnceAndForgetTheirMapView) {
    auto otherView = std::make_unique<FakeMapView>();
    // FakeMapView leaves its root null, so it is set here before the controller makes a character.
    otherView->root = engine::GameObject::create("Other map");
    otherView->templates = view.templates;
    for (const GraphVertexPtr& vertex : otherView->graph->getAllVertex())
        vertex->heroId = static_cast<int>(TrackHeroType::MainHero);
    auto owner = std::make_unique<WorldHerosController>(*otherView);
    Hero3D* hero = owner->getHero("Hero");
    ASSERT_NE(hero, nullptr);
    hero->walkContorller->walkToGraphVertexImmediate(otherView->vertex(1), WalkTargetAction::Auto);
    // Three outcomes can be told apart: empty while no callback has come, then true or false.
    std::optional<bool> walked;
    hero->walkContorller->walkToGraphVertex(otherView->vertex(6), WalkTargetAction::Auto,
                                            [&walked](bool success) { walked = success; });
    step();
    ASSERT_TRUE(hero->isWalking());
    // The Ref turns false once the character is really gone, which the raw pointer cannot show.
    // The raw pointer is used only up to the flush.
    const engine::Ref<Hero3D> character = hero;
    // Destroying deactivates the character and cuts its links to the map at once, but the object
    // itself stays until the end of the frame, which is why it can still be read here.
    owner->destroy();
    EXPECT_FALSE(hero->gameObject().activeInHierarchy()) << "no update runs before the flush";
    EXPECT_EQ(hero->parent, nullptr);
    EXPECT_EQ(hero->walkContorller->getGraph(), nullptr);
    // Controller first, since it holds a reference to the view. The frames that follow flush the
    // character with both already gone.
    owner.reset();
    otherView.reset();
    step(2);
    EXPECT_FALSE(character);
    // An empty optional does not equal false, so this also fails if the callback never came.
    EXPECT_EQ(walked, false) << "the walk ends, unsuccessfully, once";
}

}  // namespace
}  // namespace bw::test
