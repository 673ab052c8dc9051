/*
 * Reports a broken property on stderr, then aborts so the fuzzer keeps the input.
 */
#include "fuzz_target.h"

#include <cstdio>
#include <cstdlib>

namespace kestro::fuzz {

void Finding(const std::string& what)
{
    std::fprintf(stderr, "\nFUZZ FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace kestro::fuzz
