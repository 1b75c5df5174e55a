#pragma once

#include <string>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "core/translation/translation_storage.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_requirement.h"

namespace bw {

// The loading tasks of the translations: the task tree above the tables, the lookup and the language choice of
// core/translation.
class TranslationLoadingTasks {
public:
    static constexpr std::string_view kRequirementName = "Plinth.Translations";

    // Done once the texts of the chosen language are looked up in its table; one per process.
    static const LoadingRequirement& loadingRequirement();

    // The forked list "Plinth.Translations": "init" (weight 10) chooses the language; the task of that language,
    // built once "init" has run (89); "markAsReady" (1); the requirement's finish (1).
    static ILoadingTaskV2Ptr getLoadingTaskV2();

    // The language's list "JsonLanguageLoading", after which its table is the active one.
    static ILoadingTaskV2Ptr getLanguageLoadingTask(const std::string& language);

    // "JsonLanguageLoading", each child with weight 1: the key file and the language file side by side (each
    // read only the first time it is needed), "appendLanguage" (builds the table), "finalCallback".
    static ILoadingTaskV2Ptr getStorageLoadingTaskV2(TranslationStorage& storage, const std::string& language,
                                                     CallbackVoid callback);

private:
    static ILoadingTaskV2Ptr getKeysLoadingTask(TranslationStorage& storage);
    static ILoadingTaskV2Ptr getLanguageFileTask(TranslationStorage& storage, const std::string& language);
    // "loadLanguage." + id: logs the read and reports its progress through the task's context.
    static ILoadingTaskV2Ptr getLoadingTaskForLanguage(const std::string& id,
                                                       TranslationStorage::CallbackOnLoaded onLoaded);
    static async::Task<> loadLanguage(ILoadingTaskContext& context, std::string id,
                                      TranslationStorage::CallbackOnLoaded onLoaded);
};

}  // namespace bw
