#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/engine/ref.h"

namespace bw {

class GameScene;
class PopUp;

// The pending pop-up open and the snapshot counter, shared by the opening operations and the open check.
namespace PopUpOpening {

struct Pending {
    std::optional<std::type_index> nextSceneType;
    bool isScenePending = false;
    std::function<void(PopUp*)> nextCallback;
    engine::Ref<GameScene> nextParent;
    // Which request the pending open answers, so that the end of a load ends only its own open.
    std::uint64_t claim = 0;
    std::uint64_t claims = 0;
    std::int32_t popUpsWithSnapshotsNumber = 0;
};

// Of the running engine.
Pending& pending();
// Ends the pending open without calling its callback.
void clear(Pending& pending);
// Tells an opener whose open was dropped: `callback` gets none one frame later (nothing when the engine stops
// first). `reason` is logged.
void answerDropped(std::function<void(PopUp*)> callback, const std::string& reason);

}  // namespace PopUpOpening
}  // namespace bw
