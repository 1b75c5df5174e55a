/*
 * Exercises small container helpers: equality of maps, replacing or appending by predicate,
 * removing duplicates by key, visiting and resizing. Replacing and resizing change the list passed
 * in, while the duplicate filter returns a new list and leaves its const input alone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/utils/dictionary_extension.h"
#include "core/utils/global_list_extensions.h"
#include "core/utils/linq_extensions.h"

namespace bw {
namespace {

TEST(DictionaryExtensionTest, ComparesPairsInKeyOrder) {
    struct Case {
        std::unordered_map<int, int> a;
        std::unordered_map<int, int> b;
        bool equal;
    };
    // The first pair differs only in insertion order, which mustn't matter; the next three differ
    // in a value, in a key and in size.
    const std::vector<Case> cases = {
        {{{1, 2}, {3, 4}}, {{3, 4}, {1, 2}}, true},
        {{{1, 2}}, {{1, 3}}, false},
        {{{1, 2}}, {{2, 2}}, false},
        {{{1, 2}}, {{1, 2}, {3, 4}}, false},
        {{}, {}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(DictionaryExtension::IsDictionaryEqualTo(c.a, c.b), c.equal);
    EXPECT_TRUE(DictionaryExtension::IsDictionaryEqualTo(std::map<std::string, int>{{"a", 1}},
                                                         std::map<std::string, int>{{"a", 1}}));
}

TEST(LinqExtensionsTest, AddOrReplaceReplacesTheFirstMatchOrAppends) {
    std::vector<int> list;
    LinqExtensions::AddOrReplace(list, 4, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(list, (std::vector<int>{4}));
    // Both 2 and 4 match the predicate, but only the first match, at index 1, gives way to 10.
    list = {1, 2, 3, 4};
    LinqExtensions::AddOrReplace(list, 10, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(list, (std::vector<int>{1, 10, 3, 4}));
}

TEST(LinqExtensionsTest, UniqueByKeepsTheFirstOfEachKeyInOrder) {
    const std::vector<std::string> letters = {"a", "B", "b", "A"};
    const auto unique = LinqExtensions::UniqueBy(letters, [](const std::string& s) {
        // The cast matters because std::tolower is undefined for negative char values. The keys
        // are a, b, b, a, so the last two elements drop out; the kept "B" shows that elements are
        // returned, not keys.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    });
    EXPECT_EQ(unique, (std::vector<std::string>{"a", "B"}));
}

TEST(LinqExtensionsTest, ForEachVisitsInOrder) {
    std::string visited;
    LinqExtensions::ForEach(std::vector<char>{'x', 'y', 'z'}, [&visited](char c) { visited += c; });
    EXPECT_EQ(visited, "xyz");
}

TEST(GlobalListExtensionsTest, ResizeListCutsOrPads) {
    struct Case {
        std::size_t count;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {{1, {1}}, {3, {1, 2, 3}}, {5, {1, 2, 3, 0, 0}}, {0, {}}};
    for (const auto& c : cases) {
        // Rebuilt for each case, since ResizeList changes it in place.
        std::vector<int> list = {1, 2, 3};
        GlobalListExtensions::ResizeList(list, c.count, 0);
        EXPECT_EQ(list, c.expected);
    }
}

}  // namespace
}  // namespace bw
