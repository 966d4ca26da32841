/*
 * Keeps one potion brew going on top of the stored game state, with no fields of its own. start
 * takes the ingredients and stores the potion, the start time and the Brewing state; the time left
 * is worked out from that start and the table's seconds. finishByTime and finishNow both end in
 * complete, which adds the potion. Writes that belong together share one transaction.
 */
#include "src/meta/school/MagicBrew.h"

#include <cstdlib>

#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/meta/school/PotionTable.h"

namespace school {

namespace {

BubbleDataCenter& dc() { return *BubbleDataCenter::getInstance(); }

// Guards each use of an index into kPotionTable.
bool valid(int index) { return index >= 0 && index < kPotions; }

void setIngredients(int index, int n) {
    switch (index) {
        case 0:
            dc().setRedNum(n);
            break;
        case 1:
            dc().setYellowNum(n);
            break;
        case 2:
            dc().setBlueNum(n);
            break;
        default:
            break;
    }
}

void setHeld(int index, int n) {
    switch (index) {
        case 0:
            dc().setMagic1(n);
            break;
        case 1:
            dc().setMagic2(n);
            break;
        case 2:
            dc().setMagic3(n);
            break;
        default:
            break;
    }
}

// The running brew becomes one more potion.
void complete(int index) {
    // Both callers run this inside a transaction, so the new potion and the Finished state are
    // stored together.
    setHeld(index, MagicBrew::held(index) + 1);
    dc().setMagicState(int(BrewState::Finished));
}

}  // namespace

int MagicBrew::ingredients(int index) {
    switch (index) {
        case 0:
            return dc().getRedNum();
        case 1:
            return dc().getYellowNum();
        case 2:
            return dc().getBlueNum();
        default:
            return 0;
    }
}

int MagicBrew::held(int index) {
    switch (index) {
        case 0:
            return dc().getMagic1();
        case 1:
            return dc().getMagic2();
        case 2:
            return dc().getMagic3();
        default:
            return 0;
    }
}

BrewState MagicBrew::state() {
    switch (dc().getMagicState()) {
        case 1:
            return BrewState::Brewing;
        case 2:
            return BrewState::Finished;
        // Any stored number other than 1 or 2 reads as idle.
        default:
            return BrewState::Idle;
    }
}

int MagicBrew::brewItem() { return dc().getItemMagic(); }

int MagicBrew::brewing() {
    const int item = brewItem();
    // The stored index is checked as well as the state, because callers use the result to index
    // the table.
    return state() == BrewState::Brewing && valid(item) ? item : -1;
}

bool MagicBrew::canStart(int index) {
    // The index test comes first, since it protects the table access at the end. A finished brew
    // does not block a new one.
    return valid(index) && state() != BrewState::Brewing && ingredients(index) >= kPotionTable[index].need;
}

bool MagicBrew::start(int index, int64_t now) {
    if (!canStart(index)) return false;
    GameStore::get().transaction([&] {
        setIngredients(index, ingredients(index) - kPotionTable[index].need);
        dc().setItemMagic(index);
        dc().setStartMagic(now);
        dc().setMagicState(int(BrewState::Brewing));
    });
    return true;
}

int64_t MagicBrew::remaining(int64_t now) {
    const int index = brewing();
    if (index < 0) return 0;
    // Started at 1000 with 600 seconds to brew, it has 150 left at 1450 and -100 at 1700.
    return dc().getStartMagic() + kPotionTable[index].seconds - now;
}

float MagicBrew::progress(int64_t now) {
    const int index = brewing();
    if (index < 0) return 0.f;
    const float total = float(kPotionTable[index].seconds);
    // With 150 of 600 seconds left this gives 75. A clock set back can leave more than the total,
    // say 700, which gives about -17 and is held at 0 below.
    const float done = (total - float(std::llabs(remaining(now)))) / total * 100.f;
    return done < 0.f ? 0.f : done > 100.f ? 100.f : done;
}

bool MagicBrew::finishByTime(int64_t now) {
    const int index = brewing();
    // Exactly 0 seconds left counts as done.
    if (index < 0 || remaining(now) > 0) return false;
    GameStore::get().transaction([&] { complete(index); });
    return true;
}

Purchase MagicBrew::finishNow(int64_t now) {
    // Returns NotBrewing even though a potion was just made, so callers should redraw on that
    // result too.
    if (finishByTime(now)) return Purchase::NotBrewing;
    const int index = brewing();
    if (index < 0) return Purchase::NotBrewing;
    const int price = kPotionTable[index].price;
    const int coins = dc().getGold();
    // Coins equal to the price are enough.
    if (coins < price) return Purchase::ShortOfCoins;
    GameStore::get().transaction([&] {
        dc().setGold(coins - price);
        complete(index);
    });
    return Purchase::Bought;
}

}  // namespace school
