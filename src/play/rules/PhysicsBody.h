// What a body of the play screen's physics stands for: its user data points
// at one of these (walls have none). After every step the body's node is
// moved to the body's place; for a falling bubble it also keeps the kind and
// the counts the contact rules need.
#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

class b2Body;

struct PhysicsBody {
    eng::RefPtr<eng::Node> node;
    b2Body* body = nullptr;
    int kind = -1;     // the bubble's kind; -1 for bats and pot markers
    int batHits = 0;   // bats this bubble has struck
    int contacts = 0;  // contacts with bats and pot markers
};
