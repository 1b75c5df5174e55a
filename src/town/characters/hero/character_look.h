#pragma once

#include "platform/engine/component.h"

#include <string>
#include <vector>

namespace bw {

// The material slots of a character's drawn body; a costume change puts one material in place of all.
class CharacterLook : public engine::Component {
public:
    std::vector<std::string> materials;

    void setSingleMaterial(const std::string& material) { materials = {material}; }
};

}  // namespace bw
