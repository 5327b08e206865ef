/*
 * Checks how names are turned into files below a content folder, using real files and symbolic
 * links in a temporary folder. A lookup has three outcomes that the tests keep apart: the content
 * or path when found, nullopt when nothing is there, and a ResourceError when the name or a link
 * would lead outside. The fixture covers Resources, and the last test covers contentFile(), which
 * takes the folder, extension and kind from its caller.
 */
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
  // Builds pairs that force a choice: "both" exists with and without .txt, and "folder" is a
  // directory beside folder.txt. One "secret" lies just above resources/ and the other outside
  // content/, each reachable through a link.
  ResourcesTest() {
    writeBytes(resourcesFolder / "My" / "lang.txt", "start=开始=Start\r\nquit=退出=Quit");
    // The length is given because the bytes start with a zero, at which a string made from the
    // literal alone would end.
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

  // The order of these members matters, since each initializer uses the one before it. The
  // constructor body writes the files last, when `resources` already exists, so the lookups cannot
  // depend on a listing made at construction.
  testing_io::TempFolder folder;
  fs::path content = folder.path() / "content";
  fs::path resourcesFolder = content / "resources";
  Resources resources{content};
};

// The exact name wins over the one with .txt, but only if it is a file: "folder" skips the
// directory and loads folder.txt. Line endings and UTF-8 bytes come back unchanged.
TEST_F(ResourcesTest, FindsTheExactFileThenTheTxtOneAndKeepsBytesAsStored) {
  EXPECT_EQ(resources.loadText("My/lang"), "start=开始=Start\r\nquit=退出=Quit");
  EXPECT_EQ(resources.loadText("My/lang.txt"), resources.loadText("My/lang"));
  EXPECT_EQ(resources.loadText("both"), "exact");
  EXPECT_EQ(resources.loadText("folder"), "the file, not the folder");
  EXPECT_EQ(resources.loadText("alias"), resources.loadText("My/lang"));  // a link that stays inside
  EXPECT_EQ(resources.loadBinary("clip.bin"), (std::vector<std::uint8_t>{0x00, 0xff, 0x01, '\n'}));
}

// A missing content folder counts as a missing resource too, not as an error.
TEST_F(ResourcesTest, MissingResourceIsNullopt) {
  EXPECT_EQ(resources.loadText("My/none"), std::nullopt);
  EXPECT_EQ(resources.loadBinary("none.bin"), std::nullopt);
  EXPECT_EQ(resources.loadText("My"), std::nullopt);  // a folder is not a resource
  EXPECT_EQ(Resources(folder.path() / "no-content").loadText("My/lang"), std::nullopt);
}

// Refusal is an exception, so a caller can tell a forbidden path from a missing file. Spellings
// such as "./both" and "My//lang" are refused even though the file system would resolve them to
// files inside. The embedded zero matters because a C file call would stop there and see only
// "My/lang".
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

// Spaces and inner dots are fine in a name, but separators, control characters and dot names are
// not. isSafePath() also accepts slashes between names.
TEST(ResourceNames, OnlyPlainNamesAreSafe) {
  const std::pair<std::string, bool> cases[] = {
      {"Scene", true},  {"EndScene", true}, {"health", true},  {"Logo scene.v2", true},
      {"", false},      {".", false},       {"..", false},     {"Menu/..", false},
      {"/Menu", false}, {"a\\b", false},    {"Menu\n", false}, {std::string("Me\0nu", 5), false},
  };
  for (const auto& [name, safe] : cases) EXPECT_EQ(Resources::isSafeName(name), safe) << name;
  EXPECT_TRUE(Resources::isSafePath("My/lang"));
  EXPECT_FALSE(Resources::isSafePath("My/../lang"));
}

// The one lookup sounds, textures, prefabs, scenes and resources share: links are followed only
// as far as they stay inside the folder asked about.
TEST(ContentFile, FollowsLinksOnlyWhileTheyStayInside) {
  testing_io::TempFolder root;
  const fs::path sounds = root.path() / "content" / "sounds";
  const fs::path outside = root.path() / "elsewhere";
  writeBytes(sounds / "door.json", "{}");
  writeBytes(sounds / "sub" / "creak.json", "{}");
  writeBytes(outside / "secret.json", "{}");
  fs::create_symlink(outside / "secret.json", sounds / "file_out.json");    // a linked file
  fs::create_directory_symlink(outside, sounds / "folder_out");             // a linked folder
  fs::create_symlink(sounds / "file_out.json", sounds / "chain_out.json");  // link to a link out
  fs::create_symlink(sounds / "door.json", sounds / "alias.json");          // stays inside
  fs::create_symlink(sounds / "alias.json", sounds / "chain_in.json");      // a chain inside
  fs::create_directory_symlink(sounds / "sub", sounds / "sub_alias");       // a folder inside
  // The target would be outside, but it does not exist, so the cases below expect this to be
  // missing and not refused.
  fs::create_symlink(outside / "missing.json", sounds / "dangling.json");   // leads nowhere

  struct Case {
    const char* name;
    enum { Found, Missing, Refused } expect;
  };
  const Case cases[] = {
      {"door", Case::Found},
      {"sub/creak", Case::Found},
      {"alias", Case::Found},
      {"chain_in", Case::Found},
      {"sub_alias/creak", Case::Found},
      {"nothing", Case::Missing},
      {"dangling", Case::Missing},
      {"file_out", Case::Refused},
      {"folder_out/secret", Case::Refused},
      {"chain_out", Case::Refused},
      {"../elsewhere/secret", Case::Refused},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    try {
      auto found = contentFile(sounds, k.name, ".json", "sound");
      EXPECT_EQ(found.has_value(), k.expect == Case::Found);
      // Needed besides the check above it: a refused case that came back as nullopt would pass
      // that one, since both sides would be false.
      EXPECT_NE(k.expect, Case::Refused) << "followed a link out of the folder";
      if (found) {
        // Compares the files themselves and not the path text, so it holds whether the returned
        // path is the link or its target.
        EXPECT_TRUE(fs::equivalent(*found, sounds / (std::string(k.name) + ".json")));
      }
    } catch (const ResourceError& e) {
      // Also catches the opposite mistake, a found or missing case that throws.
      EXPECT_EQ(k.expect, Case::Refused) << e.what();
      std::string m = e.what();
      EXPECT_NE(m.find("refused sound '" + std::string(k.name) + "'"), std::string::npos) << m;
    }
  }
}

}  // namespace
}  // namespace engine
