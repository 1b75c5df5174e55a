/*
 * Sets the languages, their fallbacks and the storage kind, and chains that setup in front of the
 * translation loading tasks.
 */
#include "shell/translation/translation_loading.h"

#include <memory>

#include "core/translation/translation.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/translation/translation_loading_tasks.h"

namespace bw {

void TranslationLoading::configureGameTranslation() {
    Translation& translation = Translation::Instance();
    translation.setSupportedLanguages({"en", "ru", "de", "fr", "es", "pt", "it", "ja", "zh_CN", "zh_TW", "ko"});
    translation.setLanguageSynonims({{"ca", "es"}, {"zh", "zh_CN"}, {"uk", "ru"}});
    translation.setDefaultLanguage("en");
    translation.setStorageEngine(Translation::StorageEngine::JsonStorage);
}

// The configuration must come first, because the loading step falls back on the default language
// set there. Calling this function only builds the list; nothing is configured until the list
// runs.
ILoadingTaskV2Ptr TranslationLoading::getLoadingTask() {
    auto list = std::make_shared<LoadingTaskListV2>("TranslationLoading");
    list->addTask(LoadingTaskV2::create("configureGameTranslation", [] { configureGameTranslation(); }), 10);
    list->addTask(TranslationLoadingTasks::getLoadingTaskV2(), 90);
    return list;
}

}  // namespace bw
