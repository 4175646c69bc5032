// Times whole processes, interleaved: every round runs each case once, in
// turn, so a busy machine slows all cases alike and shows as a spread.
// Each run's wall time comes from a monotonic clock around fork and wait,
// its peak memory from the child's rusage.
//
// Usage: runner ROUNDS CASEFILE
// CASEFILE: one case a line, fields split by tabs: name, folder, stdin
// file, program, arguments... Standard output of every run goes to
// /dev/null. Prints, per case: name, median, lowest and highest ms, and the
// median peak in KiB, split by tabs.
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
  std::vector<std::string> fields;  // name, folder, stdin, program, args
  std::vector<double> ms;
  std::vector<long> kib;
};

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
    if (c.fields.size() < 4) {
      std::fprintf(stderr, "runner: a case needs name, folder, stdin and program\n");
      std::exit(1);
    }
    cases.push_back(std::move(c));
  }
  std::fclose(f);
  return cases;
}

double now_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void run_once(Case& c) {
  std::vector<char*> argv;
  for (std::size_t i = 3; i < c.fields.size(); ++i) argv.push_back(c.fields[i].data());
  argv.push_back(nullptr);
  const double start = now_ms();
  const pid_t pid = fork();
  if (pid < 0) die("cannot fork for", c.fields[0].c_str());
  if (pid == 0) {
    const int in = open(c.fields[2].c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || chdir(c.fields[1].c_str()) != 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) die("cannot wait for", c.fields[0].c_str());
  const double elapsed = now_ms() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    std::fprintf(stderr, "runner: %s failed (status %d)\n", c.fields[0].c_str(), status);
    std::exit(1);
  }
  c.ms.push_back(elapsed);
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
  std::vector<Case> cases = read_cases(argv[2]);
  for (int r = 0; r < rounds; ++r) {
    for (Case& c : cases) run_once(c);
  }
  for (const Case& c : cases) {
    std::printf("%s\t%.4f\t%.4f\t%.4f\t%ld\n", c.fields[0].c_str(), median(c.ms),
                *std::min_element(c.ms.begin(), c.ms.end()),
                *std::max_element(c.ms.begin(), c.ms.end()), median(c.kib));
  }
  return 0;
}
