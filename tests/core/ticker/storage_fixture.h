#pragma once

#include "platform/engine/component.h"
#include "platform/engine/preferences.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

#include <cstdint>

namespace bw::test {

// The engine fixture with fresh in-memory preferences and an empty data folder of its own.
class StorageFixture : public EngineFixture {
protected:
    StorageFixture() {
        engine::Preferences::setCurrent(nullptr);
        engine().application().setDataPath(data.path());
    }
    ~StorageFixture() override { engine::Preferences::setCurrent(nullptr); }

    static engine::Preferences& preferences() { return engine::Preferences::current(); }
    std::int64_t frame() { return engine().time().frameCount(); }

    ScratchFolder data;
};

// A component that only hosts routines.
class RoutineHost : public engine::Component {};

}  // namespace bw::test
