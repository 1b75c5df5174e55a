#pragma once

#include <string>

#include "platform/crypto/guid.h"

namespace bw {

// A named milestone of a loading run. Its GUID, drawn at construction, is its identity: two requirements with
// the same name are different milestones, while copies of one requirement are the same. Whether it is done is
// kept by each run separately.
class LoadingRequirement {
public:
    explicit LoadingRequirement(std::string name);

    const std::string& name() const { return name_; }
    const crypto::Guid& id() const { return id_; }

    friend bool operator==(const LoadingRequirement& a, const LoadingRequirement& b) { return a.id_ == b.id_; }

private:
    std::string name_;
    crypto::Guid id_;
};

}  // namespace bw
