# Cross build for armv7 Linux with Debian's cross compiler (crossbuild-essential-armhf) against Debian's multiarch
# libraries (the :armhf packages of scripts/install-deps --arm). CTest runs the tests under qemu, and the tests run
# the programs they start under the same emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
# Without -L: the multiarch libc6:armhf puts the loader where the programs look for it, and the cross toolchain's
# own libc under /usr/arm-linux-gnueabihf, mixed with it, hangs every program that starts a thread.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-arm-static)
# The target's libraries and .pc files only; the host's would link but not run.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# The target's JDK gives jni.h and libjvm; javac and java stay the host's (the classes are the same everywhere).
set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-armhf)
