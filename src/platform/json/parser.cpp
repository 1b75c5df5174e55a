#include "platform/json/parser.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <vector>

namespace bw::json {
namespace {

// Builds the node tree from the reader's events with an explicit stack of open containers.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    bool Null() { return add(nullptr); }
    bool Bool(bool value) { return add(Node::makeBool(value)); }
    bool Int(int value) { return add(Node::makeNumber(Number::fromInt(value))); }
    bool Uint(unsigned value) { return add(Node::makeNumber(Number::fromInt(value))); }
    bool Int64(std::int64_t value) { return add(Node::makeNumber(Number::fromInt(value))); }
    bool Uint64(std::uint64_t value) { return add(Node::makeNumber(Number::fromUInt(value))); }
    bool Double(double value) { return add(Node::makeNumber(Number::fromDouble(value))); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return add(Node::makeString(std::string(text, length)));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        pendingKey_.assign(text, length);
        return true;
    }
    bool StartObject() { return open(Node::makeObject()); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Node::makeArray()); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    NodePtr takeRoot() { return std::move(root_); }

private:
    bool add(NodePtr value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (auto* array = open_.back()->asArray()) {
            array->push_back(std::move(value));
        } else {
            open_.back()->asObject()->set(pendingKey_, std::move(value));
        }
        return true;
    }
    bool open(NodePtr container) {
        Node* raw = container.get();
        add(std::move(container));
        open_.push_back(raw);
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    NodePtr root_;
    std::vector<Node*> open_;
    std::string pendingKey_;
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
