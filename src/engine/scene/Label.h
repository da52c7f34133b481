#pragma once

#include <string>
#include <vector>

#include "engine/render/TextTypes.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;

/// A TrueType font file on the search paths, and a size in points.
struct TrueTypeConfig {
    std::string fontFile;
    float fontSize = 12;
};

/// UTF-8 text in the system font, a TrueType font or a bitmap font, anchored at its middle.
///
/// The content size is always that of the present text, or the dimensions where they are set. Characters that a
/// TrueType font lacks come from the system font, which covers Korean and Chinese too.
class Label : public Node {
public:
    /// Empty, in the system font at 12 points.
    static Label* create();
    /// There is one system font, whatever name is asked for.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize);
    /// Null when the font file cannot be used.
    static Label* createWithTrueType(const std::string& text, const std::string& fontFile, float fontSize);
    static Label* createWithBitmapFont(const std::string& fontFile, const std::string& text);

    Label();
    ~Label() override;
    bool init() override;

    virtual const std::string& getString() const { return text_; }
    virtual void setString(const std::string& text);
    /// In characters, not bytes.
    int getStringLength() const;

    /// Its file is empty unless the label is in a TrueType font.
    const TrueTypeConfig& getTrueTypeConfig() const { return trueType_; }
    /// A file that cannot be used is logged and answers false; the label then takes the system font at that size.
    bool setTrueTypeConfig(const TrueTypeConfig& config);
    /// See docs/formats/bitmap-font.md. A file that cannot be used is logged and answers false, changing nothing.
    bool setBitmapFontFile(const std::string& fontFile);
    /// The size that applies while the label is in the system font.
    float getSystemFontSize() const { return systemFontSize_; }
    void setSystemFontSize(float size);

    /// Lines wrap at the width, and the text is aligned inside the box. A side of 0 follows the text.
    const Size& getDimensions() const { return dimensions_; }
    void setDimensions(float width, float height);
    TextHAlignment getHorizontalAlignment() const { return horizontal_; }
    TextVAlignment getVerticalAlignment() const { return vertical_; }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setHorizontalAlignment(TextHAlignment horizontal) { setAlignment(horizontal, vertical_); }
    void setVerticalAlignment(TextVAlignment vertical) { setAlignment(horizontal_, vertical); }

    /// The colour of the letters, white by default. The node's colour tints letters, outline and shadow alike.
    Color4 getTextColor() const { return style_.color; }
    virtual void setTextColor(Color4 color);
    /// Not drawn in a bitmap font.
    void enableOutline(Color4 color, float width);
    void enableShadow(Color4 color = withAlpha(kBlack), Vec2 offset = Vec2(2, -2));
    const TextStyle& getStyle() const { return style_; }

    void describe(NodeInfo& info) const override;
    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

private:
    void layOut();
    float getFontSize() const;

    std::string text_;
    TrueTypeConfig trueType_;
    float systemFontSize_ = 12;
    Size dimensions_;
    TextHAlignment horizontal_ = TextHAlignment::Left;
    TextVAlignment vertical_ = TextVAlignment::Top;
    TextStyle style_;

    Ref<Font> font_;
    Ref<Font> face_;  ///< What sets the present text: `font_`, or one of its fallbacks.
    std::vector<PlacedGlyph> glyphs_;
    TextPicture picture_;
    TextStyle pictureStyle_;
    float pictureScale_ = 0;  ///< The pixels a point that `picture_` was made for; 0 when it is out of date.
};

}  // namespace engine
