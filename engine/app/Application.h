// The application object the loop drives. The game derives from it; the
// windowed loop and the headless runner call these hooks and nothing else.
#pragma once

namespace eng {

class Application {
public:
    virtual ~Application() = default;

    // Sets up the view and runs the first scene; false stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window was minimised (on a phone: the app went to the background).
    virtual void applicationDidEnterBackground() {}
    // The window came back from being minimised.
    virtual void applicationWillEnterForeground() {}
    // The window lost the keyboard focus (another window is in front).
    virtual void applicationDidLoseFocus() {}
    // The window has the keyboard focus again.
    virtual void applicationDidGainFocus() {}
};

}  // namespace eng
