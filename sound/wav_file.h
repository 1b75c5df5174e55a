#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace bw::sound {

inline constexpr int kSampleRate = 22050;

// 16-bit mono PCM at kSampleRate: samples in [-1, 1] are rounded, anything beyond is clipped.
std::vector<std::int16_t> toPcm(const std::vector<float>& samples);
bool writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& pcm);
// The samples of a file written by writeWav; none when it is missing or not in that format.
std::optional<std::vector<std::int16_t>> readWav(const std::filesystem::path& file);

}  // namespace bw::sound
