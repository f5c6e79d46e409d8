// Running zebrix-script, the built program, as a process in the tests.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <functional>

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `program` (zebrix-script unless another is named) to its end, or for
// at most `seconds`: a run that takes longer is ended and fails the check
// of its exit code. `beforeExec` runs in the child, after the fork.
inline Outcome RunProgram(const QStringList& arguments, const std::function<void()>& beforeExec = {},
                          int seconds = 120, const QString& program = QStringLiteral(ZEBRIX_SCRIPT_PROGRAM))
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (beforeExec)
        process.setChildProcessModifier(beforeExec);
    process.start();
    if (!process.waitForFinished(seconds * 1000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {-1, process.readAllStandardOutput(),
                "<did not finish: " + process.errorString().toUtf8() + ">" + process.readAllStandardError()};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
