#pragma once

#include <cstdint>
#include <string>

#include "core/ticker/each_second.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bw {

class WorldRenderer;

// The map object counter of development builds, on a map renderer's object: once a second it counts the
// objects of the renderer's tree (its own object included) and those active in the hierarchy, and draws
// "{visible}/{total}" in the line under the frame-time overlay. Without a renderer, or in another build, it
// switches itself off.
class WorldObjectsCounter : public engine::Component {
public:
    engine::Ref<WorldRenderer> worldRenderer;
    std::int32_t visibleAmount = 0;
    std::int32_t totalAmount = 0;

    // Gives every map renderer of each scene that becomes visible a counter (development builds).
    static void attachToMapViews();
    // The counter of the active game scene's map, or none.
    static WorldObjectsCounter* findInActiveScene();
    // The metrics switch: the counters attached from now on start switched off while it is off.
    static void setMetricsShown(bool shown);
    static bool metricsShown();

    void updateVisibleCount();
    // Adds the object and everything under it to the amounts.
    void countChildren(const engine::GameObject& object);
    // "{0}/{1}": visible, total.
    std::string text() const;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // The ticker listened to while switched on.
    engine::Ref<EachSecond> ticker_;
    std::uint64_t eachSecondListener_ = 0;
    std::uint64_t overlayPanel_ = 0;
};

}  // namespace bw
