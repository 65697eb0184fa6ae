#pragma once

// The game as a phone runs it, on the thread SDL's activity starts: the folders and the language from SDL, the
// app's Java side as the device side, a full-screen window drawn with OpenGL ES 2, and the frame loop until
// the app ends. The process's exit code.
int runPhoneApp();
