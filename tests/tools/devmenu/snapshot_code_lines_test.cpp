/*
 * Checks that snapshotCodeLines adds nothing but line breaks, placing each at the last spot that
 * keeps the line within the given columns and never inside a quoted text. One test rejoins the
 * pieces of a JSON snapshot and compares text and parsed form; the other runs a table of short
 * strings with exact results.
 */
#include "tools/devmenu/snapshot_code_lines.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/json/json_object.h"

namespace bw {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SnapshotCodeLinesTest, LinesFitAndStillParseAsTheSameCode) {
    const std::string code =
        R"({"name":"bakery, level 7","gameVersion":"0.1.0","table":{"cells":[1,2,3,4,5,6,7,8,9,10,11,)"
        R"(12,13,14,15,16],"w":7,"h":9},"text":"a \"quoted, long\" [text] {with: marks} that stays whole"})";
    const std::string lines = snapshotCodeLines(code, 24);
    const std::vector<std::string> split = splitLines(lines);
    // Rules out a result left in one piece, which would pass the rejoining check below without any
    // break being tested.
    ASSERT_GT(split.size(), 4u);
    std::string joined;
    for (const std::string& line : split) {
        joined += line;
        // The quoted text alone is longer than 24 characters and may not be split, so its line is
        // exempt from the limit.
        if (line.find("stays whole") == std::string::npos) {
            EXPECT_LE(line.size(), 24u) << line;
        }
    }
    EXPECT_EQ(joined, code) << "only line breaks are added";
    EXPECT_NE(lines.find(R"("a \"quoted, long\" [text] {with: marks} that stays whole")"), std::string::npos)
        << "no break inside a text";
    EXPECT_EQ(JSONObject::createFromString(lines).ToString(), JSONObject::createFromString(code).ToString());
}

TEST(SnapshotCodeLinesTest, BreaksAtTheLastPlaceThatKeepsTheLineShortEnough) {
    struct Case {
        const char* code;
        std::size_t columns;
        const char* lines;
    };
    // A separator counts towards the width: in "1,223,4" at 5 columns, "1,223" fits but its comma
    // would be the sixth character, so the break falls back to the first comma.
    const Case cases[] = {
        {R"({"name":"a"})", 48, R"({"name":"a"})"},
        {"", 48, ""},
        {"1,2,3", 5, "1,2,3"},                  // exactly one line long
        {"1,223,4", 5, "1,\n223,4"},            // the comma that overflows is not a place to break
        {"[1,2],[3,4]", 4, "[1,\n2],[\n3,4]"},  // each line ends at its last place
        {"1234567,8", 4, "1234567,\n8"},        // a run with no place stays whole
    };
    for (const Case& c : cases) EXPECT_EQ(snapshotCodeLines(c.code, c.columns), c.lines) << c.code;
}

}  // namespace
}  // namespace bw
