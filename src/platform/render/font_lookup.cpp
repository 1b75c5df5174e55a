/*
 * Finds an installed font file through fontconfig. The family and languages go into a pattern,
 * fontconfig picks its closest match, and that match counts only if it covers every language asked
 * for. The configuration is loaded for each lookup and released at its end, so nothing is shared
 * between calls.
 */
#include "platform/render/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace bw::render {

namespace {

struct FcDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcLangSet* langs) const { FcLangSetDestroy(langs); }
};
using PatternPtr = std::unique_ptr<FcPattern, FcDeleter>;
using LangSetPtr = std::unique_ptr<FcLangSet, FcDeleter>;

const FcChar8* fcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// The language set belongs to the font's pattern and must not be freed here. Only an exact tag
// match counts: a font that has the language for another territory gives a different result and is
// refused.
bool supportsAll(FcPattern* font, const std::vector<std::string>& languages) {
    FcLangSet* supported = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &supported) != FcResultMatch) return false;
    for (const std::string& language : languages) {
        if (FcLangSetHasLang(supported, fcText(language)) != FcLangEqual) return false;
    }
    return true;
}

}  // namespace

std::optional<FontFile> findFontCovering(std::string_view family, const std::vector<std::string>& languages) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFile> found;
    PatternPtr pattern(FcPatternCreate());
    const std::string familyName(family);
    if (!familyName.empty()) FcPatternAddString(pattern.get(), FC_FAMILY, fcText(familyName));
    LangSetPtr wanted(FcLangSetCreate());
    for (const std::string& language : languages) FcLangSetAdd(wanted.get(), fcText(language));
    FcPatternAddLangSet(pattern.get(), FC_LANG, wanted.get());
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config, pattern.get(), &result));
    FcChar8* file = nullptr;
    int index = 0;
    // FcFontMatch returns the nearest font even when it lacks some languages, so coverage is
    // tested separately.
    if (match && supportsAll(match.get(), languages) &&
        FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        // The file string belongs to `match`, so it is copied into the result before the pattern
        // goes. The index stays 0 if the pattern has none.
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcConfigDestroy(config);
    return found;
}

}  // namespace bw::render
