/*
 * Serves draws from the part of bytes_ that starts at next_, refilling when next_ reaches
 * kCapacity.
 */
#include "platform/crypto/random_pool.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>

namespace bw::crypto {

void RandomPool::fill(std::span<std::uint8_t> out) {
    if (out.size() > kCapacity) {
        source_(out);
        return;
    }
    while (!out.empty()) {
        if (next_ == kCapacity) {
            source_(bytes_);
            // Moved only after the source returns, so a throw leaves the pool empty and the next
            // draw refills it.
            next_ = 0;
        }
        // With next_ at 1000, a draw of 100 takes 24 bytes, refills, then takes 76.
        const std::size_t taken = std::min(out.size(), kCapacity - next_);
        std::memcpy(out.data(), bytes_.data() + next_, taken);
        OPENSSL_cleanse(bytes_.data() + next_, taken);
        next_ += taken;
        out = out.subspan(taken);
    }
}

void RandomPool::discard() {
    OPENSSL_cleanse(bytes_.data() + next_, kCapacity - next_);
    next_ = kCapacity;
}

}  // namespace bw::crypto
