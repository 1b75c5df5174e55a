#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/random_source.h"
#include "game/board/model/merge_items_catalogue.h"
#include "support/log_capture.h"

namespace bw::test {

// A small catalogue built by the test.
class FixtureCatalogue : public IMergeItemsCatalogue {
public:
    // Gives each item its group id and level and registers it under its serialize id.
    MergeItemGroupPtr addGroup(const std::string& id, std::vector<MergeItemPtr> items);
    // A group of plain mergeable items.
    MergeItemGroupPtr addChain(const std::string& id, int levels);
    // An obsolete id answered with its replacement.
    void addRenamed(const std::string& obsoleteId, MergeItemPtr replacement);
    MergeItemPtr item(std::string_view groupId, std::int32_t level) const { return getItem(groupId, level); }

    MergeItemGroupPtr getGroup(std::string_view groupId) const override;
    MergeItemPtr getItem(std::string_view groupId, std::int32_t level) const override;
    MergeItemPtr getItemBySerializationId(std::string_view serializationId) const override;
    std::vector<MergeItemGroupPtr> groupsInOrder() const override;
    std::vector<MergeItemPtr> indexedItems() const override;
    std::vector<MergeItemPtr> getAllItems() const override;

private:
    void index(const std::string& id, MergeItemPtr item);

    std::map<std::string, MergeItemGroupPtr, std::less<>> groups_;
    std::map<std::string, MergeItemPtr, std::less<>> items_;
    std::vector<std::string> groupOrder_;
    std::vector<std::string> itemOrder_;
};

// Installs the catalogue for the scope.
class ScopedCatalogue {
public:
    explicit ScopedCatalogue(const IMergeItemsCatalogue& catalogue) { MergeItemsCatalogue::install(&catalogue); }
    ~ScopedCatalogue() { MergeItemsCatalogue::install(nullptr); }
    ScopedCatalogue(const ScopedCatalogue&) = delete;
    ScopedCatalogue& operator=(const ScopedCatalogue&) = delete;
};

// Answers the queued values in turn (clamped into the asked range), then minInclusive.
class ScriptedRandomSource : public IRandomSource {
public:
    explicit ScriptedRandomSource(std::deque<std::int32_t> values) : values_(std::move(values)) {}
    std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive) override;

private:
    std::deque<std::int32_t> values_;
};

// The seed every test that draws uses, so failures reproduce.
void seedSharedRandom(std::uint32_t seed);

}  // namespace bw::test
