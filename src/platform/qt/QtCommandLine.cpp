/*
 * Parses the program's command line with QCommandLineParser into help, version, the window with an
 * optional game folder, a script command with its arguments, or a usage error. It also builds the
 * help and version texts. Options registers help, version and one flag per entry of
 * kScriptCommands, in that table's order. Parse then checks, in order: the parse itself, help,
 * version, that at most one command is given, and the positional argument count.
 */
#include "platform/qt/QtCommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <vector>

#include "cli/ScriptCommandTable.h"

namespace tessarine {
namespace {

// The explicit size lets the view's bytes be read as UTF-8 without needing a terminating null.
QString Text(std::string_view Value) {
    return QString::fromUtf8(Value.data(), static_cast<qsizetype>(Value.size()));
}

// The parser with every option of the program; the command options are flags, and their
// arguments are the positional arguments that follow.
struct Options {
    QCommandLineParser Parser;
    QCommandLineOption Help{QStringList{"h", "help"}, "Shows this help and ends."};
    QCommandLineOption Version{QStringList{"v", "version"}, "Prints the version and ends."};
    // Holds one option per entry of kScriptCommands at the same index, which is what lets Parse
    // test Commands[i] against kScriptCommands[i].
    std::vector<QCommandLineOption> Commands;

    Options() {
        Parser.setApplicationDescription(
            "Tessarine, an editor for the tiles and tile maps of a game's \"DUNE.PAK\".\n"
            "Without a command option it opens its window, on GAME_FOLDER when one is given.\n"
            "With one it runs that command without a window and ends: exit status 0 when the\n"
            "work is done, 1 when it is refused (the reason on standard error, every file as\n"
            "it was), 2 for a usage error.");
        Parser.addOption(Help);
        Parser.addOption(Version);
        for (const ScriptCommandEntry& entry : kScriptCommands) {
            // Each command's help line reads as its arguments, a colon, then its description.
            Commands.emplace_back(Text(entry.Name),
                                  Text(entry.Arguments) + ": " + Text(entry.Description));
            Parser.addOption(Commands.back());
        }
        Parser.addPositionalArgument("GAME_FOLDER", "The game folder that holds \"DUNE.PAK\".",
                                     "[GAME_FOLDER]");
    }
};

QtCommandLine::Parsed UsageError(const QString& Problem) {
    QtCommandLine::Parsed parsed;
    parsed.What = QtCommandLine::Kind::UsageError;
    parsed.Problem = Problem.toStdString();
    return parsed;
}

}  // namespace

QtCommandLine::Parsed QtCommandLine::Parse(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // Arguments are read in the local 8-bit encoding, and positional ones are turned back into
        // text the same way further on.
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    Options options;
    QCommandLineParser& parser = options.Parser;
    // An unknown option or other parse failure is reported with the parser's own error text.
    if (!parser.parse(arguments)) {
        return UsageError(parser.errorText());
    }
    Parsed parsed;
    // Help is checked before version and before any command, so "-h" together with a command gives
    // the help.
    if (parser.isSet(options.Help)) {
        parsed.What = Kind::Help;
        return parsed;
    }
    if (parser.isSet(options.Version)) {
        parsed.What = Kind::Version;
        return parsed;
    }
    const QStringList positional = parser.positionalArguments();
    const ScriptCommandEntry* command = nullptr;
    for (std::size_t i = 0; i < kScriptCommands.size(); ++i) {
        if (!parser.isSet(options.Commands[i])) {
            continue;
        }
        // A second command flag is refused, naming the one found first in table order and then
        // this one.
        if (command != nullptr) {
            return UsageError("Only one command at a time: --" + Text(command->Name) + " and --" +
                              Text(kScriptCommands[i].Name) + " were given.");
        }
        command = &kScriptCommands[i];
    }
    if (command == nullptr) {
        // Without a command, at most one positional argument is allowed; none leaves Folder empty.
        if (positional.size() > 1) {
            return UsageError("The window takes one game folder, not " +
                              QString::number(positional.size()) + " arguments.");
        }
        parsed.Folder =
            positional.isEmpty() ? std::string() : positional.front().toLocal8Bit().toStdString();
        return parsed;
    }
    // For example, a command whose ArgumentCount is 2, given one argument, reports "--name takes
    // <its Arguments>; 1 argument was given."
    if (positional.size() != command->ArgumentCount) {
        return UsageError("--" + Text(command->Name) + " takes " + Text(command->Arguments) + "; " +
                          QString::number(positional.size()) +
                          (positional.size() == 1 ? " argument was" : " arguments were") +
                          " given.");
    }
    parsed.What = Kind::Script;
    // The command is stored by its table name, without the leading dashes.
    parsed.Request.Command = std::string(command->Name);
    for (const QString& argument : positional) {
        parsed.Request.Arguments.push_back(argument.toLocal8Bit().toStdString());
    }
    return parsed;
}

std::string QtCommandLine::HelpText() {
    // Qt names the program by the path it was started with; the help names it as installed.
    QString text = Options().Parser.helpText();
    // If there is no space, indexOf gives -1, so nameStart is 0 and the test below fails; the text
    // is also kept as Qt wrote it when " [options]" is missing or comes before the name.
    const qsizetype nameStart = text.indexOf(' ') + 1;
    const qsizetype nameEnd = text.indexOf(" [options]");
    if (nameStart > 0 && nameEnd > nameStart) {
        text.replace(nameStart, nameEnd - nameStart, "tessarine");
    }
    return text.toStdString();
}

std::string QtCommandLine::VersionText() {
    // TESSARINE_VERSION has to expand to a string literal, which is joined to the prefix at
    // compile time.
    return "tessarine " TESSARINE_VERSION;
}

}  // namespace tessarine
