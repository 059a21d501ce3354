// The desktop host's window: an SDL2 window with a GL ES 2 context that keeps the game's 3:4
// portrait shape. The game stretches to exactly the surface it is given, so a window of any
// other shape would squash it: when the user resizes, the window is set back to 3:4 along
// the side they dragged most, and wherever the window manager will not let it (full screen,
// a tiling or maximised window) the game draws in the largest centred 3:4 area and the rest
// stays black.
#pragma once
#include <SDL.h>

#include <string>

class GameWindow {
public:
    ~GameWindow() { close(); }
    bool open(int width, int height, bool fullscreen);
    void close();

    // After a size change: back to 3:4 where the window manager lets us. Returns true when the
    // game's surface changed.
    bool resized();
    void toggleFullscreen();
    // The game's surface within the drawable: pixels, origin top left.
    SDL_Rect surface() const { return surface_; }
    void sizes(int& windowW, int& windowH, int& drawableW, int& drawableH) const;
    // Tells the game where its surface is (the first time, use brindelle_surface_ready).
    void placeGame() const;

    // X11 reads a window title in the C library's locale, so a process in the C locale shows
    // the em dash and a folder's accented name mangled: the character type becomes the
    // user's, or C.UTF-8 where that is not UTF-8. Call before SDL_Init. True when titles are
    // UTF-8 from then on.
    static bool useUtf8Titles();
    // A line in the title bar for a few seconds (the share's "saved as ...").
    void notice(const std::string& text, double seconds);
    void tick(double now);

    void swap() { SDL_GL_SwapWindow(window_); }
    bool vsync() const { return vsync_; }
    Uint32 id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
    // Draws the game again and saves its surface as a PNG.
    bool saveShot(const std::string& path) const;

    // The largest 3:4 rectangle centred in w x h.
    static SDL_Rect fit(int w, int h);

private:
    void measure();
    // Sets the window to w x h (smaller if the display is smaller) and moves it where the
    // whole of it shows.
    void keepOnScreen(int w, int h);

    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    bool vsync_ = false;
    int lastW_ = 0, lastH_ = 0;
    SDL_Rect surface_{0, 0, 0, 0};
    int drawW_ = 0, drawH_ = 0;
    double noticeUntil_ = 0;
    bool noticeShown_ = false;
};
