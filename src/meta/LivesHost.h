// What the dialogs that spend or give lives (the pre-level and lives
// dialogs) ask of the level map they sit on. The map implements it; a
// dialog on any other parent skips these calls.
#pragma once

class LivesHost {
public:
    virtual ~LivesHost() = default;
    // The life count the map shows.
    virtual void setCurrLife(int n) = 0;
    // The heart effect on the map's lives counter.
    virtual void Show_heart_fly() = 0;
    // Opens the coin shop over the map.
    virtual void showWindowBuyGold() = 0;
};
