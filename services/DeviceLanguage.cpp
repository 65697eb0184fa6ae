/*
 * Asks the platform for its language on each call; nothing is cached.
 */
#include "services/DeviceLanguage.h"

#include "engine/platform/Application.h"

bool isJapaneseDevice() { return engine::Application::getCurrentLanguage() == engine::kLanguageJapanese; }

std::string deviceLanguageCode() { return isJapaneseDevice() ? "ja" : "en"; }
