#include "platform/json/parser.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/node_pool.h"

namespace bw::json {
namespace {

// Builds the node tree from the reader's events without recursion: finished values wait on a stack until
// their container ends, which then takes them over at their final count. Every node and every object's
// member list comes from the document's pool; keys and texts are views of the pool's copy of the text, which
// the reader decodes in place.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    // The text starts at the given character of the pool's copy.
    TreeBuilder(NodePool& pool, const char* text) : pool_(pool), text_(text) {}

    bool Null() { return push(nullptr); }
    bool Bool(bool value) { return push(make(value)); }
    // Numbers come as their text, read exactly.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const std::optional<Number> number = Number::fromText(std::string_view(text, length));
        if (!number) {
            numberTooBigAt_ = static_cast<std::size_t>(text - text_);
            return false;
        }
        return push(make(*number));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return push(make(Text::borrowed(std::string_view(text, length))));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        keys_.emplace_back(text, length);
        return true;
    }
    bool StartObject() { return true; }
    bool EndObject(rapidjson::SizeType count) {
        // An empty container keeps its members on the heap, so it never reaches for the pool once built.
        Object object(PoolAllocator<Object::Member>(count == 0 ? nullptr : &pool_));
        object.reserve(count);
        const std::size_t firstValue = values_.size() - count;
        const std::size_t firstKey = keys_.size() - count;
        for (std::size_t i = 0; i < count; ++i) {
            object.set(Text::borrowed(keys_[firstKey + i]), std::move(values_[firstValue + i]));
        }
        keys_.resize(firstKey);
        values_.resize(firstValue);
        return push(make(std::move(object)));
    }
    bool StartArray() { return true; }
    bool EndArray(rapidjson::SizeType count) {
        NodePtr node = make(Array(PoolAllocator<NodePtr>(count == 0 ? nullptr : &pool_)));
        const auto first = values_.end() - static_cast<std::ptrdiff_t>(count);
        node->asArray()->assign(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
        values_.erase(first, values_.end());
        return push(std::move(node));
    }

    NodePtr takeRoot() { return std::move(values_.back()); }
    std::optional<std::size_t> numberTooBigAt() const { return numberTooBigAt_; }

private:
    template <class T>
    NodePtr make(T&& value) {
        return std::allocate_shared<Node>(PoolAllocator<Node>(&pool_), std::forward<T>(value));
    }
    bool push(NodePtr value) {
        values_.push_back(std::move(value));
        return true;
    }

    NodePool& pool_;
    const char* text_;
    std::vector<NodePtr> values_;
    std::vector<std::string_view> keys_;
    std::optional<std::size_t> numberTooBigAt_;
};

// Ends the pool's building phase once the builder and everything it dropped are gone.
class PoolBuilding {
public:
    explicit PoolBuilding(std::size_t textBytes) : pool_(NodePool::create(textBytes)) {}
    PoolBuilding(const PoolBuilding&) = delete;
    PoolBuilding& operator=(const PoolBuilding&) = delete;
    ~PoolBuilding() { pool_->finishBuilding(); }

    NodePool& pool() { return *pool_; }

private:
    NodePool* pool_;
};

constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseInsituFlag;

ParseResult failure(rapidjson::ParseErrorCode code, std::size_t offset) {
    return ParseResult{nullptr, ParseError{rapidjson::GetParseError_En(code), offset}};
}

}  // namespace

std::string ParseError::describe() const {
    return message + " (at offset " + std::to_string(offset) + ")";
}

ParseResult parse(std::string_view text) {
    PoolBuilding building(text.size());
    char* copy = building.pool().keepText(text);
    rapidjson::InsituStringStream stream(copy);
    TreeBuilder builder(building.pool(), copy);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, builder);
    // A number beyond the double range fails the text as the reader fails one with too large an exponent.
    if (const auto at = builder.numberTooBigAt()) return failure(rapidjson::kParseErrorNumberTooBig, *at);
    if (result.IsError()) return failure(result.Code(), result.Offset());
    // The reader treats a zero byte as the end of the text; anything after one is not part of the value.
    if (stream.Tell() != text.size()) return failure(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
    return ParseResult{builder.takeRoot(), std::nullopt};
}

}  // namespace bw::json
