// The runtime folder a program sets up before its application object when XDG_RUNTIME_DIR is not
// set: a private folder of this user, never a folder or link that another could have placed there.
#include "common/ui/program_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A temporary folder as TMPDIR and no XDG_RUNTIME_DIR for one test; both restored after it.
class RuntimeFolder : public ::testing::Test {
  protected:
    // Both variables are saved before any change, so TearDown can restore exactly what was there,
    // including their absence.
    void SetUp() override {
        if (const char* v = std::getenv("XDG_RUNTIME_DIR")) runtime_ = v;
        if (const char* v = std::getenv("TMPDIR")) tmp_ = v;
        // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is a mutable
        // std::string passed through data(). The path is taken from the old temp directory before
        // TMPDIR is pointed at the new folder.
        std::string pattern = (fs::temp_directory_path() / "runtime-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        setenv("TMPDIR", scratch_.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        const passwd* user = getpwuid(getuid());
        // The expected folder is TMPDIR/runtime-<user name>, or the numeric uid when getpwuid
        // finds no entry; for example, uid 1000 without an entry gives runtime-1000.
        expected_ = scratch_ / ("runtime-" + (user ? std::string(user->pw_name) : std::to_string(getuid())));
    }
    void TearDown() override {
        // A variable that was unset before the test is unset again rather than set to an empty
        // string.
        runtime_ ? setenv("XDG_RUNTIME_DIR", runtime_->c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
        tmp_ ? setenv("TMPDIR", tmp_->c_str(), 1) : unsetenv("TMPDIR");
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(scratch_, ignored);
    }
    static std::optional<std::string> runtimeDir() {
        const char* v = std::getenv("XDG_RUNTIME_DIR");
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    static unsigned mode(const fs::path& p) {
        struct stat st {};
        // lstat rather than stat reads the entry itself, so a symlink is not followed to its
        // target.
        lstat(p.c_str(), &st);
        // Only the permission bits are kept, so the result compares directly against 0700.
        return st.st_mode & 0777;
    }

    fs::path scratch_, expected_;
    std::optional<std::string> runtime_, tmp_;
};

TEST_F(RuntimeFolder, MadePrivateWhereNoneIsSet) {
    common::prepareRuntimeFolder();
    EXPECT_EQ(runtimeDir(), expected_.string());
    EXPECT_TRUE(fs::is_directory(expected_));
    EXPECT_EQ(mode(expected_), 0700u);
}

TEST_F(RuntimeFolder, OwnFolderOpenToOthersIsClosedAndUsed) {
    fs::create_directory(expected_);
    // chmod after create_directory because the umask may already have cleared the group and other
    // bits this test needs open.
    chmod(expected_.c_str(), 0755);
    common::prepareRuntimeFolder();
    EXPECT_EQ(runtimeDir(), expected_.string());
    EXPECT_EQ(mode(expected_), 0700u);
}

TEST_F(RuntimeFolder, LinkOrFileInItsPlaceIsNotUsed) {
    const fs::path elsewhere = scratch_ / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, expected_);
    common::prepareRuntimeFolder();
    EXPECT_EQ(runtimeDir(), std::nullopt);

    // remove deletes only the link and leaves "elsewhere" in place, so the same path can then hold
    // a plain file for the second case.
    fs::remove(expected_);
    std::FILE* f = std::fopen(expected_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    common::prepareRuntimeFolder();
    EXPECT_EQ(runtimeDir(), std::nullopt);
}

TEST_F(RuntimeFolder, FolderSetByTheSessionIsKept) {
    setenv("XDG_RUNTIME_DIR", scratch_.c_str(), 1);
    common::prepareRuntimeFolder();
    EXPECT_EQ(runtimeDir(), scratch_.string());
    // An already set XDG_RUNTIME_DIR means no runtime-<user> folder is made under TMPDIR.
    EXPECT_FALSE(fs::exists(expected_));
}

} // namespace
