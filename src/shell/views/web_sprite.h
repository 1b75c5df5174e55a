#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/runtime_sprite.h"
#include "platform/ui/sprite.h"
#include "shell/views/web_image_source.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw {

// Shows a picture downloaded from an address. Downloads go through one cache of the engine's lifetime, an
// entry per address: requests for an address share one download; a picture nobody asks for any more is
// dropped 5 seconds of game time after its last request ended, unless its entry holds it for good.
class WebSprite : public engine::Component {
public:
    static constexpr double kKeepUnusedSeconds = 5.0;

    // One address in the cache.
    class Pointer {
    public:
        Pointer(std::string url, engine::Ref<engine::Component> host) : url_(std::move(url)), host_(std::move(host)) {}

        // Calls back once the picture is there: at once when it is, else when its download succeeds (a failed
        // download drops the waiting callbacks and gives their references back). Each call must be followed by
        // one release.
        void retain(CallbackVoid callback);
        void release();
        // Holds the picture even when nobody asks for it.
        void putToCache() { allowNoRefs_ = true; }
        const std::shared_ptr<const ui::RuntimeSprite>& texture() const { return texture_; }
        // Drops the picture and the waiting callbacks; a running download is discarded when it ends.
        void cleanUp();

        const std::string& url() const { return url_; }
        int references() const { return refs_; }
        bool isLoading() const { return isLoading_; }

    private:
        engine::Routine downloadTexture();
        engine::Routine waitUntilDestroy(std::uint64_t release);

        int refs_ = 0;
        std::string url_;
        bool isLoading_ = false;
        bool cancelDownload_ = false;
        std::shared_ptr<const ui::RuntimeSprite> texture_;
        std::vector<CallbackVoid> waitingList_;
        bool allowNoRefs_ = false;
        std::uint64_t releases_ = 0;
        engine::Ref<engine::Component> host_;
    };

    // Where pictures are downloaded from, for the whole process; none (the default): over HTTP with a client
    // that lives as long as the cache.
    static void setImageSource(std::shared_ptr<WebImageSource> source);

    // The cache entry of the address, made when missing.
    static Pointer& getUrlPointer(const std::string& url);
    // Fetches the picture ahead of time and holds it for good.
    static void preloadImage(const std::string& url);

    const std::string& spriteUrl() const { return url_; }
    // Shows the picture at the address once it is there; an empty address or the current one changes nothing.
    void setSpriteUrl(const std::string& value);
    void setSpriteDepth(int depth);
    void setSprite(std::shared_ptr<const ui::RuntimeSprite> sprite);

    engine::Ref<ui::Sprite> showSpriteAt;
    bool putInCache = false;
    std::string defaultUrl;

protected:
    void start() override;

private:
    std::string url_;
};

}  // namespace bw
