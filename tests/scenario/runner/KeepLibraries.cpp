// The window's drivers (GL, the X extensions) are loaded by SDL and unloaded again when the
// window closes, leaving what they keep for the whole process unreachable at the leak check at
// exit, where it reads as leaks of an unknown module. In the runner, loaded libraries stay to
// the end of the process.
extern "C" int dlclose(void* /*handle*/) { return 0; }
