// A named pipe where the engine expects a file (a picture, the picture manifest, a particle
// file, the settings store or its journal, a sound, a font) is turned away at once with the
// reason in the log: nothing waits for a writer that never comes.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Pictures.h"
#include "NamedPipe.h"
#include "audio/native/AudioDecoder.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/PropertyList.h"
#include "platform/SettingsStore.h"
#include "render/Font.h"
#include "render/Image.h"
#include "render/PictureManifest.h"

namespace {

bool loggedSomething(const std::string& part) {
    for (const auto& l : eng::logcapture::lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

struct Opener {
    const char* what;
    const char* pipeName;
    // Opens what is at `path`; true when it got something out of it (it must not).
    std::function<bool(const std::string& path)> open;
};

TEST(NamedPipe, EveryFileTheEngineOpensTurnsAPipeAwayAtOnce) {
    const Opener openers[] = {
        {"a file read whole", "Image_Save.png",
         [](const std::string& p) {
             std::string bytes, why;
             const bool read = eng::FileUtils::readFile(p, bytes, &why);
             eng::log("%s", why.c_str());  // the callers log the reason
             return read;
         }},
        {"a picture", "Image_Save.png", [](const std::string& p) { return !eng::Image::load(p).empty(); }},
        {"the picture manifest", "manifest.tsv",
         [](const std::string& p) { return eng::PictureManifest::load(p).find("x.png") != nullptr; }},
        {"a particle file", "burst.plist",
         [](const std::string& p) {
             std::string why;
             const bool read = eng::PropertyList().load(p, &why);
             eng::log("%s", why.c_str());
             return read;
         }},
        {"a sound", "Button.m4a", [](const std::string& p) { return !eng::AudioDecoder::decodeFile(p).empty(); }},
        {"a font", "font.ttf", [](const std::string& p) { return eng::Font::open(p, 20) != nullptr; }},
    };
    for (const Opener& o : openers) {
        const std::string dir = testsupport::tempDir("pipes");
        eng::logcapture::clear();
        testsupport::NamedPipeWatch pipe(dir + "/" + o.pipeName);
        ASSERT_TRUE(pipe.made());
        EXPECT_FALSE(o.open(dir + "/" + o.pipeName)) << o.what;
        EXPECT_FALSE(pipe.stop()) << o.what << " waited on the pipe";
        if (std::string(o.what) != "a font") {  // the label that asks for one logs it
            EXPECT_TRUE(loggedSomething("a named pipe, not a file")) << o.what;
        }
        std::filesystem::remove_all(dir);
    }
}

// The store a pipe: the pipe is kept aside like a damaged file, and the store starts afresh.
// A journal file a pipe: it is moved out of the way and the store keeps its values.
TEST(NamedPipe, ASettingsStoreOrJournalThatIsAPipeIsMovedAsideAndTheStoreWorks) {
    for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
        const std::string dir = testsupport::tempDir("pipes");
        const std::string path = dir + "/settings.sqlite";
        const bool journal = *suffix != 0;
        if (journal) {
            eng::SettingsStore s;
            ASSERT_TRUE(s.open(path));
            s.setInt("kept", 7);
            s.close();
            std::filesystem::remove(path + suffix);
        }
        eng::logcapture::clear();
        testsupport::NamedPipeWatch pipe(path + suffix);
        ASSERT_TRUE(pipe.made());
        {
            eng::SettingsStore s;
            EXPECT_TRUE(s.open(path)) << suffix;
            EXPECT_FALSE(pipe.stop()) << "the store waited on its pipe " << suffix;
            EXPECT_TRUE(loggedSomething("settings.sqlite" + std::string(suffix) + "' is a named pipe, not a file")) << suffix;
            EXPECT_EQ(s.getInt("kept"), journal ? 7 : 0) << suffix;
            s.setInt("after", 3);
        }
        eng::SettingsStore again;
        ASSERT_TRUE(again.open(path));
        EXPECT_EQ(again.getInt("after"), 3) << suffix;
        EXPECT_TRUE(std::filesystem::is_fifo(path + suffix + ".corrupt")) << "the pipe kept aside " << suffix;
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
