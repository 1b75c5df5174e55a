#include "town/characters/map_view/character_remarks.h"

namespace bw {
namespace {

std::shared_ptr<ICharacterRemarks>& installed() {
    // Slot: filled when the game is installed.
    static std::shared_ptr<ICharacterRemarks> remarks;
    return remarks;
}

}  // namespace

ICharacterRemarks* ICharacterRemarks::current() {
    return installed().get();
}

void ICharacterRemarks::install(std::shared_ptr<ICharacterRemarks> remarks) {
    installed() = std::move(remarks);
}

}  // namespace bw
