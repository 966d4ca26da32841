// What the item shop asks of the screen that opened it: load the item it
// granted, or take a loaded item back when the shop closes.
#pragma once

class ItemShopHost {
public:
    virtual ~ItemShopHost() = default;

    // The shop granted the item of bar tag 0..2 (rainbow, fire, magic).
    virtual void Item_Buy_action(int tag) = 0;
    // The shop closed without granting.
    virtual void back_use_item_ball() = 0;
};
