/*
 * Builds the town map from its JSON document, writes it back and makes copies of it. Reading goes
 * through read, which turns an exception from fromJSON into a log line and a null result. Both
 * fromJSON and clone end in rebuildReferences, which indexes the tree they have just put in root.
 */
#include "town/map/data/ser_world.h"

#include "platform/engine/log.h"
#include "town/map/data/map_data_error.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr const char* kRecord = "The town map";

JSONObject requiredObject(const JSONObject& obj, std::string_view key) {
    const std::optional<JSONObject> nested = obj.getObject(key);
    if (!nested) throwMissingKey(kRecord, std::string(key));
    return *nested;
}

}  // namespace

// The parts start empty but not null, because toJSON and clone dereference them without a check.
SerWorld::SerWorld()
    : root(std::make_shared<SerGroup>()),
      graph(std::make_shared<Graph>()),
      graphAccessibility(std::make_shared<GraphAccessibility>()),
      cameraBorder(std::make_shared<std::vector<SerCameraBorderInfo>>()) {}

std::shared_ptr<SerWorld> SerWorld::read(const JSONObject& obj) {
    auto world = std::make_shared<SerWorld>();
    try {
        world->fromJSON(obj);
    } catch (const std::exception& failure) {
        engine::Log::error(fmt::format("[SerWorld] The town map cannot be read: {}", failure.what()));
        return nullptr;
    }
    return world;
}

void SerWorld::fromJSON(const JSONObject& obj) {
    const JSONObject rootObject = requiredObject(obj, "root");
    const JSONObject graphObject = requiredObject(obj, "graph");
    const JSONObject accessibilityObject = requiredObject(obj, "graphAccessibility");

    // All parts are read into locals first, so an exception while reading leaves the world's
    // earlier parts untouched.
    auto readRoot = std::make_shared<SerGroup>();
    readRoot->fromJSON(rootObject);
    auto readGraph = std::make_shared<Graph>();
    readGraph->fromJSON(graphObject);
    auto readAccessibility = std::make_shared<GraphAccessibility>();
    readAccessibility->fromJSON(accessibilityObject);
    auto borders = std::make_shared<std::vector<SerCameraBorderInfo>>();
    // A missing list gives no borders, but a bad element rejects the whole map: a non-object in
    // second place is reported as border 1.
    if (const auto list = obj.getArray("camera")) {
        for (int i = 0; i < list->Count(); ++i) {
            const std::optional<JSONObject> element = list->getObject(i);
            if (!element) throw MapDataError(fmt::format("The town map's camera border {} is not an object", i));
            borders->push_back(JSONObject::read<SerCameraBorderInfo>(*element));
        }
    }

    root = std::move(readRoot);
    graph = std::move(readGraph);
    graphAccessibility = std::move(readAccessibility);
    cameraBorder = std::move(borders);
    rebuildReferences();
}

JSONObject SerWorld::toJSON() const {
    JSONObject obj;
    obj.set("root", root->toJSON());
    obj.set("graph", graph->toJSON());
    obj.set("graphAccessibility", graphAccessibility->toJSON());
    obj.set("camera", JSONArray::toArray(*cameraBorder));
    return obj;
}

std::shared_ptr<SerWorld> SerWorld::clone() const {
    auto copy = std::make_shared<SerWorld>();
    copy->root = root->clone();
    // The graph is one object shared by both worlds, so this drops the walking reservations seen
    // through the original as well.
    graph->releaseTrack();
    copy->graph = graph;
    copy->graphAccessibility = graphAccessibility;
    copy->cameraBorder = cameraBorder;
    copy->rebuildReferences();
    return copy;
}

void SerWorld::rebuildReferences() {
    root->setParentWorld(this);
    stateGroups.clear();
    cloudGroups.clear();
    idObjects.clear();
    for (const SerGroupPtr& group : root->stateGroups) {
        // A group without an id enters neither index, even with cloudLock set. Two groups with one
        // id leave the later in stateGroups, while cloudGroups takes both if they are locked.
        if (!group->statesGroupId) continue;
        stateGroups[*group->statesGroupId] = group;
        if (group->cloudLock) cloudGroups.push_back(group);
    }
    // The id is dereferenced unchecked, so root->idObjects must hold only objects that have one.
    for (const SerObjectPtr& object : root->idObjects) idObjects[*object->id] = object;
}

}  // namespace bw
