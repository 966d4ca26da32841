// Marks a layer as a dialog: the state snapshot lists open dialogs by
// their node name. Every dialog layer derives from it besides its layer class.
#pragma once

class GameDialog {
public:
    virtual ~GameDialog() = default;
};
