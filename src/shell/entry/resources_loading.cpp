/*
 * Builds the task list that loads the object templates and the map data, and remembers in one
 * process-wide flag that this is done. The flag is read when the delayed task builds its list, not
 * when the task is asked for, so a later run gets the empty task instead of loading again.
 */
#include "shell/entry/resources_loading.h"

#include <memory>

#include "shell/entry/start_up_services.h"
#include "shell/loading/legacy/load_template_from_file.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading/loading_tasks_extensions.h"

namespace bw {

namespace {

bool& resourcesReady() {
    // Per-run state: the resources load once per process.
    static bool ready = false;
    return ready;
}

ILoadingTaskV2Ptr createResourcesList() {
    if (resourcesReady()) return LoadingTaskV2::empty();
    auto list = std::make_shared<LoadingTaskListV2>("ResourcesLoading");
    list->addTask(LoadingTasksExtensions::toV2(
                      LoadTemplateFromFile::createLoadMultiple({"GlobalIconStorageHolder", "MapConfigHolder"}),
                      "LoadTemplateFromFile.createLoadMultiple"),
                  50);
    list->addTask(StartUpServices::current().step("WorldHolder.getLoadingTask"), 25);
    // Added ahead of the requirement's finish, so in list order isResourcesReady() already answers
    // true when the requirement is marked.
    list->addTask(LoadingTaskV2::create("finishResourcesLoading", [] { resourcesReady() = true; }), 1);
    list->addTask(LoadingTaskV2::finish(ResourcesLoading::loadingRequirement()), 1);
    return list;
}

}  // namespace

const LoadingRequirement& ResourcesLoading::loadingRequirement() {
    static const LoadingRequirement requirement("ResourcesLoading");
    return requirement;
}

ILoadingTaskV2Ptr ResourcesLoading::getResourcesLoadingTask() {
    // Passes the function itself, not its result: a task made before the first load still ends up
    // empty if it runs after that load.
    return LoadingTaskV2::createDelayed(DelayedTaskSimple(createResourcesList));
}

bool ResourcesLoading::isResourcesReady() {
    return resourcesReady();
}

}  // namespace bw
