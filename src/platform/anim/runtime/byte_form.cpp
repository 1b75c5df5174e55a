/*
 * Turns a JSON tree into a compact tagged byte string and back. Encoding writes a five-byte header
 * and then walks the tree recursively, putting a tag byte before each value and a 32-bit count or
 * size before each array, object and text. Decoding moves a single cursor over the bytes in the
 * same order, so a change to what one side writes needs the matching change on the other. Every
 * read is checked against the end of the input, and malformed bytes end in std::runtime_error.
 */
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/anim/runtime/export_format.h"

namespace bw::anim::rt {

namespace {

constexpr std::uint8_t kMagic[4] = {'B', 'W', 'S', 'K'};
constexpr std::uint8_t kVersion = 1;
// These numbers are stored in the bytes, so renumbering a tag makes existing data unreadable under
// the same kVersion.
enum Tag : std::uint8_t {
    Null = 0,
    False = 1,
    True = 2,
    Number = 3,
    String = 4,
    Array = 5,
    Object = 6,
    Small = 7,
    Single = 8
};

// Writes the low byte first whatever the host's own byte order: 258 becomes 02 01 00 00.
// Reader::length() puts it together the same way.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void putText(std::vector<std::uint8_t>& out, std::string_view text) {
    putU32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void encode(std::vector<std::uint8_t>& out, const json::Node* node) {
    // An empty child pointer stands for JSON null, and Reader::value() turns the tag back into
    // nullptr.
    if (!node) {
        out.push_back(Null);
        return;
    }
    switch (node->kind()) {
        case json::NodeKind::Bool:
            out.push_back(*node->asBool() ? True : False);
            break;
        case json::NodeKind::Number: {
            // Whole numbers of 16 bits take two bytes, numbers exact as floats four, others eight.
            const double value = node->asNumber()->toDouble();
            // The range test has to come before the cast to int16_t, since converting a double
            // that does not fit is undefined. Examples: 12 is stored as Small, 40000 is beyond 16
            // bits but exact as a float and becomes Single, 0.1 is not exact as a float and takes
            // eight bytes. NaN fails both comparisons and also takes eight.
            if (value == std::trunc(value) && value >= -32768.0 && value <= 32767.0) {
                out.push_back(Small);
                // Going through int16_t keeps the two's complement pattern: -2 becomes 0xFFFE,
                // written as FE FF.
                const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
                for (int i = 0; i < 2; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
            } else if (static_cast<double>(static_cast<float>(value)) == value) {
                out.push_back(Single);
                const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(value));
                for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
            } else {
                out.push_back(Number);
                const auto bits = std::bit_cast<std::uint64_t>(value);
                for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
            }
            break;
        }
        case json::NodeKind::String:
            out.push_back(String);
            putText(out, *node->asString());
            break;
        case json::NodeKind::Array:
            out.push_back(Array);
            putU32(out, static_cast<std::uint32_t>(node->asArray()->size()));
            for (const json::NodePtr& item : *node->asArray()) encode(out, item.get());
            break;
        case json::NodeKind::Object:
            out.push_back(Object);
            putU32(out, static_cast<std::uint32_t>(node->asObject()->size()));
            for (const json::Object::Member& member : node->asObject()->members()) {
                putText(out, member.key);
                encode(out, member.value.get());
            }
            break;
    }
}

// A forward-only cursor over borrowed bytes, which must outlive the reader. Call header() first,
// then value(0) for the root, then atEnd() to see whether anything is left over.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    json::NodePtr value(int depth) {
        // The input decides how deep the recursion goes, so this bounds the stack. The root is
        // depth 0 and depth 64 is still accepted.
        if (depth > 64) fail();
        switch (byte()) {
            case Null:
                return nullptr;
            case False:
                return json::Node::makeBool(false);
            case True:
                return json::Node::makeBool(true);
            case Number: {
                std::uint64_t bits = 0;
                for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(byte()) << (8 * i);
                const double number = std::bit_cast<double>(bits);
                const double whole = static_cast<double>(static_cast<std::int64_t>(number));
                return json::Node::makeNumber(number == whole && std::abs(number) < 9e15
                                                  ? json::Number::fromInt(static_cast<std::int64_t>(number))
                                                  : json::Number::fromDouble(number));
            }
            case Small: {
                std::uint16_t bits = 0;
                for (int i = 0; i < 2; ++i) bits = static_cast<std::uint16_t>(bits | byte() << (8 * i));
                // The cast to int16_t brings the sign back: 0xFFFE is read as -2, not 65534.
                return json::Node::makeNumber(json::Number::fromInt(static_cast<std::int16_t>(bits)));
            }
            case Single: {
                std::uint32_t bits = 0;
                for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(byte()) << (8 * i);
                return json::Node::makeNumber(json::Number::fromFloat(std::bit_cast<float>(bits)));
            }
            case String:
                return json::Node::makeString(text());
            case Array: {
                json::NodePtr array = json::Node::makeArray();
                const std::uint32_t count = length();
                for (std::uint32_t i = 0; i < count; ++i) array->asArray()->push_back(value(depth + 1));
                return array;
            }
            case Object: {
                json::NodePtr object = json::Node::makeObject();
                const std::uint32_t count = length();
                for (std::uint32_t i = 0; i < count; ++i) {
                    // The key is read in its own statement because the order in which call
                    // arguments are evaluated is not fixed, and the key's bytes come before the
                    // value's.
                    const std::string key = text();
                    object->asObject()->set(key, value(depth + 1));
                }
                return object;
            }
            default:
                fail();
        }
    }
    void header() {
        // The size test runs first so that memcmp and bytes_[4] stay inside the span.
        if (bytes_.size() < 5 || std::memcmp(bytes_.data(), kMagic, 4) != 0 || bytes_[4] != kVersion) fail();
        at_ = 5;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    [[noreturn]] static void fail() { throw std::runtime_error("skeleton bytes are not in the byte form"); }
    std::uint8_t byte() {
        if (at_ >= bytes_.size()) fail();
        return bytes_[at_++];
    }
    std::uint32_t length() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        // An array item or object member takes at least one byte and a text exactly its size, so a
        // count above the bytes left cannot be right. Refusing it here stops a huge allocation or
        // a long loop early. The subtraction cannot wrap, as at_ never passes the size.
        if (value > bytes_.size() - at_) fail();
        return value;
    }
    std::string text() {
        const std::uint32_t size = length();
        std::string out(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return out;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> encodeByteForm(const json::Node& root) {
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.push_back(kVersion);
    encode(out, &root);
    return out;
}

json::NodePtr decodeByteForm(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    reader.header();
    json::NodePtr root = reader.value(0);
    // Leftover bytes are refused, and so is a top-level Null, so callers may dereference the
    // result without a check.
    if (!reader.atEnd() || !root) throw std::runtime_error("skeleton bytes are not in the byte form");
    return root;
}

}  // namespace bw::anim::rt
