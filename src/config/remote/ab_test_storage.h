#pragma once

#include <optional>
#include <string>

#include "config/remote/active_test_holder.h"
#include "platform/async/task.h"

namespace bw {

// Where the A/B assignments are kept between launches.
class IAbTestStorage {
public:
    virtual ~IAbTestStorage() = default;

    // None when nothing is stored or it cannot be read.
    virtual async::Task<std::optional<ActiveTestHolder>> load() = 0;
    // Deferred: the write may land in a later frame.
    virtual void save(const ActiveTestHolder& holder) = 0;
};

// The enciphered store's record "remote.ab-tests".
class EncipheredAbTestStorage final : public IAbTestStorage {
public:
    async::Task<std::optional<ActiveTestHolder>> load() override;
    void save(const ActiveTestHolder& holder) override;
};

// Keeps the record's JSON text in memory, for as long as it lives.
class InMemoryAbTestStorage final : public IAbTestStorage {
public:
    async::Task<std::optional<ActiveTestHolder>> load() override;
    void save(const ActiveTestHolder& holder) override;

    const std::optional<std::string>& storedText() const { return storedText_; }
    void setStoredText(std::string text) { storedText_ = std::move(text); }

private:
    std::optional<std::string> storedText_;
};

}  // namespace bw
