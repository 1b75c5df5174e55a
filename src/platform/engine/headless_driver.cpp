#include "platform/engine/headless_driver.h"

#include "platform/engine/engine.h"

namespace bw::engine {

void HeadlessDriver::step() {
    if (beforeFrame_) beforeFrame_(frameTime_);
    engine_.runFrame(frameTime_);
}

int HeadlessDriver::run(int frames) {
    int ran = 0;
    while (ran < frames && !engine_.isQuitRequested()) {
        step();
        ++ran;
    }
    return ran;
}

}  // namespace bw::engine
