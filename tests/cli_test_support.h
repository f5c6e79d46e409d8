// Running zebrix-script, the built program, as a process in the tests.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <functional>
#include <unistd.h>

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `process`, set up by the caller, to its end, or for at most
// `seconds`: a run that takes longer is ended, with every process it
// started, and fails the check of its exit code. `beforeExec` runs in the
// child, after the fork.
inline Outcome RunToEnd(QProcess& process, const std::function<void()>& beforeExec, int seconds)
{
    process.setChildProcessModifier([beforeExec] {
        ::setpgid(0, 0);  // a group of its own, ended whole
        if (beforeExec)
            beforeExec();
    });
    process.start();
    if (!process.waitForFinished(seconds * 1000) || process.exitStatus() != QProcess::NormalExit) {
        if (process.processId() > 0)
            ::kill(-pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
        return {-1, process.readAllStandardOutput(),
                "<did not finish: " + process.errorString().toUtf8() + ">" + process.readAllStandardError()};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Runs `program` (zebrix-script unless another is named) to its end, as
// RunToEnd does.
inline Outcome RunProgram(const QStringList& arguments, const std::function<void()>& beforeExec = {},
                          int seconds = 120, const QString& program = QStringLiteral(ZEBRIX_SCRIPT_PROGRAM))
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    return RunToEnd(process, beforeExec, seconds);
}

// Runs `program` to its end in `folder`, with `environment` when one is
// given, the test's own otherwise.
inline Outcome RunProgramIn(const QString& folder, const QStringList& arguments,
                            const QProcessEnvironment& environment = {},
                            const QString& program = QStringLiteral(ZEBRIX_SCRIPT_PROGRAM))
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    return RunToEnd(process, {}, 120);
}
