#pragma once

namespace bw {

// The analytics start-up steps: the providers in their order ("Log", development builds only; "Facebook",
// "DevToDev", "Adjust", "EngineAnalytics", "Firebase"), then "Statistics2", which initialises the facade.
class AnalyticsStartUp {
public:
    static void install();
};

}  // namespace bw
