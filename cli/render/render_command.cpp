#include "render_command.h"

#include <algorithm>
#include <cstring>

namespace kestro::render {

namespace {

// Filled by the registrations while static objects are built; a function's
// static, so it exists before the first of them runs.
std::vector<RenderCommand>& Registry()
{
    static std::vector<RenderCommand> commands;
    return commands;
}

} // namespace

RenderCommandRegistration::RenderCommandRegistration(const RenderCommand& command)
{
    Registry().push_back(command);
}

std::vector<RenderCommand> RenderCommands()
{
    std::vector<RenderCommand> commands = Registry();
    std::sort(commands.begin(), commands.end(),
              [](const RenderCommand& a, const RenderCommand& b) { return std::strcmp(a.name, b.name) < 0; });
    return commands;
}

} // namespace kestro::render
