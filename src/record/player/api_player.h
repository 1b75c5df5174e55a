/*
 * Holds the player record in transfer form: the nested parts are shared pointers, so copying an
 * ApiPlayer copies the pointers and both copies then refer to the same parts.
 */
#pragma once

#include "core/json/json_support.h"
#include "record/player/merge_player.h"
#include "record/player/player_core_data.h"
#include "record/player/player_profile.h"
#include "record/player/raw_json_record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace bw {

// The player record as the game server sends it under "player".
class ApiPlayer : public IJsonSupport {
public:
    // None is kept apart from an empty text: toJSON leaves out an id that is none but writes one
    // that is empty.
    std::optional<std::string> id;
    std::optional<std::string> previousId;
    std::optional<std::string> displayId;
    // Game-server milliseconds; 0 is unknown.
    std::int64_t created = 0;
    // Starts as a default part, not null, so a new record can be used and written before anything
    // is read.
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<PlayerCoreData> coreData = std::make_shared<PlayerCoreData>();
    std::shared_ptr<MergePlayer> mergeData = std::make_shared<MergePlayer>();
    RawPart worlds = newRawPart();
    RawPart ongoingEvents = newRawPart();
    std::int32_t launch = 0;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
