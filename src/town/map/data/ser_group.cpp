/*
 * Moves a town map tree between JSON and memory, copies it, and answers questions about state,
 * centre and world by walking it. Both fromJSON and clone build the children first and then call
 * rebuildReferences, which gathers the children's lists into their parent, from the bottom up.
 * State and world lookups go the other way, upward through parent. The gathered lists are copies,
 * so after a change to a group's children that group and then each group above it must be rebuilt.
 */
#include "town/map/data/ser_group.h"

#include "platform/engine/log.h"
#include "town/map/data/map_data_error.h"
#include "town/map/data/ser_vector.h"
#include "town/map/data/ser_world.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw {
namespace {

// Only item 0 of each pair counts and the first occurrence keeps its place:
// [["a",0],["b",0],["a",0]] gives a, b. One item is enough here, while readPairList asks for two.
std::vector<std::string> readStateSet(const JSONArray& array) {
    std::vector<std::string> states;
    for (int i = 0; i < array.Count(); ++i) {
        const std::optional<JSONArray> pair = array.getArray(i);
        if (!pair || pair->Count() < 1) continue;
        std::string state = pair->getString(0);
        if (std::ranges::find(states, state) == states.end()) states.push_back(std::move(state));
    }
    return states;
}

JSONArray writeStateSet(const std::vector<std::string>& states) {
    JSONArray array;
    for (const std::string& state : states) {
        json::NodePtr pair = json::Node::makeArray();
        pair->asArray()->push_back(json::toNode(std::string_view(state)));
        // The 0 only fills the second place of the pair; readStateSet does not look at it.
        pair->asArray()->push_back(json::toNode(std::int32_t{0}));
        array.root()->asArray()->push_back(std::move(pair));
    }
    return array;
}

void readChildObjects(const JSONArray& array, std::vector<SerObjectPtr>& objects) {
    for (int i = 0; i < array.Count(); ++i) {
        const std::optional<JSONObject> element = array.getObject(i);
        // An element of the wrong kind stops the whole load, while an object with a non-finite
        // number costs only itself.
        if (!element) throw MapDataError(fmt::format("A map group's object {} is not an object", i));
        auto object = std::make_shared<SerObject>();
        object->fromJSON(*element);
        if (!isFinite(object->position) || !isFinite(object->size) || !isFinite(object->sortingAnchor)) {
            engine::Log::warning(
                fmt::format("[SerGroup] Left out the map object {} (\"{}\"): its position, size or "
                            "sorting anchor is not a finite number",
                            i, object->id.value_or("")));
            continue;
        }
        objects.push_back(std::move(object));
    }
}

}  // namespace

// Appends to the child lists without clearing them, so it expects a fresh group.
void SerGroup::fromJSON(const JSONObject& obj) {
    if (const auto groups = obj.getArray("g")) {
        for (int i = 0; i < groups->Count(); ++i) {
            const std::optional<JSONObject> element = groups->getObject(i);
            if (!element) throw MapDataError(fmt::format("A map group's child group {} is not an object", i));
            auto child = std::make_shared<SerGroup>();
            child->fromJSON(*element);
            childGroups.push_back(std::move(child));
        }
    }
    if (const auto objects = obj.getArray("o")) readChildObjects(*objects, childObjects);
    // Each child has finished its own fromJSON by now, so its statesGroupId and isConditionalGroup
    // are set when they are tested. This group's own keys can follow later because a group never
    // lists itself.
    rebuildReferences();

    // The presence of the key decides, not its value: "b": 0 also turns baking on.
    bakeGroup = obj.hasKey("b");
    statesGroupId = obj.getString("sgi");
    if (const auto icons = obj.getArray("si")) {
        stateIcons = std::make_shared<PairList<std::string>>(
            readPairList<std::string>(*icons, [](const JSONArray& pair) { return pair.getString(1); }));
    }
    if (const auto lock = obj.getObject("cl"))
        cloudLock = std::make_shared<SerCloudLock>(JSONObject::read<SerCloudLock>(*lock));
    if (const auto states = obj.getArray("vis")) {
        // An array that is present but empty still makes the group conditional.
        isConditionalGroup = true;
        visibleInStates = std::make_shared<std::vector<std::string>>(readStateSet(*states));
    }
    hideOnDay = obj.getInt("hod");
    blackUntilDay = obj.getInt("bud");
    if (const auto seconds = obj.getArray("ts")) {
        transitionStates = std::make_shared<PairList<float>>(
            readPairList<float>(*seconds, [](const JSONArray& pair) { return pair.getFloat(1); }));
    }
}

JSONObject SerGroup::toJSON() const {
    JSONObject obj;
    JSONArray groups;
    for (const SerGroupPtr& child : childGroups) groups.Add(child->toJSON());
    obj.set("g", groups);
    JSONArray objects;
    for (const SerObjectPtr& object : childObjects) objects.Add(object->toJSON());
    obj.set("o", objects);
    // From here on a key is written only when it has something to say; a day of 0 or less is left
    // out, while "g" and "o" are written even when empty.
    if (bakeGroup) obj.set("b", std::int32_t{1});
    if (hideOnDay > 0) obj.set("hod", static_cast<std::int32_t>(hideOnDay));
    if (blackUntilDay > 0) obj.set("bud", static_cast<std::int32_t>(blackUntilDay));
    if (statesGroupId) obj.set("sgi", *statesGroupId);
    if (stateIcons) obj.set("si", writePairList(*stateIcons));
    if (cloudLock) obj.set("cl", cloudLock->toJSON());
    if (isConditionalGroup && visibleInStates && !visibleInStates->empty())
        obj.set("vis", writeStateSet(*visibleInStates));
    if (transitionStates && !transitionStates->empty()) obj.set("ts", writePairList(*transitionStates));
    return obj;
}

// Children are copied deeply, while the tables are shared through pointers to const. The copy
// starts in the state "default" with no parent and no parentWorld, so a copied root needs
// setParentWorld before world() can find anything.
SerGroupPtr SerGroup::clone() const {
    auto copy = std::make_shared<SerGroup>();
    copy->childGroups.reserve(childGroups.size());
    for (const SerGroupPtr& child : childGroups) copy->childGroups.push_back(child->clone());
    copy->childObjects.reserve(childObjects.size());
    for (const SerObjectPtr& object : childObjects) copy->childObjects.push_back(object->clone());
    copy->statesGroupId = statesGroupId;
    copy->isConditionalGroup = isConditionalGroup;
    copy->stateIcons = stateIcons;
    copy->visibleInStates = visibleInStates;
    copy->blackUntilDay = blackUntilDay;
    copy->hideOnDay = hideOnDay;
    copy->bakeGroup = bakeGroup;
    copy->transitionStates = transitionStates;
    copy->cloudLock = cloudLock;
    // Must follow the copying of the children: it points their parent at the copy and fills the
    // lists with the copied objects instead of the source's.
    copy->rebuildReferences();
    return copy;
}

void SerGroup::rebuildReferences() {
    // Clearing first lets the method run again without doubling entries. It does not descend, so
    // the children's own lists must be up to date.
    stateGroups.clear();
    idObjects.clear();
    clickActionObjects.clear();
    for (const SerGroupPtr& child : childGroups) {
        // A bare pointer that does not keep this group alive; a child held elsewhere must not use
        // it after the parent is gone.
        child->parent = this;
        // The child's list goes in before the child itself. If child A holds state group B and is
        // one too, the result is B, A.
        stateGroups.insert(stateGroups.end(), child->stateGroups.begin(), child->stateGroups.end());
        if (child->statesGroupId || child->isConditionalGroup) stateGroups.push_back(child);
        idObjects.insert(idObjects.end(), child->idObjects.begin(), child->idObjects.end());
        clickActionObjects.insert(clickActionObjects.end(), child->clickActionObjects.begin(),
                                  child->clickActionObjects.end());
    }
    for (const SerObjectPtr& object : childObjects) {
        object->parent = this;
        if (object->id) idObjects.push_back(object);
        if (object->clickAction) clickActionObjects.push_back(object);
    }
}

std::optional<std::string> SerGroup::getCurrentState() const {
    for (const SerGroup* group = this; group; group = group->parent) {
        // Conditional groups without a statesGroupId are passed over; the first group with one
        // answers, even while its state is still "default".
        if (group->statesGroupId) return group->currentState;
    }
    return std::nullopt;
}

std::string SerGroup::getCurrentTransitionStateOrCurrentState() const {
    // Looks at this group only and does not climb to the parents.
    return currentTransitionState.value_or(currentState);
}

std::optional<std::string> SerGroup::getStateIconSprite(const std::string& stateId) const {
    if (!stateIcons) return std::nullopt;
    const std::string* sprite = stateIcons->find(stateId);
    return sprite ? std::optional<std::string>(*sprite) : std::nullopt;
}

engine::Vector3 SerGroup::getGroupCenter() const {
    engine::Vector3 sum = engine::Vector3::zero();
    int count = 0;
    for (const SerGroupPtr& group : stateGroups) {
        const engine::Vector3 center = group->getGroupCenter();
        // A centre of exactly zero stands for "no position" and stays out of both sum and count.
        // Two listed groups with centres at x = 3 and x = 7 give 10 / 2 = 5; a third at zero
        // leaves that unchanged.
        if (center == engine::Vector3::zero()) continue;
        sum = sum + center;
        ++count;
    }
    if (sum == engine::Vector3::zero()) {
        for (const SerObjectPtr& object : childObjects) {
            sum = sum + object->position;
            ++count;
        }
    }
    // With no centre and no own object there is nothing to divide by, and the zero vector is
    // returned, which a caller higher up skips in turn.
    if (count == 0) return sum;
    const auto n = static_cast<float>(count);
    return {sum.x / n, sum.y / n, sum.z / n};
}

SerObject* SerGroup::getFirstObject(bool only_visible) const {
    for (const SerObjectPtr& object : childObjects) {
        // Visible here means that the object has an objectTransform.
        if (!only_visible || object->objectTransform) return object.get();
    }
    for (const SerGroupPtr& child : childGroups) {
        if (SerObject* found = child->getFirstObject(only_visible)) return found;
    }
    return nullptr;
}

SerWorld* SerGroup::world() {
    // Each group on the way up keeps the answer. A null is not kept, so a lookup made before the
    // root knows its world is tried again next time; a world already kept does not follow a later
    // change at the root.
    if (!parentWorld && parent) parentWorld = parent->world();
    return parentWorld;
}

engine::Ref<engine::GameObject> SerGroup::parentTransform() {
    // A parent whose node is still empty gives an empty reference; the world's node is used only
    // for a group without a parent.
    if (parent) return parent->groupTransform;
    SerWorld* owner = world();
    return owner ? owner->worldTransform : engine::Ref<engine::GameObject>();
}

}  // namespace bw
