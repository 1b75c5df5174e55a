#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/content/board_tasks/level_task.h"

namespace bw {

// The fluent builder in which a board task package is written as code. T is the package class itself,
// which derives from LevelTasksBuilder<T> and defines its chains in buildTasks. A definition error
// ("Chain Id duplicate {0}", "Item missing {0}/{1}", "Too many prizes in task") throws std::runtime_error.
class LevelTasksBuilderBase {
public:
    static constexpr std::size_t MAX_PRIZES = 1;

    class LevelTaskBuilder {
    public:
        explicit LevelTaskBuilder(BoardTaskHero hero) : task_(std::make_shared<LevelTask>(hero)) {}

        LevelTaskBuilder& coins(std::int32_t amount);
        LevelTaskBuilder& requiresItem(const std::string& groupId, std::int32_t level);
        LevelTaskBuilder& prize(const std::string& groupId, std::int32_t level);

        const LevelTaskPtr& task() const { return task_; }

    private:
        LevelTaskPtr task_;
    };

    class ChainBuilder {
    public:
        ChainBuilder(TasksChain& chain, std::string tasksId) : chain_(chain), tasksId_(std::move(tasksId)) {}

        ChainBuilder& requiresTasks(std::initializer_list<std::int32_t> mapTaskIds);
        ChainBuilder& requiresLevel(std::int32_t level);
        ChainBuilder& requiresChains(std::initializer_list<std::int32_t> chainIds);
        // Appends the tasks in order, numbering them after the chain's earlier tasks.
        ChainBuilder& tasks(std::initializer_list<LevelTaskBuilder> builders);

    private:
        TasksChain& chain_;
        std::string tasksId_;
    };

    explicit LevelTasksBuilderBase(std::string tasksId) : tasksId_(std::move(tasksId)) {}
    virtual ~LevelTasksBuilderBase() = default;

    ChainBuilder chain(std::int32_t chainId, std::string internalName);
    static LevelTaskBuilder task(BoardTaskHero hero) { return LevelTaskBuilder(hero); }

    virtual void buildTasks() = 0;
    // Runs buildTasks and wraps what it defined.
    TasksPackagePtr build();

private:
    std::string tasksId_;
    std::vector<TasksChainPtr> chains_;
    std::set<std::int32_t> chainIds_;
};

template <class T>
class LevelTasksBuilder : public LevelTasksBuilderBase {
public:
    using LevelTasksBuilderBase::LevelTasksBuilderBase;

    // Built on the first call and kept; a build that throws caches nothing.
    static TasksPackagePtr getPackage() {
        if (!cache_) {
            T definition;
            cache_ = definition.build();
        }
        return cache_;
    }

private:
    static inline TasksPackagePtr cache_;  // Cache of constant data: the package T defines.
};

}  // namespace bw
