// Layouts hold their numbers in three kinds of label widget; screens set
// the text without caring which kind the layout chose.
#pragma once

#include <string>

namespace eng {
class Node;
}

// Sets the text of a bitmap-font, atlas or plain text label. Any other
// node, or null, is left alone.
void setLabelText(eng::Node* label, const std::string& text);
