#pragma once

#include "core/subjects/subject_interfaces.h"

namespace bw {

class SubjectGenerators {
public:
    // A counter that starts at 1 at the first access and grows by one with every tick of the ticker's
    // each-second signal.
    static IBehaviorSubject<int>& eachSecond();
};

}  // namespace bw
