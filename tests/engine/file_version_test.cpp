// Whether a file changed on disk since an editor read it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/file_version.h"

namespace orv {
namespace {

class FileVersionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("orvalis-file-version-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "Ani.txt").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& bytes) {
    // Through a new file put in place, as editors save.
    const std::string tmp = path_ + ".new";
    std::ofstream(tmp, std::ios::binary) << bytes;
    std::filesystem::rename(tmp, path_);
  }
  FileVersion Read() const { return CurrentFileVersion(path_, 1 << 20); }
  bool Changed(const FileVersion& v) const { return ChangedOnDisk(v, path_, 1 << 20); }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(FileVersionTest, WhatCountsAsAChange) {
  Write("03;05;Paul;1970\r\n");
  const FileVersion read = Read();
  EXPECT_EQ(read.status, FileReadStatus::Read);
  EXPECT_FALSE(Changed(read));  // untouched

  Write("03;05;Paul;1970\r\n");  // the same bytes, another file and time
  EXPECT_FALSE(Changed(read));
  Write("03;05;Pierre;1970\r\n");  // same size, other bytes
  EXPECT_TRUE(Changed(read));
  Write("03;05;Paul;1970\r\n10;12;Noces;2098\r\n");
  EXPECT_TRUE(Changed(read));

  std::filesystem::remove(path_);  // removed: nothing to lose
  EXPECT_FALSE(Changed(read));
  std::filesystem::create_directory(path_);  // a folder instead: the write will say why
  EXPECT_FALSE(Changed(read));
  std::filesystem::remove(path_);

  // Read while missing: a file that appears is a change.
  const FileVersion none = Read();
  EXPECT_EQ(none.status, FileReadStatus::Missing);
  EXPECT_FALSE(Changed(none));
  Write("");
  EXPECT_TRUE(Changed(none));

  // A file grown beyond what is read is a change.
  Write("x");
  const FileVersion small = Read();
  Write(std::string(2 << 20, 'x'));
  EXPECT_TRUE(Changed(small));
}

}  // namespace
}  // namespace orv
