#pragma once

class AppDelegate;

// The native entry: the platform's start-up calls it before it needs the application delegate. It writes
// one log line under the tag "main" and makes the delegate, kept for the process (one made earlier goes).
void appMain();
// The delegate appMain made, or null before it ran.
AppDelegate* appDelegate();
