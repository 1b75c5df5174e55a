#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace bw::crypto {

// Serves small draws of random bytes from a buffer that one call of its source fills, so that the source's
// fixed cost per call is shared by many draws. Each byte is wiped from the buffer as it is served, so none is
// served twice; a request larger than the buffer goes to the source directly. One pool per thread.
class RandomPool {
public:
    static constexpr std::size_t kCapacity = 1024;
    // Fills the whole span or throws.
    using Source = void (*)(std::span<std::uint8_t>);

    explicit constexpr RandomPool(Source source) : source_(source) {}
    ~RandomPool() { discard(); }
    RandomPool(const RandomPool&) = delete;
    RandomPool& operator=(const RandomPool&) = delete;

    // Throws what the source throws; bytes already served into out stay served.
    void fill(std::span<std::uint8_t> out);
    // Wipes the bytes not yet served; the next draw refills the buffer.
    void discard();

private:
    Source source_;
    std::array<std::uint8_t, kCapacity> bytes_{};
    std::size_t next_ = kCapacity;  // the first byte not yet served
};

}  // namespace bw::crypto
