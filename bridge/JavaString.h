#pragma once

#include <jni.h>

#include <string>

namespace bridge {

// A new local Java string holding the UTF-8 text, or null (with a Java exception pending) when the VM
// is out of memory.
jstring newJavaString(JNIEnv* env, const std::string& text);

// The UTF-8 text of a Java string; a null reference gives "".
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace bridge
