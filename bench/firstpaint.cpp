// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to first paint of two programs, run in turn: the time from just before each
// is started until Qt reports its first flush to the screen, and the resident memory
// (VmRSS) each holds at that moment. Prints the medians and their ratios.
// Usage: first_paint RUNS PROGRAM BASELINE
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct FirstPaint {
    double milliseconds;
    double residentKb;
};

double residentKb(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string field;
    while (status >> field)
        if (field == "VmRSS:" && status >> field)
            return std::atof(field.c_str());
    return 0;
}

// Qt's widget painting log announces each flush; the first one ends the measurement.
FirstPaint firstFlush(const char* program)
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
    const double resident = residentKb(child);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(out[0]);
    if (!flushed) {
        std::fprintf(stderr, "%s ended without painting\n", program);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), resident};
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
    std::vector<double> program, baseline, programKb, baselineKb;
    // One unmeasured start each fills the file cache.
    firstFlush(argv[2]);
    firstFlush(argv[3]);
    for (int i = 0; i < runs; ++i) {
        const FirstPaint a = firstFlush(argv[2]);
        const FirstPaint b = firstFlush(argv[3]);
        program.push_back(a.milliseconds);
        baseline.push_back(b.milliseconds);
        programKb.push_back(a.residentKb);
        baselineKb.push_back(b.residentKb);
    }
    const auto range = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return std::to_string(int(v.front())) + "-" + std::to_string(int(v.back()));
    };
    std::printf("start-up to first paint, median (range) of %d: %s %.1f ms (%s), %s %.1f ms (%s), ratio %.2f\n"
                "resident at first paint: %s %.0f kB, %s %.0f kB, ratio %.2f\n",
                runs, argv[2], median(program), range(program).c_str(), argv[3], median(baseline),
                range(baseline).c_str(), median(program) / median(baseline), argv[2], median(programKb), argv[3],
                median(baselineKb), median(programKb) / median(baselineKb));
}
