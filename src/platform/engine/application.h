#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bw::engine {

// What the program knows about itself and where its files are.
class Application {
public:
    Application();

    const std::string& versionText() const { return versionText_; }
    std::string_view platformName() const { return "Linux"; }
    bool isDevelopmentBuild() const;

    // Packaged resources (the data/ folder), set by the program.
    const std::filesystem::path& dataPath() const { return dataPath_; }
    void setDataPath(std::filesystem::path path) { dataPath_ = std::move(path); }
    // The user's data: $XDG_DATA_HOME/bellwick, else ~/.local/share/bellwick, unless set (--data-dir).
    const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }
    void setPersistentDataPath(std::filesystem::path path) { persistentDataPath_ = std::move(path); }

    static std::filesystem::path defaultPersistentDataPath();

private:
    std::string versionText_;
    std::filesystem::path dataPath_;
    std::filesystem::path persistentDataPath_;
};

}  // namespace bw::engine
