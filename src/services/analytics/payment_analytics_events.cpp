// The vocabulary's reports of a real-money payment that starts or is cancelled, and of the tasks active at a
// payment.
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/delta_dna/delta_dna_analytics.h"
#include "services/analytics/providers/statistics2_adjust.h"
#include "services/analytics/statistics2.h"

namespace bw {

namespace {

// Category 0 is the only one with a name; any other goes out as its number, so 3 becomes "3".
std::string paymentCategoryName(std::int32_t category) {
    return category == 0 ? "InApp" : std::to_string(category);
}

// The variation is joined to the store id with a colon: "pack" with variation "b" gives "pack:b".
// Without a variation the id stands alone, with no trailing colon.
std::string fullStoreProductId(const RealMoneyPaymentAttempt& payment) {
    return payment.variationId.empty() ? payment.storeProductId : payment.storeProductId + ":" + payment.variationId;
}

StatisticsParametersPtr attemptParameters(const RealMoneyPaymentAttempt& payment, RefererCategory referer,
                                          const std::optional<std::string>& refererId) {
    StatisticsParametersPtr parameters = AnalyticsManager::getPaymentStatisticsParameters(referer, refererId);
    parameters->setString("fullId", fullStoreProductId(payment));
    return parameters;
}

// Sends one "transaction_active_task" event per task, level tasks first and then map tasks: two
// level tasks and one map task give three events. Null entries and an absent set of map tasks are
// skipped.
void logActiveTasks(const ITaskController& controller, const StatisticsParameters& base) {
    const auto logTask = [&](const ITask& task) {
        // Each task writes into its own clone, so the payment fields in the base stay as they were
        // for the next task and the next controller.
        StatisticsParametersPtr list = base.clone();
        list->setString("task_name", task.analyticsName());
        list->setString("task_internal_id", task.taskId());
        list->setString("task_type", task.analyticsType());
        DeltaDnaAnalytics::logEvent("transaction_active_task", list, controller.analyticsEventInfo());
    };
    for (const IBoardTaskPtr& task : controller.activeLevelTasks().value())
        if (task) logTask(*task);
    if (const auto& mapTasks = controller.activeMapTasks().value()) {
        for (const IMapTaskPtr& task : *mapTasks)
            if (task) logTask(*task);
    }
}

}  // namespace

// Sends productId as the product, while the joined store id travels only in the "fullId"
// parameter; the cancel report below puts the joined id in both places.
void AnalyticsManager::logRealMoneyPaymentInitiated(const RealMoneyPaymentAttempt& payment, RefererCategory referer,
                                                    const std::optional<std::string>& refererId) {
    Statistics2::logRealMoneyPaymentInitiated({payment.transactionId, payment.productId, payment.price,
                                               paymentCategoryName(payment.category), std::nullopt,
                                               attemptParameters(payment, referer, refererId)});
}

void AnalyticsManager::logRealMoneyPaymentCancel(const RealMoneyPaymentAttempt& payment, RefererCategory referer,
                                                 const std::optional<std::string>& refererId) {
    const std::string fullId = fullStoreProductId(payment);
    Statistics2::logRealMoneyPaymentCancel({payment.transactionId, fullId, payment.price,
                                            paymentCategoryName(payment.category), std::nullopt,
                                            attemptParameters(payment, referer, refererId)});
    // A cancelled payment also goes to the attribution service. logDirectEvent drops it unless an
    // Adjust provider exists and this name has a token in its configuration.
    auto sku = std::make_shared<StatisticsParameters>();
    sku->setString("SKU", fullId);
    Statistics2_Adjust::logDirectEvent("adjust:PurchaseFailed", sku);
}

void AnalyticsManager::logPurchaseActiveTasks(std::int32_t dollarPrice, const std::string& fullId,
                                              const std::optional<std::string>& category,
                                              const std::string& transactionId) {
    StatisticsParameters base;
    base.setInt("price", dollarPrice);
    base.setString("transactionID", transactionId);
    base.setString("transactionName", fullId);
    if (category && !category->empty()) base.setString("sku_category", *category);
    // Asking hasInstance first lets a payment be reported before the task manager exists; the
    // event controllers below are still visited then.
    if (TaskManager::hasInstance()) {
        if (const WorldTaskController* main = TaskManager::Instance().mainTasks()) logActiveTasks(*main, base);
    }
    // Without a source of event controllers, the main tasks are all that is reported.
    if (!eventTaskControllers) return;
    for (const ITaskController* controller : eventTaskControllers())
        if (controller) logActiveTasks(*controller, base);
}

}  // namespace bw
