/*
 * Checks text from layout to input: line breaking with a font of one-point characters, painted
 * labels, the choice of a face for each script, broken font files, and finally the text field and
 * menu. Layout is compared as rows of characters, painting by counting or sampling pixels. Fonts
 * and their failures are shared beyond a single label, so several tests look at what is opened,
 * kept or reported over repeated use.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "RenderFixture.h"
#include "engine/io/Files.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TrueTypeFont.h"
#include "engine/scene/TextField.h"
#include "engine/scene/TextMenu.h"
#include "support/ClaimingFonts.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Text = RenderFixture;

/// Every character is one point wide and high.
class GridFont : public Font {
    // The size is ignored, so positions and box sizes can be read directly as rows and columns.
    float getLineHeight(float) const override { return 1; }
    float getAdvance(char32_t, float) override { return 1; }
    TextPicture paint(std::span<const PlacedGlyph>, float, const TextStyle&, float) override { return {}; }
};

/// The laid-out box, row by row, with dots where there is no character.
std::u32string grid(const std::string& text, Size box, TextHAlignment horizontal = TextHAlignment::Left,
                    TextVAlignment vertical = TextVAlignment::Top) {
    const TextLayout layout = TextLayout::of(text, *make<GridFont>(), 1, box, horizontal, vertical);
    std::vector<std::u32string> rows(layout.size.height, std::u32string(layout.size.width, U'.'));
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Positions count upwards and name the top of a character: in a box 3 high, y = 3 is row 0
        // and y = 1 is row 2. A glyph outside the box makes at() throw instead of passing
        // unnoticed. Spaces yield no glyph and stay dots.
        rows.at(layout.size.height - glyph.position.y).at(glyph.position.x) = glyph.character;
    }
    std::u32string joined;
    for (const std::u32string& row : rows) joined += row + U'|';
    return joined;
}

TEST_F(Text, WrapsAndAligns) {
    EXPECT_EQ(grid("a\n\nbc", {}), U"a.|..|bc|");
    // The space at a break is dropped, while the double space inside a line is kept.
    EXPECT_EQ(grid("my veil is  up", {7, 0}), U"my.veil|is..up.|");
    EXPECT_EQ(grid("a make-up", {7, 0}), U"a.make-|up.....|");
    // A word longer than the box first moves to a line of its own and is then cut to the width.
    EXPECT_EQ(grid("a tiaras", {4, 0}), U"a...|tiar|as..|");
    // Korean breaks at spaces, although three more columns would have held part of the second
    // word.
    EXPECT_EQ(grid("예쁜 드레스", {5, 0}), U"예쁜...|드레스..|");
    // Chinese may break between characters, but a full stop may not begin a line, so the character
    // before it moves down too.
    EXPECT_EQ(grid("我的婚纱。很美", {4, 0}), U"我的婚.|纱。很美|");
    EXPECT_EQ(grid("abc d", {3, 4}, TextHAlignment::Center, TextVAlignment::Center), U"...|abc|.d.|...|");
    EXPECT_EQ(grid("ab cd", {3, 3}, TextHAlignment::Right, TextVAlignment::Bottom), U"...|.ab|.cd|");
    // The lone invalid byte and the character cut off after two of its three bytes each become one
    // replacement character.
    EXPECT_EQ(grid("a\xFFz\xEC\x98", {}), U"a\uFFFDz\uFFFD|");
}

TEST_F(Text, IsMeasuredAtOnceAndPaintedWithItsOutlineAndShadow) {
    Label* label = Label::createWithSystemFont("H", "any name", 60);
    const Size one = label->getContentSize();
    label->setString("HH");
    EXPECT_NEAR(label->getContentSize().width, 2 * one.width, 1.5);

    label->setString("I");
    label->setPosition(50, 50);
    label->setTextColor(kRed);
    label->enableOutline(kGreen, 4);
    label->enableShadow(kBlue, {5, 0});
    const Ref<Image> image = drawn({label}, 100);
    std::vector<Color4> across;
    for (int x = 0; x < 100; ++x) {
        const Color4 color = image->getPixel(x, 50);
        // Only colours that fill two neighbouring pixels count, which drops the blended pixels
        // along edges, and repeats are joined into one entry.
        if (color == image->getPixel(x + 1, 50) && (across.empty() || across.back() != color)) across.push_back(color);
    }
    // The shadow is shifted 5 to the right, so it shows past the outline on that side only.
    EXPECT_THAT(across, ElementsAre(kClear, kGreen, kRed, kGreen, kBlue, kClear));
}

TEST_F(Text, KoreanAndChineseComeFromTheFallbackFont) {
    const auto ink = [](const std::string& text) {
        Label* label = Label::createWithSystemFont(text, "", 40);
        label->setPosition(30, 30);
        return countPixels(*drawn({label}, 60), [](Color4 color) { return color.a > 128; });
    };
    // Missing characters would all be the same box.
    EXPECT_GT(ink("뷁"), ink("이") * 1.3);
    EXPECT_GT(ink("婚"), ink("一") * 3);
}

TEST_F(Text, ALineIsSetInOneFaceThatHasAllItsCharacters) {
    Font& game = *Font::system();
    Font& korean = game.faceFor(U"잠깐만요");
    Font& chinese = game.faceFor(U"婚纱");
    // Text that the game's own face can set stays with it, punctuation and digits included.
    EXPECT_EQ(&game.faceFor(U"Esc? 42."), &game);
    EXPECT_NE(&korean, &game);
    EXPECT_NE(&chinese, &korean);
    // Its punctuation and letters come from the same face as its words, not from the game's own.
    EXPECT_EQ(&game.faceFor(U"나가시겠어요? Esc."), &korean);

    const auto width = [](const std::string& text) {
        return Label::createWithSystemFont(text, "", 40)->getContentSize().width;
    };
    // The added width is that of the question mark in the Korean face. The next check makes sure
    // the two faces differ there, as otherwise this one would prove nothing.
    EXPECT_NEAR(width("잠?") - width("잠"), korean.getAdvance(U'?', 40), 1);
    EXPECT_NE(korean.getAdvance(U'?', 40), game.getAdvance(U'?', 40));
}

TEST_F(Text, TheFaceOfAnotherScriptIsOpenedOnlyWhenATextFirstNeedsIt) {
    // As the game's own face opens those of other scripts; the game's is opened once for all tests, whichever came
    // first.
    int opened = 0;
    // The opener counts its calls and gives the Korean face no opener of its own, so the chain
    // ends there.
    const Ref<TrueTypeFont> latin = TrueTypeFont::open(paths::asset("fonts/Quicksand-Bold.ttf"), [&opened] {
        ++opened;
        return TrueTypeFont::open(paths::asset("fonts/NanumSquareRoundB.ttf"), TrueTypeFont::FallbackOpener());
    });
    ASSERT_NE(latin, nullptr);
    EXPECT_EQ(&latin->faceFor(U"Veil 42?"), latin.get());
    // Measuring a character that the face has must not open the fallback either.
    EXPECT_EQ(latin->getAdvance(U'V', 40), Font::system()->getAdvance(U'V', 40));
    EXPECT_EQ(opened, 0);

    Font& korean = latin->faceFor(U"잠깐만요");
    EXPECT_NE(&korean, latin.get());
    EXPECT_GT(korean.getAdvance(U'잠', 40), 0);
    // A second Korean text finds the face already open, so the count stays at 1.
    latin->faceFor(U"만요");
    EXPECT_EQ(opened, 1);
}

TEST_F(Text, APurgeLetsGoOfTheGlyphsOfEveryFace) {
    for (const char* text : {"Veil", "잠깐만요?", "婚纱"}) {
        Label* label = Label::createWithSystemFont(text, "", 40);
        label->setPosition(30, 30);
        drawn({label}, 60);
    }
    Font& game = *Font::system();
    // Without glyphs kept at this point, the zero after the purge would say nothing.
    ASSERT_GT(game.getKeptGlyphCount(), 0);

    Font::purgeUnused();
    EXPECT_EQ(game.getKeptGlyphCount(), 0);
}

TEST_F(Text, StaysSharpInALargeWindow) {
    // In a window of 1363 by 768 pixels each point is four pixels wide. Letters painted at 40 and
    // then stretched would have broad soft edges, which the count of middle tones below would
    // catch.
    director().view().setDesignSize(Size(1363, 768) * 0.25f, View::Fit::NoBorder);
    add(Label::createWithSystemFont("HH", "", 40), {100, 100});
    const Ref<Image> screen = game.screenshot();
    const int solid = countPixels(*screen, [](Color4 color) { return color.r > 230; });
    const int blurred = countPixels(*screen, [](Color4 color) { return color.r > 25 && color.r <= 230; });
    EXPECT_GT(solid, 8 * blurred);
}

TEST_F(Text, ABitmapFontPlacesItsGlyphs) {
    save("blocks.png", *quarters());
    scratch.write("blocks.fnt",
                  "line-height 20\n# R high, B low\nglyph 82 0 0 10 10 0 0 10\nglyph 66 0 10 10 10 0 10 10\n");
    // R is cut from the red quarter and B from the blue one, which is also set 10 lower. The
    // question mark has no glyph and takes no width, so the label is 2 * 10 wide.
    Label* label = Label::createWithBitmapFont("blocks.fnt", "B?R");
    label->setPosition(10, 10);
    // The label must still draw after the caches are emptied, so it cannot depend on them for its
    // font.
    director().purgeCachedData();
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_THAT(corners(*drawn({label})), ElementsAre(kClear, kRed, kBlue, kClear));
}

TEST_F(Text, BadFontsAreReportedAndTheTextStillShows) {
    scratch.write("torn.ttf", "not a font");
    scratch.write("torn.fnt", "line-height 20\nglyph 82 0 0");
    EXPECT_EQ(Label::createWithTrueType("a", "torn.ttf", 20), nullptr);
    EXPECT_EQ(Label::createWithBitmapFont("torn.fnt", "a"), nullptr);

    Label* label = Label::createWithSystemFont("Veil", "", 10);
    EXPECT_FALSE(label->setTrueTypeConfig({"absent.ttf", 40}));
    // The label falls back to the system font but takes the size asked for, 40 and not its former
    // 10.
    EXPECT_EQ(label->getContentSize(), Label::createWithSystemFont("Veil", "", 40)->getContentSize());
    EXPECT_THAT(game.events().missing, ElementsAre("torn.ttf", "torn.fnt", "absent.ttf"));
}

TEST_F(Text, AFontThatCannotBeUsedIsNamedOnceAndNeverTriedAgain) {
    scratch.write("long.ttf", fontWithALongTable());
    // Whole at the start, and past the budget by its length.
    const std::string sparse = scratch.write("sparse.ttf", fontWithALongTable().substr(0, 1000));
    // Growing the file past the limit by one byte needs no real font data, and the start still
    // looks like a font.
    std::filesystem::resize_file(sparse, Files::kMostOutlineFontBytes + 1);
    scratch.write("torn.ttf", "not a font");
    // A writer that waits for a reader, again and again: whoever opens the pipe reads its end at once.
    const std::string pipe = scratch.path("pipe.ttf");
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    std::atomic<bool> released = false, openedByTheGame = false;
    std::thread writer([&] {
        while (!released) {
            // Opening a pipe for writing waits until someone opens it for reading. If this returns
            // before the release, the game has opened the pipe.
            const int end = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
            if (!released) openedByTheGame = true;
            if (end >= 0) close(end);
        }
    });

    const struct {
        const char* file;
        const char* said;
    } cases[] = {
        {"long.ttf", "is damaged: its table \"cmap\" claims 2147412936 bytes at byte 70712, more than its 96204 bytes"},
        {"sparse.ttf", "is damaged: it is 33554433 bytes long, more than 33554432"},
        {"torn.ttf", "\"torn.ttf\" is missing or damaged"},
        {"pipe.ttf", "\"pipe.ttf\" is missing or damaged"},
    };
    for (const auto& [file, said] : cases) {
        // Each file is tried three times, but the log and the list of missing files may name it
        // only once.
        for (int label = 0; label < 3; ++label) EXPECT_EQ(Label::createWithTrueType("Veil", file, 20), nullptr) << file;
        EXPECT_THAT(game.events().log, testing::Contains(HasSubstr(said)).Times(1)) << file;
        EXPECT_THAT(game.events().missing, testing::Contains(file).Times(1));
    }
    released = true;
    // Set after the release, so this reader is not taken for the game. It frees a writer still
    // waiting, does not wait itself, and stays open until the thread has ended, as the writer may
    // be about to open the pipe once more.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    close(reader);
    EXPECT_FALSE(openedByTheGame) << "the pipe was opened";
}

TEST_F(Text, AFieldEditsByCharacterAndAsksItsDelegate) {
    struct : TextFieldDelegate {
        // Answering true refuses the change: here an exclamation mark, and below the deletion of
        // the last character left.
        bool onTextFieldInsertText(TextField*, const char* text, size_t) override { return *text == '!'; }
        bool onTextFieldDeleteBackward(TextField* field, const char*, size_t) override {
            return field->getCharCount() == 1;
        }
    } delegate;
    TextField* field = add(TextField::create("Name", "No Such Font", 30));
    field->setDelegate(&delegate);
    EXPECT_EQ(field->getString(), "");
    EXPECT_GT(field->getContentSize().width, 0);

    field->openKeyboard();
    // The mark is refused, two deletions leave the first letter and the third is refused. Deletion
    // goes by character, not by byte, since these letters take two or three bytes each.
    for (const char* keys : {"é신부", "!", "\b", "\b", "\b"}) game.type(keys);
    // The line break ends the input: only what precedes it is added, and what is typed next is not
    // heard.
    field->insertText("va\nsecond line");
    game.type("unheard");
    EXPECT_EQ(field->getString(), "éva");
    EXPECT_THAT(game.events().missing, testing::IsEmpty());

    field->openKeyboard();
    // Removing the field while it is being edited must end the input as well.
    field->removeFromParent();
    EXPECT_FALSE(TextInput::instance().isActive());
}

TEST_F(Text, AMenuActivatesTheItemWhereTheFingerLifts) {
    std::vector<std::string> clicks;
    TextMenu* menu = add(TextMenu::create());
    for (const auto& [text, y] : {std::pair{"Stay", 100}, {"Close", 200}}) {
        TextMenuItem* item = TextMenuItem::create(text, [&](TextMenuItem* sender) {
            clicks.push_back(sender->getString());
            // The menu is removed from inside its own item's callback, so it has to survive until
            // the callback returns.
            if (sender->getString() == "Close") menu->removeFromParent();
        });
        item->setPosition(100, y);
        menu->addChild(item);
    }
    game.tap(Vec2(100, 100));
    // Lifting away from every item activates nothing. The next drag starts on one item and lifts
    // on the other, which is the one activated, and the last tap finds no menu.
    game.drag({100, 100}, {400, 100});
    game.drag({100, 100}, {100, 200});
    game.tap(Vec2(100, 100));
    EXPECT_THAT(clicks, ElementsAre("Stay", "Close"));
}

}  // namespace
