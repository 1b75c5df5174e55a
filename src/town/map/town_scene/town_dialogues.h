#pragma once

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "game/story/dialogues/dialog_map_seams.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/story/decor/choose_decor_route.h"
#include "town/map/seams/task_script_player.h"
#include "town/map/town_scene/town_scene_components.h"

#include <memory>
#include <string>

namespace bw {

class FloatingDialogViewer;
class GameScene;
class IsoInput;
class MainDialogViewer;
class SerDialog;
class WorldRenderer;

// The town's dialogue viewers on its scene: the big dialogue, drawn at the depth the scene gives (its own + 6),
// and the speech bubble just below it over the map camera. While the town lives, the bubble is the remarks'
// seam and `current()` answers it, so the task-script player and the characters reach the viewers here.
class TownDialogues : public engine::Component, public ITownDialogViewer, public IFloatingDialogs {
public:
    // The town scene's component factory: the viewers under `sceneRoot`, over the scene's map view. The portrait
    // sets are read from the world holder's dialogues when the holder has none yet.
    static ITownDialogViewer* create(engine::GameObject& sceneRoot);
    // The viewers of the town that lives now; none without a town.
    static TownDialogues* current();

    // The big dialogue with that id of the dialogues file, with the characters of `map`; `done` gets true once
    // it has closed, false at once when the id is unknown or another dialogue runs.
    void showBigDialog(const std::string& dialogId, IDialogMap& map, CallbackSuccess done);
    // The small dialogue with that id in a bubble over `follow`; `done` as FloatingDialogViewer::startDialog
    // (false at once for an unknown id).
    void showSmallDialog(const std::string& dialogId, std::shared_ptr<IDialogFollowTarget> follow,
                         CallbackSuccess done);
    // The decor choice's view of a task's map group on this town's map; none when the map has no such group.
    std::shared_ptr<IDecorMapGroup> decorGroup(const SerTask& task);
    // The main world's decor choice of `args.task` over this town, its strip previewing on this town's map (the
    // task's group unless `args.group` is set). Without a group on the map nothing starts and `callback` runs at
    // once.
    std::shared_ptr<ChooseDecorRoute> startChooseDecor(ChooseDecorRouteBase::Params args, CallbackVoid callback);

    MainDialogViewer* mainViewer() const { return main_.get(); }
    FloatingDialogViewer* floatingViewer() const { return floating_.get(); }

    // ITownDialogViewer
    SignalVoid& signalDialogStarted() override { return started_; }
    SignalVoid& signalDialogFinished() override { return finished_; }
    void setDepth(int depth) override;

    // IFloatingDialogs
    void stopAllDialogs() override;

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Ref<MainDialogViewer> main_;
    engine::Ref<FloatingDialogViewer> floating_;
    engine::Ref<WorldRenderer> renderer_;
    engine::Ref<GameScene> scene_;
    std::unique_ptr<IDialogBubbleCamera> camera_;
    SignalVoid started_;
    SignalVoid finished_;
};

}  // namespace bw
