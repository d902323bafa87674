// Linked into every program of a sanitized build: the one list of leaks that are not ours.

#include <fontconfig/fontconfig.h>
#include <sanitizer/lsan_interface.h>

/// Fontconfig loses a pattern while it reads the system's configuration. Only that reading is excused, so a pattern
/// that we lose is still reported.
[[gnu::constructor]] static void ReadFontConfiguration() {
    const __lsan::ScopedDisabler excused;
    FcInit();
}

extern "C" {

/// SDL leaves the bus open, for other libraries may be using it.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

/// A table of what was suppressed would spoil what the programs promise about their standard error.
const char* __lsan_default_options() { return "print_suppressions=0"; }

/// GCC 12's runtime guesses the size of a loaded library's thread-local block from its address, and when it guesses
/// wrong the leak check crashes. Such blocks are searched for pointers without the guess, too.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

/// Keeps libraries loaded. What Mesa's driver holds in its globals would otherwise seem lost once it is unloaded, and
/// in no library that could be named above.
int dlclose(void*) { return 0; }
}
