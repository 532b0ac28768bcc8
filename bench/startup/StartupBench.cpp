// Start-up benchmark: runs each probe as a whole process, alternately, and reports the median time
// from process start to first paint and the median peak resident memory of each.
//
// Usage: startup_bench [runs] NAME=PROBE...   (runs defaults to 20)
// Prints one line per probe, "RESULT <name> <median first paint µs> <median exit µs>
// <median peak KiB>", after a readable table.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Probe {
    std::string name;
    std::string path;
    std::vector<double> first_paint_us;  // process start to the end of the first paint
    std::vector<double> exit_us;         // process start to its exit, teardown included
    std::vector<double> peak_kib;        // ru_maxrss of the child
};

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the probe once; false when it failed or never reported its first paint.
bool RunOnce(Probe& probe, bool record) {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {probe.path.data(), nullptr};

    const long long start = NowNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe.path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "%s: cannot start %s\n", probe.name.c_str(), probe.path.c_str());
        return false;
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const long long end = NowNs();

    const long long painted = std::atoll(text.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted <= start) {
        std::fprintf(stderr, "%s: no first paint (status %d)\n", probe.name.c_str(), status);
        return false;
    }
    if (record) {
        probe.first_paint_us.push_back((painted - start) / 1e3);
        probe.exit_us.push_back((end - start) / 1e3);
        probe.peak_kib.push_back(static_cast<double>(usage.ru_maxrss));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20;
    std::vector<Probe> probes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto equals = arg.find('=');
        if (equals == std::string::npos) {
            runs = std::atoi(arg.c_str());
        } else {
            probes.push_back({arg.substr(0, equals), arg.substr(equals + 1), {}, {}, {}});
        }
    }
    if (runs < 1 || probes.empty()) {
        std::fprintf(stderr, "usage: %s [runs] NAME=PROBE...\n", argv[0]);
        return 2;
    }

    // One unrecorded run of each warms the page cache, then the probes take turns so that a
    // change in the machine's load falls on all of them alike.
    for (auto& probe : probes) {
        if (!RunOnce(probe, false)) return 1;
    }
    for (int run = 0; run < runs; ++run) {
        for (auto& probe : probes) {
            if (!RunOnce(probe, true)) return 1;
        }
    }

    std::printf("%-18s %8s %14s %12s %12s\n", "probe", "runs", "first paint", "exit", "peak RSS");
    for (const auto& probe : probes) {
        std::printf("%-18s %8d %11.0f µs %9.0f µs %8.0f KiB\n", probe.name.c_str(), runs,
                    Median(probe.first_paint_us), Median(probe.exit_us), Median(probe.peak_kib));
    }
    for (const auto& probe : probes) {
        std::printf("RESULT %s %.0f %.0f %.0f\n", probe.name.c_str(), Median(probe.first_paint_us),
                    Median(probe.exit_us), Median(probe.peak_kib));
    }
    return 0;
}
