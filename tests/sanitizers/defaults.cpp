// Sanitizer settings built into the programs of a sanitizer build, so that they hold however
// the programs are started. A finding stops the program with an error.

// intercept_tls_get_addr=0: with it, LeakSanitizer's own thread crashes at exit while it
// reads the thread-local storage of a library loaded on another thread (Qt's picture plugins
// are, when the background is decoded off the window's thread). asan.supp: the libraries'
// own reports, none of ours.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:"
           "intercept_tls_get_addr=0:suppressions=" AGIRLIK_ASAN_SUPPRESSIONS;
}

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" AGIRLIK_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
