#include "engine/render/Font.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/TrueTypeFont.h"

namespace engine {
namespace {

struct SystemFace {
    const char* inPack;
    const char* onMachine;
};

constexpr SystemFace kLatin{"fonts/Quicksand-Bold.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"};
/// Rounded and bold like the game's own face, with Latin letters of its own, so that a Korean line is one face.
constexpr SystemFace kKorean{"fonts/NanumSquareRoundB.ttf", "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"};
constexpr SystemFace kEastAsian{"fonts/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

/// By full path. Never destroyed, because bitmap fonts hold textures.
std::unordered_map<std::string, Ref<Font>>& loadedFonts() {
    static auto* fonts = new std::unordered_map<std::string, Ref<Font>>;
    return *fonts;
}

/// The full paths of the font files that could not be used, which are not tried again: a screen asks for its fonts
/// label by label.
std::unordered_set<std::string>& failedFiles() {
    static auto* files = new std::unordered_set<std::string>;
    return *files;
}

/// Names a font that is missing or cannot be used, once for its full path, or for its name when it is missing.
void reportUnusable(const std::string& file, const std::string& fullPath) {
    static auto* named = new std::unordered_set<std::string>;
    if (!named->insert(fullPath.empty() ? file : fullPath).second) return;
    log("The font \"%s\" is missing or damaged", file.c_str());
    reportMissing(file);
}

/// The font at a full path, opened by `load` unless it has failed before. Null when it fails.
template <class Load>
auto loadOnce(const std::string& fullPath, Load load) -> decltype(load(fullPath)) {
    if (fullPath.empty() || failedFiles().contains(fullPath)) return nullptr;
    auto font = load(fullPath);
    if (!font) failedFiles().insert(fullPath);
    return font;
}

template <class Load>
Font* findOrLoad(const std::string& file, Load load) {
    const std::string fullPath = Files::instance().fullPath(file);
    if (const auto known = loadedFonts().find(fullPath); known != loadedFonts().end()) return known->second;

    const Ref<Font> font = loadOnce(fullPath, load);
    if (!font) {
        reportUnusable(file, fullPath);
        return nullptr;
    }
    return loadedFonts()[fullPath] = font;
}

/// The face, or when it cannot be used the next one, opened at once. The next is opened otherwise when a character
/// first needs it.
Ref<TrueTypeFont> openSystemFace(const SystemFace& face, const TrueTypeFont::FallbackOpener& openNext) {
    const auto open = [&openNext](const std::string& fullPath) { return TrueTypeFont::open(fullPath, openNext); };
    const std::string inPack = Files::instance().fullPath(face.inPack);
    Ref<TrueTypeFont> font = loadOnce(inPack, open);
    if (!font) font = loadOnce(face.onMachine, open);
    if (font) return font;
    reportUnusable(face.inPack, inPack);
    return openNext ? openNext() : nullptr;
}

/// Null only when no face can be found.
TrueTypeFont* systemFont() {
    static const auto* font = new Ref<TrueTypeFont>(
        openSystemFace(kLatin, [] { return openSystemFace(kKorean, [] { return openSystemFace(kEastAsian, {}); }); }));
    return *font;
}

}  // namespace

Font* Font::system() { return systemFont(); }

Font* Font::trueType(const std::string& file) {
    return findOrLoad(file, [](const std::string& fullPath) { return TrueTypeFont::open(fullPath, systemFont()); });
}

Font* Font::bitmap(const std::string& file) { return findOrLoad(file, BitmapFont::open); }

void Font::purgeUnused() {
    std::erase_if(loadedFonts(), [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    for (const auto& [path, font] : loadedFonts()) font->forgetGlyphs();
    if (Font* font = system()) font->forgetGlyphs();
}

}  // namespace engine
