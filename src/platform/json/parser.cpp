#include "platform/json/parser.h"

#include <rapidjson/error/en.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/node_pool.h"
#include "platform/json/text_decoding.h"

namespace bw::json {
namespace {

using rapidjson::ParseErrorCode;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads one value from the pool's copy of the text, which ends with a zero byte. Nothing recurses: the values of
// open containers wait on a stack until their container ends, which then takes them over at their final count.
// Every node and every member list comes from the document's pool; keys and texts are views of the copy, where
// escapes are decoded in place.
class Reader {
public:
    Reader(NodePool& pool, char* text) : pool_(pool), begin_(text), at_(text) {}

    // The value, or nothing with error() set.
    NodePtr read() {
        skipSpace();
        if (*at_ == '\0') {
            fail(rapidjson::kParseErrorDocumentEmpty, at_);
            return nullptr;
        }
        for (;;) {
            const Step step = readValue();
            if (step == Step::Failed) return nullptr;
            if (step == Step::Opened) continue;
            // Closes the containers whose end follows the value just read.
            for (;;) {
                if (open_.empty()) return finishRoot();
                skipSpace();
                const bool object = open_.back().object;
                if (*at_ == ',') {
                    ++at_;
                    skipSpace();
                    if (object ? !readKey() : !startElement()) return nullptr;
                    break;
                }
                if (*at_ != closingMark(object)) {
                    fail(object ? rapidjson::kParseErrorObjectMissCommaOrCurlyBracket
                                : rapidjson::kParseErrorArrayMissCommaOrSquareBracket,
                         at_);
                    return nullptr;
                }
                ++at_;
                closeContainer();
            }
        }
    }

    const std::optional<ParseError>& error() const { return error_; }
    // Where reading stopped: after the value, or at a zero byte inside the text.
    std::size_t offset() const { return offsetOf(at_); }

private:
    // A value of an open container, with its key when the container is an object.
    using Pending = Object::Entry;
    struct Open {
        bool object;
        // The container's first value on the pending stack.
        std::size_t first;
    };

    enum class Step { Read, Opened, Failed };

    static Step stepOf(bool read) { return read ? Step::Read : Step::Failed; }

    // Reads the value at the cursor into the last pending slot (or the root), or opens a container and leaves
    // the cursor at its first value.
    Step readValue() {
        switch (*at_) {
            case '{':
                return openContainer(true);
            case '[':
                return openContainer(false);
            case '"': {
                std::string_view text;
                return stepOf(readString(text) && place(make(Text::borrowed(text))));
            }
            case 't':
                return stepOf(readLiteral("true") && place(make(true)));
            case 'f':
                return stepOf(readLiteral("false") && place(make(false)));
            case 'n':
                return stepOf(readLiteral("null") && place(nullptr));
            default:
                return stepOf(readNumber());
        }
    }

    static char closingMark(bool object) { return object ? '}' : ']'; }

    // At an opening mark: an empty container is read at once, any other waits open at its first value.
    Step openContainer(bool object) {
        ++at_;
        skipSpace();
        if (*at_ == closingMark(object)) {
            ++at_;
            // A container that holds nothing keeps its (empty) list on the heap, so it never reaches for the
            // pool once built.
            return stepOf(place(object ? make(Object{}) : make(Array{})));
        }
        open_.push_back({object, pending_.size()});
        return (object ? readKey() : startElement()) ? Step::Opened : Step::Failed;
    }

    template <class T>
    NodePtr make(T&& value) {
        return Node::makeInPool(pool_, std::forward<T>(value));
    }

    bool place(NodePtr value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else {
            pending_.back().value = std::move(value);
        }
        return true;
    }

    bool startElement() {
        pending_.emplace_back();
        return true;
    }

    // At a member's key: reads it and its colon, leaving the cursor at the value.
    bool readKey() {
        if (*at_ != '"') return fail(rapidjson::kParseErrorObjectMissName, at_);
        std::string_view key;
        if (!readString(key)) return false;
        skipSpace();
        if (*at_ != ':') return fail(rapidjson::kParseErrorObjectMissColon, at_);
        ++at_;
        skipSpace();
        pending_.push_back({key, nullptr});
        return true;
    }

    void closeContainer() {
        const Open open = open_.back();
        open_.pop_back();
        const std::size_t count = pending_.size() - open.first;
        NodePtr node;
        if (open.object) {
            node = make(Object(PoolAllocator<Object::Member>(&pool_), std::span(pending_).subspan(open.first)));
        } else {
            Array array{PoolAllocator<NodePtr>(&pool_)};
            array.reserve(count);
            for (std::size_t i = open.first; i < pending_.size(); ++i) array.push_back(std::move(pending_[i].value));
            node = make(std::move(array));
        }
        pending_.resize(open.first);
        place(std::move(node));
    }

    NodePtr finishRoot() {
        skipSpace();
        if (*at_ != '\0') {
            fail(rapidjson::kParseErrorDocumentRootNotSingular, at_);
            return nullptr;
        }
        return std::move(root_);
    }

    bool readLiteral(std::string_view literal) {
        for (const char c : literal) {
            if (*at_ != c) return fail(rapidjson::kParseErrorValueInvalid, at_);
            ++at_;
        }
        return true;
    }

    // Numbers in JSON's grammar; whole numbers of up to 18 digits are read on the way, any other through Number.
    bool readNumber() {
        const char* start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        const char* digits = at_;
        std::uint64_t magnitude = 0;
        if (*at_ == '0') {
            ++at_;
        } else if (isDigit(*at_)) {
            // Wraps past 19 digits; such numbers take the general path below.
            while (isDigit(*at_)) magnitude = magnitude * 10 + static_cast<std::uint64_t>(*at_++ - '0');
        } else {
            return fail(rapidjson::kParseErrorValueInvalid, at_);
        }
        bool whole = true;
        if (*at_ == '.') {
            ++at_;
            if (!isDigit(*at_)) return fail(rapidjson::kParseErrorNumberMissFraction, at_);
            while (isDigit(*at_)) ++at_;
            whole = false;
        }
        if (*at_ == 'e' || *at_ == 'E') {
            ++at_;
            if (*at_ == '+' || *at_ == '-') ++at_;
            if (!isDigit(*at_)) return fail(rapidjson::kParseErrorNumberMissExponent, at_);
            while (isDigit(*at_)) ++at_;
            whole = false;
        }
        if (whole && at_ - digits <= 18) {
            const auto value = static_cast<std::int64_t>(magnitude);
            return place(make(Number::fromInt(negative ? -value : value)));
        }
        const std::optional<Number> number = Number::fromText(std::string_view(start, at_));
        // A number beyond the double range fails the text.
        if (!number) return fail(rapidjson::kParseErrorNumberTooBig, start);
        return place(make(*number));
    }

    // At an opening quote: the text up to the closing one, its escapes decoded in place.
    bool readString(std::string_view& text) {
        char* const start = ++at_;
        char* end = start;
        while (isPlainTextByte(*end)) ++end;
        if (*end == '"') {
            at_ = end + 1;
            text = std::string_view(start, end);
            return true;
        }
        const TextDecoding decoded = decodeEscapedText(end);
        if (decoded.error) return fail(decoded.error, decoded.errorAt);
        at_ = decoded.next;
        text = std::string_view(start, decoded.end);
        return true;
    }

    void skipSpace() {
        while (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t') ++at_;
    }

    std::size_t offsetOf(const char* position) const { return static_cast<std::size_t>(position - begin_); }

    bool fail(ParseErrorCode code, const char* position) {
        error_ = ParseError{rapidjson::GetParseError_En(code), offsetOf(position)};
        return false;
    }

    NodePool& pool_;
    const char* begin_;
    char* at_;
    NodePtr root_;
    std::vector<Pending> pending_;
    std::vector<Open> open_;
    std::optional<ParseError> error_;
};

// Ends the pool's building phase once the reader and everything it dropped are gone.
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

}  // namespace

std::string ParseError::describe() const {
    return message + " (at offset " + std::to_string(offset) + ")";
}

ParseResult parse(std::string_view text) {
    PoolBuilding building(text.size());
    Reader reader(building.pool(), building.pool().keepText(text));
    NodePtr root = reader.read();
    if (reader.error()) return ParseResult{nullptr, reader.error()};
    // A zero byte ends the reading; anything after one is not part of the value.
    if (reader.offset() != text.size()) {
        return ParseResult{
            nullptr,
            ParseError{rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular), reader.offset()}};
    }
    return ParseResult{std::move(root), std::nullopt};
}

}  // namespace bw::json
