#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bw::engine;

// A component with a little per-frame work, so the loop is measured and not optimised away.
class Spinner : public Component {
protected:
    void update() override { angle_ += 0.5f; }
    void lateUpdate() override { transform().setLocalEulerAngles({0.0f, 0.0f, angle_}); }

private:
    float angle_ = 0.0f;
};

Routine waitFrames() {
    for (;;) co_await WaitFrame{};
}

// One frame of the loop with 10,000 components on 1,000 objects (10 each), a tenth of them running a routine.
void BM_FrameWithTenThousandComponents(benchmark::State& state) {
    Log::setStderrEnabled(false);
    Engine engine;
    const int objects = 1000;
    const int componentsPerObject = 10;
    for (int i = 0; i < objects; ++i) {
        GameObject* object = GameObject::create("Spinner");
        for (int c = 0; c < componentsPerObject; ++c) {
            Spinner* spinner = object->addComponent<Spinner>();
            if (c == 0) spinner->startRoutine(waitFrames());
        }
    }
    engine.runFrame(1.0 / 60.0);  // start callbacks
    for (auto _ : state) engine.runFrame(1.0 / 60.0);
    state.counters["components"] = objects * componentsPerObject;
    Log::setStderrEnabled(true);
}
BENCHMARK(BM_FrameWithTenThousandComponents)->Unit(benchmark::kMicrosecond);

// A frame that creates and destroys 100 objects: the flush and the handle table.
void BM_FrameCreatingAndDestroyingObjects(benchmark::State& state) {
    Log::setStderrEnabled(false);
    Engine engine;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            GameObject* object = GameObject::create("Temporary");
            object->addComponent<Spinner>();
            destroy(object);
        }
        engine.runFrame(1.0 / 60.0);
    }
    Log::setStderrEnabled(true);
}
BENCHMARK(BM_FrameCreatingAndDestroyingObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
