// The three shot items as the store keeps them: which ball a bar tag
// names, its stock, whether it has been introduced, and what it costs in
// coins when the stock is empty. Tags are the bar's: 0 rainbow, 1 fire,
// 2 magic; kinds are the balls' bubble kinds 6, 7, 8.
#pragma once

class ItemStock {
public:
    static constexpr int kTags = 3;
    static constexpr int kNoItem = -1;

    // The bubble kind of a bar tag and back; kNoItem outside the three.
    static int kindOf(int tag);
    static int tagOf(int kind);
    static bool isItemKind(int kind) { return tagOf(kind) != kNoItem; }

    static int stock(int tag);
    static void setStock(int tag, int n);
    static bool introduced(int tag);
    static void setIntroduced(int tag);

    // Coins taken at firing with an empty stock (3000 rainbow, 5000 the others).
    static int coinPrice(int tag);
    // The ball can be fired: kinds other than the three always; the three
    // with stock, or with more coins than one below their price.
    static bool affordable(int kind);
    // Takes one from the stock, else the coin price when the coins allow it;
    // false when nothing could be taken.
    static bool pay(int tag);
};
