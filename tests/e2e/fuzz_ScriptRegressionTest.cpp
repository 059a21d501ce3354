// Every script the script fuzzer ever stopped on (tests/fixtures/fuzz/script/) is read and
// checked again on every test run: each is accepted or refused with a line and a reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../fuzz/FuzzTargets.h"
#include "platform/FileUtils.h"

TEST(FuzzRegression, ScriptsTheFuzzerStoppedOnAreCheckedWithoutHarm) {
    int n = 0;
    std::error_code ec;
    const auto dir = std::filesystem::path(BRINDELLE_FIXTURE_DIR) / "fuzz" / "script";
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        std::string bytes;
        if (!e.is_regular_file() || !eng::FileUtils::readFile(e.path().string(), bytes)) continue;
        SCOPED_TRACE(e.path().string());
        fuzz::script(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++n;
    }
    EXPECT_GT(n, 0);
}
