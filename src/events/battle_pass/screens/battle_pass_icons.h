#pragma once

#include <optional>
#include <string>

#include "shell/resources/global_icon_storage.h"

namespace bw::battle_pass_icons {

// The sprite of the id in one of the shared registry's icon storages; none without a registry or an icon.
std::optional<std::string> icon(IconStorage GlobalIconStorage::*storage, const std::string& id);

}  // namespace bw::battle_pass_icons
