#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace bw::test {

// A named input for parameterised tests; the name keeps large inputs out of test names and listings.
struct TextCase {
    std::string name;
    std::string text;
};

inline void PrintTo(const TextCase& textCase, std::ostream* out) {
    *out << textCase.name;
}

inline std::string textCaseName(const ::testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

// Readable lines, about 100 KB.
std::string largeText();

}  // namespace bw::test
