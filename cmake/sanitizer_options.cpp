// Linked into every program of a sanitized build.

extern "C" const char* __asan_default_options();

// This compiler's leak checker misreads the dynamic thread-local blocks of the GL libraries, and then crashes at exit
// after a clean run. Without following those calls it still finds the blocks through each thread's own storage.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
