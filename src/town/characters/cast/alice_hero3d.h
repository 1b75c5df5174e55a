#pragma once

#include "town/characters/hero/character_look.h"
#include "town/characters/hero/hero3d.h"
#include "town/characters/map_view/character_remarks.h"

#include <optional>

namespace bw {

// The main character: the largest repertoire, a bench sequence, costumes, a welcome on the first appearance
// of a run, and the idle lock while a big dialogue runs.
class AliceHero3D : public Hero3D {
public:
    enum class SittingSubAction : int { Reading = 0, DrinkingTea = 1, Idle = 2 };

    static constexpr const char* kActionSitting = "Sitting";
    static constexpr const char* kActionWatering = "Watering";
    static constexpr const char* kActionGoTalk = "GoTalk";
    static constexpr const char* kActionStartSittingIdle = "StartSittingIdle";

    engine::Ref<CharacterLook> skinnedMeshRenderer;
    std::string normalMaterial = "alice_normal";
    std::string wetMaterial = "alice_wet";
    std::string pijamaMaterial = "alice_pijama";
    std::string pinkDressMaterial = "alice_pink_dress";

    // The welcome plays once per run; tests start a new run.
    static void resetWelcomeForNewRun() { welcomeShown_ = false; }
    static bool welcomeShownThisRun() { return welcomeShown_; }
    // A script greets instead: the first appearance plays no welcome.
    static void markWelcomeMade() { welcomeShown_ = true; }
    static SittingSubAction sittingVariant(float r);

protected:
    void initSupportedActions() override;
    void onAppear() override;
    void onDestroy() override;

private:
    HeroActionPtr benchWalk(const SerObjectPtr& bench) const;
    HeroActionPtr sitting(const SerObjectPtr& bench) const;
    HeroActionPtr watering(const SerObjectPtr& object) const;
    HeroActionPtr goTalk(const SerObjectPtr& object) const;
    void subscribeToDialogues();

    // Per-run state: the welcome plays once per run of the program.
    static inline bool welcomeShown_ = false;
    ICharacterRemarks* subscribedTo_ = nullptr;
    std::optional<ICharacterRemarks::ListenerId> dialogStarted_;
    std::optional<ICharacterRemarks::ListenerId> dialogFinished_;
};

}  // namespace bw
