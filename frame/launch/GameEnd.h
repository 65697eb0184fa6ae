#pragma once

// The game's end above the engine, as a new process would find it: the game context with what it started,
// then what the launch started around it (the reminders, the server time).
void endGame();
