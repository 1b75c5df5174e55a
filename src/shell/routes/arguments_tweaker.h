#pragma once

#include <cstdint>

#include "platform/engine/component.h"

namespace bw {

// A persistent holder of one tuning value; the last one started is the instance.
class ArgumentsTweaker : public engine::Component {
public:
    static ArgumentsTweaker* Instance();
    static void setInstance(ArgumentsTweaker* tweaker);

    std::int32_t LinePropagationTime = 0;

protected:
    void start() override;
};

}  // namespace bw
