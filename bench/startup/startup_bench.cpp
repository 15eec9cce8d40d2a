// Start-up of the calculator against the bare window, measured from outside: each is started
// afresh many times, alternately, and each run ends at its window's first paint. Prints the
// medians and their ratios; passes or fails nothing.
//
//   startup_bench [ROUNDS]      (default 30; QT_QPA_PLATFORM defaults to offscreen)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double milliseconds = 0;
    double cpuMilliseconds = 0; // user + system: less disturbed by other load than wall time
    long maxResidentKiB = 0;
};

double Milliseconds(const timeval& t) {
    return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
}

Run Start(const char* path) {
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, STDERR_FILENO); // Qt's start-up chatter is not part of the report
        }
        execl(path, path, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly (status %d)\n", path, status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - begin).count(),
            Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), usage.ru_maxrss};
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    const char* const programs[] = {BARE_WINDOW, CALCULATOR};
    // Warm the page cache and fontconfig's caches for both before anything counts.
    for (const char* program : programs) {
        Start(program);
        Start(program);
    }
    std::vector<double> time[2];
    std::vector<double> cpu[2];
    std::vector<long> memory[2];
    for (int round = 0; round < rounds; ++round) {
        // Alternate which goes first, so that drift in the machine's load hits both alike.
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2;
            const Run run = Start(programs[which]);
            time[which].push_back(run.milliseconds);
            cpu[which].push_back(run.cpuMilliseconds);
            memory[which].push_back(run.maxResidentKiB);
        }
    }

    const double bareTime = Median(time[0]);
    const double calcTime = Median(time[1]);
    const double bareCpu = Median(cpu[0]);
    const double calcCpu = Median(cpu[1]);
    const long bareMemory = Median(memory[0]);
    const long calcMemory = Median(memory[1]);
    std::printf("start-up to first paint, median of %d runs each (QT_QPA_PLATFORM=%s)\n", rounds,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-14s %10s %10s %14s\n", "", "time ms", "CPU ms", "peak RSS KiB");
    std::printf("%-14s %10.1f %10.1f %14ld\n", "bare window", bareTime, bareCpu, bareMemory);
    std::printf("%-14s %10.1f %10.1f %14ld\n", "calculator", calcTime, calcCpu, calcMemory);
    std::printf("%-14s %9.3fx %9.3fx %13.3fx   (aims: time <= 1.05x, memory <= 1.03x)\n", "ratio",
                calcTime / bareTime, calcCpu / bareCpu, double(calcMemory) / double(bareMemory));
    return 0;
}
