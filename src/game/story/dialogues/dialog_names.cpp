/*
 * Picks the player's and the dog's names for dialogue texts, falling back to fixed words without a
 * player record.
 */
#include "game/story/dialogues/dialog_names.h"

#include "core/translation/translation.h"
#include "record/holders/api.h"

namespace bw {

DialogNames DialogNames::current() {
    const PlayerPtr player = Api::hasInstance() ? Api::Instance().currentPlayer() : nullptr;
    if (!player) return {"PLAYER_NAME", "DOG_NAME"};
    DialogNames names;
    const PlayerProfile* profile = player->profile.get();
    // The nickname can be absent or empty, and both lead to the translated fallback, as does a
    // missing profile.
    if (profile && profile->nickname && !profile->nickname->empty()) {
        names.playerName = *profile->nickname;
    } else {
        names.playerName = Translation::_("Friend");
    }
    names.dogName = profile && !profile->petName.empty() ? profile->petName : Translation::_("Dog");
    return names;
}

}  // namespace bw
