// The asset registry of the art generator. Every scene's art file registers the pictures it
// draws with a static Registrar; the generator's main walks the registry, draws each picture
// into a transparent cairo surface of its size and writes it as PNG, and writes the manifest.
// Files that are not pictures (particle definitions) register a maker of their bytes instead.
#pragma once
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

struct Asset {
    std::string name;   // the exact file name the game loads, spaces and spellings included
    int width = 0;      // pixels
    int height = 0;
    std::string group;  // contact-sheet group: "shell", "selection", "bath", "spa", "salon", ...
    // Draws onto a cleared, transparent surface of width x height (cairo origin top left).
    std::function<void(cairo_t*)> draw;
};

using AssetList = std::vector<Asset>;

// All registered assets, in registration order (sorted by name by the generator).
AssetList& registry();

struct Registrar {
    explicit Registrar(void (*add)(AssetList&)) { add(registry()); }
};

// A generated non-picture file (a particle definition): its name and a maker of its bytes.
struct DataFile {
    std::string name;
    std::function<std::string()> make;
};

using DataFileList = std::vector<DataFile>;

DataFileList& dataRegistry();

struct DataRegistrar {
    explicit DataRegistrar(void (*add)(DataFileList&)) { add(dataRegistry()); }
};

}  // namespace art
