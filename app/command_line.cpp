/*
 * Turns the argument list into either an exit status or the file name for the window. Parsing
 * comes first, then help, version and the number of files are looked at in that order, and the
 * first that applies decides. For help and version the result of Print becomes the exit status; a
 * usage error gives 2 whether or not its message could be written.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

const QString ProgramName = QStringLiteral("GUI_ZEBRIX");

// Status 0 when the whole text reached the stream, 1 when it did not (a
// closed pipe, a full disk).
int Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size());
    // A short text may only fill the stream's buffer, so a failed write can first show at the
    // flush.
    return written && std::fflush(stream) == 0 ? 0 : 1;
}

ProgramStart UsageError(const QString& message)
{
    // One call puts in both arguments, so a % sequence inside the message stays as it is.
    Print(stderr, QCoreApplication::translate("CommandLine", "%1: %2\nTry '%1 --help' for more information.\n")
                      .arg(ProgramName, message));
    return {2, {}};
}

}  // namespace

ProgramStart ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Describe a software setup and save it as a ZEBRIX setup script (.zbrx).\n"
                                    "With SCRIPT.zbrx, the window opens that script. A file name that begins\n"
                                    "with '-' follows '--'."));
    // Not Qt's own help option, whose --help-all would list options of the
    // toolkit that this program does not document.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Print this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QCoreApplication::translate("CommandLine", "Print the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("SCRIPT.zbrx"),
                                 QCoreApplication::translate("CommandLine", "The setup script to open."),
                                 QStringLiteral("[SCRIPT.zbrx]"));

    // parse() hands errors back, where process() would end the program itself.
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    // Help wins when --version or too many files are given with it.
    if (parser.isSet(help))
        return {Print(stdout, parser.helpText()), {}};
    if (parser.isSet(version))
        return {Print(stdout, QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(GUI_ZEBRIX_VERSION))), {}};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return UsageError(QCoreApplication::translate("CommandLine", "one setup script at most, not %1: %2")
                              .arg(files.size())
                              .arg(files.join(QStringLiteral(", "))));
    // With no file named, value(0) gives an empty string.
    return {std::nullopt, files.value(0)};
}
