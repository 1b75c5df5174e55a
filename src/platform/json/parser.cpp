#include "platform/json/parser.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <vector>

namespace bw::json {
namespace {

// Builds the node tree from the reader's events without recursion: finished values wait on a stack until
// their container ends, which then takes them over at their final count.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    bool Null() { return push(nullptr); }
    bool Bool(bool value) { return push(Node::makeBool(value)); }
    bool Int(int value) { return push(Node::makeNumber(Number::fromInt(value))); }
    bool Uint(unsigned value) { return push(Node::makeNumber(Number::fromInt(value))); }
    bool Int64(std::int64_t value) { return push(Node::makeNumber(Number::fromInt(value))); }
    bool Uint64(std::uint64_t value) { return push(Node::makeNumber(Number::fromUInt(value))); }
    bool Double(double value) { return push(Node::makeNumber(Number::fromDouble(value))); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return push(Node::makeString(std::string(text, length)));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        keys_.emplace_back(text, length);
        return true;
    }
    bool StartObject() { return true; }
    bool EndObject(rapidjson::SizeType count) {
        NodePtr node = Node::makeObject();
        Object& object = *node->asObject();
        object.reserve(count);
        const std::size_t firstValue = values_.size() - count;
        const std::size_t firstKey = keys_.size() - count;
        for (std::size_t i = 0; i < count; ++i) object.set(keys_[firstKey + i], std::move(values_[firstValue + i]));
        keys_.resize(firstKey);
        values_.resize(firstValue);
        return push(std::move(node));
    }
    bool StartArray() { return true; }
    bool EndArray(rapidjson::SizeType count) {
        NodePtr node = Node::makeArray();
        const auto first = values_.end() - static_cast<std::ptrdiff_t>(count);
        node->asArray()->assign(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
        values_.erase(first, values_.end());
        return push(std::move(node));
    }

    NodePtr takeRoot() { return std::move(values_.back()); }

private:
    bool push(NodePtr value) {
        values_.push_back(std::move(value));
        return true;
    }

    std::vector<NodePtr> values_;
    std::vector<std::string> keys_;
};

constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;

}  // namespace

std::string ParseError::describe() const {
    return message + " (at offset " + std::to_string(offset) + ")";
}

ParseResult parse(std::string_view text) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    TreeBuilder builder;
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, builder);
    if (result.IsError()) {
        return ParseResult{nullptr, ParseError{rapidjson::GetParseError_En(result.Code()), result.Offset()}};
    }
    // The reader treats a zero byte as the end of the text; anything after one is not part of the value.
    if (stream.Tell() != text.size()) {
        return ParseResult{
            nullptr,
            ParseError{rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular), stream.Tell()}};
    }
    return ParseResult{builder.takeRoot(), std::nullopt};
}

}  // namespace bw::json
