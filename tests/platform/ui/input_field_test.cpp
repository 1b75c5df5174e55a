/*
 * Feeds hand-made SDL text and key events to the UI and checks how an InputField edits its value,
 * updates its label and reports changes. A click or setSelected picks the field that receives
 * input, and at most one is selected at a time. makeField builds the white background, the label
 * and the field; type, key and click then send the input.
 */
#include "platform/ui/input_field.h"
#include "color_block.h"
#include "platform/ui/label.h"
#include "support/ui/ui_fixture.h"

#include <cstring>
#include <vector>

namespace bw::test {

using namespace ui;

namespace {

SDL_Event textEvent(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is never written, so the text stays terminated.
    // Longer input is cut to fit SDL's fixed buffer, possibly in the middle of a UTF-8 character.
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

SDL_Event keyEvent(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    // Only the key code is filled in; scancode and modifiers stay 0, so these tests cover handling
    // by key code alone.
    event.key.keysym.sym = key;
    return event;
}

class InputFieldTest : public UiTest {
protected:
    // A 600 x 100 field at `position` with its label below it.
    InputField& makeField(const std::string& name, render::Vec2 position) {
        engine::GameObject& object = child(name, position);
        colorBlock(object, 600, 100, render::Color::white());
        // The field is not handed this label: field.label() has to find it below the object.
        Label* label = child(name + " text", {}, &object).addComponent<Label>();
        label->setSize(580, 80);
        label->setColor(render::Color::black());
        label->setDepth(1);
        InputField* field = object.addComponent<InputField>();
        field->setPlaceholder("Your name");
        return *field;
    }
    void type(const char* text) { ui().handleEvent(textEvent(text)); }
    void key(SDL_Keycode code) { ui().handleEvent(keyEvent(code)); }
    void click(render::Vec2 at) {
        press(at);
        release(at);
    }
};

TEST_F(InputFieldTest, AClickSelectsTheFieldAndTypedTextIsAdded) {
    InputField& field = makeField("name", {0, 0});
    std::vector<std::string> changes;
    field.onChange().add([&changes](const std::string& value) { changes.push_back(value); });
    // Nothing is selected yet, so this text must be dropped without a change report. The list
    // checked at the end has no entry for it.
    type("ignored");
    EXPECT_EQ(field.value(), "");

    click({100, 0});
    EXPECT_TRUE(field.isSelected());
    type("Ann");
    type("a");
    EXPECT_EQ(field.value(), "Anna");
    EXPECT_EQ(field.label()->text(), "Anna");
    key(SDLK_BACKSPACE);
    EXPECT_EQ(field.value(), "Ann");
    // Each edit reports the whole new value, and a backspace counts as an edit.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Anna", "Ann"}));
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileEmptyAndNotSelected) {
    InputField& field = makeField("name", {0, 0});
    step();
    EXPECT_EQ(field.label()->text(), "Your name");
    EXPECT_EQ(field.label()->color(), field.placeholderColor());
    // The placeholder was read after a step, but from here on the label has to follow the
    // selection with no step in between.
    field.setSelected(true);
    EXPECT_EQ(field.label()->text(), "");
    EXPECT_EQ(field.label()->color(), render::Color::black());
    type("Bo");
    field.setSelected(false);
    EXPECT_EQ(field.label()->text(), "Bo");
    EXPECT_EQ(field.label()->color(), render::Color::black());
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
    InputField& field = makeField("name", {0, 0});
    // Counted in bytes, the first input would already use up the limit, with 3 characters in 4
    // bytes. Counted in characters there is room for one more, so the emoji fits and the
    // exclamation mark from the same event is dropped.
    field.setCharacterLimit(4);
    field.setSelected(true);
    type("Zo\xC3\xAB");         // Zoë
    type("\xF0\x9F\x8D\x8E!");  // an apple emoji, then a character too many
    EXPECT_EQ(field.value(), "Zo\xC3\xAB\xF0\x9F\x8D\x8E");
    // Each backspace removes a whole character: first the 4 bytes of the emoji, then the 2 bytes
    // of the accented letter.
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(field.value(), "Zo");
    // The limit also cuts values set from code, not just typed ones.
    field.setValue("Longer than four");
    EXPECT_EQ(field.value(), "Long");
}

TEST_F(InputFieldTest, LineBreaksAndControlCharactersAreLeftOutAndMarkupIsPrintedAsTyped) {
    InputField& field = makeField("name", {0, 0});
    field.setValue("one\ntwo\tthree\x7F");
    EXPECT_EQ(field.value(), "onetwothree");
    field.setValue("[ff0000]red[-]");
    EXPECT_EQ(field.label()->text(), "[ff0000]red[-]");
    EXPECT_FALSE(field.label()->supportEncoding());
}

TEST_F(InputFieldTest, ReturnSubmitsAndEscapeEndsTheSelection) {
    InputField& field = makeField("name", {0, 0});
    std::vector<std::string> submitted;
    field.onSubmit().add([&submitted](const std::string& value) { submitted.push_back(value); });
    field.setSelected(true);
    type("Cy");
    key(SDLK_RETURN);
    EXPECT_EQ(submitted, (std::vector<std::string>{"Cy"}));
    EXPECT_TRUE(field.isSelected());
    key(SDLK_ESCAPE);
    EXPECT_FALSE(field.isSelected());
    // Return submits without ending the selection, but after Escape it reaches no field, so the
    // count stays 1.
    key(SDLK_RETURN);
    EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(InputFieldTest, OneFieldIsSelectedAtATime) {
    InputField& first = makeField("first", {0, 300});
    InputField& second = makeField("second", {0, 0});
    click({0, 300});
    // Selecting the second field has to deselect the first, which is empty and so shows its
    // placeholder again.
    click({0, 0});
    EXPECT_FALSE(first.isSelected());
    EXPECT_TRUE(second.isSelected());
    type("x");
    EXPECT_EQ(first.value(), "");
    EXPECT_EQ(second.value(), "x");
    EXPECT_EQ(first.label()->text(), "Your name");
}

TEST_F(InputFieldTest, ADisabledOrDestroyedFieldLosesTheSelection) {
    InputField& field = makeField("name", {0, 0});
    field.setSelected(true);
    field.setEnabled(false);
    EXPECT_EQ(InputField::selected(), nullptr);
    field.setEnabled(true);
    field.setSelected(true);
    // The selection is reached through a static function and could outlast the field, so
    // destroying a selected field must clear it before more text arrives.
    engine::destroy(&field.gameObject());
    step();
    EXPECT_EQ(InputField::selected(), nullptr);
    type("nothing breaks");
}

TEST_F(InputFieldTest, TypedTextIsDrawnInTheField) {
    makeField("name", {0, 0}).setSelected(true);
    type("Wide text WWW");
    const render::Image frame = drawnFrame();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("ui_input_field.png")));
    int dark = 0;
    // Samples 280 points along the middle line of the white field; more than 20 dark ones mean
    // that black glyphs cross it.
    for (float x = -280; x < 280; x += 2) dark += pixelAt(frame, {x, 0}).r < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
}

}  // namespace
}  // namespace bw::test
