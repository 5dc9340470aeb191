// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to first paint of two programs, run in turn: the time from just before each
// is started until Qt reports its first flush to the screen. Prints the medians and their
// ratio. Usage: first_paint RUNS PROGRAM BASELINE
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Qt's widget painting log announces each flush; the first one ends the measurement.
double millisecondsToFirstFlush(const char* program)
{
    int out[2];
    if (::pipe(out) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::setenv("QT_LOGGING_RULES", "qt.widgets.painting=true", 1);
        ::execl(program, program, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(out[1]);
    std::string seen;
    char buffer[4096];
    bool flushed = false;
    while (!flushed) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<std::size_t>(n));
        flushed = seen.find("qt.widgets.painting: Flushing ") != std::string::npos;
        if (seen.size() > 8192)
            seen.erase(0, seen.size() - 64);
    }
    const auto end = Clock::now();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(out[0]);
    if (!flushed) {
        std::fprintf(stderr, "%s ended without painting\n", program);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> program;
    std::vector<double> baseline;
    // One unmeasured start each fills the file cache.
    millisecondsToFirstFlush(argv[2]);
    millisecondsToFirstFlush(argv[3]);
    for (int i = 0; i < runs; ++i) {
        program.push_back(millisecondsToFirstFlush(argv[2]));
        baseline.push_back(millisecondsToFirstFlush(argv[3]));
    }
    std::printf("start-up to first paint, median of %d: %s %.1f ms, %s %.1f ms, ratio %.2f\n", runs, argv[2],
                median(program), argv[3], median(baseline), median(program) / median(baseline));
}
