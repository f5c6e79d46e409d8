// Running part of a test in a child process, as another user where the test
// runs as root: rights that root passes by are tried for real.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

constexpr uid_t Nobody = 65534;

// Runs `body` in a child process and returns its wait status. `body` returns
// the child's exit code; 0 stands for success.
inline int InChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = -1;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return status;
}

// In a child: gives up root for the unprivileged user where the test runs as
// root; refuses to go on while still privileged.
inline int DropPrivileges()
{
    if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
        return 10;
    return ::geteuid() == 0 ? 11 : 0;
}
