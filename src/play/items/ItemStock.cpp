/*
 * Maps bar tags to ball kinds and back, and reads and writes each item's stock and introduction
 * flag in the shared data centre, keeping no copy of its own. Paying uses the stock first and
 * coins only when it is empty. An affordable check followed by a payment agrees as long as the
 * data does not change in between.
 */
#include "src/play/items/ItemStock.h"

#include "src/data/BubbleDataCenter.h"
#include "src/play/board/BubbleNum.h"

namespace {

constexpr int kPrices[ItemStock::kTags] = {3000, 5000, 5000};

bool validTag(int tag) { return tag >= 0 && tag < ItemStock::kTags; }

BubbleDataCenter& data() { return *BubbleDataCenter::getInstance(); }

}  // namespace

// Relies on the three kinds following each other from Rainbow in tag order; tagOf subtracts the
// same base to get back.
int ItemStock::kindOf(int tag) { return validTag(tag) ? BubbleNum::Rainbow + tag : kNoItem; }

int ItemStock::tagOf(int kind) {
    const int tag = kind - BubbleNum::Rainbow;
    return validTag(tag) ? tag : kNoItem;
}

int ItemStock::stock(int tag) {
    switch (tag) {
        case 0:
            return data().getRainBowBallNum();
        case 1:
            return data().getFireBallNum();
        case 2:
            return data().getMagicBallNum();
        default:
            // An unknown tag counts as an empty stock.
            return 0;
    }
}

void ItemStock::setStock(int tag, int n) {
    switch (tag) {
        case 0:
            return data().setRainBowBallNum(n);
        case 1:
            return data().setFireBallNum(n);
        case 2:
            return data().setMagicBallNum(n);
        default:
            return;
    }
}

bool ItemStock::introduced(int tag) {
    switch (tag) {
        case 0:
            return data().isWinLockRain();
        case 1:
            return data().isWinLockFire();
        case 2:
            return data().isWinLockMagic();
        default:
            return false;
    }
}

void ItemStock::setIntroduced(int tag) {
    switch (tag) {
        case 0:
            return data().setWinLockRain(true);
        case 1:
            return data().setWinLockFire(true);
        case 2:
            return data().setWinLockMagic(true);
        default:
            return;
    }
}

int ItemStock::coinPrice(int tag) { return validTag(tag) ? kPrices[tag] : 0; }

bool ItemStock::affordable(int kind) {
    const int tag = tagOf(kind);
    // Balls that are no shot item cost nothing, so they always pass.
    if (tag == kNoItem) return true;
    // For whole coins this means at least the price: with no stock, 3000 coins pay for tag 0 and
    // 2999 do not.
    return stock(tag) >= 1 || data().getGold() > coinPrice(tag) - 1;
}

bool ItemStock::pay(int tag) {
    if (!validTag(tag)) return false;
    if (const int n = stock(tag); n >= 1) {
        setStock(tag, n - 1);
        return true;
    }
    const int coins = data().getGold();
    // The same limit as in affordable; on refusal nothing has been changed. At 5000 coins tag 1 is
    // paid and leaves 0.
    if (coins <= coinPrice(tag) - 1) return false;
    data().setGold(coins - coinPrice(tag));
    return true;
}
