// kestro-render: draws what KESTRO shows without a window (render_command.h).
#include "render_command.h"

#include "MessageLayer.h"
#include "runner/version.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kestro::render;

// The Core tier's messages (a damaged project file, say) as lines on
// standard error; a question takes the answer that loses nothing.
class StandardErrorMessages final : public kestro::MessagePresenter {
public:
    explicit StandardErrorMessages(std::string program) : program_(std::move(program)) {}
    kestro::MessageAnswer Present(kestro::MessageKind kind, const QString& text) override
    {
        QString line = text;
        line.replace(u'\r', u' ');
        std::cerr << program_ << ": " << line.toStdString() << '\n';
        return kestro::CautiousAnswer(kind);
    }

private:
    std::string program_;
};

// Qt's own notes (a missing runtime folder, font fallbacks) are not the
// user's business; its errors are.
void QtMessagesToStandardError(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "Qt: " << text.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    RenderContext context;
    context.program = argc > 0 && std::filesystem::path(argv[0]).filename() == "kestro" ? "kestro" : "kestro-render";

    CLI::App app{"KESTRO " + std::string(kestro::runner::kVersionText) +
                 ": the graphs of analysed projects as pictures, without a window or a screen."};
    app.name(context.program);
    app.set_version_flag("--version", context.program + " " + std::string(kestro::runner::kVersionText));
    app.require_subcommand(1);

    std::vector<std::pair<CLI::App*, RenderAction>> commands;
    for (const RenderCommand& command : RenderCommands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.description);
        commands.emplace_back(sub, command.setup(*sub, context));
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(e);
        std::string where = context.program;
        for (const auto& [sub, action] : commands)
            if (sub->parsed())
                where += " " + sub->get_name();
        std::cerr << where << ": " << e.what() << "\nSee " << where << " --help.\n";
        return kExitUsage;
    }

    // Drawing text needs a Gui application; the offscreen platform needs no
    // screen, so the program runs on a server, in CI and over ssh alike.
    // Qt's own options are not taken from the user's command line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtMessagesToStandardError);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    StandardErrorMessages messages(context.program);
    kestro::MessagePresenterScope scope(messages);

    for (const auto& [sub, action] : commands)
        if (sub->parsed())
            return action();
    return kExitUsage;
}
