#include "bake/sound/OggVorbis.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>

#include <ogg/ogg.h>
#include <sndfile.h>

namespace Vorn {
namespace {

/// The encoder puts a copy of what it is handed on the stack.
constexpr std::size_t FramesPerWrite = 4096;

std::string& BytesOf(void* user) { return *static_cast<std::string*>(user); }

sf_count_t Length(void* user) { return std::ssize(BytesOf(user)); }

/// An Ogg stream is only ever appended to, so the position is always the end.
SF_VIRTUAL_IO AppendingIo() {
    return {.get_filelen = Length,
            .seek = [](sf_count_t, int, void* user) { return Length(user); },
            .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
            .write =
                [](const void* data, sf_count_t count, void* user) {
                    BytesOf(user).append(static_cast<const char*>(data), static_cast<std::size_t>(count));
                    return count;
                },
            .tell = Length};
}

/// libsndfile draws the stream's serial number from the clock and offers no way to set it.
void FixSerialNumber(std::string& bytes) {
    constexpr long SerialOffset = 14;
    constexpr long SegmentCountOffset = 26;
    auto* next = reinterpret_cast<unsigned char*>(bytes.data());
    for (const unsigned char* end = next + bytes.size(); next < end;) {
        unsigned char* segments = next + SegmentCountOffset + 1;
        unsigned char* body = segments + next[SegmentCountOffset];
        ogg_page page{next, body - next, body, std::accumulate(segments, body, 0L)};
        std::fill_n(next + SerialOffset, 4, 1);
        ogg_page_checksum_set(&page);
        next = body + page.body_len;
    }
}

}  // namespace

std::string EncodeOggVorbis(const StereoSound& sound) {
    std::string bytes;
    SF_VIRTUAL_IO io = AppendingIo();
    SF_INFO info{.samplerate = SoundRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_WRITE, &info, &bytes), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));

    for (std::size_t first = 0; first < sound.size(); first += FramesPerWrite) {
        const auto count = static_cast<sf_count_t>(std::min(FramesPerWrite, sound.size() - first));
        if (sf_writef_float(file.get(), &sound[first].x, count) != count)
            throw std::runtime_error(sf_strerror(file.get()));
    }
    file.reset();
    FixSerialNumber(bytes);
    return bytes;
}

}  // namespace Vorn
