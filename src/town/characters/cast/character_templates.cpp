/*
 * Describes the town's characters and their props as tables and turns the rows into object
 * templates. registerTemplates() hands the template store one builder per character and one per
 * prop, and a builder assembles its instance from components. All characters go through the same
 * builder and differ only in their row, their costumes and their hero class. The tables are tied
 * to the hero classes by plain strings, such as state, prop and material names, so a renamed
 * string has to change on both sides.
 */
#include "town/characters/cast/character_templates.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/transform.h"
#include "platform/render/sprite_renderer.h"
#include "shell/sound/game_sounds.h"
#include "town/characters/cast/supporting_heroes.h"
#include "town/characters/hero/character_look.h"
#include "town/characters/hero/hero3d.h"
#include "town/characters/map_view/character_dialog_seams.h"
#include "town/characters/puppet/character_puppet.h"
#include "town/characters/sounds/animation_start_sound.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/iso/iso_transform.h"

#include <map>

namespace bw::CharacterTemplates {
namespace {

// The materials a hero class can wear. The normal one is put on the look when the character is
// built; the others are only given a texture path at that point, ready for a later change of
// costume.
struct Costumes {
    std::string normal;
    std::vector<std::string> others;  // each drawn by the texture "skeletons/<material>"
};

// The key is the hero's class name, not the hero id. A class without a row, such as GrandpaHero3D,
// gets no material and no costume textures from here. The names in the Alice row repeat the
// material fields of AliceHero3D, and the two have to stay equal for a costume to find its
// texture.
const std::map<std::string, Costumes>& costumes() {
    static const std::map<std::string, Costumes> byClass{
        {"AliceHero3D", {"alice_normal", {"alice_wet", "alice_pijama", "alice_pink_dress"}}},
        {"GrannyHero3D", {"granny_normal", {"granny_red_dress"}}},
    };
    return byClass;
}

// Decides by the hero id, not by the class, and compares it exactly. An id without a line of its
// own, such as that of a new row in entries(), becomes Other without any message.
TrackHeroType trackOf(const std::string& heroId) {
    if (heroId == "Hero") return TrackHeroType::MainHero;
    if (heroId == "Granny") return TrackHeroType::Granny;
    if (heroId == "Grandpa") return TrackHeroType::Grandpa;
    return TrackHeroType::Other;
}

// The idle state: idle and walk blended by the walking speed, with footsteps while walking.
anim::AnimatorState locomotion() {
    anim::AnimatorState state{.name = "locomotion"};
    state.blendParameter = WalkController::kWalkSpeedParameter;
    // Two points on the walking speed: idle at 0 and walk at 0.1. A speed of 0.05 lies midway
    // between the two clips.
    state.blend = {{0.0f, "idle"}, {0.1f, "walk"}};
    auto steps = std::make_shared<AnimationStartSoundParameter>();
    steps->sound = game_sounds::clip(game_sounds::kFootstep);
    steps->repeat = AnimationStartSound::Repeat::Infinite;
    steps->pauseBetweenRepeat = 0.3f;
    state.behaviours.push_back(std::move(steps));
    return state;
}

// Builds one character on the root of the new instance. Some steps depend on earlier ones: the
// animator needs the sound source in place, the costume textures need the puppet, and the hand
// hangs on the puppet's mirror object and so can be made only after the puppet is attached.
void buildCharacter(engine::TemplateInstance& made, const Entry& entry) {
    engine::GameObject& root = *made.root;
    auto* iso = root.addComponent<IsoTransform3D>();
    // A slim box standing on its point of the ground.
    iso->setSize({0.4f, 0.0f, 0.4f});
    auto* look = root.addComponent<CharacterLook>();
    const auto costume = costumes().find(entry.className);
    if (costume != costumes().end()) look->materials = {costume->second.normal};
    // The footsteps' source first: the animator enters its first state, locomotion, as it is added.
    root.addComponent<audio::AudioSource>();
    auto* states = root.addComponent<anim::Animator>();
    // Has to stay ahead of the loop below. A name from the list added before it would become the
    // state the character appears in, so the hero would start with applause instead of standing
    // idle.
    states->addState(locomotion());
    // Each name becomes a state of its own even when several share a clip: work_mop and work_rake
    // are played under different names, yet both show the clip work.
    for (const std::string& name : stateNames())
        states->addState(anim::AnimatorState{.name = name, .clip = clipForState(name)});
    root.addComponent<WalkController>()->heroTrack = trackOf(entry.heroId);
    // A null result is allowed for: the character still gets its puppet, hand and named parts, and
    // only the hook point is left unset.
    Hero3D* hero = addHeroByClassName(root, entry.className);
    CharacterPuppet& puppet = CharacterPuppet::attach(root, entry.skeleton);
    if (costume != costumes().end()) {
        // The path is the material's name behind a fixed prefix, so alice_wet is drawn from
        // skeletons/alice_wet. The normal costume gets no entry in this map.
        for (const std::string& material : costume->second.others)
            puppet.costumeTextures[material] = "skeletons/" + material;
    }
    // The hand, in front of the body; it turns with the puppet.
    engine::GameObject* hand = engine::GameObject::create("Hook", puppet.mirror.get());
    hand->transform().setLocalPosition({0.2f, 0.42f, -0.01f});
    if (hero) hero->hookPoint = hand;
    root.addComponent<CharacterDialogSeams>();
    made.parts["Puppet"] = puppet.mirror.get();
    made.parts["Hook"] = hand;
}

// A prop in the hand: a small picture by the prop's name.
void buildProp(engine::TemplateInstance& made, const std::string& field) {
    auto* picture = made.root->addComponent<render::SpriteRenderer>();
    // The prop's name is also the picture's name: teaCup shows props/teaCup, so a name added to
    // propFields() needs a picture called the same.
    picture->spriteName = "props/" + field;
    picture->size = {0.22f, 0.22f};
}

}  // namespace

// The props that get a template. Hero classes ask for a prop by one of these strings, as
// AliceHero3D does with teaCup and wateringCan, so a new prop used in an action has to be added
// here too. Spelling and case count: cards and grannycards are separate props, as are rag and
// ragGrandpa.
const std::vector<std::string>& propFields() {
    static const std::vector<std::string> fields{"aliceDress",
                                                 "book",
                                                 "bookOpen",
                                                 "box",
                                                 "broom",
                                                 "brush",
                                                 "brushSquare",
                                                 "cards",
                                                 "championCup",
                                                 "clock",
                                                 "cookBook",
                                                 "cookie",
                                                 "craftBag",
                                                 "cupOfTea",
                                                 "doily",
                                                 "drill",
                                                 "elephantStatue",
                                                 "fiddlestick",
                                                 "fireplaceBrush",
                                                 "friedrichGiftBox",
                                                 "game",
                                                 "gardenworkerRake",
                                                 "giftbox",
                                                 "girlBookSmall",
                                                 "girlNewspaper",
                                                 "grandpaShovel",
                                                 "grannyDress",
                                                 "grannycards",
                                                 "greenBook",
                                                 "guitar",
                                                 "hammer",
                                                 "knife",
                                                 "lamp",
                                                 "letter",
                                                 "map",
                                                 "mariecards",
                                                 "mixer",
                                                 "mop",
                                                 "mount",
                                                 "musicBox",
                                                 "neighborBouquett",
                                                 "net",
                                                 "newspaper",
                                                 "paddlestick",
                                                 "papers",
                                                 "pencil",
                                                 "phone",
                                                 "photo",
                                                 "photoAlbum",
                                                 "photocamera",
                                                 "plate",
                                                 "platen",
                                                 "rag",
                                                 "ragGrandpa",
                                                 "rake",
                                                 "salver",
                                                 "screwdriver",
                                                 "shantiCards",
                                                 "shovel",
                                                 "smallHammer",
                                                 "soupPot",
                                                 "spoon",
                                                 "spray",
                                                 "tableSpoon",
                                                 "teaCup",
                                                 "toolCase",
                                                 "toyPink",
                                                 "toyYellow",
                                                 "vinyl",
                                                 "wateringCan",
                                                 "yellowBook"};
    return fields;
}

// A row holds the hero id, the template name, the hero class and the skeleton, in that order. The
// id is what trackOf() and heroesDictionary() work with, and the class picks both the hero
// component and the row in costumes(). A new character therefore needs a row here, a line in
// trackOf() unless Other suits it, and a row in costumes() if it has materials of its own.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> all{
        {"Hero", "Character.Hero", "AliceHero3D", "alice"},
        {"Granny", "Character.Granny", "GrannyHero3D", "granny"},
        {"Grandpa", "Character.Grandpa", "GrandpaHero3D", "grandpa"},
    };
    return all;
}

// The states each character's animator gets besides locomotion. The list is shared, so Grandpa has
// choose_dress as well. Actions play a state by its name, so the string in a hero class has to
// match one here letter for letter. clipForState() picks the clip from the same spelling, so a new
// name has to be checked against its rules too.
const std::vector<std::string>& stateNames() {
    static const std::vector<std::string> names{"applause",
                                                "applause_sit",
                                                "bend_over",
                                                "champion_cup",
                                                "choose_dress",
                                                "cooking",
                                                "cut",
                                                "dance",
                                                "delight",
                                                "draw_sketch",
                                                "drink_tea",
                                                "dust_clean",
                                                "eat",
                                                "evaluates",
                                                "find_dog_stand",
                                                "fireplace_bend_over",
                                                "gift_music_box",
                                                "gift_package",
                                                "give_cookbook",
                                                "give_present_book",
                                                "give_present_bouquet",
                                                "give_present_box",
                                                "hold_gift_box",
                                                "hold_letter",
                                                "hold_map",
                                                "hold_papers",
                                                "hold_photo_album",
                                                "invite_guests",
                                                "laugh",
                                                "light_in_hands",
                                                "listen_to_music",
                                                "make_statue",
                                                "mirror",
                                                "newspaper_read",
                                                "paint",
                                                "paint_sit",
                                                "paint_stand",
                                                "painting_wall",
                                                "phone",
                                                "phone_end",
                                                "phone_progress",
                                                "phone_start",
                                                "play_cards",
                                                "play_cello",
                                                "play_chess",
                                                "play_guitar",
                                                "play_with_cat_sit",
                                                "put_game",
                                                "put_vinyl",
                                                "read",
                                                "read_book",
                                                "read_letter",
                                                "reading",
                                                "reading_textbook",
                                                "rub_cello",
                                                "salver_in_hands",
                                                "satisfied",
                                                "serve_table",
                                                "show_alice_dress",
                                                "show_clock",
                                                "show_photo",
                                                "shy",
                                                "sit",
                                                "sit_stroke_cat",
                                                "sitting",
                                                "sitting_drink",
                                                "sitting_drinking_tea",
                                                "sitting_idle",
                                                "sitting_read",
                                                "sitting_reading",
                                                "small_amazed_sad",
                                                "small_applause",
                                                "small_approve",
                                                "small_cough",
                                                "small_delight",
                                                "small_don't_know",
                                                "small_finger_up",
                                                "small_hands_crossed",
                                                "small_hands_explain",
                                                "small_hands_no",
                                                "small_hands_on_belt",
                                                "small_hands_onbreast_scared",
                                                "small_hands_onwaist",
                                                "small_happy",
                                                "small_head_no",
                                                "small_hold_arms",
                                                "small_laugh",
                                                "small_laught",
                                                "small_scared",
                                                "small_scold_hand",
                                                "small_scratch_head",
                                                "small_shake_head",
                                                "small_splashes_hands",
                                                "small_splashes_with_hands",
                                                "small_suprised_good",
                                                "small_surprised",
                                                "small_think",
                                                "small_think_sit",
                                                "sweeping",
                                                "take_book",
                                                "take_photo",
                                                "take_pot",
                                                "tasting",
                                                "teach_trick",
                                                "throw_toy",
                                                "turn_off_oven",
                                                "watering",
                                                "wave_two_hands",
                                                "with_book_open",
                                                "work",
                                                "work_clean_fireplace",
                                                "work_dig_sit",
                                                "work_dig_stand",
                                                "work_drill_stand",
                                                "work_floor",
                                                "work_hammer_sit",
                                                "work_hammer_stand",
                                                "work_hammer_stand_low",
                                                "work_hands",
                                                "work_hands_up",
                                                "work_mop",
                                                "work_net",
                                                "work_plant",
                                                "work_plants",
                                                "work_rake",
                                                "work_rake_hight",
                                                "work_restore_papers_stand",
                                                "work_restore_plate",
                                                "work_screwdriver",
                                                "work_spray_bush",
                                                "work_tool_case",
                                                "work_with_hammer_restore",
                                                "work_with_mount_sit",
                                                "work_with_rag",
                                                "work_with_rake"};
    return names;
}

// Sorts the many state names into a few clips by the words in them. The first match wins: sitting,
// then waving, then working, and last the state's own name. Moving a block changes results:
// work_dig_sit gives sitting_hold only because the sitting test comes before the test for names
// that start with work.
std::string clipForState(const std::string& state) {
    // Finds the part anywhere in the name, not only as a whole word, so "tea" is also found in
    // teach_trick. That has no effect there, because "tea" is tested only for names already taken
    // as sitting.
    const auto has = [&state](const char* part) { return state.find(part) != std::string::npos; };
    // The two games are named outright because they use a seated clip but have no "sit" in their
    // names.
    if (has("sit") || state == "play_cards" || state == "play_chess") {
        // Seated states split by whether something is held or worked on. sitting_reading contains
        // "read" and gives sitting_hold; sitting_idle matches no part and gives sitting. So does
        // applause_sit, which never reaches the applause test below.
        const bool holds = has("read") || has("drink") || has("tea") || has("cat") || has("hammer") || has("paint") ||
                           has("mount") || has("dig") || state == "play_cards" || state == "play_chess";
        return holds ? "sitting_hold" : "sitting";
    }
    // These are compared as whole names, not parts, so small_delight needs a mention beside
    // delight. A new cheerful state does not get the waving clip until it is added here.
    if (state == "applause" || state == "dance" || state == "delight" || state == "small_delight" ||
        state == "small_happy" || state == "small_applause" || state == "invite_guests")
        return "wave_two_hands";
    // Mixes whole names with parts. sweeping has to match exactly, while "read" also covers
    // reading_textbook and newspaper_read, and "hold" covers small_hold_arms. A new name that
    // contains one of these parts gets the work clip without being listed.
    if (state.starts_with("work") || state == "watering" || state == "sweeping" || state == "dust_clean" ||
        state == "cooking" || state == "tasting" || state == "cut" || has("paint") || has("phone") || has("read") ||
        has("hold") || has("give") || has("gift") || has("show") || has("take"))
        return "work";
    // What is left names its own clip: laugh gives laugh, and wave_two_hands ends up here and
    // gives the clip that applause borrows. A state that gets this far needs a clip called the
    // same.
    return state;
}

void registerTemplates(engine::ObjectTemplates& templates) {
    for (const Entry& entry : entries()) {
        // The lambda keeps its own copy of the entry, so the builder does not depend on the loop
        // variable once this call is over. The prop builders below do the same with the field
        // name.
        templates.registerTemplate(entry.templateName,
                                   [entry](engine::TemplateInstance& made) { buildCharacter(made, entry); });
    }
    for (const std::string& field : propFields()) {
        // The prefix keeps props apart from characters: the prop phone becomes
        // CharacterProp.phone, while a character's template is called Character.Hero, for example.
        templates.registerTemplate("CharacterProp." + field,
                                   [field](engine::TemplateInstance& made) { buildProp(made, field); });
    }
}

AssetDictionaryObject heroesDictionary() {
    AssetDictionaryObject heroes;
    // Reads the same rows as registerTemplates(), so an id leads to a template name registered
    // there: Granny gives Character.Granny. The dictionary is filled anew on each call.
    for (const Entry& entry : entries()) heroes.add(entry.heroId, entry.templateName);
    return heroes;
}

}  // namespace bw::CharacterTemplates
