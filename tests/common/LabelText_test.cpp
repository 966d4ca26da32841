/*
 * Checks that one function sets the text of three label classes through a plain node pointer, and
 * leaves null and other nodes alone.
 */
#include "src/common/LabelText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "support/EngineFixture.h"

namespace {

class LabelTextTest : public ogtest::EngineTest {};

// A label of one kind and how to read its text back.
struct Kind {
    const char* name;
    std::function<eng::RefPtr<eng::Node>()> make;
    std::function<std::string(eng::Node*)> text;
};

template <class Label>
Kind kind(const char* name) {
    // The static cast is valid because `make` and `text` come from the same template argument; a
    // node from another Kind must not be passed in.
    return {name, [] { return eng::RefPtr<eng::Node>(Label::create()); },
            [](eng::Node* n) { return static_cast<Label*>(n)->getString(); }};
}

TEST_F(LabelTextTest, SetsEachKindOfLabel) {
    for (const Kind& k : {kind<eng::ui::TextBMFont>("bitmap font"), kind<eng::ui::TextAtlas>("atlas"),
                          kind<eng::ui::Text>("plain text")}) {
        eng::RefPtr<eng::Node> label = k.make();
        setLabelText(label.get(), "1234");
        EXPECT_EQ(k.text(label.get()), "1234") << k.name;
        // An empty text has to replace "1234", not be skipped as nothing to set.
        setLabelText(label.get(), "");
        EXPECT_EQ(k.text(label.get()), "") << k.name;
    }
}

// Nothing to compare: the test passes if the call returns.
TEST_F(LabelTextTest, NullIsLeftAlone) { setLabelText(nullptr, "7"); }

TEST_F(LabelTextTest, OtherNodesAndTheirLabelsAreLeftAlone) {
    eng::RefPtr<eng::ui::ImageView> picture = eng::ui::ImageView::create();
    eng::RefPtr<eng::ui::TextAtlas> inside = eng::ui::TextAtlas::create();
    inside->setString("5");
    picture->addChild(inside);
    // The function looks at the given node only and does not search its children for a label.
    setLabelText(picture.get(), "9");
    EXPECT_EQ(inside->getString(), "5");
}

}  // namespace
