/*
 * Types into a text field through the driver and the system text input, and checks the text, the
 * blinking cursor and the drawn pixels. Input reaches the field only between its opening, by a tap
 * or openIME, and closeIME. The fixture holds one field, 200 by 50 points, made anew for each
 * test.
 */
#include "framework/HVTextField.h"

#include "WidgetTest.h"
#include "engine/input/TextInput.h"

using namespace engine;

namespace {

// The field is centred here, so it covers 400 to 600 by 275 to 325.
constexpr Vec2 kSpot{500, 300};

class NameField : public WidgetTest {
protected:
    const std::string& text() const { return field->getTextField()->getString(); }

    /// In how many of ten looks over the next second something is drawn at the field's left edge.
    int cursorSightings() {
        int sightings = 0;
        for (int look = 0; look < 10; ++look) {
            game.wait(0.1);
            sightings += pixel({402, 300}) != kBackdrop;
        }
        return sightings;
    }

    HVTextField* field = add(HVTextField::textFieldWithPlaceHolder({200, 50}, "Name", "No such font", 40), kSpot);
};

TEST_F(NameField, ATapOpensItEmptyAndOnlyTheOwnerClosesIt) {
    field->setString("Old");
    game.type("x");
    EXPECT_EQ(text(), "Old");

    game.tap(kSpot);
    // Seen in some looks but not in all: the cursor blinks.
    EXPECT_THAT(cursorSightings(), testing::AllOf(testing::Gt(2), testing::Lt(8)));
    // The line break neither enters the text nor closes the input.
    game.type("Rose\n");
    EXPECT_EQ(text(), "Rose");
    EXPECT_TRUE(TextInput::instance().isActive());

    field->closeIME();
    game.type("x");
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(TextInput::instance().isActive());
    EXPECT_EQ(cursorSightings(), 0);
}

TEST_F(NameField, ItCountsAndDeletesWholeCharacters) {
    field->openIME();
    game.type("\b");
    TextInput::instance().insertText("가나다라마바사아자차카타é");
    // Thirteen characters are in, still below the limit, so both of these go in and make 15. The x
    // after them is refused.
    TextInput::instance().insertText("파하");
    game.type("x");
    EXPECT_EQ(field->getTextField()->getCharCount(), 15) << "the limit is checked before an insertion";

    game.type("\b\b\b");
    EXPECT_EQ(text(), "가나다라마바사아자차카타");
}

TEST_F(NameField, ALongTextSlidesToKeepItsEndInView) {
    field->setBgColor(kBlue);
    field->setBorderColor(kGreen, 2);
    field->openIME();
    game.type("WWWWWWWWWW");
    game.wait(0.05);
    const Rect textBox = Driver::boxOf(field->getTextField());
    EXPECT_LT(textBox.minX(), 400);
    // The end of the text rests 4 points inside the right edge at 600.
    EXPECT_NEAR(textBox.maxX(), 596, 0.01f);
    // The text box reaches past the left edge, but nothing may be drawn outside the field.
    for (int x = 360; x < 400; x += 8) EXPECT_THAT(pixel({x, 300}), IsColor(kBackdrop));
    EXPECT_THAT(pixel({500, 324}), IsColor(kGreen));

    // Two letters remain and fit again, so the text returns to the left edge.
    game.type("\b\b\b\b\b\b\b\b");
    game.wait(0.05);
    EXPECT_NEAR(Driver::boxOf(field->getTextField()).minX(), 400, 0.01f);
    EXPECT_THAT(pixel({580, 300}), IsColor(kBlue));
}

}  // namespace
