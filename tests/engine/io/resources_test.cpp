#include "engine/io/resources.h"

#include <gtest/gtest.h>

#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing_io::writeBytes;

// content/resources/ with a few files, plus files and links that reach outside it.
class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    writeBytes(resourcesFolder / "My" / "lang.txt", "start=开始=Start\r\nquit=退出=Quit");
    writeBytes(resourcesFolder / "clip.bin", std::string("\x00\xff\x01\n", 4));
    writeBytes(resourcesFolder / "both", "exact");
    writeBytes(resourcesFolder / "both.txt", "with suffix");
    fs::create_directories(resourcesFolder / "folder");
    writeBytes(resourcesFolder / "folder.txt", "the file, not the folder");
    writeBytes(content / "secret", "outside the resources folder");
    writeBytes(folder.path() / "far" / "secret", "outside the content folder");
    fs::create_symlink(resourcesFolder / "My" / "lang.txt", resourcesFolder / "alias.txt");
    fs::create_symlink(content / "secret", resourcesFolder / "up");
    fs::create_directory_symlink(folder.path() / "far", resourcesFolder / "far");
  }

  testing_io::TempFolder folder;
  fs::path content = folder.path() / "content";
  fs::path resourcesFolder = content / "resources";
  Resources resources{content};
};

TEST_F(ResourcesTest, FindsTheExactFileThenTheTxtOneAndKeepsBytesAsStored) {
  EXPECT_EQ(resources.loadText("My/lang"), "start=开始=Start\r\nquit=退出=Quit");
  EXPECT_EQ(resources.loadText("My/lang.txt"), resources.loadText("My/lang"));
  EXPECT_EQ(resources.loadText("both"), "exact");
  EXPECT_EQ(resources.loadText("folder"), "the file, not the folder");
  EXPECT_EQ(resources.loadText("alias"), resources.loadText("My/lang"));  // a link that stays inside
  EXPECT_EQ(resources.loadBinary("clip.bin"), (std::vector<std::uint8_t>{0x00, 0xff, 0x01, '\n'}));
}

TEST_F(ResourcesTest, MissingResourceIsNullopt) {
  EXPECT_EQ(resources.loadText("My/none"), std::nullopt);
  EXPECT_EQ(resources.loadBinary("none.bin"), std::nullopt);
  EXPECT_EQ(resources.loadText("My"), std::nullopt);  // a folder is not a resource
  EXPECT_EQ(Resources(folder.path() / "no-content").loadText("My/lang"), std::nullopt);
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
  const std::string refused[] = {
      "",
      "/etc/passwd",
      (resourcesFolder / "both").string(),  // absolute, even when it points inside
      "../secret",
      "My/../../secret",
      "./both",
      "My//lang",
      "My/",
      "My\\lang",
      std::string("My/lang\0.png", 12),
      "up",          // a link to a file outside resources/
      "far/secret",  // through a linked folder outside the content folder
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    EXPECT_THROW(resources.loadText(path), ResourceError);
    EXPECT_THROW(resources.loadBinary(path), ResourceError);
  }
}

TEST(ResourceNames, OnlyPlainNamesAreSafe) {
  const std::pair<std::string, bool> cases[] = {
      {"Scene", true},      {"EndScene", true},    {"health", true},      {"Logo scene.v2", true},
      {"", false},          {".", false},          {"..", false},         {"Menu/..", false},
      {"/Menu", false},     {"a\\b", false},       {"Menu\n", false},     {std::string("Me\0nu", 5), false},
  };
  for (const auto& [name, safe] : cases) EXPECT_EQ(Resources::isSafeName(name), safe) << name;
  EXPECT_TRUE(Resources::isSafePath("My/lang"));
  EXPECT_FALSE(Resources::isSafePath("My/../lang"));
}

}  // namespace
}  // namespace engine
