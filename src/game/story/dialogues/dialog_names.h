#pragma once

#include <string>

namespace bw {

// The names that the phrase placeholders "{name}" and "{dog}" stand for.
struct DialogNames {
    std::string playerName;
    std::string dogName;

    // From the current player record: its nickname (the translation of "Friend" when it has none) and its pet's
    // name (the translation of "Dog" when empty); "PLAYER_NAME" and "DOG_NAME" while there is no record.
    static DialogNames current();
};

}  // namespace bw
