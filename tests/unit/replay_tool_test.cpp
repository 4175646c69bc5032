// The replay tool's command line and its transcript, run as other tests run
// it: in a folder of its own, keys on standard input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace qv {
namespace {

struct ReplayRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the tool in a folder of its own (with no data files unless the
// files of `world` are copied there), with `keys` as input.
ReplayRun replay(const std::string& options, const std::string& keys,
                 const std::filesystem::path& world = {}) {
  const test::ScratchFolder dir;
  if (!world.empty()) {
    for (const auto& e : std::filesystem::directory_iterator(world)) {
      if (e.is_regular_file()) std::filesystem::copy(e.path(), dir.path());
    }
  }
  dir.write("keys", keys);
  const std::string command =
      "cd '" + dir.path().string() + "' && '" QV_REPLAY_TOOL "' " + options + " <keys >out 2>err";
  ReplayRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = slurp(dir.path() / "out");
  run.err = slurp(dir.path() / "err");
  return run;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::string fatal_line = "Fatal internal error - hit [RETURN] to exit.";

TEST(ReplayTool, UnknownOptionsGiveUsageAndStatus2) {
  for (const char* options :
       {"--bogus", "--seed", "--seed many", "--seed -1", "extra", "--restore", "--restore ''"}) {
    const ReplayRun run = replay(options, "");
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_NE(run.err.find("Usage: quorvane-replay"), std::string::npos) << options;
    EXPECT_EQ(run.out, "") << options;
  }
}

// Without data files the game takes the fatal path; with no key left to
// answer it, the run ends there with status 1 and the message on screen.
TEST(ReplayTool, InputRunningOutOnTheFatalPathGivesStatus1) {
  const ReplayRun run = replay("--seed 1", "");
  EXPECT_EQ(run.status, 1);
  const auto lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "==== screen ====");
  EXPECT_EQ(lines[1], fatal_line);
}

// Answered, the fatal path ends the program: the screen is cleared, so the
// message is among the rows gone, and the final screen is blank.
TEST(ReplayTool, TheProgramsEndPrintsTheRowsGoneThenTheFinalScreen) {
  const ReplayRun run = replay("--seed 1 --attrs", "\n");
  EXPECT_EQ(run.status, 1);
  const auto lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 25u + 1u + 25u * 3u);
  EXPECT_EQ(lines[0], fatal_line);
  EXPECT_EQ(lines[25], "==== screen ====");
  EXPECT_EQ(lines[26], "");
  EXPECT_EQ(lines[27], "fg:" + std::string(80, '3'));  // cleared in the text colours
  EXPECT_EQ(lines[28], "bg:" + std::string(80, '0'));
  EXPECT_NE(run.err.find("Word.Fil"), std::string::npos);
}

// DEL (127) is the Backspace of a key stream, in the middle of a line as
// anywhere: "nx", DEL, Return plays exactly as "n", Return.
TEST(ReplayTool, DelInTheMiddleOfALineTakesBackTheLastKey) {
  const ReplayRun edited = replay("--seed 1", "\n\nnx\x7f\n", QV_SHIPPED_WORLD);
  const ReplayRun plain = replay("--seed 1", "\n\nn\n", QV_SHIPPED_WORLD);
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(plain.out.find(">N\n"), std::string::npos) << plain.out;
  EXPECT_EQ(edited.status, plain.status);
  EXPECT_EQ(edited.out, plain.out);
}

// Keys are read as the game asks for them: a run that ends the program ends
// while its standard input is still open, where a tool that read all of
// its input first would wait for the end of it for good.
TEST(ReplayTool, ReadsKeysAsTheGameAsksForThem) {
  const test::ScratchFolder dir;
  const std::string out = (dir.path() / "out").string();
  int keys[2];
  ASSERT_EQ(::pipe(keys), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int to = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (to < 0 || nowhere < 0 || ::chdir(dir.path().c_str()) != 0) ::_exit(126);
    ::dup2(keys[0], 0);
    ::dup2(to, 1);
    ::dup2(nowhere, 2);
    ::close(keys[1]);
    ::execl(QV_REPLAY_TOOL, QV_REPLAY_TOOL, "--seed", "1", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(keys[0]);
  // No data files: Return answers the fatal path, which ends the program.
  ASSERT_EQ(::write(keys[1], "\n", 1), 1);
  int status = 0;
  bool ended = false;
  for (int waited_ms = 0; waited_ms < 20000 && !ended; waited_ms += 10) {
    ended = ::waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) ::usleep(10000);
  }
  ::close(keys[1]);
  if (!ended) ::waitpid(pid, &status, 0);
  EXPECT_TRUE(ended) << "the tool waited for the end of its input";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  const auto lines = lines_of(slurp(out));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], fatal_line);
}

// --restore starts where a save left off: after the same commands, the
// status line (room, score, moves) is the one of the game played through.
TEST(ReplayTool, RestoreStartsFromTheSavedGame) {
  const test::ScratchFolder saves;
  const std::string keep = "--seed 1 --saves '" + saves.path().string() + "'";
  const ReplayRun saving = replay(keep, "\n\nn\ne\nsave\nx\n", QV_SHIPPED_WORLD);
  ASSERT_EQ(saving.status, 0) << saving.err;
  const std::string restore = "--seed 1 --restore '" + (saves.path() / "x.SAV").string() + "'";
  const ReplayRun resumed = replay(restore, "i\nn\n", QV_SHIPPED_WORLD);
  const ReplayRun played = replay(keep, "\n\nn\ne\nsave\nx\ni\nn\n", QV_SHIPPED_WORLD);
  EXPECT_EQ(resumed.status, 0) << resumed.err;
  const auto status_line = [](const std::string& out) {
    return lines_of(out.substr(out.find("==== screen ====")))[1];
  };
  EXPECT_EQ(status_line(resumed.out), status_line(played.out));
  EXPECT_NE(resumed.out.find(">I\n"), std::string::npos) << resumed.out;
}

// A save that is missing, or of another world, ends the run before any
// play: status 2, the reason, and no transcript.
TEST(ReplayTool, ASaveThatCannotBeRestoredGivesStatus2) {
  const std::string other = std::string(QV_FIXTURE_WORLDS) + "/describe/story.beg";
  for (const std::string& file : {std::string("/nonexistent/x.SAV"), other}) {
    const ReplayRun run = replay("--seed 1 --restore '" + file + "'", "i\n", QV_SHIPPED_WORLD);
    EXPECT_EQ(run.status, 2) << file;
    EXPECT_NE(run.err.find("quorvane-replay: cannot restore " + file + ": "), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "") << file;
  }
}

}  // namespace
}  // namespace qv
