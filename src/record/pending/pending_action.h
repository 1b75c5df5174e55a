#pragma once

#include "core/json/json_object.h"
#include "platform/crypto/guid.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace bw {

class Player;
class MergePlayer;
class PendingAction;

using PendingActionPtr = std::shared_ptr<PendingAction>;

// One change of server-owned player state: applied at once to the local record, queued, sent later.
class PendingAction {
public:
    virtual ~PendingAction() = default;

    // The all-zero GUID until queued, then the id of its parcel.
    crypto::Guid id;
    // Game-server milliseconds; 0 (unknown) until stamped.
    std::int64_t actionTime = 0;

    virtual bool allowReplacement() const { return false; }
    // Asked only when allowReplacement: whether this action supersedes a queued one of the same id and version.
    virtual bool shouldReplace(const PendingAction& /*oldAction*/) const { return false; }
    // Narrows the queued actions shouldReplace is asked about to those of the same id, version and key: it must
    // answer false for an action of another key.
    virtual std::string replacementKey() const { return {}; }
    virtual std::string actionId() const = 0;
    virtual std::string apiVersion() const = 0;
    virtual JSONObject getActionParams() const = 0;
    // Applies the change to a record in place.
    virtual void updatePlayer(Player& player) = 0;
    // Applies a run of actions of this one's type, in order, with the result of their updatePlayer calls one
    // after another. A type whose update reads a whole part of the record and writes it back overrides it to
    // do that once for the run.
    virtual void updatePlayerInRun(Player& player, std::span<const PendingActionPtr> run) const;
};

// An action that changes only the merge part of the record.
class MergePendingAction : public PendingAction {
public:
    void updatePlayer(Player& player) final;
    virtual void updatePlayer(MergePlayer& mergePlayer) = 0;
};

enum class PendingActionMode { SaveImmediately = 0, SaveLater = 1 };

}  // namespace bw
