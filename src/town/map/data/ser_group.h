#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/content/tasks/ser_cloud_lock.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "town/map/data/pair_list.h"
#include "town/map/data/ser_object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class SerWorld;
class SerGroup;
class TaskPinViewer;
class CloudLockViewer;
using SerGroupPtr = std::shared_ptr<SerGroup>;

// A node of the town map tree: child groups and objects, and what decides when the group shows. The tables
// are shared read-only by every copy.
class SerGroup : public JSONSupport {
public:
    enum class AdditionalEffect { None = 1, ColorHighlight = 2 };

    static constexpr int MAX_DEPTH = 1000000;

    SerGroup() = default;
    SerGroup(const SerGroup&) = delete;
    SerGroup& operator=(const SerGroup&) = delete;

    // Reads the children, rebuilds the references, then the group's own keys. An object whose position, size
    // or sorting anchor is not finite would have no depth: it is left out and logged. A child that cannot be
    // read throws MapDataError.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

    // Cloned children in order, the tables shared, fresh run-time state.
    SerGroupPtr clone() const;
    // Lists what lies below (see stateGroups, idObjects, clickActionObjects) and sets the children's parent.
    void rebuildReferences();

    // The current state of the nearest state group, this one or above it; none without one.
    std::optional<std::string> getCurrentState() const;
    std::string getCurrentTransitionStateOrCurrentState() const;
    std::optional<std::string> getStateIconSprite(const std::string& stateId) const;
    // The mean of the non-zero centres of the groups listed below, else of the own objects' positions.
    engine::Vector3 getGroupCenter() const;
    // Depth first: the first own object that qualifies, else the first found among the child groups.
    SerObject* getFirstObject(bool only_visible) const;

    // The world of the tree, looked up through the parents once and then kept.
    SerWorld* world();
    void setParentWorld(SerWorld* world) { parentWorld = world; }
    // The parent's node; for the root, the world's.
    engine::Ref<engine::GameObject> parentTransform();

    static std::string createTransitionState(const std::string& stateId) { return "$transition-" + stateId; }
    static bool isTechnicalState(const std::string& stateId) { return !stateId.empty() && stateId.front() == '$'; }

    std::vector<SerGroupPtr> childGroups;                             // "g"
    std::vector<SerObjectPtr> childObjects;                           // "o"
    bool bakeGroup = false;                                           // "b"
    int hideOnDay = 0;                                                // "hod"
    int blackUntilDay = 0;                                            // "bud"
    std::optional<std::string> statesGroupId;                         // "sgi"
    std::shared_ptr<const PairList<std::string>> stateIcons;          // "si"; none: no table
    std::shared_ptr<const SerCloudLock> cloudLock;                    // "cl"
    std::shared_ptr<const std::vector<std::string>> visibleInStates;  // "vis", in file order, no repeats
    bool isConditionalGroup = false;                                  // "vis" present
    std::shared_ptr<const PairList<float>> transitionStates;          // "ts"; none: no table

    // Run time.
    engine::Ref<engine::GameObject> groupTransform;
    SerGroup* parent = nullptr;
    SerWorld* parentWorld = nullptr;
    // Every state group and conditional group below, each after everything below it.
    std::vector<SerGroupPtr> stateGroups;
    std::vector<SerObjectPtr> idObjects;
    std::vector<SerObjectPtr> clickActionObjects;
    std::string currentState = "default";
    std::optional<std::string> currentTransitionState;
    bool isBakedDrawn = false;
    bool is_black = false;
    AdditionalEffect currentEffect = AdditionalEffect::None;
    engine::Ref<TaskPinViewer> pinViewer;
    engine::Ref<CloudLockViewer> cloudLockViewer;
};

}  // namespace bw
