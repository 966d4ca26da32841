// The settings dialog the level map and the play screen carry: a gear that
// folds out a column with the music switch, the sound switch and an exit
// button. A fully transparent colour layer named "PBGameSet" so its screen
// can find it. On the map the exit goes back to the title; in play it opens
// the pause dialog over the play screen that holds this dialog.
#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"

namespace eng::ui {
class Button;
class Layout;
}  // namespace eng::ui

class PBGameSet : public eng::ColorLayer, public GameDialog {
public:
    static constexpr const char* kName = "PBGameSet";
    static constexpr const char* kLayoutFile = "Layout/Music_Setting_1.json";
    static constexpr const char* kMusicOn = "Layout/Res_Shared/Music_set_sound.png";
    static constexpr const char* kMusicOff = "Layout/Res_Shared/Music_set_sound_black.png";
    static constexpr const char* kSoundOn = "Layout/Res_Shared/Music_set_music.png";
    static constexpr const char* kSoundOff = "Layout/Res_Shared/Music_set_music_black.png";
    static constexpr uint8_t kOpenOpacity = 165;

    // `inPlay`: the copy on the play screen (z 20), else the map's (z 0).
    static eng::RefPtr<PBGameSet> create(bool inPlay = false);

    // True = the buttons respond (the play screen holds them off during the
    // level's opening).
    void setCannotouch(bool on);
    bool getCannotouch() const { return touchEnabled_; }
    // Set by the play screen once the goal is reached or play has stopped,
    // cleared when play runs again (a revive): a decided level cannot be
    // thrown away through the exit. Locking folds the panel in.
    void setPlayLocked(bool locked);
    bool isPlayLocked() const { return playLocked_; }

    // The gear toggles: folds out when closed, in when open.
    void open();
    // Folds in when open.
    void close();
    // Folds in without the animation, open or folding: behind a result
    // dialog, on a screen that may stay frozen, the strip cannot wait for it.
    void closeNow();
    bool isOpen() const { return open_; }
    // A fold-out or fold-in animation is playing.
    bool isFolding() const { return timeline_ && timeline_->isPlaying(); }
    bool isInPlay() const { return inPlay_; }

    // What the exit button does in play, for the desktop's pause keys: the
    // pause dialog over the play screen, while the buttons respond. False
    // when the dialog did not open (on the map too).
    bool openPause();

    void touchOtherOpen(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    void touchOtherClose(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    void touchButtonVoice(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    void touchButtonEffect(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    void touchButtonExit(eng::ui::Widget* sender, eng::ui::TouchEventType type);

    void onExit() override;

    // Null when the layout file is missing.
    eng::ui::Layout* getLayout() const { return layout_; }
    eng::ui::Button* getMusicButton() const { return musicButton_; }
    eng::ui::Button* getSoundButton() const { return soundButton_; }
    eng::ui::Button* getExitButton() const { return exitButton_; }
    eng::ui::Widget* getGearButton() const { return gearButton_; }

protected:
    explicit PBGameSet(bool inPlay);

private:
    bool init();
    void findWidgets();
    void showSwitches();
    // Touch enabled and not locked by the end of play.
    bool responds() const;
    // Whether a touch of this kind should act now: the click at began,
    // true at ended, both only while the buttons respond.
    bool actsOn(eng::ui::TouchEventType type) const;
    void fold(const char* animation, bool open);
    // The last frame of the fold-in.
    void showFolded();
    bool pauseScreen();
    void stopFolding();

    bool inPlay_;
    bool open_ = false;
    bool touchEnabled_ = true;
    bool playLocked_ = false;
    eng::ui::Layout* layout_ = nullptr;
    eng::ui::Widget* gearButton_ = nullptr;
    eng::ui::Button* musicButton_ = nullptr;
    eng::ui::Button* soundButton_ = nullptr;
    eng::ui::Button* exitButton_ = nullptr;
    eng::RefPtr<eng::ui::ActionTimeline> timeline_;
};
