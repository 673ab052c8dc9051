#pragma once
// The commands of kestro-render, the companion of kestro that draws: it links
// the Core tier of the interactive program and its one graph painter, with Qt
// Gui on the offscreen platform and never Qt Widgets, so it runs where no
// screen is. `kestro NAME ...` starts `kestro-render NAME ...` from its own
// folder for every command registered here.
//
// Adding a command takes one file and one line:
//   1. cli/render/NAME_command.cpp defines the setup function and registers it
//      at the end of the file:
//
//        RenderAction AddNameCommand(CLI::App& command, const RenderContext& context)
//        {
//            auto options = std::make_shared<NameOptions>();
//            command.add_option(...);                  // its arguments and options
//            return [options, context] { return RunName(*options, context); };
//        }
//        const RenderCommandRegistration kName{{"name", "What it makes", &AddNameCommand}};
//
//   2. the file's line in the source list of kestro-render (cli/render/CMakeLists.txt).
//
// The setup runs before the command line is parsed and adds the command's
// options to its subcommand; the action it returns runs only when that
// command was named, after parsing, and returns the exit code (0 done, 1 some
// work could not be done, 2 reserved for a wrong command line). Messages the
// Core tier shows (MessageLayer) are written to standard error.

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

namespace kestro::render {

inline constexpr int kExitDone = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;

struct RenderContext {
    // How the user named the program: "kestro" when started by it, else
    // "kestro-render"; messages begin with it and the command.
    std::string program;
};

using RenderAction = std::function<int()>;
using RenderCommandSetup = RenderAction (*)(CLI::App& command, const RenderContext& context);

struct RenderCommand {
    const char* name;
    const char* description;
    RenderCommandSetup setup;
};

// Registers a command while the program starts (a namespace-scope object in
// the command's file).
class RenderCommandRegistration {
public:
    explicit RenderCommandRegistration(const RenderCommand& command);
};

// Every registered command, by name.
std::vector<RenderCommand> RenderCommands();

} // namespace kestro::render
