/*
 * Converts between Java strings and UTF-8 through UTF-16 units, passing lengths explicitly so that
 * an embedded NUL does not end the text.
 */
#include "bridge/JavaString.h"

#include "bridge/Utf16.h"

namespace bridge {

jstring newJavaString(JNIEnv* env, const std::string& text) {
  const std::u16string units = utf8ToUtf16(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
  if (!text) return "";
  std::u16string units(static_cast<size_t>(env->GetStringLength(text)), u'\0');
  // Copies into our own buffer, so there are no characters to release afterwards.
  env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return utf16ToUtf8(units);
}

}  // namespace bridge
