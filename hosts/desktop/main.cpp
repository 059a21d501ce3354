// The desktop host: the game in an SDL2 window with a GL ES 2 context, played with the mouse
// or a touch screen, with sound. A thin backend: it talks to the game only through brindelle.h.
//
//   brindelle_desktop [--record FILE | --replay FILE] [--seed N] [--size WxH | --height PX]
//                     [--fullscreen] [--lang CODE] [--no-sound] [--verbose] [--assets DIR]
//                     [--data DIR] [--frames N] [--help]
//
// The window is portrait 3:4, 75% of the screen's height unless told otherwise, and stays 3:4
// when it is resized. Losing focus or minimising sends the game to the background (frame loop
// and music stop); coming back brings it to the foreground. Settings and the game's writable
// folder live in $XDG_DATA_HOME/brindelle; analytics reports go to analytics.log there.
#include "DesktopApp.h"

int main(int argc, char** argv) {
    DesktopOptions options;
    if (int code = parseDesktopOptions(argc, argv, options); code >= 0) return code;
    DesktopApp app(options);
    if (int code = app.start()) return code;
    const int code = app.run();
    app.finish();
    return code;
}
