// The printer against RapidJSON's writer fed the same tree: both must give the very same bytes for every
// value, so text printed before and after a change of printer reads and compares the same.
#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/json/parser.h"
#include "platform/json/printer.h"

namespace bw::json {
namespace {

using namespace std::string_literals;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Recurses once per tree level and issues one writer event per value. A null pointer stands for
// JSON null both at the root and inside containers, so it has to be tested before kind() is
// called.
void writeReference(Writer& writer, const Node* node) {
    if (!node) {
        writer.Null();
        return;
    }
    switch (node->kind()) {
        case NodeKind::Object:
            writer.StartObject();
            for (const auto& member : node->asObject()->members()) {
                // The size is passed explicitly, so a NUL byte inside a key is written as data and
                // does not end it. Strings below are handled the same way.
                writer.Key(member.key.data(), static_cast<rapidjson::SizeType>(member.key.size()));
                writeReference(writer, member.value.get());
            }
            writer.EndObject();
            break;
        case NodeKind::Array:
            writer.StartArray();
            for (const NodePtr& element : *node->asArray()) writeReference(writer, element.get());
            writer.EndArray();
            break;
        case NodeKind::String: {
            const std::string_view text = *node->asString();
            writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
            break;
        }
        case NodeKind::Number: {
            const Number& number = *node->asNumber();
            // This test comes before any formatting because JSON has no number form for NaN or
            // infinity. Both become null here, which is what the printer has to give too.
            if (!number.isFinite()) {
                writer.Null();
            } else if (number.kind() == Number::Kind::Int) {
                writer.Int64(*number.toInt64());
            } else {
                // Only the Int branch lets RapidJSON choose the digits. For other kinds the
                // reference takes the text from Number and RawValue copies it unescaped, so a
                // double is not held to RapidJSON's own way of writing doubles.
                const std::string text = number.toText();
                writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
            }
            break;
        }
        case NodeKind::Bool:
            writer.Bool(*node->asBool());
            break;
    }
}

std::string referencePrint(const NodePtr& root) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeReference(writer, root.get());
    return std::string(buffer.GetString(), buffer.GetSize());
}

void expectSameAsReference(const NodePtr& root) {
    EXPECT_EQ(print(root), referencePrint(root));
}

NodePtr number(Number value) {
    return Node::makeNumber(value);
}

// The vector is taken by value, so the moves below empty a private copy of the pointers. A
// caller's vector stays usable, but the nodes themselves are shared with the new array, not
// cloned.
NodePtr arrayOf(std::vector<NodePtr> elements) {
    NodePtr node = Node::makeArray();
    for (NodePtr& element : elements) node->asArray()->push_back(std::move(element));
    return node;
}

std::vector<NodePtr> trickyValues() {
    // The s suffix on two of the literals gives std::string values with their full length; without
    // it "nul \0 inside" would end at the NUL. The escapes cover both ends of the control range,
    // 0x01 and 0x1f, next to 0x7f, which JSON lets through. The last text mixes valid UTF-8 with
    // bytes that are not, and those must come out unchanged.
    std::vector<NodePtr> values{
        nullptr,
        Node::makeBool(true),
        Node::makeBool(false),
        Node::makeString(""),
        Node::makeString("plain text that runs past one eight-byte block"),
        Node::makeString("\"\\/\b\f\n\r\t\x01\x1f\x7f"s),
        Node::makeString("nul \0 inside"s),
        Node::makeString("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x89 \xff\xfe broken \xc3"),
        Node::makeObject(),
        Node::makeArray(),
        arrayOf({Node::makeObject(), Node::makeArray(), arrayOf({Node::makeArray()})}),
    };
    // The list crosses a change of digit count, 9 to 10, and ends at both limits of the signed
    // range. The minimum has no positive counterpart in 64 bits, so it cannot simply be negated
    // before its digits are produced.
    for (const std::int64_t whole :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{9}, std::int64_t{10}, std::int64_t{-10},
          std::int64_t{1700000000123}, std::int64_t{999999999999999999}, std::numeric_limits<std::int64_t>::max(),
          std::numeric_limits<std::int64_t>::min()}) {
        values.push_back(number(Number::fromInt(whole)));
    }
    // Both values fit only an unsigned integer: 1 << 63 is 9223372036854775808, one more than the
    // signed maximum.
    for (const std::uint64_t whole : {std::uint64_t{1} << 63, std::numeric_limits<std::uint64_t>::max()}) {
        values.push_back(number(Number::fromUInt(whole)));
    }
    // Negative zero must keep its sign and 3.0 is a whole value held as a double. The list also
    // has large and small powers of ten, the smallest subnormal 5e-324 and the smallest normal
    // magnitude; the last three entries are expected as null.
    for (const double fraction : {0.0, -0.0, 0.1, -2.5, 1.0 / 3.0, 3.0, 1e15, 1e16, 1e21, 1e22, 123456789012345680000.0,
                                  1e-7, 5e-324, -2.2250738585072014e-308, std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(), std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        values.push_back(number(Number::fromDouble(fraction)));
    }
    // Floats get their own list because the shortest text for 0.1f differs from that of the same
    // value widened to double. 16777216 is 2 to the 24th, the point after which a float no longer
    // holds every whole number.
    for (const float fraction : {0.0f, -0.0f, 0.1f, 16777216.0f, 1e20f, 123456.79f, std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::quiet_NaN()}) {
        values.push_back(number(Number::fromFloat(fraction)));
    }
    return values;
}

TEST(PrinterReferenceTest, TrickyValuesPrintAsTheWriterPrintsThem) {
    for (const NodePtr& value : trickyValues()) expectSameAsReference(value);
}

TEST(PrinterReferenceTest, TrickyValuesNestedAsMembersAndElements) {
    const std::vector<NodePtr> values = trickyValues();
    NodePtr object = Node::makeObject();
    // The index makes every key distinct. Setting a key that is already there replaces its value,
    // so equal keys would drop cases from the object.
    for (std::size_t i = 0; i < values.size(); ++i) object->asObject()->set("key " + std::to_string(i), values[i]);
    expectSameAsReference(object);
    expectSameAsReference(arrayOf(values));
    // The same object node appears twice and its children are shared with the array between them,
    // so the output must not depend on a node being visited only once.
    expectSameAsReference(arrayOf({object, arrayOf(values), object}));
}

// Each byte in every position of texts around the eight-byte blocks the printer scans, as value and as key.
TEST(PrinterReferenceTest, EveryByteAtEveryPositionOfShortTexts) {
    // Lengths 1 to 19 span two full blocks and a tail of three bytes. They give 1 + 2 + ... + 19 =
    // 190 texts per byte, all distinct except when the byte is 'a': then every position yields the
    // same text and the object ends with 19 members.
    for (int byte = 0; byte < 256; ++byte) {
        NodePtr object = Node::makeObject();
        for (std::size_t length = 1; length <= 19; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length, 'a');
                text[at] = static_cast<char>(byte);
                object->asObject()->set(text, Node::makeString(text));
            }
        }
        // One object holds all texts of a byte, so the trace is what names the byte when the
        // comparison fails.
        SCOPED_TRACE(byte);
        expectSameAsReference(object);
    }
}

TEST(PrinterReferenceTest, LongTextsAndLargeContainersThatGrowTheOutput) {
    std::string escapes;
    std::string plain;
    // The escapes text cycles through codes 0 to 39: 32 control characters, the quote and seven
    // plain ones. A cycle prints as 27 * 6 + 5 * 2 + 2 + 7 = 181 bytes, so 100000 characters
    // become 452502 bytes with the enclosing quotes, far more than the input length suggests.
    for (int i = 0; i < 100000; ++i) {
        escapes += static_cast<char>(i % 40);
        plain += static_cast<char>('a' + i % 26);
    }
    expectSameAsReference(Node::makeString(escapes));
    expectSameAsReference(Node::makeString(plain));
    NodePtr numbers = Node::makeArray();
    // The first product is 0 * -0.37, which is negative zero. Many of the others have no exact
    // binary form and need long digit strings.
    for (int i = 0; i < 50000; ++i) numbers->asArray()->push_back(number(Number::fromDouble(i * -0.37)));
    expectSameAsReference(numbers);
}

TEST(PrinterReferenceTest, DeepNesting) {
    NodePtr root = Node::makeString("innermost");
    // The tree is built from the inside out, each round wrapping the last root. Arrays and objects
    // alternate, 1000 of each, and round 1999 leaves an object outermost. The extra true in each
    // array puts a comma right after a nested value closes.
    for (int depth = 0; depth < 2000; ++depth) {
        if (depth % 2 == 0) {
            root = arrayOf({root, Node::makeBool(true)});
        } else {
            NodePtr object = Node::makeObject();
            object->asObject()->set("level", root);
            root = object;
        }
    }
    expectSameAsReference(root);
}

// Deterministic random trees of every kind of value.
class TreeDraws {
public:
    explicit TreeDraws(std::uint64_t seed) : state_(seed) {}

    // A container at the root, fewer of them further down, none below a depth of six.
    NodePtr value(int depth) {
        // At depth 0 the draw is 6 or 7, an array or an object. From depth 1 to 6 it is 0 to 8,
        // where 7 and 8 both reach the default case, so objects come up twice as often as arrays.
        // Deeper draws stop at 5, which ends the recursion.
        switch (depth == 0 ? 6 + below(2) : below(depth > 6 ? 6 : 9)) {
            case 0:
                return nullptr;
            case 1:
                return Node::makeBool(below(2) == 0);
            case 2:
                // Shifting the signed value right by 0 to 63 bits spreads the magnitudes from full
                // 64-bit numbers down to 0 or -1, where plain draws would nearly all be huge.
                return number(Number::fromInt(static_cast<std::int64_t>(next()) >> below(64)));
            case 3:
                // Dropping 11 bits leaves 53, which a double holds exactly. The exponent then runs
                // from -150 to 49, giving both tiny fractions and large values.
                return number(Number::fromDouble(std::ldexp(static_cast<double>(next() >> 11), below(200) - 150)));
            case 4:
                // The divisor is 1 to 999, so it is never zero, and the numerator stays below 2 to
                // the 20th, which a float holds exactly.
                return number(
                    Number::fromFloat(static_cast<float>(below(1 << 20)) / static_cast<float>(1 + below(999))));
            case 5:
                return Node::makeString(text());
            case 6: {
                NodePtr array = Node::makeArray();
                for (int i = below(10); i > 0; --i) array->asArray()->push_back(value(depth + 1));
                return array;
            }
            default: {
                NodePtr object = Node::makeObject();
                // Drawn keys can be empty or repeat. A repeat replaces the earlier member, so the
                // object may hold fewer members than were drawn.
                for (int i = below(10); i > 0; --i) object->asObject()->set(text(), value(depth + 1));
                return object;
            }
        }
    }

private:
    // splitmix64
    std::uint64_t next() {
        // Only this addition changes the state; the mixing works on a copy. Unsigned overflow
        // wraps by definition, so a seed gives the same sequence on every platform.
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    // Gives 0 to bound - 1. The bound must be positive, since zero would divide by zero.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    // Length 0 to 23, with about one character in eight drawn from all 256 byte values, so escapes
    // and invalid UTF-8 turn up between runs of plain letters.
    std::string text() {
        std::string text(static_cast<std::size_t>(below(24)), ' ');
        for (char& c : text) c = below(8) == 0 ? static_cast<char>(below(256)) : static_cast<char>('a' + below(26));
        return text;
    }

    std::uint64_t state_;
};

TEST(PrinterReferenceTest, RandomTrees) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // Each seed starts its own generator, so a failing seed named by the trace can be replayed
        // alone.
        TreeDraws draws(seed);
        SCOPED_TRACE(seed);
        expectSameAsReference(draws.value(0));
    }
}

// The packaged data files and the fuzz seeds, read and printed again.
TEST(PrinterReferenceTest, DataFilesAndFuzzSeeds) {
    int compared = 0;
    for (const char* folder : {"data", "tests/fuzz/corpus"}) {
        // The macro is joined to "/" as adjacent literals, so it has to expand to a string
        // literal. A missing folder makes the iterator throw, which fails the test.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(BW_SOURCE_ROOT "/"s + folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            const ParseResult parsed = parse(text.str());
            // Texts the parser rejects have no tree to print, so they are passed over and not
            // counted.
            if (!parsed.ok()) continue;
            SCOPED_TRACE(entry.path().string());
            expectSameAsReference(parsed.root);
            ++compared;
        }
    }
    // Without this floor the test would pass even if the folders held no usable file.
    EXPECT_GT(compared, 20);
}

}  // namespace
}  // namespace bw::json
