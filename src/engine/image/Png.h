#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/image/Bitmap.h"

/// PNG files. Reading throws a DataError that names `file`. Safe on any thread.
namespace Vorn::Png {

/// The tEXt chunks, by keyword.
using Texts = std::map<std::string, std::string>;

struct Header {
    Int2 size;
    Texts texts;
};

/// Fast is several times quicker and gives a somewhat larger file. Small leaves the rows unfiltered, in which the flat
/// colours of a drawing pack tighter than in filtered ones, and which decode in half the time.
enum class Effort { Fast, Small };

bool Matches(std::string_view bytes);
/// Needs only the start of the file, and gives the texts that lie within it ahead of the pixels.
Header ReadHeader(std::string_view bytes, const std::string& file);
Bitmap Decode(std::string_view bytes, const std::string& file);
/// Always 32-bit RGBA. An empty bitmap gives no bytes.
std::string Encode(const Bitmap& bitmap, Effort effort = Effort::Fast, const Texts& texts = {});

}  // namespace Vorn::Png
