// The game as the engine's application: sets up the view and the design
// size, puts the resource folders first, creates the data singletons,
// counts the launch, seeds the random generator and shows the title.
// Destroying it saves and frees the singletons (GameStart::appEnd).
#pragma once

#include <string>
#include <vector>

#include "engine/app/Application.h"

class GameApplication final : public eng::Application {
public:
    struct Settings {
        // Searched first, in this order (the phone's "res" folder).
        std::vector<std::string> resourceDirs{"res"};
        // The engine's frame statistics (desktop runs ask with --stats).
        bool showStats = false;
    };

    static constexpr int kGameCountCap = 5;

    explicit GameApplication(Settings settings) : settings_(std::move(settings)) {}
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // On the play screen the game pauses (the pause dialog, as the settings'
    // exit opens it, when play runs) and its sound holds; the sound goes on
    // with the focus back, and the dialog waits for the player.
    void applicationDidLoseFocus() override;
    void applicationDidGainFocus() override;

    // What start-up hands to the lower layers so they can reach up: the
    // native entries, the dialog and screen makers, the pause dialog's
    // give-up. Tests that run screens without the application call it too.
    static void connectLayers();

private:
    void setUpView() const;
    void putResourcesFirst() const;
    static void countLaunch();

    Settings settings_;
    bool launched_ = false;
};
