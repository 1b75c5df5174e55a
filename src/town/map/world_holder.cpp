/*
 * Reads four JSON resources into shared records, either over frames as start-up loading tasks or
 * at once through loadWorld. Both ways use a small reader that catches and logs exceptions, so a
 * failed read gives no value and the field keeps what it had. The stories of both worlds share one
 * path that ends in storeTasks, which picks the field by type. The getters hand out shared
 * pointers to const records, so a record someone holds outlives a reset or a new read.
 */
#include "town/map/world_holder.h"

#include <memory>
#include <optional>

#include "core/resources/json_resource.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {
namespace {

constexpr const char* kWorld = "world";
constexpr const char* kWorldDebug = "world_test";
constexpr const char* kTasks = "tasks";
constexpr const char* kTasksDebug = "tasks_test";
constexpr const char* kHoliday = "holidayTasks";
constexpr const char* kHolidayDebug = "holidayTasks_test";
// The dialogues have no test variant, which is why loadWorld can keep them when the debug mode
// changes.
constexpr const char* kDialogs = "dialogs";

// The map as a readable record: a document the map cannot be read from throws.
struct WorldDocument : JSONSupport {
    std::shared_ptr<SerWorld> world;
    void fromJSON(const JSONObject& obj) override {
        // Read into a fresh object and handed over only at the end, so a throw midway leaves the
        // pointer untouched.
        auto read = std::make_shared<SerWorld>();
        read->fromJSON(obj);
        world = std::move(read);
    }
};

CallbackPercents progressOf(ILoadingTaskContext& context) {
    // Turns whole percents into a fraction, 45 into 0.45. The callback holds the context by
    // reference, so the context must outlive the read.
    return [&context](std::int32_t done) { context.setProgress(static_cast<float>(done) / 100); };
}

void logUnreadable(const std::string& what, const std::string& name, std::exception_ptr error) {
    engine::Log::error("[WorldHolder] The " + what + " \"" + name +
                       "\" cannot be read: " + async::describeException(error));
}

// Reads a resource into a record over frames; none when it is missing (logged by the reader) or broken.
template <JsonReadableRecord T>
async::Task<std::optional<T>> readAsync(std::string what, std::string name, ILoadingTaskContext& context) {
    // The two names are taken by value because the coroutine keeps using them after it suspends,
    // when a caller's temporary string would be gone.
    try {
        auto reading = JsonResource::readResourceFromFileMultiThreaded<T>(name, progressOf(context));
        // Awaited inside the try, so a failure in the middle of the read is caught here as well as
        // one at its start.
        co_return co_await reading;
    } catch (...) {
        logUnreadable(what, name, std::current_exception());
    }
    co_return std::nullopt;
}

// The same at once.
template <JsonReadableRecord T>
std::optional<T> readNow(const std::string& what, const std::string& name) {
    try {
        return JsonResource::readResourceFromFile<T>(name);
    } catch (...) {
        logUnreadable(what, name, std::current_exception());
    }
    return std::nullopt;
}

}  // namespace

WorldHolder& WorldHolder::Instance() {
    // The instance.
    static WorldHolder holder;
    // A second static makes the installation run once, on first use and after the holder exists;
    // the comma expression gives it a value to start from.
    static const bool installed = (WorldStoryData::install(&holder), true);
    (void)installed;
    return holder;
}

void WorldHolder::installStartUpStep() {
    StartUpServices::current().steps["WorldHolder.getLoadingTask"] = &WorldHolder::getLoadingTask;
}

ILoadingTaskV2Ptr WorldHolder::getLoadingTask() {
    // Instance() is called inside the lambda, so making this task does not yet create the holder
    // or build the reads.
    return LoadingTaskV2::createDelayed(DelayedTaskSimple([] { return Instance().loadProductionWorldAsync(); }));
}

ILoadingTaskV2Ptr WorldHolder::loadProductionWorldAsync() {
    // Each read fills a field of its own, so the four need no order among themselves. The lambdas
    // keep this, which stays valid because the holder is a static object.
    const std::vector<ILoadingTaskV2Ptr> reads{
        LoadingTaskV2::create("World",
                              [this](ILoadingTaskContext& context) { return readWorldFromFileAsync(context); }),
        LoadingTaskV2::create("Tasks",
                              [this](ILoadingTaskContext& context) { return readOrdinaryTasksFromFileAsync(context); }),
        LoadingTaskV2::create("Dialogs",
                              [this](ILoadingTaskContext& context) { return readDialogsFromFileAsync(context); }),
        LoadingTaskV2::create("Holiday",
                              [this](ILoadingTaskContext& context) { return readHolidayTasksFromFileAsync(context); }),
    };
    return LoadingTaskV2::create("WorldHolder", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::makeParallel(reads)});
}

async::Task<> WorldHolder::readWorldFromFileAsync(ILoadingTaskContext& context) {
    auto reading = readAsync<WorldDocument>("map", isDebug_ ? kWorldDebug : kWorld, context);
    std::optional<WorldDocument> read = co_await reading;
    if (read) world_ = std::move(read->world);
}

async::Task<> WorldHolder::readOrdinaryTasksFromFileAsync(ILoadingTaskContext& context) {
    // Passes on the shared reader's task instead of awaiting it. That reader takes the names as
    // its own strings, so apart from the context nothing passed here has to live on.
    return readTasksFromFileAsync(kTasks, kTasksDebug, DecorType::Ordinary, context);
}

async::Task<> WorldHolder::readHolidayTasksFromFileAsync(ILoadingTaskContext& context) {
    return readTasksFromFileAsync(kHoliday, kHolidayDebug, DecorType::Holiday, context);
}

async::Task<> WorldHolder::readDialogsFromFileAsync(ILoadingTaskContext& context) {
    auto reading = readAsync<SerAllDialogs>("dialogues", kDialogs, context);
    std::optional<SerAllDialogs> read = co_await reading;
    if (read) dialogs_ = std::make_shared<const SerAllDialogs>(std::move(*read));
}

async::Task<> WorldHolder::readTasksFromFileAsync(std::string fileName, std::string debugFileName, DecorType type,
                                                  ILoadingTaskContext& context) {
    auto reading = readAsync<SerAllTasks>("story", isDebug_ ? debugFileName : fileName, context);
    std::optional<SerAllTasks> read = co_await reading;
    if (read) storeTasks(type, std::move(*read));
}

void WorldHolder::loadWorld(const std::function<void()>& callback, bool isDebug) {
    // A change of mode drops the records that have a test variant. Without one only the gaps are
    // filled, so a record whose read failed is still null and is tried again on the next call.
    if (isDebug != isDebug_) {
        isDebug_ = isDebug;
        world_ = nullptr;
        tasks_ = nullptr;
        holidayTasks_ = nullptr;
    }
    if (!world_) readWorldFromFile();
    if (!tasks_) readOrdinaryTasksFromFile();
    if (!holidayTasks_) readHolidayTasksFromFile();
    if (!dialogs_) readDialogsFromFile();
    // Runs whether or not the reads succeeded, so a callback has to expect records that are still
    // null.
    if (callback) callback();
}

void WorldHolder::readWorldFromFile() {
    std::optional<WorldDocument> read = readNow<WorldDocument>("map", isDebug_ ? kWorldDebug : kWorld);
    if (read) world_ = std::move(read->world);
}

void WorldHolder::readOrdinaryTasksFromFile() {
    readTasksFromFile(kTasks, kTasksDebug, DecorType::Ordinary);
}

void WorldHolder::readHolidayTasksFromFile() {
    readTasksFromFile(kHoliday, kHolidayDebug, DecorType::Holiday);
}

void WorldHolder::readDialogsFromFile() {
    std::optional<SerAllDialogs> read = readNow<SerAllDialogs>("dialogues", kDialogs);
    if (read) dialogs_ = std::make_shared<const SerAllDialogs>(std::move(*read));
}

void WorldHolder::readTasksFromFile(const std::string& fileName, const std::string& debugFile, DecorType type) {
    // storeTasks treats whatever is not Ordinary as Holiday, so a value outside the enum is turned
    // away before it could overwrite the holiday story.
    if (type != DecorType::Ordinary && type != DecorType::Holiday) return;
    std::optional<SerAllTasks> read = readNow<SerAllTasks>("story", isDebug_ ? debugFile : fileName);
    if (read) storeTasks(type, std::move(*read));
}

WorldState WorldHolder::getWorldState(const WorldTaskController& controller) {
    return computeWorldState(controller.story(), controller.world().completedTasks());
}

std::map<std::string, std::string> WorldHolder::getHeroSpawningPoints(const WorldTaskController& /*controller*/,
                                                                      const IWorldStateInfo& /*info*/) const {
    return {};
}

void WorldHolder::storeTasks(DecorType type, SerAllTasks story) {
    // The field is pointed at a new record rather than changed in place, so holders of the old
    // pointer keep a complete old story.
    auto shared = std::make_shared<const SerAllTasks>(std::move(story));
    (type == DecorType::Ordinary ? tasks_ : holidayTasks_) = std::move(shared);
}

// The holder stays installed as the world story data; its stories read as null until the next
// load.
void WorldHolder::reset() {
    world_ = nullptr;
    tasks_ = nullptr;
    holidayTasks_ = nullptr;
    dialogs_ = nullptr;
    isDebug_ = false;
}

}  // namespace bw
