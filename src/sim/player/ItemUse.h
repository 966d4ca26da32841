// When the built-in player reaches for a shot item: only when allowed
// (--autoplay-items), on the level's last shot with the goal not reached
// (a loaded ball makes it two); it takes the first introduced item in stock,
// the Fire ball before the Magic and the Rainbow ball, as it may save the
// level where a plain bubble cannot. It never pays coins.
#pragma once

class GameScene;

namespace sim {

class ItemUse {
public:
    // The bar tag (0 rainbow, 1 fire, 2 magic) to tap now, or -1.
    static int itemToLoad(const GameScene& play, bool allowed);
};

}  // namespace sim
