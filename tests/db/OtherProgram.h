#pragma once
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// Runs the work of another program on the same data: in a process of its own, on a connection of its
// own. True when the work succeeded.
inline bool RunAsOtherProgram(const std::string& connect, const std::function<bool(QVDbase*)>& work) {
    pid_t child = fork();
    if (child == 0) {
        bool ok = false;
        {
            QVDbEnvironment environment;
            QVDbase db(&environment);
            ok = db.Connect(connect.c_str()) && work(&db);
        }
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
