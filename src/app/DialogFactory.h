// Makers of the dialogs that screens in this folder open but do not own:
// the exit dialog (platform "ExitGame" on the title) and the about dialog
// (the title's about button). The dialogs register their maker; until one
// is registered the opener gets null and opens nothing.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class DialogFactory {
public:
    using Maker = std::function<eng::RefPtr<eng::Node>()>;

    static void setExitDialog(Maker maker);
    static void setAboutDialog(Maker maker);
    // Null when no maker is registered or the maker failed.
    static eng::RefPtr<eng::Node> createExitDialog();
    static eng::RefPtr<eng::Node> createAboutDialog();
};
