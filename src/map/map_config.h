#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"

namespace bw {

// The town map's configuration, held by the packaged template "MapConfigHolder" that the start-up's resources
// step loads once per process. Its settings come with the town map.
class MapConfig : public engine::Component {
public:
    static constexpr const char* kHolderTemplate = "MapConfigHolder";
    static constexpr const char* kTemplate = "MapConfig";

    // "MapConfigHolder" (the loader naming "MapConfig") and "MapConfig" itself.
    static void registerTemplates(engine::ObjectTemplates& templates);

protected:
    void start() override;
};

}  // namespace bw
