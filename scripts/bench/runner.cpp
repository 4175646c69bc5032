// Times whole processes, interleaved: every round runs each case once, in
// turn, so a busy machine slows all cases alike and shows as a spread.
// Each run's wall time comes from a monotonic clock around fork and wait,
// its peak memory from the child's rusage.
//
// Usage: runner ROUNDS CASEFILE
// CASEFILE: one case a line, fields split by tabs: name, base, folder,
// stdin file, program, arguments... where base names an earlier case (or
// is "-"). Standard output of every run goes to /dev/null. Prints, per
// case, split by tabs: name; the median, lowest and highest wall ms; the
// median CPU ms (user and system); the median peak in KiB; and the median
// over rounds of this run's wall and CPU ms less its base's in the same
// round, which keeps out most of what a busy machine adds to both.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Case {
  std::vector<std::string> fields;  // name, base, folder, stdin, program, args
  int base = -1;                    // index of the base case
  std::vector<double> ms;
  std::vector<double> cpu_ms;
  std::vector<long> kib;
};

enum Field { name_field, base_field, folder_field, stdin_field, program_field };

[[noreturn]] void die(const char* what, const char* detail) {
  std::fprintf(stderr, "runner: %s %s: %s\n", what, detail, std::strerror(errno));
  std::exit(1);
}

std::vector<Case> read_cases(const char* path) {
  std::FILE* f = std::fopen(path, "r");
  if (f == nullptr) die("cannot open", path);
  std::vector<Case> cases;
  char line[4096];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    line[std::strcspn(line, "\n")] = '\0';
    if (line[0] == '\0') continue;
    Case c;
    for (char* field = std::strtok(line, "\t"); field != nullptr;
         field = std::strtok(nullptr, "\t")) {
      c.fields.emplace_back(field);
    }
    if (c.fields.size() <= program_field) {
      std::fprintf(stderr, "runner: a case needs name, base, folder, stdin and program\n");
      std::exit(1);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
      if (cases[i].fields[name_field] == c.fields[base_field]) c.base = static_cast<int>(i);
    }
    cases.push_back(std::move(c));
  }
  std::fclose(f);
  return cases;
}

double ms_of(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

double now_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void run_once(Case& c) {
  std::vector<char*> argv;
  for (std::size_t i = program_field; i < c.fields.size(); ++i) argv.push_back(c.fields[i].data());
  argv.push_back(nullptr);
  const double start = now_ms();
  const pid_t pid = fork();
  if (pid < 0) die("cannot fork for", c.fields[name_field].c_str());
  if (pid == 0) {
    const int in = open(c.fields[stdin_field].c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || chdir(c.fields[folder_field].c_str()) != 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) die("cannot wait for", c.fields[name_field].c_str());
  const double elapsed = now_ms() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    std::fprintf(stderr, "runner: %s failed (status %d)\n", c.fields[name_field].c_str(), status);
    std::exit(1);
  }
  c.ms.push_back(elapsed);
  c.cpu_ms.push_back(ms_of(usage.ru_utime) + ms_of(usage.ru_stime));
  c.kib.push_back(usage.ru_maxrss);
}

template <typename T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : static_cast<T>((v[n / 2 - 1] + v[n / 2]) / 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: runner ROUNDS CASEFILE\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  if (rounds < 1) {
    std::fprintf(stderr, "runner: ROUNDS must be at least 1\n");
    return 2;
  }
  std::vector<Case> cases = read_cases(argv[2]);
  for (int r = 0; r < rounds; ++r) {
    for (Case& c : cases) run_once(c);
  }
  for (const Case& c : cases) {
    std::vector<double> wall_less_base;
    std::vector<double> cpu_less_base;
    for (std::size_t r = 0; r < c.ms.size(); ++r) {
      const Case* base = c.base >= 0 ? &cases[static_cast<std::size_t>(c.base)] : nullptr;
      wall_less_base.push_back(base ? c.ms[r] - base->ms[r] : c.ms[r]);
      cpu_less_base.push_back(base ? c.cpu_ms[r] - base->cpu_ms[r] : c.cpu_ms[r]);
    }
    std::printf("%s\t%.4f\t%.4f\t%.4f\t%.4f\t%ld\t%.4f\t%.4f\n", c.fields[name_field].c_str(),
                median(c.ms), *std::min_element(c.ms.begin(), c.ms.end()),
                *std::max_element(c.ms.begin(), c.ms.end()), median(c.cpu_ms), median(c.kib),
                median(wall_less_base), median(cpu_less_base));
  }
  return 0;
}
