#pragma once

#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// A profile of the switcher: a device id of the game server's device log-in and its name. JSON {"userId",
// "name"}.
class ProfileSave : public JSONSupport {
public:
    ProfileSave() = default;
    ProfileSave(std::string userId, std::string name) : userId(std::move(userId)), name(std::move(name)) {}

    std::string userId;
    std::string name;

    // The name, then the first six characters of the id in brackets.
    std::string displayText() const;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

// The switcher's profiles in the order saved. JSON {"saves": [profile, ...]}.
class ProfileSaves : public JSONSupport {
public:
    std::vector<ProfileSave> saves;

    // The first profile of that device id, or none.
    const ProfileSave* find(const std::string& userId) const;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
