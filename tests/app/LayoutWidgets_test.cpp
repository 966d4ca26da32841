// The widgets the game looks up in its layouts: a name is found anywhere in
// the tree, a "PARENT/NAME" path only under its parent. (The data check's run
// on the built content shows that the shipped layouts hold the whole table.)
#include "src/app/LayoutWidgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LayoutData.h"

namespace {

using eng::ui::WidgetDesc;

WidgetDesc widget(const std::string& name, std::vector<WidgetDesc> children = {}) {
    WidgetDesc w;
    w.name = name;
    w.children = std::move(children);
    return w;
}

// A panel with two buttons that each hold a logo, and a loose label.
WidgetDesc settingsTree() {
    return widget("Panel_setting",
                  {widget("Image_setButton_bg", {widget("Button_music", {widget("Image_logo")}),
                                                 widget("Button_sound", {widget("Image_logo")})}),
                   widget("Text_title")});
}

TEST(LayoutWidgets, NamesAndPathsAreSoughtAsTheScreensSeekThem) {
    const LayoutWidgets::Entry entry{"Layout/Music_Setting_1.json",
                                     {"Panel_setting", "Text_title", "Button_music/Image_logo",
                                      "Image_setButton_bg/Button_sound/Image_logo", "Button_exit",
                                      "Text_title/Image_logo", "Button_gone/Image_logo"}};
    EXPECT_EQ(LayoutWidgets::missing(settingsTree(), entry),
              (std::vector<std::string>{"Button_exit", "Text_title/Image_logo", "Button_gone/Image_logo"}));
}

}  // namespace
