// The engine's modules include only what engine/README.md allows, and never game or host code;
// the art generator includes no game code but the design space's plain numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

// The first folder under engine/ is the module: engine/render/Texture.h counts as "render". A file
// lying directly in engine/ would yield its own name, which the table lacks, and the ASSERT then
// ends the whole walk.
TEST(EngineLayering, EachModuleIncludesOnlyTheModulesItMayUse) {
    const std::set<std::string> core = {"scene", "actions", "director"};
    std::map<std::string, std::set<std::string>> allowed = {
        {"base", {}},
        {"platform", {"base"}},
        {"audio", {"base"}},
        {"input", {"base"}},
        {"render", {"base", "platform"}},
        {"scene", {"base", "platform", "input", "render"}},
        {"actions", {"base", "render"}},
        {"director", {"base", "platform", "audio", "input", "render"}},
    };
    // Core modules may include one another in both directions, so each row gains all three names;
    // "scene" ends up with base, platform, input, render, scene, actions and director.
    for (const std::string& m : core)
        for (const std::string& other : core) allowed[m].insert(other);

    // Captures only the first folder of a quoted path, so "render/gl/X.h" would give "render" and
    // "../x/Y.h" would give "..", which no row allows. Angle-bracket includes match neither
    // pattern.
    const std::regex include(R"re(#include\s+"([^"/]+)/[^"]+")re");
    const std::regex local(R"re(#include\s+"([^"/]+)")re");
    const fs::path root = fs::path(BRINDELLE_SOURCE_DIR) / "engine";
    int files = 0;
    for (auto& e : fs::recursive_directory_iterator(root)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string module = fs::relative(e.path(), root).begin()->string();
        ASSERT_TRUE(allowed.count(module)) << "a module the table does not know: " << module;
        ++files;
        std::ifstream in(e.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (std::regex_search(line, m, local)) {
                // A bare name is a neighbour in the same folder, never a game or host header.
                EXPECT_TRUE(fs::exists(e.path().parent_path() / std::string(m[1])))
                    << e.path().filename() << " includes " << line;
                continue;
            }
            if (!std::regex_search(line, m, include)) continue;
            const std::string used = m[1];
            if (used == module) continue;
            EXPECT_TRUE(allowed[module].count(used)) << e.path().filename() << " includes " << line;
        }
    }
    // A floor on the count, since a walk that found hardly any files would otherwise pass without
    // checking anything.
    EXPECT_GT(files, 40);
}

// A bare include must name a file in the including file's own folder. DesignSpace.h is let through
// by its exact name before that check, wherever it lies.
TEST(EngineLayering, TheArtIncludesNoGameCodeButTheDesignSpace) {
    const std::regex local(R"re(#include\s+"([^"/]+)")re");
    const fs::path root = fs::path(BRINDELLE_SOURCE_DIR) / "art";
    for (auto& e : fs::recursive_directory_iterator(root)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(e.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, local) || m[1] == "DesignSpace.h") continue;
            EXPECT_TRUE(fs::exists(e.path().parent_path() / std::string(m[1])))
                << e.path().filename() << " includes " << line;
        }
    }
}
