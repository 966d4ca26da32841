/*
 * Sorts each new contact by the fixture categories of its two bodies and passes it on with the bat
 * or marker first and the falling bubble second. Both paths count the contact on the bubble's
 * PhysicsBody, which GameBox2dNode later reads to find stuck bubbles.
 */
#include "src/play/rules/ContactListener.h"

#include "src/play/rules/PhysicsBody.h"
#include "src/play/rules/PhysicsCategory.h"

namespace {

PhysicsBody* dataOf(b2Body* body) { return reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer); }

// Every body but the walls has one fixture; the first one tells its role.
uint16_t categoryOf(b2Body* body) { return body->GetFixtureList()->GetFilterData().categoryBits; }

void countContact(PhysicsBody& bubble, int livelyAt) {
    bubble.contacts += 1;
    // Equality sets the restitution once, as the count passes. Box2D mixes restitution when a
    // contact is created, so the change shows from the next contact on.
    if (bubble.contacts == livelyAt)
        bubble.body->GetFixtureList()->SetRestitution(ContactListener::kLivelyRestitution);
}

}  // namespace

void ContactListener::BeginContact(b2Contact* contact) {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    // Wall bodies carry no user data, which is how they are recognised.
    if (!dataOf(a) || !dataOf(b)) {
        sounds_.play_wall_sound(1);
        return;
    }
    if (categoryOf(a) == physics::kBat) {
        batContact(a, b);
    } else if (categoryOf(b) == physics::kBat) {
        batContact(b, a);
    } else if (categoryOf(a) == physics::kPotMarker) {
        potContact(a, b);
    } else if (categoryOf(b) == physics::kPotMarker) {
        potContact(b, a);
    }
}

void ContactListener::batContact(b2Body* bat, b2Body* bubble) {
    PhysicsBody& falling = *dataOf(bubble);
    host_.onBatHit(dataOf(bat)->node.get());
    sounds_.play_bat_sound(falling.batHits);
    // Raised after the sound, so the first hit plays as number 0.
    falling.batHits += 1;
    countContact(falling, kLivelyAfterBatContacts);
}

void ContactListener::potContact(b2Body* marker, b2Body* bubble) {
    PhysicsBody& falling = *dataOf(bubble);
    sounds_.play_wall_sound(0);
    host_.Ball_touch_pot(dataOf(marker)->node->getPosition(), falling.kind);
    countContact(falling, kLivelyAfterPotContacts);
}
