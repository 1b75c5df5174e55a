#include "platform/json/printer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace bw::json {
namespace {

// The text being printed: one string grown geometrically, written through a cursor. Callers make room before
// they write.
class Output {
public:
    explicit Output(std::size_t capacity) {
        text_.resize(capacity);
        at_ = text_.data();
        end_ = at_ + text_.size();
    }

    void makeRoom(std::size_t count) {
        if (static_cast<std::size_t>(end_ - at_) < count) grow(count);
    }
    void put(char c) { *at_++ = c; }
    void put(const char* data, std::size_t count) {
        std::memcpy(at_, data, count);
        at_ += count;
    }
    char* cursor() { return at_; }
    void advanceTo(char* at) { at_ = at; }

    std::string finish() && {
        text_.resize(static_cast<std::size_t>(at_ - text_.data()));
        return std::move(text_);
    }

private:
    void grow(std::size_t count) {
        const auto used = static_cast<std::size_t>(at_ - text_.data());
        text_.resize(std::max(text_.size() * 2, used + count));
        at_ = text_.data() + used;
        end_ = text_.data() + text_.size();
    }

    std::string text_;
    char* at_;
    char* end_;
};

// The characters a JSON string must escape: quote, backslash and the control characters. Every other byte,
// UTF-8 included, is copied as it is.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (std::size_t c = 0; c < 0x20; ++c) escaped[c] = true;
    escaped['"'] = true;
    escaped['\\'] = true;
    return escaped;
}();

// Whether any of the eight bytes of the word is one to escape.
constexpr bool anyEscaped(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const auto anyZero = [](std::uint64_t bytes) { return (bytes - kOnes) & ~bytes & kHighs; };
    const std::uint64_t belowSpace = (word - kOnes * 0x20) & ~word & kHighs;
    return (belowSpace | anyZero(word ^ (kOnes * '"')) | anyZero(word ^ (kOnes * '\\'))) != 0;
}

template <class Word>
Word wordAt(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

template <class Word>
void putWord(char* at, Word word) {
    std::memcpy(at, &word, sizeof word);
}

// Copies the characters from from up to the first one to escape (or end) to out; returns where it stopped.
// Eight characters at a time, the last few of a run of eight or more and a run of four to seven as two
// overlapping words (rewriting a few characters), and otherwise one at a time.
const char* copyPlain(const char* from, const char* end, char*& out) {
    const auto size = static_cast<std::size_t>(end - from);
    if (size >= 8) {
        const char* const last = end - 8;
        for (; from <= last; from += 8, out += 8) {
            const auto word = wordAt<std::uint64_t>(from);
            if (anyEscaped(word)) break;
            putWord(out, word);
        }
        if (from > last && from != end) {
            const auto word = wordAt<std::uint64_t>(last);
            if (!anyEscaped(word)) {
                putWord(out - (from - last), word);
                out += end - from;
                return end;
            }
        }
    } else if (size >= 4) {
        const auto head = wordAt<std::uint32_t>(from);
        const auto tail = wordAt<std::uint32_t>(end - 4);
        if (!anyEscaped(head | std::uint64_t{tail} << 32)) {
            putWord(out, head);
            putWord(out + size - 4, tail);
            out += size;
            return end;
        }
    }
    for (; from != end && !kEscaped[static_cast<unsigned char>(*from)]; ++from) *out++ = *from;
    return from;
}

// Writes the escape of c at at; returns its end.
char* putEscape(char* at, char c) {
    *at++ = '\\';
    switch (c) {
        case '"':
        case '\\':
            *at++ = c;
            return at;
        case '\b':
            *at++ = 'b';
            return at;
        case '\f':
            *at++ = 'f';
            return at;
        case '\n':
            *at++ = 'n';
            return at;
        case '\r':
            *at++ = 'r';
            return at;
        case '\t':
            *at++ = 't';
            return at;
        default: {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto code = static_cast<unsigned char>(c);
            const char digits[] = {'u', '0', '0', kHex[code >> 4], kHex[code & 15]};
            return std::copy_n(digits, sizeof digits, at);
        }
    }
}

// The quoted text, leaving room for roomAfter more characters. Runs of plain characters are copied at once.
void putQuoted(Output& out, std::string_view text, std::size_t roomAfter = 0) {
    const char* from = text.data();
    const char* const end = from + text.size();
    // Room for the text and both quotes; each escape makes room for what it adds.
    out.makeRoom(text.size() + 2 + roomAfter);
    char* at = out.cursor();
    *at++ = '"';
    while ((from = copyPlain(from, end, at)) != end) {
        out.advanceTo(at);
        out.makeRoom(static_cast<std::size_t>(end - from) + 6 + roomAfter);
        at = putEscape(out.cursor(), *from++);
    }
    *at++ = '"';
    out.advanceTo(at);
}

template <std::size_t Size>
void putLiteral(Output& out, const char (&literal)[Size]) {
    out.makeRoom(Size - 1);
    out.put(literal, Size - 1);
}

void putNumber(Output& out, const Number& number) {
    if (number.kind() != Number::Kind::Int && !number.isFinite()) {
        putLiteral(out, "null");
        return;
    }
    out.makeRoom(Number::kMaxTextSize);
    out.advanceTo(number.writeText(out.cursor()));
}

// Walks the tree with an explicit stack of open containers, so nesting depth never reaches the call stack.
class TreePrinter {
public:
    explicit TreePrinter(Output& out) : out_(out) {}

    void print(const Node* root) {
        putValue(root);
        while (!open_.empty()) {
            OpenContainer& top = open_.back();
            out_.makeRoom(1);
            if (top.next == top.size) {
                out_.put(top.isObject ? '}' : ']');
                open_.pop_back();
                continue;
            }
            if (top.next != 0) out_.put(',');
            if (top.isObject) {
                const Object::Member& member = top.members[top.next++];
                putQuoted(out_, member.key, 1);
                out_.put(':');
                putValue(member.value.get());
            } else {
                putValue(top.elements[top.next++].get());
            }
        }
    }

private:
    // An object's members or an array's elements, and the next one to print.
    struct OpenContainer {
        bool isObject;
        const Object::Member* members;
        const NodePtr* elements;
        std::size_t size;
        std::size_t next;
    };

    void putValue(const Node* node) {
        if (!node) {
            putLiteral(out_, "null");
            return;
        }
        switch (node->kind()) {
            case NodeKind::Object: {
                const std::span<const Object::Member> members = node->asObject()->members();
                out_.makeRoom(1);
                out_.put('{');
                open_.push_back({true, members.data(), nullptr, members.size(), 0});
                break;
            }
            case NodeKind::Array: {
                const Array& elements = *node->asArray();
                out_.makeRoom(1);
                out_.put('[');
                open_.push_back({false, nullptr, elements.data(), elements.size(), 0});
                break;
            }
            case NodeKind::String:
                putQuoted(out_, *node->asString());
                break;
            case NodeKind::Number:
                putNumber(out_, *node->asNumber());
                break;
            case NodeKind::Bool:
                if (*node->asBool()) {
                    putLiteral(out_, "true");
                } else {
                    putLiteral(out_, "false");
                }
                break;
        }
    }

    Output& out_;
    std::vector<OpenContainer> open_;
};

// Enough for a small document at once; larger ones grow the text a few times.
constexpr std::size_t kInitialCapacity = 256;

}  // namespace

std::string print(const NodePtr& root) {
    Output out(kInitialCapacity);
    TreePrinter(out).print(root.get());
    return std::move(out).finish();
}

}  // namespace bw::json
