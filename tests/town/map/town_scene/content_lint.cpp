/*
 * Reads a content pack from a data folder and lists the places where one part names something that
 * another part does not have. Reading throws on a file that is missing or holds no JSON object,
 * while linting never stops at a problem but adds a line of text for it and goes on. The linter
 * first indexes the ids of the map, story and characters, then checks map, story and dialogues
 * against those sets. Prize items are the exception: they are looked up in the global item
 * catalogue, not in the pack.
 */
#include "town/map/town_scene/content_lint.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "game/content/catalogue/items_list.h"
#include "platform/render/atlas_manifest.h"
#include "town/map/data/ser_group.h"
#include "town/map/data/ser_object.h"

namespace bw::test {
namespace {

constexpr int kVertexIdLimit = 21475;  // pair hashes of edges stay within 32 bits
constexpr int kFirstTaskCostLimit = 300;

// Opened as binary, so the bytes arrive unchanged on each platform. An empty file gives an empty
// string, and only a file that cannot be opened throws.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

JSONObject readDocument(const std::filesystem::path& path) {
    const std::string text = readText(path);
    JSONObject obj = JSONObject::createFromString(text);
    // An object without keys counts as unreadable, so a bare {} throws just like an empty file.
    if (obj.Keys().empty()) throw std::runtime_error(path.string() + " is no JSON object");
    return obj;
}

// Visits a group before its children, to any depth. Child pointers must not be null.
void forEachGroup(const SerGroup& group, const std::function<void(const SerGroup&)>& visit) {
    visit(group);
    for (const SerGroupPtr& child : group.childGroups) forEachGroup(*child, visit);
}

// The states for which some group at or below `group` has a look of its own.
std::set<std::string> statesWithLooks(const SerGroup& group) {
    // "default" is in each result, so a change back to it is never reported as lacking a look.
    std::set<std::string> states{"default"};
    forEachGroup(group, [&states](const SerGroup& g) {
        if (g.visibleInStates) states.insert(g.visibleInStates->begin(), g.visibleInStates->end());
    });
    return states;
}

// Holds the pack, the id sets built from it and the growing problem list for a single run.
class Linter {
public:
    explicit Linter(const ContentPack& pack) : pack_(pack) {}

    std::vector<std::string> run() {
        // Must come first: the checks look ids up in the sets filled here, and with empty sets
        // they would report correct references.
        indexMap();
        lintMap();
        lintStory();
        lintDialogs();
        // Moves the list out, so a linter is good for one run.
        return std::move(problems_);
    }

private:
    template <class... Args>
    void report(fmt::format_string<Args...> format, Args&&... args) {
        // The format string is checked against its arguments at compile time, so a wrong
        // placeholder does not build.
        problems_.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // The name must match a frame exactly; an empty name is reported as well.
    void frame(const std::string& where, const std::string& name) {
        if (!pack_.frames.contains(name)) report("{}: sprite \"{}\" is no shipped frame", where, name);
    }

    // Key list and language tables run in parallel: a key at index 5 has its translation at index
    // 5 of each table. The pack must hold a "keys" entry, because at() throws without one.
    void text(const std::string& where, const std::string& key) {
        const std::vector<std::string>& keys = pack_.translations.at("keys");
        const auto found = std::find(keys.begin(), keys.end(), key);
        // An unknown key gives one report and returns, not one more for each language.
        if (found == keys.end()) {
            report("{}: text \"{}\" is no translation key", where, key);
            return;
        }
        const auto position = static_cast<std::size_t>(found - keys.begin());
        for (const std::string& language : kLanguages) {
            const auto table = pack_.translations.find(language);
            // No table, a table that ends too early and an empty string all count as a missing
            // translation.
            if (table == pack_.translations.end() || position >= table->second.size() ||
                table->second[position].empty())
                report("{}: text \"{}\" has no {} translation", where, key, language);
        }
    }

    // Collects the ids that other parts may refer to. The sets drop duplicates silently, so an id
    // used twice is not reported.
    void indexMap() {
        const SerWorld& world = *pack_.world;
        forEachGroup(*world.root, [this](const SerGroup& group) {
            for (const SerObjectPtr& object : group.childObjects) {
                if (object->id) objectIds_.insert(*object->id);
                // Only positive click ids are indexed, so an accessibility entry with id 0 is
                // reported as belonging to no object.
                if (object->clickAction && object->clickAction->autoId > 0)
                    autoIds_.insert(object->clickAction->autoId);
            }
        });
        for (const auto& [track, vertex] : world.graph->trackIds()) tracks_.insert(track);
        for (const GraphVertexPtr& vertex : world.graph->getAllVertex()) {
            // An edge is known by the hash of its two vertex ids, the same key that the
            // accessibility points use.
            for (const GraphVertex::Connection& connection : vertex->connections)
                edges_.insert(GraphAccessibility::getVertexPairHash(vertex->ID, connection.id));
        }
        // Cloud locks come from the story; groups of the map and days both have to name one of
        // these.
        for (const SerCloudLock& lock : pack_.tasks.cloudLocks) storyLocks_.insert(lock.lockId);
        for (const SerDialogHero& hero : pack_.dialogs.heroes()) heroes_.insert(hero.id);
    }

    // Checks the groups first, then the graph, the accessibility points and the camera borders.
    void lintMap() {
        const SerWorld& world = *pack_.world;
        forEachGroup(*world.root, [this](const SerGroup& group) { lintGroup(group); });
        for (const GraphVertexPtr& vertex : world.graph->getAllVertex()) {
            // Ids 1 to 21474 pass; 0, negative ids and 21475 are reported.
            if (vertex->ID <= 0 || vertex->ID >= kVertexIdLimit)
                report("graph: vertex id {} is outside 1..{}", vertex->ID, kVertexIdLimit - 1);
        }
        for (const auto& [hash, ids] : world.graphAccessibility->points()) {
            // A hash without an edge is reported, and its click ids are still checked below.
            if (!edges_.contains(hash)) report("graph accessibility: {} is no edge of the graph", hash);
            for (const int id : ids) {
                if (!autoIds_.contains(id)) report("graph accessibility {}: click id {} is no object's", hash, id);
            }
        }
        std::set<int> sides;
        for (const SerCameraBorderInfo& border : *world.cameraBorder) {
            // Only borders that already hold on day 1 count. A side whose single border starts on
            // day 5 is reported as open.
            if (border.minDay <= 1) sides.insert(static_cast<int>(border.type));
        }
        for (int side = 0; side < 4; ++side) {
            if (!sides.contains(side)) report("camera: no border of side {} from day 1", side);
        }
    }

    // Checks one group without its children, since lintMap calls it for each group of the tree.
    void lintGroup(const SerGroup& group) {
        const std::string where = group.statesGroupId ? "group \"" + *group.statesGroupId + "\"" : "a group";
        for (const SerObjectPtr& object : group.childObjects) {
            // Names the object by its id, else by its sprite, else "?", so a report can be traced
            // even without an id.
            const std::string objectWhere = where + " object " + object->id.value_or(object->spriteName.value_or("?"));
            if (object->spriteName) frame(objectWhere, *object->spriteName);
            if (object->spriteAnimation) {
                for (const std::string& name : object->spriteAnimation->sprites) frame(objectWhere, name);
            }
        }
        if (group.cloudLock && !storyLocks_.contains(group.cloudLock->lockId))
            report("{}: cloud lock \"{}\" is no lock of the story", where, group.cloudLock->lockId);
        if (group.stateIcons) {
            for (const auto& [state, icon] : group.stateIcons->entries()) frame(where + " icon of " + state, icon);
        }
        if (group.transitionStates) {
            // Looks are gathered from the group and everything below it, because a child may carry
            // the look of its parent's state.
            const std::set<std::string> looks = statesWithLooks(group);
            for (const auto& [state, seconds] : group.transitionStates->entries()) {
                // With looks "default" and "built", a transition to "ruined" is reported.
                if (!looks.contains(state)) report("{}: transition \"{}\" has no look", where, state);
            }
        }
    }

    // Walks the days in story order, then the dependencies between tasks, then the custom days.
    void lintStory() {
        const SerAllTasks& story = pack_.tasks;
        // Stays true across days without tasks, so the cost limit applies to the first task met in
        // the whole story.
        bool first = true;
        for (const SerTaskDayPtr& day : story.days) {
            const std::string where = fmt::format("day {}", day->dayId);
            if (day->dayIcon) frame(where, *day->dayIcon);
            if (day->cloudLockId && !storyLocks_.contains(*day->cloudLockId))
                report("{}: cloud lock \"{}\" is no lock of the story", where, *day->cloudLockId);
            prizes(where, day->prizeItems);
            for (const SerTaskPtr& task : day->tasks) {
                // A cost of exactly 300 passes and 301 is reported.
                if (first && task->requiresCoins() > kFirstTaskCostLimit)
                    report("task {}: the first task costs {}, above {}", task->tasksEditorId(), task->requiresCoins(),
                           kFirstTaskCostLimit);
                first = false;
                lintTask(*task);
            }
        }
        lintDependencies();
        for (const SerTaskCustomDay& customDay : story.customDays) {
            // Custom tasks pass no task, so server ids in their steps go unchecked; their
            // characters, objects, tracks and dialogues are checked as usual.
            for (const SerCustomTaskPtr& custom : customDay.tasks)
                lintScript("custom task \"" + custom->customTaskId + "\"", custom->actions, nullptr);
        }
    }

    // Checks a task's text, icon, prizes, map group, states, decor prices and script.
    void lintTask(const SerTask& task) {
        const std::string where = fmt::format("task {}", task.tasksEditorId());
        text(where, task.title());
        frame(where, task.icon());
        prizes(where, task.prizeItems());
        // Stays null when the task names no group or an unknown one. The state check is then
        // skipped, so a wrong group gives one report and not another for each state.
        const SerGroup* group = nullptr;
        if (task.groupId()) {
            const auto found = pack_.world->stateGroups.find(*task.groupId());
            if (found == pack_.world->stateGroups.end()) {
                report("{}: group \"{}\" is no state group of the map", where, *task.groupId());
            } else {
                group = found->second.get();
            }
        }
        if (group && task.serverIds) {
            // Each state that a server id leads to must have a look somewhere in the task's group.
            const std::set<std::string> looks = statesWithLooks(*group);
            for (const SerTaskStatePair& pair : *task.serverIds) {
                if (!looks.contains(pair.stateId))
                    report("{}: state \"{}\" has no look in group \"{}\"", where, pair.stateId, *task.groupId());
            }
        }
        if (task.paidDecorOrder) {
            for (const std::int32_t serverId : *task.paidDecorOrder) {
                // Without a price list each ordered decor is reported. A price for a decor that is
                // not in the order is not looked at.
                const bool priced =
                    task.paidDecorPrices &&
                    std::any_of(task.paidDecorPrices->begin(), task.paidDecorPrices->end(),
                                [serverId](const SerTaskPricePair& price) { return price.serverId == serverId; });
                if (!priced) report("{}: paid decor {} has no price", where, serverId);
            }
        }
        lintScript(where, task.actions, &task);
    }

    // Checks the references of each step. The task may be null, and the caller's place name is put
    // before the step number, which counts from 1.
    void lintScript(const std::string& where, const std::vector<SerTaskAction>& actions, const SerTask* task) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const SerTaskAction& step = actions[i];
            const std::string stepWhere = fmt::format("{} step {}", where, i + 1);
            // Optional lets only an empty id pass; a name that is given but unknown is reported
            // either way. The object check below works the same way.
            const auto hero = [&](bool optional) {
                if (step.heroId().empty() && optional) return;
                if (!heroes_.contains(step.heroId()))
                    report("{}: character \"{}\" is not known", stepWhere, step.heroId());
            };
            const auto object = [&](bool optional) {
                if (step.isoId().empty() && optional) return;
                if (!objectIds_.contains(step.isoId()))
                    report("{}: object \"{}\" is no map object", stepWhere, step.isoId());
            };
            const auto serverId = [&](std::int32_t id) {
                // With no task there are no states to compare with, so the id passes.
                if (!task || task->getStateByServerId(id)) return;
                report("{}: server id {} has no state of the task", stepWhere, id);
            };
            switch (step.type) {
                case TaskActionType::MoveTo:
                    hero(false);
                    if (!tracks_.contains(step.trackId()))
                        report("{}: track \"{}\" is no track of the graph", stepWhere, step.trackId());
                    break;
                case TaskActionType::SmallDialog:
                case TaskActionType::BigDialog:
                    if (!pack_.dialogs.getDialog(step.dialogId()))
                        report("{}: dialogue \"{}\" is not in the dialogues", stepWhere, step.dialogId());
                    // Both kinds need a known dialogue, but only the small one also needs a
                    // character.
                    if (step.type == TaskActionType::SmallDialog) hero(false);
                    break;
                case TaskActionType::HeroAction:
                    hero(false);
                    // The object may be left out here, while a turn towards something needs one.
                    object(true);
                    break;
                case TaskActionType::CameraFollowHero:
                case TaskActionType::HideHero:
                    hero(false);
                    break;
                case TaskActionType::RotateTo:
                    hero(false);
                    object(false);
                    break;
                case TaskActionType::CameraFocusOn:
                    object(false);
                    break;
                case TaskActionType::ChangeState:
                    serverId(step.serverId1());
                    break;
                case TaskActionType::ChangeStateChoose:
                    // Each of the three choices must lead to a state of the task.
                    serverId(step.serverId1());
                    serverId(step.serverId2());
                    serverId(step.serverId3());
                    break;
                // Other step types pass without a check, so a new type that refers to something
                // needs a case of its own.
                default:
                    break;
            }
        }
    }

    // Two passes: the first reports dependencies on unknown tasks, the second looks for cycles
    // among the known ones.
    void lintDependencies() {
        const SerAllTasks& story = pack_.tasks;
        for (const auto& [id, task] : story.tasks) {
            if (!task->dependencies) continue;
            for (const std::int32_t dependency : *task->dependencies) {
                if (!story.getTaskById(dependency)) report("task {}: dependency {} is no task", id, dependency);
            }
        }
        // Depth first; a task met again while on the path closes a cycle.
        std::map<std::int32_t, int> marks;  // 1 on the path, 2 done
        // A std::function, because the lambda calls itself through the captured name. The
        // recursion goes as deep as the longest chain of dependencies.
        std::function<void(std::int32_t)> visit = [&](std::int32_t id) {
            marks[id] = 1;
            const SerTaskPtr task = story.getTaskById(id);
            if (task && task->dependencies) {
                for (const std::int32_t dependency : *task->dependencies) {
                    // Already reported in the first pass, so it is only stepped over.
                    if (!story.getTaskById(dependency)) continue;
                    // If task 1 needs 2 and 2 needs 1, the walk from 1 reaches 2 and finds 1 still
                    // on the path, so the report names task 2 with dependency 1. A task that needs
                    // itself is caught the same way.
                    if (marks[dependency] == 1) report("task {}: dependency {} closes a cycle", id, dependency);
                    // A task not met before reads as 0, because operator[] inserts it with that
                    // mark.
                    if (marks[dependency] == 0) visit(dependency);
                }
            }
            // Done tasks are not walked again, and meeting one is no cycle: 2 and 3 may both need
            // 4.
            marks[id] = 2;
        };
        // Starts from each task still unmarked, so groups of tasks with no link between them are
        // covered too.
        for (const auto& [id, task] : story.tasks) {
            if (marks[id] == 0) visit(id);
        }
    }

    // Checks the phrases of each dialogue, then the characters themselves.
    void lintDialogs() {
        for (const SerDialog& dialog : pack_.dialogs.dialogs()) {
            for (std::size_t i = 0; i < dialog.phrases.size(); ++i) {
                const SerDialogPhrase& phrase = dialog.phrases[i];
                const std::string where = fmt::format("dialogue \"{}\" phrase {}", dialog.id, i + 1);
                text(where, phrase.text);
                // A phrase may have no speaker; a speaker that is given must be one of the
                // characters.
                if (phrase.hero && !heroes_.contains(*phrase.hero))
                    report("{}: speaker \"{}\" is not in the characters", where, *phrase.hero);
                // Task id 0 means that the phrase belongs to no task.
                if (phrase.taskId != 0 && !pack_.tasks.getTaskById(phrase.taskId))
                    report("{}: task {} is no task", where, phrase.taskId);
                // A phrase's steps are checked without a task, so their server ids pass unchecked.
                lintScript(where, phrase.actions, nullptr);
            }
        }
        for (const SerDialogHero& hero : pack_.dialogs.heroes()) {
            const std::string where = "character \"" + hero.id + "\"";
            text(where, hero.heroName);
            frame(where, hero.defaultImage);
            // Each look needs a picture of its own among the frames, besides the default image.
            for (const auto& [look, picture] : hero.emojiImages) frame(where + " look " + look, picture);
        }
    }

    // Used for the prizes of days and tasks alike. The catalogue must be filled before linting, or
    // correct items are reported as well.
    void prizes(const std::string& where, const std::vector<MergeItemQuantity>& items) {
        for (const MergeItemQuantity& item : items) {
            if (!ItemsList::Instance().getItemBySerializationId(item.mergeItemSerializationId))
                report("{}: prize item \"{}\" is not in the catalogue", where, item.mergeItemSerializationId);
        }
    }

    // Held by reference, so the pack must outlive the linter.
    const ContentPack& pack_;
    std::vector<std::string> problems_;
    std::set<std::string> objectIds_;
    std::set<int> autoIds_;
    std::set<std::string> tracks_;
    std::set<std::int32_t> edges_;
    std::set<std::string> storyLocks_;
    std::set<std::string> heroes_;
};

}  // namespace

// The world and tasks names come without their extension: "world" reads world.json. The dialogues
// file has a fixed name.
ContentPack readContentPack(const std::filesystem::path& dataFolder, const std::string& worldFile,
                            const std::string& tasksFile) {
    ContentPack pack;
    pack.world = std::make_shared<SerWorld>();
    pack.world->fromJSON(readDocument(dataFolder / (worldFile + ".json")));
    pack.tasks.fromJSON(readDocument(dataFolder / (tasksFile + ".json")));
    pack.dialogs.fromJSON(readDocument(dataFolder / "dialogs.json"));
    // Walks all subfolders, and throws if the art folder does not exist.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder / "art")) {
        if (entry.path().extension() != ".atlas") continue;
        // Frame names of all atlases go into one set, so the lint knows that a frame is shipped
        // but not in which atlas.
        for (const render::AtlasFrame& frame : render::parseAtlasManifest(readText(entry.path())).frames)
            pack.frames.insert(frame.name);
    }
    // The key list is stored like a language under the name "keys", which is where the text check
    // looks for it.
    std::vector<std::string> files{"keys"};
    files.insert(files.end(), kLanguages.begin(), kLanguages.end());
    for (const std::string& file : files) {
        // A missing language file throws here, so in a pack read this way the lint finds short
        // tables and empty strings, not absent tables.
        const JSONObject table = readDocument(dataFolder / "translations" / (file + ".json"));
        pack.translations[file] = JSONArray::readString(table.getArray("values"));
    }
    return pack;
}

// An empty result means that no problem was found; otherwise the lines come in the order map,
// story, dialogues.
std::vector<std::string> lintContentPack(const ContentPack& pack) {
    return Linter(pack).run();
}

}  // namespace bw::test
