/*
 * Loads the texts in steps: initialise the translations, fetch the keys and the language file,
 * select the language, then mark the translations ready and finish the requirement. Both files go
 * through one loader and differ only in the callback that puts the result into the
 * TranslationStorage. That storage is the state the steps share, so their order matters:
 * appendLanguage() runs after both files, and the language is selected after that.
 */
#include "shell/translation/translation_loading_tasks.h"

#include <memory>

#include "core/translation/json_translation_engine.h"
#include "core/translation/translation.h"
#include "platform/engine/log.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading/loading_tasks_extensions.h"

namespace bw {

const LoadingRequirement& TranslationLoadingTasks::loadingRequirement() {
    static const LoadingRequirement requirement{std::string(kRequirementName)};
    return requirement;
}

// The result is forked, so the list that holds it can go on before the texts are there. Code that
// needs them has to wait for loadingRequirement() or for the forked tasks as a whole.
ILoadingTaskV2Ptr TranslationLoadingTasks::getLoadingTaskV2() {
    auto list = std::make_shared<LoadingTaskListV2>(std::string(kRequirementName));
    list->addTask(LoadingTaskV2::create("init", [] { Translation::Instance().init(); }), 10);
    // Delayed so that the language is read after init() has run, not while the list is built. With
    // no language chosen, the configured default is used.
    list->addTask(
        LoadingTaskV2::createDelayed([]() -> ILoadingTaskV2Ptr {
            return getLanguageLoadingTask(Translation::language().value_or(Translation::Instance().defaultLanguage()));
        }),
        89);
    list->addTask(LoadingTaskV2::create("markAsReady", [] { Translation::markAsReady(); }), 1);
    list->addTask(LoadingTaskV2::finish(loadingRequirement()), 1);
    return LoadingTaskV2::forkTask(list);
}

ILoadingTaskV2Ptr TranslationLoadingTasks::getLanguageLoadingTask(const std::string& language) {
    return getStorageLoadingTaskV2(JsonTranslationEngine::storage(), language,
                                   [language] { JsonTranslationEngine::setLanguage(language); });
}

// The tasks keep a reference to the storage, so it must outlive them. The callback is called
// without a test and must be set.
ILoadingTaskV2Ptr TranslationLoadingTasks::getStorageLoadingTaskV2(TranslationStorage& storage,
                                                                   const std::string& language, CallbackVoid callback) {
    auto list = std::make_shared<LoadingTaskListV2>("JsonLanguageLoading");
    // The two loads may end in either order; the append step follows once both are done.
    list->addTask(LoadingTaskV2::makeParallel(getKeysLoadingTask(storage), getLanguageFileTask(storage, language)), 1);
    list->addTask(LoadingTaskV2::create("appendLanguage", [&storage] { storage.appendLanguage(); }), 1);
    list->addTask(LoadingTaskV2::create("finalCallback", [callback = std::move(callback)] { callback(); }), 1);
    return list;
}

ILoadingTaskV2Ptr TranslationLoadingTasks::getKeysLoadingTask(TranslationStorage& storage) {
    // Keys already in the storage are reused, so a later language needs only its own file.
    if (storage.keys()) return LoadingTaskV2::empty();
    return getLoadingTaskForLanguage(
        std::string(TranslationStorage::KEYS_FILE),
        [&storage](const std::string&, const SingleLanguage& file) { storage.setKeys(file.values); });
}

ILoadingTaskV2Ptr TranslationLoadingTasks::getLanguageFileTask(TranslationStorage& storage,
                                                               const std::string& language) {
    // With no language, or one that is already loaded, there is no file to fetch, but the append
    // and callback steps that follow still run.
    if (language.empty() || storage.isLanguageLoaded(language)) return LoadingTaskV2::empty();
    return getLoadingTaskForLanguage(language, [&storage](const std::string& id, const SingleLanguage& file) {
        storage.setLatestLanguage(id, file);
    });
}

ILoadingTaskV2Ptr TranslationLoadingTasks::getLoadingTaskForLanguage(const std::string& id,
                                                                     TranslationStorage::CallbackOnLoaded onLoaded) {
    return LoadingTaskV2::create("loadLanguage." + id,
                                 [id, onLoaded = std::move(onLoaded)](ILoadingTaskContext& context) {
                                     return loadLanguage(context, id, onLoaded);
                                 });
}

// The id and callback are held by value, as the coroutine outlives the call that starts it.
async::Task<> TranslationLoadingTasks::loadLanguage(ILoadingTaskContext& context, std::string id,
                                                    TranslationStorage::CallbackOnLoaded onLoaded) {
    engine::Log::log("[TranslationStorage] load language:" + id);
    CallbackPercents percents = LoadingTasksExtensions::getPercentsCallback(context);
    co_await TranslationStorage::loadStorage(std::move(id), std::move(percents), std::move(onLoaded));
}

}  // namespace bw
