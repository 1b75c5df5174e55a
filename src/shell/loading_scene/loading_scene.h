#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/callbacks/callback_types.h"
#include "core/subjects/manual_subject_context.h"
#include "platform/async/task.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/panel.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading_scene/loading_bar.h"
#include "shell/loading_scene/loading_scene_style.h"

namespace bw {

// The scene that hosts every interactive load: it replaces the scene shown, shows the run's progress on its
// bar, runs the task tree and gives way when the tree opens the next scene. One interactive load runs at a
// time; planned loads queue behind it. Server-time checks are paused while a load runs.
class LoadingScene : public engine::Component {
public:
    using Style = LoadingSceneStyle;
    static constexpr int kCoverDepth = 5000;

    LoadingScene(LoadingBar& loadingBar, ui::Panel& rootPanel);

    // Runs `task` in a loading scene now; refused (logged, the callback never called) while another runs.
    static void executeLoadingTaskInteractive(const std::string& loadingTag, Style style, ILoadingTaskV2Ptr task,
                                              CallbackVoid originalCallback);
    // The same, or queued until the running interactive load has ended.
    static void planLoadingTaskForNowOrLater(const std::string& loadingTag, Style style, ILoadingTaskV2Ptr task,
                                             CallbackVoid originalCallback);
    // Opens the loading scene of the style; `callback` gets the created scene.
    static ILoadingTaskV2Ptr getLoadingTask(Style style, std::function<void(LoadingScene&)> callback);
    static bool IsInteractiveLoadingActive();
    // The builders of "Loading" and "LoadingLevel".
    static void registerScenes(engine::SceneManager& scenes);

    // Runs `task` on the runner "Load" with its progress on the bar, then calls `result` once the scene has
    // arrived. The scene may be replaced while the task runs.
    async::Task<> runLoadingTask(ILoadingTaskV2Ptr task, CallbackVoid result);
    void waitUntilLoadingHasArrived(CallbackVoid result);

    // Right after the creation callback: marks the scene arrived; a covering style raises the root panel.
    void onCreated();
    // A pop-up opened on the loading scene: the root panel drops back to the scene's own depth.
    void onPopUpOpened();
    // onPopUpOpened on every loaded loading scene.
    static void dropBelowPopUps();

    Style style() const { return style_; }
    void setStyle(Style style) { style_ = style; }
    bool arrived() const { return arrived_; }
    LoadingBar* loadingBar() const { return loadingBar_.get(); }
    ui::Panel* rootPanel() const { return rootPanel_.get(); }
    const std::shared_ptr<LoadingTaskRunner>& latestTask() const { return latestTask_; }

protected:
    void onDestroy() override;

private:
    engine::Ref<LoadingBar> loadingBar_;
    engine::Ref<ui::Panel> rootPanel_;
    bool arrived_ = false;
    Style style_ = Style::Loading;
    std::shared_ptr<LoadingTaskRunner> latestTask_;
    ManualSubjectContext context_;
};

}  // namespace bw
