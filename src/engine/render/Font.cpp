#include "engine/render/Font.h"

#include <unordered_map>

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

void reportUnusable(const std::string& file) {
    log("The font \"%s\" is missing or damaged", file.c_str());
    reportMissing(file);
}

template <class Load>
Font* findOrLoad(const std::string& file, Load load) {
    const std::string fullPath = Files::instance().fullPath(file);
    if (const auto known = loadedFonts().find(fullPath); known != loadedFonts().end()) return known->second;

    const Ref<Font> font = fullPath.empty() ? Ref<Font>() : Ref<Font>(load(fullPath));
    if (!font) {
        reportUnusable(file);
        return nullptr;
    }
    return loadedFonts()[fullPath] = font;
}

Ref<TrueTypeFont> openSystemFace(const SystemFace& face, TrueTypeFont* fallback) {
    Ref<TrueTypeFont> font = TrueTypeFont::open(Files::instance().fullPath(face.inPack), fallback);
    if (!font) font = TrueTypeFont::open(face.onMachine, fallback);
    if (!font) reportUnusable(face.inPack);
    return font ? font.get() : fallback;
}

/// Null only when no face can be found.
TrueTypeFont* systemFont() {
    static const auto* font =
        new Ref<TrueTypeFont>(openSystemFace(kLatin, openSystemFace(kKorean, openSystemFace(kEastAsian, nullptr))));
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
