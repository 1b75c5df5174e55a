#pragma once

#include "core/callbacks/callback_types.h"
#include "game/content/tasks/ser_task.h"
#include "game/content/tasks/ser_task_action.h"
#include "game/content/tasks/ser_task_day.h"
#include "game/content/tasks/task_pricing_mode.h"
#include "game/economy/wallet/referer_category.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class WorldTaskController;

// How one variant is obtained.
enum class PurchaseMode : std::int32_t {
    RealMoney = 0,
    RandomForCrystals = 1,
    Video = 2,
    Free = 3,
    Holiday = 4,
    Crystals = 5
};

// The analytics' purchase types.
enum class AnalyticsPurchaseType : std::int32_t { Money = 0, Coins = 1, Crystals = 2, Free = 3, RewadedVideo = 4 };

// One variant on offer.
struct DecorVariantState {
    bool isBought = false;
    std::int32_t serverId = 0;
    std::int32_t price = 0;
    // The variant is the group's state when the route starts.
    bool isActive = false;
    PurchaseMode mode = PurchaseMode::Free;
};

enum class DecorAdditionalEffect : std::int32_t { None = 1, ColorHighlight = 2 };
enum class DecorAnimationStyle { Default, ChooseDecorPreview };

// The map group whose look is chosen, as the town shows it.
class IDecorMapGroup {
public:
    virtual ~IDecorMapGroup() = default;
    virtual std::string currentState() const = 0;
    // Previews a state (no redraw of the map) and sets its highlight.
    virtual void setCurrentState(const std::string& state, DecorAdditionalEffect effect, DecorAnimationStyle style,
                                 bool animated) = 0;
    // The full transition to the state with a map redraw; the highlight is cleared.
    virtual void saveState(const std::string& state) = 0;
    // The picture of the state's strip cell; none when the group names none.
    virtual std::optional<std::string> stateIconSprite(const std::string& state) const = 0;
};

// The strip pop-up as the route drives it.
class IChooseDecorPopUp {
public:
    virtual ~IChooseDecorPopUp() = default;
    virtual void hide() = 0;
    // Selects the strip cell at `index` with the default style.
    virtual void selectCell(std::size_t index) = 0;
    virtual void setItemSelectConfirmed(bool confirmed) = 0;
    // The reverse flight of the crystals to the caption; calls back when it lands.
    virtual void flyCrystals(std::int32_t amount, CallbackVoid landed) = 0;
};

// The choice of a task's decoration: the variants of the strip, the map preview, the purchases and the store of
// the chosen variant. The continuation runs at most once; the store callback is called at most once.
class ChooseDecorRouteBase : public std::enable_shared_from_this<ChooseDecorRouteBase> {
public:
    using SaveStateCallback = std::function<void(std::int32_t serverId, TaskPricingMode pricingMode)>;

    struct Params {
        std::shared_ptr<IDecorMapGroup> group;
        SerTaskPtr task;
        SerTaskAction variants;
        TaskPricingMode pricingMode = TaskPricingMode::FirstChoice;
        WorldTaskController* worldTaskController = nullptr;
        bool disablePreviewAnimation = false;
        SaveStateCallback saveStateCallback;
        std::vector<DecorVariantState> decorVariants;
        bool hideCancelButton() const { return pricingMode == TaskPricingMode::FirstChoice; }
    };

    virtual ~ChooseDecorRouteBase() = default;

    const Params& args() const { return args_; }
    const std::vector<std::string>& buttonStates() const { return buttonStates_; }
    const std::string& stateBefore() const { return stateBefore_; }
    bool isFinished() const { return !callback_; }

    // The pop-up opened for the route; the route asks it to hide and select.
    void attachPopUp(IChooseDecorPopUp* popup) { popup_ = popup; }

    // A cell's click: previews its variant.
    void selectCell(std::size_t index, DecorAnimationStyle style);
    void onApproveDecor();
    void onCancelDecor();
    // The pop-up's own close (its dimmed background, the back key): refused under FirstChoice, a cancel otherwise.
    bool onPopUpCloseRequested();
    // The pop-up went away: a route that has not ended ends now as a cancel.
    void onPopUpDestroyed();

    std::optional<std::string> serverIdToState(std::int32_t serverId) const;
    std::int32_t stateToServerId(const std::string& state) const;
    std::size_t getButtonId(const std::string& state) const;
    PurchaseMode getDecorPurchaseMode(std::int32_t serverId) const;
    const DecorVariantState* getDecorById(std::int32_t serverId) const;
    void buyOrRejectDecor(bool success, std::int32_t serverId);

    std::int32_t getPriceForServerId(std::int32_t serverId) const {
        return getPriceForServerIdImplementation(*args_.task, serverId, args_.pricingMode);
    }
    bool shouldHideCancelButton() const { return isCancelButtonHidden(); }
    bool shouldHideApproveButton() const { return isApproveButtonHidden(); }

protected:
    ChooseDecorRouteBase(Params args, CallbackVoid callback) : args_(std::move(args)), callback_(std::move(callback)) {}

    virtual void buyDecorUsingPA(std::int32_t taskId, std::int32_t serverId) = 0;
    virtual void actOnDecorRejected() = 0;
    virtual void tryToBuyMissingDecorImplementation(std::int32_t serverId, const PurchaseReferer& referer,
                                                    std::int32_t price) = 0;
    virtual void logDecorFinished(std::int32_t serverId, AnalyticsPurchaseType type, std::int32_t amount) = 0;
    virtual bool isRouteSelectedDecorBought(const SerTask& task, std::int32_t serverId,
                                            TaskPricingMode pricingMode) const = 0;
    virtual bool isCancelButtonHidden() const = 0;
    virtual bool isApproveButtonHidden() const = 0;
    virtual std::int32_t getPriceForServerIdImplementation(const SerTask& task, std::int32_t serverId,
                                                           TaskPricingMode pricingMode) const = 0;

    DecorVariantState createDecorVariantState(std::int32_t serverId, PurchaseMode mode) const;
    void setCurrentState(const std::string& state, DecorAdditionalEffect effect, DecorAnimationStyle style);
    void saveActiveDecor();
    void buyDecor(std::int32_t serverId) { buyDecorUsingPA(args_.task->tasksEditorId(), serverId); }
    void tryToBuyMissingDecor(std::int32_t serverId);
    void rejectPaidDecor();
    void callCallback();
    void storeOnce(std::int32_t serverId);

    Params args_;
    IChooseDecorPopUp* popup_ = nullptr;
    CallbackVoid callback_;
    std::string stateBefore_;
    std::vector<std::string> buttonStates_;
    bool stored_ = false;
};

// The main world's decor choice.
class ChooseDecorRoute : public ChooseDecorRouteBase {
public:
    static constexpr std::int32_t kRandomDecorPrice = 20;

    // Seeded index for a list of variants (the task model's pick by default).
    using RandomPick = std::function<std::optional<std::size_t>(const SerTask& task, std::size_t count)>;
    // The crystals check that may offer the store.
    using EnsureCrystals = std::function<void(std::int32_t price, const PurchaseReferer& referer, CallbackSuccess)>;
    // The crystals spending; false when refused.
    using SpendCrystals = std::function<bool(const std::string& productId, std::int32_t amount)>;
    // The rewarded-video route (ad referrer "MapDecor").
    using ShowVideo = std::function<void(const PurchaseReferer& referer, CallbackSuccess)>;
    using LogChooseDecor =
        std::function<void(const SerTask&, std::int32_t serverId, AnalyticsPurchaseType, std::int32_t)>;

    struct Services {
        RandomPick randomPick;
        EnsureCrystals ensureCrystals;
        SpendCrystals spendCrystals;
        ShowVideo showVideo;
        LogChooseDecor logChooseDecor;
    };
    // The game's services; the composition point fills what lies above the story (video, analytics).
    static Services& gameServices();

    // Creates and starts the route; `openPopUp` opens the strip for it.
    static std::shared_ptr<ChooseDecorRoute> startChooseDecore(Params args, CallbackVoid callback,
                                                               std::function<void(ChooseDecorRoute&)> openPopUp,
                                                               Services services = gameServices());

    const std::vector<DecorVariantState>& freeDecorVariants() const { return freeDecorVariants_; }
    bool hasRandomDecorForCoinsAndVideo() const { return hasRandomDecorForCoinsAndVideo_; }
    std::int32_t randomServerId() const { return randomServerId_; }
    std::int32_t videoServerId() const { return videoServerId_; }

protected:
    void buyDecorUsingPA(std::int32_t taskId, std::int32_t serverId) override;
    void actOnDecorRejected() override;
    void tryToBuyMissingDecorImplementation(std::int32_t serverId, const PurchaseReferer& referer,
                                            std::int32_t price) override;
    void logDecorFinished(std::int32_t serverId, AnalyticsPurchaseType type, std::int32_t amount) override;
    bool isRouteSelectedDecorBought(const SerTask& task, std::int32_t serverId,
                                    TaskPricingMode pricingMode) const override;
    bool isCancelButtonHidden() const override { return args_.pricingMode == TaskPricingMode::FirstChoice; }
    bool isApproveButtonHidden() const override { return false; }
    std::int32_t getPriceForServerIdImplementation(const SerTask& task, std::int32_t serverId,
                                                   TaskPricingMode pricingMode) const override;

private:
    ChooseDecorRoute(Params args, CallbackVoid callback, Services services)
        : ChooseDecorRouteBase(std::move(args), std::move(callback)), services_(std::move(services)) {}

    void start();
    void chooseAndSetDecorForVideo();
    void checkIfDecorForVideoIsBoughtOrIsActive();
    void buyWithCrystals(std::int32_t serverId, const PurchaseReferer& referer, std::int32_t price);
    void buyWithVideo(std::int32_t serverId, const PurchaseReferer& referer);

    Services services_;
    std::vector<DecorVariantState> freeDecorVariants_;
    bool hasRandomDecorForCoinsAndVideo_ = false;
    std::int32_t randomServerId_ = 0;
    std::int32_t videoServerId_ = 0;
};

}  // namespace bw
