// What the platform receiver asks of the dialogs it reaches by name. The
// dialogs implement these next to their own layer class, so the receiver
// needs no include of theirs.
#pragma once

// The online-reward dialog ("onlineLayer"): sharing succeeded, grant the reward.
class OnlineRewardTarget {
public:
    virtual ~OnlineRewardTarget() = default;
    virtual void getProps() = 0;
};

// The level-gate dialog ("AndroidLockLevel"): sharing succeeded, open the gate.
class LevelGateTarget {
public:
    virtual ~LevelGateTarget() = default;
    virtual void buyLevel() = 0;
};

// The level-reward dialog ("LevelReward"): the platform is done with it.
class LevelRewardTarget {
public:
    virtual ~LevelRewardTarget() = default;
    virtual void close() = 0;
};

// The play screen's booster bar: the item counts changed.
class ItemCountTarget {
public:
    virtual ~ItemCountTarget() = default;
    virtual void update_item_number() = 0;
};
