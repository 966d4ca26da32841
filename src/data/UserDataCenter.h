// The "user_data_" keys: launch counters and the pending video reward.
// These sets leave flushing to the store.
#pragma once

class UserDataCenter {
public:
    static void setInGame(bool on);
    static void setCanShowPingJia(bool on);
    static int getGameCount();
    static void setGameCount(int count);
    static void setVideoType(int type);
    static int getVideoType();
};
