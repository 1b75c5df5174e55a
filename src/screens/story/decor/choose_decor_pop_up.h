#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/color.h"
#include "screens/story/decor/choose_decor_route.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/popups/pop_up.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class GameScene;
class StateLayout;
namespace ui {
class Button;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace ui

// How a strip cell and the caption show their price.
enum class DecorIconMode : std::int32_t { Free = 0, Coins = 1, Video = 2, RealMoney = 3, Holiday = 4, Crystals = 5 };
std::string_view stateName(DecorIconMode mode);

// One cell of the strip: the variant's picture over its background and its price look.
class ChooseDecorOneItem : public engine::Component {
public:
    engine::Ref<ui::Sprite> icon;
    engine::Ref<ui::Sprite> background;
    render::Color activeColor;
    render::Color normalColor;
    engine::Ref<StateLayout> oneItemStateLayout;
    engine::Ref<ui::Label> priceLabel;
    engine::Ref<ui::Button> button;
    SignalVoid signalOnClick;
    std::int32_t serverId = 0;
    std::int32_t price = 0;

    void setMode(DecorIconMode mode, std::int32_t shownPrice);
    void setSelected(bool selected);
    DecorIconMode mode() const { return mode_; }

protected:
    void start() override;

private:
    DecorIconMode mode_ = DecorIconMode::Free;
};

// The price caption above the selected cell.
class ChooseDecorInfoLabel : public engine::Component {
public:
    engine::Ref<ui::Label> infoLabel;
    engine::Ref<StateLayout> infoPanelStateLayout;

    void show(DecorIconMode mode, const std::string& text);
};

// The decor choice's pop-up: the strip of variants at the bottom of the screen over the live map, the caption of
// the selected one and the yes and no buttons. The route decides; the pop-up shows and forwards the clicks.
class ChooseDecorPopUp : public PopUp, public IChooseDecorPopUp {
public:
    static constexpr const char* kScene = "ChooseDecorPopUp";
    static constexpr const char* kCellTemplate = "ChooseDecorOneItem";
    // The strip cells' spacing in design units.
    static constexpr float kCellSpacing = 250.0f;

    // Opens the pop-up over `parent` for the route; `callback` gets it after init (none when it did not open, and
    // the route then ends as a teardown would end it).
    static void createPopUp(GameScene* parent, std::shared_ptr<ChooseDecorRouteBase> route,
                            Callback<ChooseDecorPopUp> callback);
    // The strip of a started main-world route over `parent`.
    static void openForRoute(GameScene* parent, ChooseDecorRoute& route);
    // The main world's decor choice over `parent`: starts the route and opens its strip.
    static std::shared_ptr<ChooseDecorRoute> startChooseDecor(GameScene* parent, ChooseDecorRouteBase::Params args,
                                                              CallbackVoid callback);
    static void registerScene(engine::SceneManager& scenes, engine::ObjectTemplates& templates);
    static ChooseDecorPopUp& buildLayout(engine::GameObject& root);

    void init(std::shared_ptr<ChooseDecorRouteBase> route);

    // IChooseDecorPopUp
    void hide() override { PopUp::hide(); }
    void selectCell(std::size_t index) override;
    void setItemSelectConfirmed(bool confirmed) override { isItemSelectConfirmed = confirmed; }
    void flyCrystals(std::int32_t amount, CallbackVoid landed) override;

    void selectItem(std::size_t index) { selectCell(index); }
    void changeMapDecor(std::size_t index, DecorAnimationStyle style);
    void onItemSelected(std::size_t index);
    void refreshApproveButton();
    void onYesClick();
    void onNoClick();

    bool canAcceptClicks() const override;
    bool isSnapshotsAllowed() const override { return false; }
    bool tryToClose() override;
    void onPopUpFullyVisible() override;

    const std::vector<engine::Ref<ChooseDecorOneItem>>& decors() const { return decors_; }
    std::size_t selectedIndex() const { return selected_; }
    const ChooseDecorRouteBase* route() const { return route_.get(); }
    bool infoPanelShown() const;

    // Parts set on the template.
    engine::Ref<engine::GameObject> grid;
    engine::Ref<ui::ScrollView> scrollView;
    engine::Ref<ui::Button> yesButton;
    engine::Ref<ui::Button> noButton;
    engine::Ref<ui::Button> watchButton;
    engine::Ref<ChooseDecorInfoLabel> infoLabel;
    engine::Ref<engine::GameObject> infoPanel;
    std::function<void()> soundChooseDecor;
    ConsumablePrizeDestination coinsDestination;
    ConsumablePrizeDestination crystalsDestination;
    bool isItemSelectConfirmed = false;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void clearStrip();
    ChooseDecorOneItem* initDecorItem(const DecorVariantState& variant);
    void scrollToShow(const ChooseDecorOneItem& cell);

    std::shared_ptr<ChooseDecorRouteBase> route_;
    std::vector<engine::Ref<ChooseDecorOneItem>> decors_;
    std::size_t selected_ = 0;
};

}  // namespace bw
