// What character selection and the three activity selection screens share: the home button
// (back to the main menu) and the sound button in the top corners, the sound setting shown and
// applied when the screen is built. Paging is a Pager (Park), built by each screen.
//
// The sound button pauses and resumes the music; the main menu's sound item changes the volume
// instead. The two do not undo each other: music muted in the menu stays muted after this button
// resumes it, and music paused here stays paused until a screen built with the sound on resumes
// it.
#pragma once
#include "GameLayer.h"
#include "scene/Sprite.h"

class SelectionScreen : public GameLayer {
public:
    // Replace the running scene with the main menu.
    void gohome();
    // music 1: show "soundof.png", pause, music 0; music 0: the reverse; any other value: nothing.
    void gosound();

    eng::MenuItemSprite* homeItem() const { return homeButton; }
    eng::MenuItemSprite* soundItem() const { return soundButton; }

protected:
    // Home "home.png" at (45, 965) and sound "soundon.png" at (707, 965), each in its own menu,
    // both scaled (sx, sy).
    void addHomeAndSoundButtons(int homeZ);
    // The button's picture for the sound setting, and the music resumed (1) or paused (0).
    void applySoundSetting();

private:
    void showSoundPicture(const char* picture);

    eng::MenuItemSprite* homeButton = nullptr;
    eng::MenuItemSprite* soundButton = nullptr;
};
