// A stand-in for the engine library in the run tests. It reads the hand-off
// file from its working directory like the engine and answers with the run
// status that its project's file name asks for: "status-2.ks6d" returns 2.
// It writes nothing, as an engine that stops before opening its report.
// Without a readable hand-off file it returns 90.
#include <cstdint>
#include <fstream>
#include <string>

namespace {

std::int32_t run(std::int32_t request)
{
    if (request != 8)
        return 1;
    std::ifstream in("names.dat", std::ios::binary);
    std::string line;
    for (int i = 0; i < 5; ++i)
        if (!std::getline(in, line))
            return 90;
    const std::string key = "status-";
    const std::size_t at = line.rfind(key);
    if (at == std::string::npos)
        return 90;
    return std::stoi(line.substr(at + key.size()));
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t _IKESTRO(std::int32_t request)
{
    return run(request);
}
