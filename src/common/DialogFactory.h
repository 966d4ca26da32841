// Makers of the dialogs that screens open but do not own: the exit dialog
// (platform "ExitGame" on the title), the about dialog (the title's about
// button), the coin shop (the continue offer, short of coins) and the item
// shop (the play screen's item bar). The dialogs register their maker; until one
// is registered the opener gets null and opens nothing.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class ItemShopHost;

class DialogFactory {
public:
    using Maker = std::function<eng::RefPtr<eng::Node>()>;

    static void setExitDialog(Maker maker);
    static void setAboutDialog(Maker maker);
    static void setCoinShop(Maker maker);
    // The item shop for shop kind 1..3 (rainbow, fire, magic), answering `host`.
    using ItemShopMaker = std::function<eng::RefPtr<eng::Node>(int kind, ItemShopHost& host)>;
    static void setItemShop(ItemShopMaker maker);
    // Null when no maker is registered or the maker failed.
    static eng::RefPtr<eng::Node> createExitDialog();
    static eng::RefPtr<eng::Node> createAboutDialog();
    static eng::RefPtr<eng::Node> createCoinShop();
    static eng::RefPtr<eng::Node> createItemShop(int kind, ItemShopHost& host);
};
