#pragma once

#include <cstdint>

#include "board_scene/scene/merge_level_scene.h"
#include "core/time/backend_time_manager.h"
#include "platform/engine/game_object.h"
#include "screens/shared/top_panel_layout.h"
#include "support/engine_fixture.h"
#include "town/map/choose_level_scene.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw::test {

// A town scene laid out on a plain object with valid server time; the launch steps and components of the
// registry are restored after each test.
class TownSceneFixture : public EngineFixture {
protected:
    static constexpr std::int64_t kServerTime = 1'700'000'000'000;

    TownSceneFixture() : saved_(TownSceneComponents::current()) {
        BackendTimeManager::start();
        BackendTimeManager::Instance()->setBackendTime(kServerTime);
        MergeLevelScene::registerToastTemplate(engine().templates());
        registerTopPanelTemplates(engine().templates());
    }
    ~TownSceneFixture() override {
        TownSceneComponents::current() = saved_;
        BackendTimeManager::dropInstance();
    }

    ChooseLevelScene& buildTown() {
        root_ = engine::GameObject::create("Town");
        ChooseLevelScene& scene = ChooseLevelScene::buildLayout(*root_);
        step();
        return scene;
    }

    engine::GameObject* root_ = nullptr;

private:
    TownSceneComponents saved_;
};

}  // namespace bw::test
