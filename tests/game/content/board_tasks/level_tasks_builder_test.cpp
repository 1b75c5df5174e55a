/*
 * Builds two tiny packages through LevelTasksBuilder and checks what the builder makes of their
 * definitions. SmallPackage covers the successful path: numbering, merged requirements,
 * overwritten values and the answers of a finished task. Failing covers the error path: it throws
 * while its flag is set, then has to build normally once the flag is cleared. getPackage() caches
 * per builder class, so the tests share the one SmallPackage, and each error kind needs a class of
 * its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/content/board_tasks/level_tasks_builder.h"
#include "game/content/catalogue/items_list.h"

namespace bw {
namespace {

using Ids = std::vector<std::int32_t>;

std::vector<std::string> taskIds(const TasksChain& chain) {
    std::vector<std::string> ids;
    for (const LevelTaskPtr& task : chain.tasks) ids.push_back(task->taskId());
    return ids;
}

// Chains defined out of id order, a chain given tasks twice and requirements given twice.
class SmallPackage final : public LevelTasksBuilder<SmallPackage> {
public:
    SmallPackage() : LevelTasksBuilder("small") {}
    void buildTasks() override {
        using enum BoardTaskHero;
        chain(9, "late-id").tasks({task(HeroMom).coins(50).requiresItem("tool", 2)});
        // Repeated calls differ by kind: chain and task requirements add up without duplicates,
        // while a level or coin value replaces the earlier one. So {7} and {15, 7} end as {7, 15},
        // {4, 4, 2} as {4, 2}, and levels 1 and 5 as 5.
        chain(3, "two-batches")
            .requiresChains({7})
            .requiresChains({15, 7})
            .requiresTasks({4, 4, 2})
            .requiresLevel(1)
            .requiresLevel(5)
            .tasks({task(HeroMain).coins(70).requiresItem("tool", 3).requiresItem("paint", 2).prize("xp-item", 0),
                    task(HeroMain).coins(100).requiresItem("paint", 1)})
            .tasks({task(HeroMain).coins(10).coins(20).requiresItem("tool", 1)});
    }
};

enum class DefinitionError { DuplicateChain, MissingItem, SecondPrize };

// Raises its definition error while `raise` is set; one package cache per error kind.
template <DefinitionError E>
class Failing final : public LevelTasksBuilder<Failing<E>> {
public:
    // Being a static of a template, the flag exists once per error kind, so clearing it for one
    // kind leaves the others raising.
    static inline bool raise = true;

    Failing() : LevelTasksBuilder<Failing<E>>("failing") {}
    void buildTasks() override {
        using enum BoardTaskHero;
        // This valid chain is defined before the error, so a failed build stops with work half
        // done. The base class depends on E, which is why its members need this-> to be found.
        this->chain(1, "one").tasks({this->task(HeroMain).coins(50).requiresItem("tool", 2)});
        if (!raise) return;
        if constexpr (E == DefinitionError::DuplicateChain) this->chain(1, "again");
        if constexpr (E == DefinitionError::MissingItem) this->task(HeroMain).requiresItem("tool", 99);
        if constexpr (E == DefinitionError::SecondPrize) this->task(HeroMain).prize("xp-item", 0).prize("xp-item", 1);
    }
};

template <DefinitionError E>
void expectErrorThenBuild(const std::string& message) {
    Failing<E>::raise = true;
    try {
        Failing<E>::getPackage();
        ADD_FAILURE() << message << " was not raised";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
    Failing<E>::raise = false;
    // The second build defines chain 1 again. It would fail as a duplicate if the aborted attempt
    // had left its chain behind.
    const TasksPackagePtr built = Failing<E>::getPackage();
    EXPECT_EQ(built->chains().size(), 1u) << "nothing was cached after " << message;
    EXPECT_EQ(Failing<E>::getPackage(), built);
}

class LevelTasksBuilderTest : public ::testing::Test {
protected:
    LevelTasksBuilderTest() { ItemsList::Instance(); }
};

TEST_F(LevelTasksBuilderTest, ChainsKeepDefinitionOrderAndNumberTheirTasksAcrossBatches) {
    const TasksPackagePtr package = SmallPackage::getPackage();
    EXPECT_EQ(package, SmallPackage::getPackage()) << "built once";
    ASSERT_EQ(package->chains().size(), 2u);
    EXPECT_EQ(package->chains()[0]->chainId, 9) << "definition order, not id order";
    const TasksChain& chain = *package->chains()[1];
    EXPECT_EQ(chain.internalName, "two-batches");
    EXPECT_EQ(taskIds(chain), (std::vector<std::string>{"task.small.3.0", "task.small.3.1", "task.small.3.2"}));
    EXPECT_EQ(chain.requiresChains, Ids({7, 15}));
    EXPECT_EQ(chain.requiresMapTasks, Ids({4, 2}));
    EXPECT_EQ(chain.minExperienceLevel, 5) << "a later requiresLevel overwrites";
    EXPECT_FALSE(package->chains()[0]->requiresChains.has_value());
    EXPECT_EQ(package->findChain(3), &chain);
    EXPECT_EQ(package->chainLength(3), 3);
    EXPECT_EQ(package->chainLength(4), 0) << "a chain the package lacks";

    EXPECT_EQ(chain.getTask(2), chain.tasks[2]);
    EXPECT_EQ(chain.getTask(3), nullptr) << "past the end there is no task";
    EXPECT_EQ(chain.getTask(-1), nullptr);
}

TEST_F(LevelTasksBuilderTest, ATaskAnswersAsABoardTask) {
    // The package pointer is a temporary, so this reference relies on the cached package to keep
    // the chain alive.
    const TasksChain& chain = *SmallPackage::getPackage()->findChain(3);
    const LevelTask& first = *chain.tasks[0];
    EXPECT_EQ(first.hero(), BoardTaskHero::HeroMain);
    EXPECT_EQ(first.tasksPackageId, "small");
    EXPECT_EQ(first.chainId, 3);
    // The number given to requiresItem is part of the item id, not a quantity: ("tool", 3) becomes
    // one "tool:3".
    EXPECT_EQ(first.mergeItems(), (std::vector<MergeItemQuantity>{{"tool:3", 1}, {"paint:2", 1}}));
    EXPECT_EQ(first.prizeItems(), (std::vector<MergeItemQuantity>{{"xp-item:0", 1}}));
    EXPECT_EQ(first.prizeCoins(), 70);
    EXPECT_EQ(first.requiresCoins(), 0);
    EXPECT_EQ(first.getTaskType(), TaskType::MainTask);
    EXPECT_EQ(first.minExperienceLevel(), 0);
    EXPECT_EQ(first.title(), "");
    EXPECT_EQ(first.toastIfCanNotFinishTask(), "");
    EXPECT_EQ(first.analyticsType(), "main");
    EXPECT_EQ(first.analyticsName(), "task.small.3.0-tool:3-paint:2");
    EXPECT_EQ(chain.tasks[2]->analyticsName(), "task.small.3.2-tool:1") << "one item, one dash";
    EXPECT_EQ(chain.tasks[2]->prizeCoins(), 20) << "a later coins overwrites";
    EXPECT_TRUE(chain.tasks[1]->prizeItems().empty());
    EXPECT_TRUE(chain.tasks[1]->getPrizes().empty());
    ASSERT_EQ(first.getPrizes().size(), 1u);
    EXPECT_EQ(first.getPrizes()[0].mergeItem->serializeId(), "xp-item:0");
    TaskListTemplates templates;
    templates.heroTaskTemplate = "HeroRowTemplate";
    EXPECT_EQ(first.getTaskTemplate(templates), "HeroRowTemplate");

    // The rows fit ten times the progress, rounded with halves going to the even neighbour: 2.5
    // gives 2, 3.5 gives 4 and 7.5 gives 8. Rounding halves up would turn the first into 3, and
    // truncating would turn the second into 3.
    const struct {
        float progress;
        std::int32_t priority;
    } priorities[] = {{0.0f, 0}, {0.25f, 2}, {0.35f, 4}, {0.5f, 5}, {0.75f, 8}, {1.0f, 10}};
    for (const auto& row : priorities)
        EXPECT_EQ(first.getTaskPopUpPriority(row.progress), row.priority) << row.progress;
}

TEST_F(LevelTasksBuilderTest, ADefinitionErrorReachesTheCallerAndCachesNothing) {
    expectErrorThenBuild<DefinitionError::DuplicateChain>("Chain Id duplicate 1");
    expectErrorThenBuild<DefinitionError::MissingItem>("Item missing tool/99");
    expectErrorThenBuild<DefinitionError::SecondPrize>("Too many prizes in task");
}

}  // namespace
}  // namespace bw
