/*
 * Tries the three label types in turn; dynamic_cast gives null for a null pointer or a foreign
 * node, so such input falls through all branches.
 */
#include "src/common/LabelText.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

void setLabelText(eng::Node* label, const std::string& text) {
    if (auto* font = dynamic_cast<eng::ui::TextBMFont*>(label))
        font->setString(text);
    else if (auto* atlas = dynamic_cast<eng::ui::TextAtlas*>(label))
        atlas->setString(text);
    else if (auto* plain = dynamic_cast<eng::ui::Text*>(label))
        plain->setString(text);
}
