// A stand-in for the engine library in binder tests. Built twice: without any
// entry point, and exporting only the plain name "IKESTRO".
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t KESTRO_STAND_IN_MARK() { return 0; }

#ifdef KESTRO_STAND_IN_EXPORTS_IKESTRO
// Returns a status no engine returns, so the test can tell who answered.
extern "C" __attribute__((visibility("default"))) std::int32_t IKESTRO(std::int32_t request) { return 40 + request; }
#endif
