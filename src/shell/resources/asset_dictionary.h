#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"

namespace bw {

// A dictionary authored with its owner's settings: stored as two parallel lists, used at run time as a
// dictionary that keeps its insertion order.
template <typename TKey, typename TValue>
class AssetDictionary {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    const std::vector<std::pair<TKey, TValue>>& dictionary() const { return dictionary_; }
    const TValue* find(const TKey& key) const {
        for (const auto& entry : dictionary_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // Fails with std::invalid_argument when the key is present.
    void add(TKey key, TValue value) {
        if (find(key) != nullptr) throw std::invalid_argument("An item with the same key has already been added.");
        dictionary_.emplace_back(std::move(key), std::move(value));
    }

    // Before the owner's settings are saved: the lists refilled from the dictionary, in its order.
    void onBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : dictionary_) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    // After the owner's settings are loaded: the dictionary rebuilt pair by pair; lists of different lengths
    // fail with std::runtime_error.
    void onAfterDeserialize() {
        dictionary_.clear();
        if (keys.size() != values.size()) {
            throw std::runtime_error(fmt::format(
                "there are {} keys and {} values after deserialization. Make sure that both key and value types "
                "are serializable.",
                keys.size(), values.size()));
        }
        for (std::size_t i = 0; i < keys.size(); ++i) add(keys[i], values[i]);
    }

private:
    std::vector<std::pair<TKey, TValue>> dictionary_;
};

// Sprites, object templates and audio clips are named by text.
using AssetDictionarySprite = AssetDictionary<std::string, std::string>;
using AssetDictionaryObject = AssetDictionary<std::string, std::string>;
using AssetDictionaryAudioClip = AssetDictionary<std::string, std::string>;
using DictionaryStringInt = AssetDictionary<std::string, int>;
using DictionaryStringFloat = AssetDictionary<std::string, float>;

class IAssetDictionaryBuilder {
public:
    virtual ~IAssetDictionaryBuilder() = default;
    virtual std::vector<std::string> getKeys() const = 0;
};

// A component that holds an asset dictionary of text to ValueType.
template <typename ValueType>
class AssetDictionaryBuilder : public engine::Component, public IAssetDictionaryBuilder {
public:
    AssetDictionary<std::string, ValueType> dictionary;

    std::vector<std::string> getKeys() const override {
        std::vector<std::string> names;
        for (const auto& entry : dictionary.dictionary()) names.push_back(entry.first);
        return names;
    }
};

using AssetDictionaryBuilder_Sprite = AssetDictionaryBuilder<std::string>;
using AssetDictionaryBuilder_Object = AssetDictionaryBuilder<std::string>;
using AssetDictionaryBuilder_AudioClip = AssetDictionaryBuilder<std::string>;

// One key of an asset dictionary, chosen when its owner is authored.
struct AssetDictionaryPicker {
    std::string ID;
};

}  // namespace bw
