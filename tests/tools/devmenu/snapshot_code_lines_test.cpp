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
        R"({"name":"before the bakery, level 7","gameVersion":"0.1.0","table":{"cells":[1,2,3,4,5,6,7,8,9,10,11,)"
        R"(12,13,14,15,16],"w":7,"h":9},"text":"a \"quoted, long\" [text] {with: marks} that stays whole"})";
    const std::string lines = snapshotCodeLines(code, 24);
    const std::vector<std::string> split = splitLines(lines);
    ASSERT_GT(split.size(), 4u);
    std::string joined;
    for (const std::string& line : split) {
        joined += line;
        if (line.find("stays whole") == std::string::npos) EXPECT_LE(line.size(), 24u) << line;
    }
    EXPECT_EQ(joined, code) << "only line breaks are added";
    EXPECT_NE(lines.find(R"("a \"quoted, long\" [text] {with: marks} that stays whole")"), std::string::npos)
        << "no break inside a text";
    EXPECT_EQ(JSONObject::createFromString(lines).ToString(), JSONObject::createFromString(code).ToString());
}

TEST(SnapshotCodeLinesTest, ShortCodeStaysOnOneLine) {
    EXPECT_EQ(snapshotCodeLines(R"({"name":"a"})", 48), R"({"name":"a"})");
    EXPECT_EQ(snapshotCodeLines("", 48), "");
}

}  // namespace
}  // namespace bw
