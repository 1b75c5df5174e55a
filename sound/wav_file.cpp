/*
 * Converts float samples to 16-bit PCM and stores them as a WAV file with a fixed 44-byte header.
 * The same header function serves both directions: writeWav puts its bytes before the samples, and
 * readWav rebuilds them from the file size and demands an exact match. A change to the header
 * therefore makes readWav reject files saved earlier.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace bw::sound {

namespace {

constexpr std::size_t kHeaderBytes = 44;

void putU32(std::vector<char>& out, std::uint32_t value) {
    // Lowest byte first, whatever the machine's own order: 44100 is 0xAC44 and becomes 44 AC 00
    // 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void putU16(std::vector<char>& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void putTag(std::vector<char>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

std::vector<char> header(std::size_t sampleCount) {
    const auto dataBytes = static_cast<std::uint32_t>(sampleCount * 2);
    std::vector<char> out;
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. Three samples
    // give 6 data bytes, a size of 42 here and a file of 50 bytes.
    putU32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, 1);  // mono
    putU32(out, kSampleRate);
    putU32(out, kSampleRate * 2);
    putU16(out, 2);
    putU16(out, 16);
    putTag(out, "data");
    putU32(out, dataBytes);
    return out;
}

}  // namespace

std::vector<std::int16_t> toPcm(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float sample : samples) {
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and 0.5 gives
        // 16383.5, which rounds to 16384.
        pcm.push_back(static_cast<std::int16_t>(std::lround(clipped * 32767.0f)));
    }
    return pcm;
}

bool writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& pcm) {
    std::vector<char> bytes = header(pcm.size());
    for (std::int16_t sample : pcm) putU16(bytes, static_cast<std::uint16_t>(sample));
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::optional<std::vector<std::int16_t>> readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A bare 44-byte header passes and yields an empty vector, not nullopt.
    if (bytes.size() < kHeaderBytes || (bytes.size() - kHeaderBytes) % 2 != 0) return std::nullopt;
    const std::size_t count = (bytes.size() - kHeaderBytes) / 2;
    const std::vector<char> expected = header(count);
    if (!std::equal(expected.begin(), expected.end(), bytes.begin())) return std::nullopt;
    std::vector<std::int16_t> pcm(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto low = static_cast<unsigned char>(bytes[kHeaderBytes + 2 * i]);
        // The unsigned cast stops a byte of 0x80 or more from sign-extending over the other half
        // of the sample.
        const auto high = static_cast<unsigned char>(bytes[kHeaderBytes + 2 * i + 1]);
        pcm[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    return pcm;
}

}  // namespace bw::sound
