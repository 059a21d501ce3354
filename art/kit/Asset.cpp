/*
 * Function-local statics exist from first use, so static registrars may run in any order.
 */
#include "kit/Asset.h"

namespace art {

AssetList& registry() {
    static AssetList list;
    return list;
}

DataFileList& dataRegistry() {
    static DataFileList list;
    return list;
}

}  // namespace art
