// Every screen's receiver of platform messages: a layer named
// "RecieveFromAndroid" with a touch mask child (not blocking at start). While
// in a scene it observes "Java_call_C" and turns each known message into a
// handler run on itself, at once, on the next frame or after 0.2 s, so a
// screen change drops a pending handler with the receiver. Handlers reach
// dialogs by name among the children of the receiver's parent and do
// nothing when the parent or the dialog is absent.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

class TheMaskLayer;

class RecieveFromAndroid : public eng::Layer {
public:
    static constexpr const char* kNotification = "Java_call_C";
    static constexpr float kShareDelay = 0.2f;
    static constexpr int kExitDialogZ = 5;
    static constexpr int kExitDialogTag = 1001;

    static eng::RefPtr<RecieveFromAndroid> create();

    void onEnter() override;
    void onExit() override;

    // Matches the text against the message table; unknown texts are ignored.
    void receiveFromJava(const std::string& message);
    TheMaskLayer* getMask() const { return mask_; }

    // The handlers.
    void Touch_true();
    void Touch_false();
    void Share_back_Online();
    void Share_back_Lock();
    void Level_reward_close();
    // On the title: the exit dialog (tag 1001), unless one is open already.
    void Exit_game();

protected:
    RecieveFromAndroid() = default;

private:
    bool init();
    // The parent when it carries `screen` as its name, else null.
    eng::Node* screenNamed(const char* screen) const;

    TheMaskLayer* mask_ = nullptr;
};
