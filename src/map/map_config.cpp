/*
 * Registers two templates, the first holding a loader that names the second, and marks the
 * configuration's object at its start to survive scene changes.
 */
#include "map/map_config.h"

#include "platform/engine/game_object.h"
#include "shell/loading/legacy/loading_template_holder.h"

namespace bw {

void MapConfig::registerTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kHolderTemplate, [](engine::TemplateInstance& made) {
        made.root->addComponent<LoadingTemplateHolder>()->templateName = kTemplate;
    });
    templates.registerTemplate(kTemplate, [](engine::TemplateInstance& made) { made.root->addComponent<MapConfig>(); });
}

void MapConfig::start() {
    gameObject().dontDestroyOnLoad();
}

}  // namespace bw
