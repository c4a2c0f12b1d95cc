#pragma once

#include <brulite/veskinputboxbase.h>

#include <stdexcept>

// A reason why no dialog can be shown, in one line for the user.
class LaunchError final : public std::runtime_error
{
public:
    explicit LaunchError(const QString &reason)
        : std::runtime_error(reason.toStdString())
    {}
};

struct CommandLine
{
    bool wantsHelp = false;
    bool isOpen = false;
    QString profile; // empty for the default profile
    DialogParams input;
};

// Takes the arguments that follow the program's name. Throws LaunchError for bad usage.
CommandLine parseCommandLine(QStringList arguments);

const char *usageText();
