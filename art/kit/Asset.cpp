#include "kit/Asset.h"

namespace art {

AssetList& registry() {
    static AssetList list;
    return list;
}

}  // namespace art
