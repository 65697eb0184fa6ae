# On Android jni.h is the NDK's, in its sysroot, and the VM is the app's: no JDK.
if(ANDROID)
  set(JNI_INCLUDE_DIRS "")
  return()
endif()
# Finds the JDK: jni.h (JNI::JNI), libjvm (JNI::JVM) and javac (Java_JAVAC_EXECUTABLE).
# Imported targets are local to a folder, so each folder that needs them includes this file.
# Without JAVA_HOME, the JDK is the one whose javac is on the PATH, so javac and libjvm always match.
# A cross build's toolchain file sets JAVA_HOME to the target's JDK, for jni.h and libjvm; its programs do not run
# on the build machine, so javac comes from the PATH's JDK there (the classes are the same on every machine).
if(CMAKE_CROSSCOMPILING OR (NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME}))
  find_program(MIRELO4_JAVAC javac)
  if(NOT MIRELO4_JAVAC)
    message(FATAL_ERROR
      "No javac on the PATH: run scripts/install-deps (openjdk-17-jdk-headless) or pass -DJAVA_HOME=<jdk>")
  endif()
  file(REAL_PATH "${MIRELO4_JAVAC}" javac_path)
  get_filename_component(javac_bin "${javac_path}" DIRECTORY)
  get_filename_component(path_jdk "${javac_bin}" DIRECTORY)
  if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    set(JAVA_HOME "${path_jdk}")
  endif()
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
if(CMAKE_CROSSCOMPILING)
  set(JAVA_HOME "${path_jdk}")
endif()
find_package(Java REQUIRED COMPONENTS Development)
