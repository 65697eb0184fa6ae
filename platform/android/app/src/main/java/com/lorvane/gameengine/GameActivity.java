package com.lorvane.gameengine;

import org.libsdl.app.SDLActivity;

// SDL's activity with the game's libraries: SDL2 first, then libmirelo4.so, whose SDL_main SDL calls on its
// own thread. The app's CommonFunction (the device side, not part of this skeleton) lives beside it.
public class GameActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "mirelo4"};
    }

    @Override
    protected String getMainSharedObject() {
        return "libmirelo4.so";
    }
}
