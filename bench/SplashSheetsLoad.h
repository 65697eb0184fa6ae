#pragma once

// The sixteen sheets the splash preloads, put into the texture and sprite-frame caches for a benchmark and
// taken out after it.

// Whether a sheet counts as loaded only with its pixels decoded: a drawing renderer decodes them, the null
// renderer does not.
enum class SheetPixels { Required, NotRequired };

// False when a sheet did not load.
bool loadSplashSheets(SheetPixels pixels);
void forgetSplashSheets();
