#include "data/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "scratch_folder.h"

namespace qv {
namespace {

// A directory_iterator gives entries in no fixed order; the set makes the comparisons independent
// of it.
std::set<std::string> names_in(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.insert(e.path().filename().string());
  return names;
}

TEST(WriteResult, EachFailureIsToldAsThePlayerMeetsIt) {
  const std::pair<int, WriteResult> cases[] = {
      {ENOSPC, WriteResult::disk_full},
      {EDQUOT, WriteResult::disk_full},
      {EFBIG, WriteResult::disk_full},
      {EROFS, WriteResult::write_protected},
      {EACCES, WriteResult::write_protected},
      {EPERM, WriteResult::write_protected},
      {EIO, WriteResult::failed},
      {EISDIR, WriteResult::failed},
  };
  for (const auto& [error, result] : cases) {
    EXPECT_EQ(write_result_of(error), result) << std::strerror(error);
  }
}

// A written file is as readable as any the player writes: 0666 less the
// umask, not the private mode its temporary file is made with.
TEST(ReplaceFile, TheFileHasTheModeTheUmaskLeaves) {
  test::ScratchFolder dir;
  const std::pair<mode_t, mode_t> cases[] = {{022, 0644}, {0, 0666}, {077, 0600}, {027, 0640}};
  for (const auto& [mask, mode] : cases) {
    const mode_t old_mask = ::umask(mask);
    const WriteReport report = replace_file(dir.path() / "game.SAV", "saved");
    ::umask(old_mask);
    ASSERT_TRUE(report.ok()) << report.detail;
    struct stat status {};
    ASSERT_EQ(::stat((dir.path() / "game.SAV").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode) << "umask " << std::oct << mask;
  }
}

TEST(ReplaceFiles, ReplacesEveryFileOrNone) {
  test::ScratchFolder dir;
  dir.write("one", "old one");
  dir.write("two", "old two");
  std::filesystem::create_directory(dir.path() / "three");  // cannot be replaced by a file

  // The name that cannot be replaced comes last, so the two before it show that no earlier
  // replacement is left standing.
  const FilesReport failed = replace_files({{dir.path() / "one", "new one"},
                                            {dir.path() / "two", "new two"},
                                            {dir.path() / "three", "new three"}});
  EXPECT_EQ(failed.report.result, WriteResult::failed);
  EXPECT_EQ(failed.report.detail, "Is a directory");
  EXPECT_EQ(failed.failed_file, dir.path() / "three");
  EXPECT_EQ(test::file_text(dir.path() / "one"), "old one");
  EXPECT_EQ(test::file_text(dir.path() / "two"), "old two");
  EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"one", "two", "three"}));

  std::filesystem::remove(dir.path() / "three");
  const FilesReport done = replace_files({{dir.path() / "one", "new one"},
                                          {dir.path() / "two", "new two"},
                                          {dir.path() / "three", "new three"}});
  EXPECT_TRUE(done.report.ok()) << done.report.detail;
  EXPECT_EQ(test::file_text(dir.path() / "one"), "new one");
  EXPECT_EQ(test::file_text(dir.path() / "three"), "new three");
  EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"one", "two", "three"}));
}

TEST(PendingFile, TwoWritersOfOneFileNeverShareATemporaryFile) {
  test::ScratchFolder dir;
  PendingFile first(dir.path() / "cave.SAV");
  PendingFile second(dir.path() / "cave.SAV");
  ASSERT_TRUE(first.write("first").ok());
  ASSERT_TRUE(second.write("second").ok());
  // Nothing is committed yet, so these are the two temporary files; a shared one would give a size
  // of 1.
  EXPECT_EQ(names_in(dir.path()).size(), 2u);
  ASSERT_TRUE(second.commit().ok());
  ASSERT_TRUE(first.commit().ok());
  // The last commit wins, whichever was written first.
  EXPECT_EQ(test::file_text(dir.path() / "cave.SAV"), "first");
  EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"cave.SAV"}));
}

}  // namespace
}  // namespace qv
