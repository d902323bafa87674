#include "engine/image/ReadPicture.h"

#include "engine/core/Files.h"
#include "engine/core/Value.h"

namespace Vorn {

Bitmap ReadPicture(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const auto bytes = Files::Read(file);
    if (!bytes) throw DataError(name + ": cannot be read");
    return Bitmap::Decode(*bytes, name);
}

}  // namespace Vorn
