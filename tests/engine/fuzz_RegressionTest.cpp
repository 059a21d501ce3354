// Every input a fuzzer ever stopped on (tests/fixtures/fuzz/<parser>/, written by ./run fuzz)
// goes through the same parser again on every test run: each must come back normally.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../fuzz/FuzzTargets.h"
#include "platform/FileUtils.h"

namespace {

namespace fs = std::filesystem;

int replay(const char* parser, void (*target)(const uint8_t*, size_t)) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(BRINDELLE_FIXTURE_DIR) / "fuzz" / parser, ec)) {
        std::string bytes;
        if (!e.is_regular_file() || !eng::FileUtils::readFile(e.path().string(), bytes)) continue;
        SCOPED_TRACE(e.path().string());
        target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++n;
    }
    return n;
}

TEST(FuzzRegression, PicturesTheFuzzerStoppedOnDecodeOrAreRefused) { EXPECT_GT(replay("picture", fuzz::picture), 0); }
TEST(FuzzRegression, ParticleFilesTheFuzzerStoppedOnLoadOrAreRefused) { EXPECT_GT(replay("particles", fuzz::particles), 0); }
TEST(FuzzRegression, SettingsFilesTheFuzzerStoppedOnOpenOrAreKeptAside) { EXPECT_GT(replay("settings", fuzz::settings), 0); }

}  // namespace
