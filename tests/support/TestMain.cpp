// Test entry: GoogleTest with the engine log kept quiet on stderr (set BRINDELLE_LOG=1 to see it).
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    eng::logcapture::setEcho(std::getenv("BRINDELLE_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
