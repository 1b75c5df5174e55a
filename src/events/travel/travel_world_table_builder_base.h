#pragma once

#include <memory>
#include <string>

#include "game/board/tables/base_table_builder.h"
#include "game/content/tasks/i_task_controller.h"

namespace bw {

struct MergeSceneTheme;

// The base of a travel edition's board builder: the rules price with "eventPricing" under the events' payment
// categories and ask the event's task controller; the controller has the in-game events' features.
class TravelWorldTableBuilderBase : public BaseTableBuilder {
public:
    // The event outlives nothing here: a gone event reads as no task controller.
    explicit TravelWorldTableBuilderBase(std::weak_ptr<const IWorldTaskControllerAccessor> taskControllerAccessor)
        : taskControllerAccessor_(std::move(taskControllerAccessor)) {}

    MergeTableControllerPtr createTableController(const std::string& tableId) override;

    virtual std::shared_ptr<const MergeSceneTheme> sceneTheme() const = 0;
    virtual std::string eventId() const = 0;

protected:
    std::shared_ptr<MergeRules> createRules() override;

private:
    std::weak_ptr<const IWorldTaskControllerAccessor> taskControllerAccessor_;
};

}  // namespace bw
