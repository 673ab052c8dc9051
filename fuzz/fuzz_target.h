#pragma once
// What every fuzz target defines. A target is one source file holding
// LLVMFuzzerTestOneInput and the seeds it starts from; it is built with the
// deterministic mutation driver of this folder (CTest, any compiler) and, in a
// clang build with KESTRO_FUZZ=ON, with libFuzzer's main (tools/fuzz-long.sh).
//
// A target checks more than "no crash": where the code under test promises
// something (a status in its list, only its own error class, a file that
// saves back to itself), the target calls Finding() when the promise breaks,
// and both drivers count that as a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace kestro::fuzz {

// The inputs fuzzing starts from, built from the files in tests/data/ and
// examples/ in the target's input form.
std::vector<std::string> Seeds();

// Words worth inserting into the target's inputs: the driver's mutations use
// them, and libFuzzer gets them as its dictionary.
std::vector<std::string> Dictionary();

// A promise of the code under test did not hold: reports it on standard
// error and aborts.
[[noreturn]] void Finding(const std::string& what);

} // namespace kestro::fuzz
