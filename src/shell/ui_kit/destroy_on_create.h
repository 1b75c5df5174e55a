#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <vector>

namespace bw {

// Destroys the listed objects, in order, when its object is created.
class DestroyOnCreate : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objectToDestroy;

protected:
    void awake() override;
};

}  // namespace bw
