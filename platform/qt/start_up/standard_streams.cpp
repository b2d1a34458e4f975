// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/start_up/standard_streams.h"

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace moko {

void keepStandardStreams()
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) != -1) continue;
        // open() takes the lowest free number, which is this one; dup2 makes sure.
        const int null = open("/dev/null", O_RDWR);
        if (null != -1 && null != stream) {
            dup2(null, stream);
            close(null);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace moko
