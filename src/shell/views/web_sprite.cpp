/*
 * Shows web pictures on a sprite through a cache shared by all users of an address. Each cache
 * entry counts references, runs one download for all who wait and drops its picture some time
 * after the last reference goes. Setting an address retains the entry; its callback shows the
 * picture and releases the entry again, so references cover the loading and not the display.
 * Downloads run as routines on the cache object, not on the sprite that asked.
 */
#include "shell/views/web_sprite.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/ui_system.h"
#include "shell/views/http_web_image_source.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace bw {

namespace {

constexpr std::string_view kCacheObjectName = "[WebSprite]";

std::shared_ptr<WebImageSource>& imageSource() {
    // Slot: filled when the game is installed.
    static std::shared_ptr<WebImageSource> source;
    return source;
}

// The cache of web pictures: one entry per address for as long as the engine runs, hosting their downloads.
class WebSpriteCache : public engine::Component {
public:
    static WebSpriteCache& Instance() {
        if (WebSpriteCache* cache = instance().get()) return *cache;
        engine::GameObject* object = engine::GameObject::create(std::string(kCacheObjectName));
        auto* cache = object->addComponent<WebSpriteCache>();
        // The entries and their downloads must outlive the scene that first asked for a picture.
        object->dontDestroyOnLoad();
        instance() = cache;
        return *cache;
    }

    // Entries are never erased and sit behind unique_ptr, so a returned reference stays valid as
    // long as the cache; the callbacks below capture such references.
    WebSprite::Pointer& entry(const std::string& url) {
        auto found = entries_.find(url);
        if (found == entries_.end()) {
            found =
                entries_.emplace(url, std::make_unique<WebSprite::Pointer>(url, engine::Ref<Component>(this))).first;
        }
        return *found->second;
    }

    // Pictures over HTTP with a client of the cache's own, made on first use.
    WebImageSource& defaultSource() {
        if (!defaultSource_) defaultSource_ = std::make_unique<HttpWebImageSource>(std::make_shared<net::HttpClient>());
        return *defaultSource_;
    }

private:
    static engine::Ref<WebSpriteCache>& instance() {
        // The instance.
        static engine::Ref<WebSpriteCache> cache;
        return cache;
    }

    std::map<std::string, std::unique_ptr<WebSprite::Pointer>, std::less<>> entries_;
    std::unique_ptr<WebImageSource> defaultSource_;
};

async::Task<std::optional<render::Image>> fetch(const std::string& url) {
    // An installed source takes precedence; the default one is then not even created.
    if (const std::shared_ptr<WebImageSource> source = imageSource()) return source->download(url);
    return WebSpriteCache::Instance().defaultSource().download(url);
}

std::shared_ptr<const ui::RuntimeSprite> makeSprite(const render::Image& image, const std::string& url) {
    ui::UiSystem* system = ui::UiSystem::tryCurrent();
    if (!system) {
        engine::Log::error("[WebSprite] No UI to show " + url);
        return nullptr;
    }
    return ui::RuntimeSprite::create(system->renderer(), image, url);
}

}  // namespace

// The reference counts at once, even while the picture is still loading. With a picture present
// the callback runs before this returns; otherwise it waits in the list.
void WebSprite::Pointer::retain(CallbackVoid callback) {
    ++refs_;
    if (texture_) {
        if (callback) callback();
        return;
    }
    // A new request revives a download that cleanUp had marked to be discarded.
    cancelDownload_ = false;
    waitingList_.push_back(std::move(callback));
    // Later requests join the running download.
    if (isLoading_) return;
    isLoading_ = true;
    if (engine::Component* host = host_.get()) host->startRoutine(downloadTexture());
}

// On success the waiting callbacks run and each gives back its own reference. On failure or
// cancellation none runs, so the references are subtracted here: three waiting requests take refs_
// from 3 to 0. The entry is then idle, and the next retain downloads again.
engine::Routine WebSprite::Pointer::downloadTexture() {
    isLoading_ = true;
    std::optional<render::Image> image = co_await fetch(url_);
    isLoading_ = false;
    if (image && !cancelDownload_) {
        if (std::shared_ptr<const ui::RuntimeSprite> sprite = makeSprite(*image, url_)) {
            // Set before the callbacks, which read it; a retain made inside one then returns at
            // once and does not join the list.
            texture_ = std::move(sprite);
            for (std::size_t i = 0; i < waitingList_.size(); ++i) {
                // The index and the copy stay valid if a callback changes the list.
                const CallbackVoid callback = waitingList_[i];
                if (callback) callback();
            }
            waitingList_.clear();
            co_return;
        }
    }
    // Nobody will call back for the dropped requests: their references come back here.
    refs_ -= std::min(refs_, static_cast<int>(waitingList_.size()));
    waitingList_.clear();
}

void WebSprite::Pointer::release() {
    if (refs_ > 0) --refs_;
    if (refs_ != 0 || allowNoRefs_) return;
    // Each wait carries its own number, so it can tell whether a later release has replaced it.
    if (engine::Component* host = host_.get()) host->startRoutine(waitUntilDestroy(++releases_));
}

// Say release 4 starts a wait, then the picture is retained and released as 5: wait 4 finds a
// different number and leaves it, so the full time counts from the last release.
engine::Routine WebSprite::Pointer::waitUntilDestroy(std::uint64_t release) {
    const engine::WaitSeconds wait{kKeepUnusedSeconds};
    co_await wait;
    // A later release started a wait of its own.
    if (release == releases_ && refs_ == 0) cleanUp();
}

// Drops the entry's share of the picture; other holders of the shared pointer keep theirs. A
// running download is not stopped, only its result is discarded.
void WebSprite::Pointer::cleanUp() {
    waitingList_.clear();
    texture_.reset();
    if (isLoading_) cancelDownload_ = true;
}

void WebSprite::setImageSource(std::shared_ptr<WebImageSource> source) {
    imageSource() = std::move(source);
}

WebSprite::Pointer& WebSprite::getUrlPointer(const std::string& url) {
    return WebSpriteCache::Instance().entry(url);
}

void WebSprite::preloadImage(const std::string& url) {
    Pointer& pointer = getUrlPointer(url);
    pointer.putToCache();
    // The reference lasts only until the picture arrives.
    pointer.retain([&pointer] { pointer.release(); });
}

void WebSprite::setSpriteUrl(const std::string& value) {
    if (value.empty() || value == url_) return;
    // Set before retain, as a cached picture calls back at once and the callback compares this
    // address.
    url_ = value;
    Pointer& pointer = getUrlPointer(value);
    if (putInCache) pointer.putToCache();
    // The sprite may be destroyed while loading, hence the weak reference; the entry is released
    // either way.
    pointer.retain([self = engine::Ref<WebSprite>(this), &pointer] {
        WebSprite* sprite = self.get();
        // A picture that arrives after the address has changed is not shown.
        if (sprite && sprite->url_ == pointer.url() && pointer.texture()) sprite->setSprite(pointer.texture());
        pointer.release();
    });
}

void WebSprite::setSpriteDepth(int depth) {
    if (ui::Sprite* sprite = showSpriteAt.get()) sprite->setDepth(depth);
}

void WebSprite::setSprite(std::shared_ptr<const ui::RuntimeSprite> sprite) {
    if (ui::Sprite* target = showSpriteAt.get()) target->setSprite(std::move(sprite));
}

void WebSprite::start() {
    if (!defaultUrl.empty()) setSpriteUrl(defaultUrl);
}

}  // namespace bw
