/*
 * Writes a script step compactly and reads it back into the generic values. Numbers equal to zero,
 * empty texts and unset flags are left out, and the step's kind decides elsewhere what each value
 * means. The flags are the exception to reading by value, as only the presence of their key
 * counts.
 */
#include "game/content/tasks/ser_task_action.h"

#include <tuple>

#include "game/content/tasks/story_json.h"

namespace bw {

JSONObject SerTaskAction::toJSON() const {
    JSONObject obj;
    obj.set("t", static_cast<std::int32_t>(type));
    if (valFloat1 != 0) obj.set("f1", valFloat1);
    if (valFloat2 != 0) obj.set("f2", valFloat2);
    if (valInt1 != 0) obj.set("i1", valInt1);
    if (valInt2 != 0) obj.set("i2", valInt2);
    if (valInt3 != 0) obj.set("i3", valInt3);
    if (!valString1.empty()) obj.set("s1", valString1);
    if (!valString2.empty()) obj.set("s2", valString2);
    if (!valString3.empty()) obj.set("s3", valString3);
    // The 1 is a mere placeholder. A false flag must be omitted, because writing 0 would read back
    // as true.
    if (valBool1) obj.set("b1", 1);
    if (valBool2) obj.set("b2", 1);
    return obj;
}

void SerTaskAction::fromJSON(const JSONObject& obj) {
    // The enum has a fixed underlying type, so an unlisted number survives the cast and is written
    // back unchanged.
    type = static_cast<TaskActionType>(obj.getInt("t"));
    valFloat1 = obj.getFloat("f1");
    valFloat2 = obj.getFloat("f2");
    valInt1 = obj.getInt("i1");
    valInt2 = obj.getInt("i2");
    valInt3 = obj.getInt("i3");
    valString1 = obj.getString("s1").value_or("");
    valString2 = obj.getString("s2").value_or("");
    valString3 = obj.getString("s3").value_or("");
    valBool1 = StoryJson::containsKey(obj, "b1");
    valBool2 = StoryJson::containsKey(obj, "b2");
}

bool SerTaskAction::operator==(const SerTaskAction& other) const {
    const auto fields = [](const SerTaskAction& a) {
        return std::tie(a.type, a.valFloat1, a.valFloat2, a.valInt1, a.valInt2, a.valInt3, a.valString1, a.valString2,
                        a.valString3, a.valBool1, a.valBool2);
    };
    return fields(*this) == fields(other);
}

}  // namespace bw
