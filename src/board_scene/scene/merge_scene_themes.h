#pragma once

#include <memory>

#include "board_scene/scene/merge_scene_theme.h"
#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "shell/resources/global_icon_storage.h"

namespace bw {

// The board scenes' looks, carried by the shared icons' registry (GlobalIconStorage::tableThemes).
class MergeSceneThemes : public engine::Component {
public:
    static constexpr const char* kTemplate = GlobalIconStorage::kThemesTemplate;

    std::shared_ptr<const MergeSceneTheme> mainTheme;
    std::shared_ptr<const MergeSceneTheme> travelWorldParisTheme;

    static void registerTemplate(engine::ObjectTemplates& templates);
};

}  // namespace bw
