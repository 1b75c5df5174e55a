#pragma once

#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The game's configuration of the translations and its loading step.
class TranslationLoading {
public:
    // Languages "en", "ru", "de", "fr", "es", "pt", "it", "ja", "zh_CN", "zh_TW", "ko"; "ca" served by "es", "zh" by
    // "zh_CN", "uk" by "ru"; default "en"; texts from the JSON files.
    static void configureGameTranslation();
    // The list "TranslationLoading": "configureGameTranslation" (weight 10), then the forked translation loading
    // (90).
    static ILoadingTaskV2Ptr getLoadingTask();
};

}  // namespace bw
