// A short note across the top of the level map, shown once after start-up
// when the save store could not be read and a new game was begun (the
// damaged file is kept beside the new one). It takes no touches and goes
// away by itself, so play is never held up.
#pragma once

namespace eng {
class Node;
}

class StoreNotice {
public:
    static constexpr const char* kName = "StoreNotice";
    static constexpr const char* kText =
        "Your saved game could not be read. It has been kept aside, and a new game has begun.";
    static constexpr float kShownFor = 8.f;  // seconds

    // On `map`'s first frame on screen (not while a map is only built to
    // warm up), adds the note when the store has that to tell and has not
    // told it yet.
    static void showOnce(eng::Node& map);
};
