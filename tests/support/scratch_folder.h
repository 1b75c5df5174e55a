/*
 * Gives a test its own folder on disk, made on construction and deleted on destruction, with
 * helpers to write and read whole files in binary mode.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bw::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("bellwick-") + (info ? info->name() : "test") + "-XXXXXX";
        // Names of parameterized tests contain slashes, which would mean folders that do not
        // exist: "Reads/0" becomes "bellwick-Reads_0-XXXXXX".
        std::replace(name.begin(), name.end(), '/', '_');
        std::string pattern = (std::filesystem::temp_directory_path() / name).string();
        // mkdtemp needs the six X at the end and replaces them in place, so afterwards the string
        // holds the real path.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Could not make a scratch folder: " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time, while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

    // Writes the file (and its folders) below this folder.
    std::filesystem::path write(std::string_view relative, std::string_view text) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. An existing file is replaced.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    static std::string read(const std::filesystem::path& file) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace bw::test
