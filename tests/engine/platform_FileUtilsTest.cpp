/*
 * Exercises eng::FileUtils against real files in a temporary directory that the fixture makes for
 * each test and deletes afterwards. Path lookup and the writable path go through the fixture's own
 * FileUtils object, since they depend on paths set on it. Reading, atomic writing and existence
 * checks are static calls that need no such setup. The tests build the files they need first, then
 * compare returned paths, contents and directory entries.
 */
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/FileUtils.h"

namespace {

class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/brindelle-fileutils-XXXXXX";
        // mkdtemp overwrites the X characters in place, so the template has to be a writable array
        // and root can be copied from it only after the call.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void put(const std::string& rel, const std::string& text) {
        // An ofstream does not create missing directories, so "low/sub/nested.plist" needs
        // root/low/sub made first.
        std::filesystem::create_directories(std::filesystem::path(root + "/" + rel).parent_path());
        std::ofstream(root + "/" + rel) << text;
    }
    int entriesIn(const std::string& dir) {
        int n = 0;
        for (auto it = std::filesystem::directory_iterator(dir); it != std::filesystem::end(it); ++it) ++n;
        return n;
    }

    std::string root;
    eng::FileUtils fu;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    put("high/both.png", "high");
    put("low/both.png", "low");
    put("low/only-low.png", "low");
    put("low/sub/nested.plist", "n");
    fu.setSearchPaths({root + "/high", root + "/low/"});  // with and without a trailing slash

    EXPECT_EQ(fu.fullPathFor("both.png"), root + "/high/both.png");
    EXPECT_EQ(fu.fullPathFor("only-low.png"), root + "/low/only-low.png");
    EXPECT_EQ(fu.fullPathFor("sub/nested.plist"), root + "/low/sub/nested.plist");
    EXPECT_EQ(fu.fullPathFor("missing.png"), "");
    EXPECT_EQ(fu.fullPathFor(""), "");

    // An absolute path is kept when it exists and is not looked up in the search dirs.
    EXPECT_EQ(fu.fullPathFor(root + "/low/both.png"), root + "/low/both.png");
    EXPECT_EQ(fu.fullPathFor("/no/such/both.png"), "");

    fu.addSearchPath(root + "/late");
    // The file appears only after its directory was added, so the lookup has to look at the disk
    // as it is now.
    put("late/late.png", "x");
    EXPECT_EQ(fu.fullPathFor("late.png"), root + "/late/late.png");
    EXPECT_EQ(fu.searchPaths().back(), root + "/late/");
}

TEST_F(FileUtilsTest, WritablePathIsCreatedWithParentsAndEndsWithSlash) {
    std::string dir = root + "/a/b/c";
    fu.setWritablePath(dir);
    EXPECT_FALSE(eng::FileUtils::exists(dir));  // nothing happens until someone asks
    EXPECT_EQ(fu.writablePath(), dir + "/");
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(fu.writablePath(), dir + "/");  // asking again on an existing dir is fine
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
    std::string path = root + "/save.dat";
    std::string big(300000, '\0');
    // Since 7 shares no factor with 256, the pattern runs through all 256 byte values before it
    // repeats.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);

    ASSERT_TRUE(eng::FileUtils::writeFileAtomic(path, "old contents, longer than the new"));
    ASSERT_TRUE(eng::FileUtils::writeFileAtomic(path, "new"));
    std::string back;
    ASSERT_TRUE(eng::FileUtils::readFile(path, back));
    EXPECT_EQ(back, "new");

    ASSERT_TRUE(eng::FileUtils::writeFileAtomic(path, big));  // binary, with NULs, > one read buffer
    ASSERT_TRUE(eng::FileUtils::readFile(path, back));
    EXPECT_EQ(back, big);
    // Three writes to one path must leave one entry, save.dat itself.
    EXPECT_EQ(entriesIn(root), 1);

    ASSERT_TRUE(eng::FileUtils::writeFileAtomic(path, ""));
    ASSERT_TRUE(eng::FileUtils::readFile(path, back));
    EXPECT_EQ(back, "");
}

TEST_F(FileUtilsTest, FailuresReportFalse) {
    // A non-empty start value proves that a failed read clears the output.
    std::string back = "stale";
    EXPECT_FALSE(eng::FileUtils::readFile(root + "/missing", back));
    EXPECT_EQ(back, "");
    EXPECT_FALSE(eng::FileUtils::writeFileAtomic(root + "/no/such/dir/file", "x"));
    EXPECT_FALSE(eng::FileUtils::exists(root + "/missing"));
    EXPECT_FALSE(eng::FileUtils::exists(""));
    EXPECT_TRUE(eng::FileUtils::exists(root));
}

}  // namespace
