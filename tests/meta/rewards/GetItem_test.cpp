// The item pop-up on the map: the picture of each kind, shown in its own
// colours over the dimmed light, gone once it has played; coins set the
// map's coin flight going.
#include "src/meta/GetItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ImageView.h"
#include "tests/meta/rewards/RewardsFixture.h"

namespace {

class GetItemTest : public RewardsTest {};

// One map serves all kinds in turn. Each pop-up must therefore remove itself before the next
// round, which the parent check at the end of the loop proves.
TEST_F(GetItemTest, EachKindShowsItsPictureAndGoesAway) {
    struct Case {
        int kind;
        const char* picture;
        bool light;
        // How long the pop-up plays before it leaves the map; the coins go much sooner than the
        // boosters.
        float gone;  // seconds
    };
    const Case cases[] = {
        {1, "GetProp/show_get_props_add.png", true, 1.5f},
        {2, "GetProp/show_get_props_fire.png", true, 1.5f},
        {3, "GetProp/show_get_props_lava.png", true, 1.5f},
        {4, "GetProp/show_get_props_sprite.png", true, 1.5f},
        {5, "GetProp/show_get_props_rainbow.png", true, 1.5f},
        {6, "GetProp/show_get_props_magic.png", true, 1.5f},
        {7, "Map/coins.png", false, 0.3f},
    };
    openMap();
    for (const Case& c : cases) {
        // The amount of 35 is passed for every kind, yet the number label has to stay hidden.
        eng::RefPtr<GetItem> popUp = GetItem::CreateProps(c.kind, 35);
        ASSERT_NE(popUp, nullptr) << c.kind;
        EXPECT_EQ(std::string(GetItem::pictureOf(c.kind)), c.picture);
        map()->addChild(popUp, 155);
        frames(1);
        EXPECT_EQ(widget(popUp.get(), "Image_light")->isVisible(), c.light) << c.kind;
        EXPECT_FALSE(widget(popUp.get(), "Label_Get_Num")->isVisible()) << c.kind;
        eng::Node* picture = widget(popUp.get(), "Image_fire_ball");
        const eng::Color3B white{255, 255, 255};
        // The displayed colour includes what parents pass down, so a dark layer above the picture
        // would show here even if the picture's own colour were white.
        EXPECT_EQ(picture->getDisplayedColor(), white) << "not tinted by the dim layer, kind " << c.kind;
        EXPECT_EQ(picture->getDisplayedOpacity(), 255) << c.kind;
        if (c.kind == GetItem::kCoins) {
            EXPECT_GT(map()->getCoinsToFly(), 0);
        }
        seconds(c.gone + 0.1f);
        // The local reference keeps the pop-up alive after it has left the map, so its parent can
        // still be read.
        EXPECT_EQ(popUp->getParent(), nullptr) << c.kind;
    }
    // Kinds run from 1 to 7; the numbers just outside give no pop-up.
    EXPECT_EQ(GetItem::CreateProps(0, 1), nullptr);
    EXPECT_EQ(GetItem::CreateProps(8, 1), nullptr);
}

}  // namespace
