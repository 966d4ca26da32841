// Makers of the dialogs that screens open but do not own: the exit dialog
// (platform "ExitGame" on the title), the about dialog (the title's about
// button) and the coin shop (the continue offer, short of coins). The dialogs register their maker; until one
// is registered the opener gets null and opens nothing.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class DialogFactory {
public:
    using Maker = std::function<eng::RefPtr<eng::Node>()>;

    static void setExitDialog(Maker maker);
    static void setAboutDialog(Maker maker);
    static void setCoinShop(Maker maker);
    // Null when no maker is registered or the maker failed.
    static eng::RefPtr<eng::Node> createExitDialog();
    static eng::RefPtr<eng::Node> createAboutDialog();
    static eng::RefPtr<eng::Node> createCoinShop();
};
