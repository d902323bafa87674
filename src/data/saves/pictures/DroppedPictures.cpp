/*
 * Removes the listed files and then forgets them, even where a removal failed.
 */
#include "data/saves/pictures/DroppedPictures.h"

#include "engine/core/Files.h"

namespace Vorn {

void DroppedPictures::Delete() {
    for (const auto& picture : _pictures) Files::Remove(picture);
    _pictures.clear();
}

}  // namespace Vorn
