#include "commandline.h"

namespace {

constexpr char ProfileOption[] = "--profile";

LaunchError usageError(const QString &problem)
{
    return LaunchError(problem + "; see veskhost --help");
}

bool parseMode(const QString &mode)
{
    if (mode != "open" && mode != "save")
        throw usageError(QString(R"(expected "open" or "save", not "%1")").arg(mode));
    return mode == "open";
}

QString parseProfile(const QString &folder)
{
    if (folder.isEmpty())
        throw usageError("--profile needs a folder");
    return folder;
}

void parseEntry(const QString &entry, DialogParams &input)
{
    if (entry.startsWith('-'))
        throw usageError(QString(R"(unknown option "%1")").arg(entry));
    const int separator = entry.indexOf('=');
    if (separator <= 0)
        throw usageError(QString(R"(expected Key=Value, not "%1")").arg(entry));
    input.insert(entry.left(separator), entry.mid(separator + 1));
}

} // namespace

CommandLine parseCommandLine(QStringList arguments)
{
    CommandLine command;
    command.wantsHelp = arguments.contains("--help") || arguments.contains("-h");
    if (command.wantsHelp)
        return command;
    if (arguments.isEmpty())
        throw usageError(R"(expected "open" or "save")");

    command.isOpen = parseMode(arguments.takeFirst());
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == ProfileOption)
            command.profile = parseProfile(arguments.isEmpty() ? QString() : arguments.takeFirst());
        else if (argument.section('=', 0, 0) == ProfileOption)
            command.profile = parseProfile(argument.section('=', 1));
        else
            parseEntry(argument, command.input);
    }
    return command;
}

const char *usageText()
{
    return R"(Usage: veskhost open|save [--profile DIR] [Key=Value ...]

Shows one file dialog, as a program of the office suite would, and prints its result:
  {"files": [the chosen paths], "output": {the output keys}}

  --profile DIR  The folder with the host's options, settings and cloud (docs/profile.md).
                 The default is "veskhost" in your data folder, created on first use.
  Key=Value      One entry of the dialog's input map (docs/keys.md).
  -h, --help     Shows this text.

Exit status: 0 when something was chosen, 1 when nothing was, 2 when no dialog could be shown.

Examples:
  veskhost open 'Filters=Documents|*.docx;*.odt|All files|*.*' AllowMultiSel=true
  veskhost open IsOpenDirDialog=true 'Title=Choose a folder'
  veskhost save InitialName=Report DefaultExt=docx 'Filters=Document|*.docx' \
      IsConfirmOverwrite=true BusinessFrom=Export InitialDir="$HOME"
)";
}
