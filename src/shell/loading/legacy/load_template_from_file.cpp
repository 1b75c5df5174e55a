/*
 * Resolves a template in two steps: the loader template is instantiated under a throwaway object
 * to read the name it holds, then the template of that name is instantiated for real. A single
 * name becomes a routine task on the ticker, and several names become a list that runs them one
 * after another.
 */
#include "shell/loading/legacy/load_template_from_file.h"

#include "platform/async/fire_and_forget.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "shell/loading/legacy/loading_task_list.h"
#include "shell/loading/legacy/loading_task_routine_simple.h"
#include "shell/loading/legacy/loading_template_holder.h"

namespace bw {

namespace {

// The name of the template that the loader template `name` holds, or none. The loader is made under an inactive
// object, so none of its components come to life, and dropped at the next flush.
std::optional<std::string> readHeldTemplate(const std::string& name) {
    engine::GameObject* staging = engine::GameObject::create("[LoadTemplateFromFile]");
    // Has to come before instantiate, which puts the loader under this object as it is made.
    staging->setActive(false);
    std::optional<std::string> held;
    try {
        const std::optional<engine::TemplateInstance> loaded =
            engine::Engine::current().templates().instantiate(name, staging);
        if (loaded) {
            if (const auto* holder = loaded->root->getComponent<LoadingTemplateHolder>()) held = holder->templateName;
        }
    } catch (...) {
        engine::Log::exception(async::describeException(std::current_exception()));
    }
    // Reached after an exception too, since the catch above does not rethrow, so the staging
    // object is not left behind.
    engine::destroy(staging);
    return held;
}

// Takes the name by value: a coroutine keeps its parameters in its own frame, while a reference
// could outlive the string.
engine::Routine loadTemplate(std::string name) {
    const std::optional<std::string> held = readHeldTemplate(name);
    bool created = false;
    if (held) {
        try {
            created = engine::Engine::current().templates().instantiate(*held).has_value();
        } catch (...) {
            engine::Log::exception(async::describeException(std::current_exception()));
        }
    }
    // Covers a loader that is not found, a root without a holder, an exception in either step and
    // a held name that gives no instance.
    if (!created) engine::Log::error("Can't load " + name);
    co_return;
}

}  // namespace

LoadingTaskPtr LoadTemplateFromFile::createLoadTemplate(std::string name) {
    return LoadingTaskRoutineSimple::create([name = std::move(name)] { return loadTemplate(name); });
}

LoadingTaskPtr LoadTemplateFromFile::createLoadMultiple(const std::vector<std::string>& names) {
    std::vector<LoadingTaskPtr> tasks;
    tasks.reserve(names.size());
    for (const std::string& name : names) tasks.push_back(createLoadTemplate(name));
    return LoadingTaskList::createFromList(tasks);
}

}  // namespace bw
