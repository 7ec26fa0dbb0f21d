// Linked into every program of the sanitizer build.

// Mesa keeps a few kilobytes for the life of the process, and so does D-Bus, which SDL opens for a desktop window and
// leaves open, since shutting it down would pull it away from other libraries in the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libdbus-1.so\n";
}

// A library that has been unloaded has no name that a suppression could match, so none is.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
