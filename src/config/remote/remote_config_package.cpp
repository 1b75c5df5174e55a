/*
 * Reads the delivered package and gives access to its sections by id. Lookup and creation are one
 * step, so callers always get a section to read or merge into.
 */
#include "config/remote/remote_config_package.h"

#include "core/json/json_object.h"

namespace bw {

RemoteConfigEntry& RemoteConfigPackage::getOrCreate(std::string_view sectionId) {
    auto found = entries.find(sectionId);
    if (found != entries.end()) return found->second;
    RemoteConfigEntry section;
    section.id = std::string(sectionId);
    // The reference stays good while other sections are added, because map nodes do not move.
    return entries.emplace(section.id, std::move(section)).first->second;
}

void RemoteConfigPackage::fromJSON(const JSONObject& obj) {
    entries.clear();
    for (RemoteConfigEntry& section : RemoteConfigEntry::readSections(obj.getArray("entries"))) {
        // Copied out first, because moving the section takes its id along.
        std::string id = section.id;
        entries.insert_or_assign(std::move(id), std::move(section));
    }
    finishedTests = JSONArray::readString(obj.getArray("finishedTests"));
    activeTests = JSONArray::read<RemoteAbTest>(obj.getArray("activeTests"));
}

}  // namespace bw
