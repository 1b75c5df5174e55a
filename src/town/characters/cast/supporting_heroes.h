/*
 * Declares the supporting characters as subclasses of Hero3D, which differ in the actions their
 * initSupportedActions registers, and the function that adds a character to an object by class
 * name.
 */
#pragma once

#include "town/characters/hero/character_look.h"
#include "town/characters/hero/hero3d.h"

#include <memory>
#include <string_view>

namespace bw {

// Characters with only the base actions.
class MomHero3D : public Hero3D {};
// Empty, but still a distinct type, so that addHeroByClassName can add it under its own name.
class KittyMimiHero3D : public Hero3D {};
class RacoonHero3D : public Hero3D {};
class GardenStylistHero3D : public Hero3D {};
class GenericHero3D : public Hero3D {};

class NeighbourHero3D : public Hero3D {
protected:
    void initSupportedActions() override;
};

class FriedrichHero3D : public Hero3D {
protected:
    void initSupportedActions() override;
};

class GardenWorkerHero3D : public Hero3D {
protected:
    void initSupportedActions() override;
};

class JacobHero3D : public Hero3D {
public:
    // May be assigned before initSupportedActions runs; if left unset, it is looked up among the
    // children at that point.
    engine::Ref<CharacterLook> skinnedMeshRenderer;
    // The costume actions hold the addresses of these two strings.
    std::string tshirtMaterial = "jacob_tshirt";
    std::string tunicMaterial = "jacob_tunic";

protected:
    void initSupportedActions() override;
};

class LinHero3D : public Hero3D {
protected:
    void initSupportedActions() override;
};

class LucasHero3D : public Hero3D {
protected:
    void initSupportedActions() override;
};

class MarieHero3D : public Hero3D {
protected:
    void initSupportedActions() override;
};

class ShantiHero3D : public Hero3D {
protected:
    void initSupportedActions() override;
};

// Adds the character class named `className` ("AliceHero3D", ...) to the object; none for an unknown name.
Hero3D* addHeroByClassName(engine::GameObject& object, std::string_view className);

}  // namespace bw
