#pragma once

#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/Coverage.h"
#include "engine/render/Font.h"

namespace engine {

/// A scalable font, with another to fall back on for each character it lacks. A text is painted, outline and shadow
/// included, into one texture of its own.
class TrueTypeFont : public Font {
public:
    /// Opens the font to fall back on; null when there is none.
    using FallbackOpener = std::function<Ref<TrueTypeFont>()>;

    /// Null when the file cannot be used. A file past its budget, or whose tables claim more bytes than it has, is
    /// logged as damaged.
    static Ref<TrueTypeFont> open(const std::string& fullPath, TrueTypeFont* fallback);
    /// The same with a fallback opened only when a character first needs it, as the large faces of other scripts are:
    /// a game played in English never holds them.
    static Ref<TrueTypeFont> open(const std::string& fullPath, FallbackOpener openFallback);

    Font& faceFor(std::u32string_view text) override;
    int getKeptGlyphCount() const override;
    float getLineHeight(float size) const override;
    float getAdvance(char32_t character, float size) override;
    TextPicture paint(std::span<const PlacedGlyph> glyphs, float size, const TextStyle& style,
                      float pixelsPerPoint) override;

protected:
    void forgetGlyphs() override;

private:
    struct FaceCloser {
        void operator()(TTF_Font* face) const { TTF_CloseFont(face); }
    };
    using Face = std::unique_ptr<TTF_Font, FaceCloser>;

    bool provides(char32_t character) const;
    /// The font to fall back on, opened now if it has not been asked for before.
    TrueTypeFont* fallback();
    TrueTypeFont& providerOf(char32_t character);
    const Coverage& glyph(char32_t character, int pixelSize, int outline);
    Coverage rasterise(char32_t character, int pixelSize, int outline);

    std::string bytes_;  ///< The whole file, which the faces read from, and so outlives them.
    Face measuring_;     ///< Stays at one large size, so that measures scale evenly.
    Face painting_;
    Ref<TrueTypeFont> fallback_;
    FallbackOpener openFallback_;                                ///< Until the fallback is first needed.
    std::unordered_map<char32_t, float> advances_;               ///< At size 1.
    std::map<std::tuple<char32_t, int, int>, Coverage> glyphs_;  ///< By character, pixel size and outline.
};

}  // namespace engine
