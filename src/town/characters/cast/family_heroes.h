#pragma once

#include "town/characters/hero/character_look.h"
#include "town/characters/hero/hero3d.h"

namespace bw {

// Walks to the seat of a chair or bench: the graph point nearest (x - 0.01, y, z - 0.1), facing Angle180.
HeroActionPtr commonSeatingWalk(const SerObjectPtr& seat);

class GrandpaHero3D : public Hero3D {
protected:
    void initSupportedActions() override;
};

class GrannyHero3D : public Hero3D {
public:
    engine::Ref<CharacterLook> skinnedMeshRenderer;
    std::string normalMaterial = "granny_normal";
    std::string redDressMaterial = "granny_red_dress";

protected:
    void initSupportedActions() override;
};

}  // namespace bw
