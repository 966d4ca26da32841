// Reacts to the first touch of a falling bubble with a wall, a bat or a pot
// marker: sounds, bat points, sparks, and the contact counts that make a
// bubble livelier (restitution 0.8) and finally mark it as stuck. Only the
// beginning of a contact matters; the other events keep Box2D's defaults.
#pragma once

#include <box2d/box2d.h>

#include "src/play/rules/PotHost.h"
#include "src/play/rules/PotSounds.h"

class ContactListener : public b2ContactListener {
public:
    static constexpr float kLivelyRestitution = 0.8f;
    static constexpr int kLivelyAfterBatContacts = 3;
    static constexpr int kLivelyAfterPotContacts = 2;

    ContactListener(PotHost& host, PotSounds& sounds) : host_(host), sounds_(sounds) {}

    void BeginContact(b2Contact* contact) override;

private:
    void batContact(b2Body* bat, b2Body* bubble);
    void potContact(b2Body* marker, b2Body* bubble);

    PotHost& host_;
    PotSounds& sounds_;
};
