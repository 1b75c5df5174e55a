#include "platform/json/printer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace bw::json {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

rapidjson::SizeType sizeOf(std::string_view text) {
    return static_cast<rapidjson::SizeType>(text.size());
}

// Walks the tree with an explicit stack of open containers, so nesting depth never reaches the call stack.
class TreePrinter {
public:
    explicit TreePrinter(Writer& writer) : writer_(writer) {}

    void print(const Node* root) {
        write(root);
        while (!open_.empty()) {
            OpenContainer& top = open_.back();
            if (const auto* object = top.node->asObject()) {
                if (top.next == object->size()) {
                    writer_.EndObject();
                    open_.pop_back();
                    continue;
                }
                const auto& member = object->members()[top.next++];
                writer_.Key(member.key.data(), sizeOf(member.key));
                write(member.value.get());
            } else {
                const auto& array = *top.node->asArray();
                if (top.next == array.size()) {
                    writer_.EndArray();
                    open_.pop_back();
                    continue;
                }
                write(array[top.next++].get());
            }
        }
    }

private:
    struct OpenContainer {
        const Node* node;
        std::size_t next;
    };

    void write(const Node* node) {
        if (!node) {
            writer_.Null();
            return;
        }
        switch (node->kind()) {
            case NodeKind::Object:
                writer_.StartObject();
                open_.push_back({node, 0});
                break;
            case NodeKind::Array:
                writer_.StartArray();
                open_.push_back({node, 0});
                break;
            case NodeKind::String: {
                const std::string_view text = *node->asString();
                writer_.String(text.data(), sizeOf(text));
                break;
            }
            case NodeKind::Number:
                writeNumber(*node->asNumber());
                break;
            case NodeKind::Bool:
                writer_.Bool(*node->asBool());
                break;
        }
    }

    void writeNumber(const Number& number) {
        if (!number.isFinite()) {
            writer_.Null();
            return;
        }
        if (number.kind() == Number::Kind::Int) {
            writer_.Int64(*number.toInt64());
            return;
        }
        const std::string text = number.toText();
        writer_.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }

    Writer& writer_;
    std::vector<OpenContainer> open_;
};

}  // namespace

std::string print(const NodePtr& root) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    TreePrinter(writer).print(root.get());
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace bw::json
