#pragma once

#include "game/story/dialogues/dialog_map_seams.h"
#include "platform/engine/ref.h"
#include "town/script/task_script_stage.h"

#include <map>
#include <memory>
#include <string>

namespace bw {

class ChooseDecorRouteBase;
class FloatingDialogViewer;
class GameScene;
class Hero3D;
class MainDialogViewer;
class SomeTimeLaterViewer;
class TownScriptHero;
class WorldHerosController;
class WorldRenderer;

namespace ui {
class Panel;
}

// The drawn town as task scripts and the big dialogue see it: the map view, its characters and camera, the
// town scene's routes, the dialogue viewers found under the scene, the overlay and the panel of the player,
// and the main world's task reports.
class TownScriptStage final : public ITaskScriptStage, public IDialogMap {
public:
    struct Links {
        engine::Ref<WorldRenderer> renderer;
        engine::Ref<GameScene> parentScene;
        // Where the dialogue viewers are looked for.
        engine::Ref<engine::GameObject> sceneRoot;
        engine::Ref<ui::Panel> panel;
        engine::Ref<SomeTimeLaterViewer> overlay;
        // Hosts the waits of `Delay` steps.
        engine::Ref<engine::Component> host;
        std::string soundChangeState;
    };

    explicit TownScriptStage(Links links);
    ~TownScriptStage() override;

    // The big dialogue viewer under the scene, which gets this as its map; none while there is none.
    MainDialogViewer* mainDialogViewer();
    FloatingDialogViewer* floatingDialogViewer();

    // ITaskScriptStage
    bool isMapDestroyed() const override;
    void handMapToDialogs() override { mainDialogViewer(); }
    void blockRoutes() override;
    void unblockRoutes() override;
    void pauseHeroes() override;
    void resumeHeroes() override;
    void hideAllHeroes() override;
    void showAllHeroes() override;
    void stopFloatingDialogs(float seconds) override;
    void setTemporaryZoom(float level) override;
    void removeTemporaryZoom() override;
    void setInputIgnored(bool ignored) override;
    void setTaskPinsVisible(bool visible) override;
    void setPanelVisible(bool visible) override;
    void setPanelDepth(int depth) override;
    void forceSavePendingActions() override;
    std::shared_ptr<IScriptHero> hero(const std::string& id) override;
    void hideHero(const std::string& id) override;
    std::optional<engine::Vector3> vertexIsoPosition(const std::string& trackId) override;
    SerObjectPtr mapObject(const std::string& isoId) override;
    SerTaskPtr storyTask(std::int32_t tasksEditorId) override;
    const SerDialog* dialog(const std::string& id) override;
    void stopFollowing() override;
    void catchUpFollow() override;
    void moveCamera(engine::Vector3 screenPosition, CallbackVoid arrived) override;
    bool hasStateGroup(const std::string& groupId) override;
    std::optional<engine::Vector3> groupScreenCenter(const std::string& groupId) override;
    std::optional<std::string> groupState(const std::string& groupId) override;
    void transitGroup(const std::string& groupId, const std::string& stateId, const TransitionConfig& config) override;
    void playChangeStateSound() override;
    void startBigDialog(const SerDialog& dialog, CallbackSuccess done) override;
    void wait(float seconds, CallbackVoid done) override;
    ISomeTimeLaterOverlay* someTimeLater() override;
    void chooseDecor(const SerTaskPtr& task, const SerTaskAction& step, TaskPricingMode pricingMode, SaveState save,
                     CallbackVoid done) override;
    bool approveTask(const SerTask& task, std::int32_t serverId) override;
    bool editDecor(const SerTask& task, std::int32_t serverId) override;

    // IDialogMap
    IDialogMapHero* getVisibleHero(const std::string& id) override;
    void heroAction(const SerTaskAction& step, CallbackSuccess done) override;
    void rotateTo(const SerTaskAction& step, CallbackSuccess done) override;
    SerTaskPtr getTaskById(std::int32_t id) const override;
    std::string taskIconSprite(const SerTask& task) const override;

private:
    // The live map view; none once destroyed.
    WorldRenderer* liveRenderer() const;
    WorldHerosController* heroesController() const;
    std::shared_ptr<TownScriptHero> townHero(Hero3D* hero);

    Links links_;
    engine::Ref<MainDialogViewer> mainDialogs_;
    engine::Ref<FloatingDialogViewer> floatingDialogs_;
    bool routesBlocked_ = false;
    // The dialogue's characters stay alive while it may use them.
    std::map<std::string, std::shared_ptr<TownScriptHero>> dialogHeroes_;
    // The running decor route, kept until its continuation runs.
    std::shared_ptr<std::shared_ptr<ChooseDecorRouteBase>> activeRoute_ =
        std::make_shared<std::shared_ptr<ChooseDecorRouteBase>>();
};

}  // namespace bw
