# Cross build for arm64 Linux with Debian's cross compiler (crossbuild-essential-arm64) against Debian's multiarch
# libraries (the :arm64 packages of scripts/install-deps --arm). CTest runs the tests under qemu, and the tests run
# the programs they start under the same emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# Without -L: the multiarch libc6:arm64 puts the loader where the programs look for it, and the cross toolchain's
# own libc under /usr/aarch64-linux-gnu, mixed with it, hangs every program that starts a thread.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64-static)
# The target's libraries and .pc files only; the host's would link but not run.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# The target's JDK gives jni.h and libjvm; javac and java stay the host's (the classes are the same everywhere).
set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-arm64)
