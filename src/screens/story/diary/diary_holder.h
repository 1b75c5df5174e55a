#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/component.h"

namespace bw {

// The diary's pictures by page id, kept across scenes; the one instance registers itself when it starts.
class DiaryHolder : public engine::Component {
public:
    // The started holder; none before one started or once it is gone.
    static DiaryHolder* instance();

    // The picture of the page; none when the holder has none.
    std::optional<std::string> getDairyPage(const std::string& id) const;

    // The sprite dictionary the pictures are read from when the holder starts.
    std::map<std::string, std::string> diaryMap;

protected:
    void start() override;
    void onDestroy() override;

private:
    std::map<std::string, std::string> diarySprites_;
};

}  // namespace bw
