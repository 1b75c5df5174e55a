#pragma once

#include "core/utils/vector2.h"
#include "platform/engine/game_object.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace bw::test {

// A manager on one object and a node on another, stepped with the fixed frame time of 1/60 s. Durations in
// the tests sit between two frame counts, so the frame in which an action ends does not hang on rounding.
class TweenTest : public test::EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TweenTest()
        : host(engine::GameObject::create("tween host")),
          manager(host->addComponent<UTweenManager>()),
          nodeObject(engine::GameObject::create("node")),
          node(nodeObject->addComponent<UTweenable>()) {}

    UTweenable* addNode(const std::string& name) {
        return engine::GameObject::create(name)->addComponent<UTweenable>();
    }
    Vector2 position() const { return node->getPosition(); }
    void record(const std::string& event) { events.push_back(event); }
    CallbackVoid recorder(const std::string& event) {
        return [this, event] { record(event); };
    }

    engine::GameObject* host;
    UTweenManager* manager;
    engine::GameObject* nodeObject;
    UTweenable* node;
    std::vector<std::string> events;
};

}  // namespace bw::test
