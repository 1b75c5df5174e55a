#include "platform/crypto/gzip.h"

#include "platform/engine/log.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

namespace bw::crypto {
namespace {

// windowBits 15 with 16 added selects the gzip wrapper.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkSize = 64 * 1024;

// zlib counts in unsigned int; inputs are handed over in pieces no larger than this.
constexpr std::size_t kMaxPiece = UINT_MAX;

void logFailure(std::string_view operation, std::string_view reason) {
    engine::Log::exception(fmt::format("[Gzip] {} failed: {}", operation, reason));
}

std::string_view zlibReason(const z_stream& stream) {
    return stream.msg ? stream.msg : "zlib error";
}

// Hands the next piece of input to zlib once it has consumed the previous one.
void feedInput(z_stream& stream, ByteView data, std::size_t& consumed) {
    if (stream.avail_in != 0 || consumed == data.size()) return;
    const std::size_t piece = std::min(data.size() - consumed, kMaxPiece);
    stream.next_in = const_cast<Bytef*>(data.data() + consumed);
    stream.avail_in = static_cast<uInt>(piece);
    consumed += piece;
}

// One deflate stream per thread, reset for each use: setting one up costs more than compressing a small body.
class ThreadDeflater {
public:
    ThreadDeflater() {
        ready_ = deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                              Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~ThreadDeflater() {
        if (ready_) deflateEnd(&stream_);
    }
    ThreadDeflater(const ThreadDeflater&) = delete;
    ThreadDeflater& operator=(const ThreadDeflater&) = delete;

    // The reset stream, or nullptr when zlib could not set it up.
    z_stream* take() {
        if (ready_ && deflateReset(&stream_) != Z_OK) {
            deflateEnd(&stream_);
            ready_ = false;
        }
        return ready_ ? &stream_ : nullptr;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
};

}  // namespace

std::optional<Bytes> gzipCompress(ByteView data) {
    thread_local ThreadDeflater deflater;  // Per-thread work buffer.
    z_stream* const taken = deflater.take();
    if (!taken) {
        logFailure("Compression", "zlib could not set up a stream");
        return std::nullopt;
    }
    z_stream& stream = *taken;
    Bytes out;
    out.reserve(deflateBound(&stream, static_cast<uLong>(std::min(data.size(), kMaxPiece))));
    std::size_t consumed = 0;
    std::array<Bytef, kChunkSize> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        feedInput(stream, data, consumed);
        const int flush = consumed == data.size() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = deflate(&stream, flush);
        out.insert(out.end(), chunk.data(), stream.next_out);
        if (status == Z_BUF_ERROR) status = Z_OK;  // no progress possible until more room or input
    }
    if (status != Z_STREAM_END) {
        logFailure("Compression", zlibReason(stream));
        return std::nullopt;
    }
    return out;
}

std::optional<Bytes> gzipDecompress(ByteView gzipData, std::size_t maxOutputSize) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        logFailure("Decompression", zlibReason(stream));
        return std::nullopt;
    }
    Bytes out;
    std::size_t consumed = 0;
    std::array<Bytef, kChunkSize> chunk;
    std::optional<std::string> failure;
    while (!failure) {
        feedInput(stream, gzipData, consumed);
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        const int status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = static_cast<std::size_t>(stream.next_out - chunk.data());
        if (out.size() + produced > maxOutputSize) {
            failure = fmt::format("the output exceeds {} bytes", maxOutputSize);
            break;
        }
        out.insert(out.end(), chunk.data(), stream.next_out);
        const bool inputLeft = stream.avail_in != 0 || consumed != gzipData.size();
        if (status == Z_STREAM_END) {
            if (!inputLeft) break;
            inflateReset(&stream);  // another member follows
        } else if (status == Z_BUF_ERROR && !inputLeft) {
            failure = "the stream is truncated";
        } else if (status != Z_OK && status != Z_BUF_ERROR) {
            failure = zlibReason(stream);
        }
    }
    inflateEnd(&stream);
    if (failure) {
        logFailure("Decompression", *failure);
        return std::nullopt;
    }
    return out;
}

}  // namespace bw::crypto
