#pragma once

#include <cstdint>

#include "core/subjects/root_subject_context.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/shared/avatars/player_avatar_viewer.h"

namespace bw {

// Keeps the avatar view on its object showing the current player's avatar: each record whose avatar id
// differs from the last one shown changes the picture (a new photo under the same id does not).
class PlayerAvatarAutoUpdate : public engine::Component {
public:
    std::int32_t lastAvatar() const { return lastAvatar_; }

protected:
    void awake() override;
    void start() override;

private:
    std::int32_t lastAvatar_ = -1;
    engine::Ref<PlayerAvatarViewer> avatar_;
    engine::Ref<RootSubjectContext> context_;
};

}  // namespace bw
