/*
 * Finds a sprite through a pointer to member, so one function serves every storage; without a
 * registry it logs a warning and returns nothing.
 */
#include "events/battle_pass/screens/battle_pass_icons.h"

#include "platform/engine/log.h"

namespace bw::battle_pass_icons {

std::optional<std::string> icon(IconStorage GlobalIconStorage::*storage, const std::string& id) {
    GlobalIconStorage* icons = GlobalIconStorage::Instance();
    if (icons == nullptr) {
        engine::Log::warning("[BattlePass] No icon registry for " + id);
        return std::nullopt;
    }
    return (icons->*storage).getIcon(id);
}

}  // namespace bw::battle_pass_icons
