// The program's own command line: GUI_ZEBRIX [SCRIPT.zbrx], --help and
// --version.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a start asks for: the window, with the script to open in it (none when
// empty), or an exit status with no window at all.
struct ProgramStart {
    std::optional<int> exitStatus;
    QString scriptFile;
};

// Reads the program's arguments, its own name first and Qt's options already
// taken out by the application object. --help and --version print to
// standard output and end the program with status 0; an unknown option or
// more than one file is a usage error, printed on standard error, status 2.
ProgramStart ReadCommandLine(const QStringList& arguments);
