/*
 * Keeps textures of sprites at several halvings and decides which are decoded within the frame and
 * which may come later. A frame runs from BeginFrame, which stores what the decoder finished in
 * the meantime, through calls of Get, to Settle and EndFrame. Get either hands out an unfilled
 * texture and hurries its decoding, or notes the job in _missing and returns the nearest level
 * held. EndFrame passes the noted jobs to the decoder and trims each budget.
 */
#include "engine/render/sprite/SpriteCache.h"

#include <algorithm>
#include <utility>

#include "engine/core/FrameJournal.h"
#include "engine/core/Log.h"
#include "engine/render/gpu/Gpu.h"

namespace Vorn {

namespace {

constexpr int SmallestSide = 16;
constexpr int QuickPixels = 256 * 256;   // So many decode in about a millisecond.
constexpr int PixelsToAFrame = 600'000;  // Of those that a frame decodes by itself.
constexpr float MostShrink = 1.9F;       // Bilinear filtering starts to skip pixels at 2.

std::int64_t PixelsOf(const Sprite& sprite) { return std::int64_t{sprite.PixelSize().x} * sprite.PixelSize().y; }

/// As SpriteDecoder gives it.
Int2 SizeAt(const Sprite& sprite, int level) {
    // Rounds up just as SpriteDecoder::Run does, 5 to 3 to 2; otherwise the decoded pixels would
    // not fit the texture that Get made for them.
    Int2 size = sprite.PixelSize();
    for (int halving = 0; halving < level; ++halving) size = (size + 1) / 2;
    return size;
}

std::size_t BytesOf(const Texture& texture) { return sizeof(Pixel) * texture.Size().x * texture.Size().y; }

}  // namespace

void SpriteCache::BeginFrame(Patience patience) {
    _patience = patience;
    // Counted before the results are stored, so that they bear the new frame's number and Trim
    // spares them at its end.
    ++_frame;
    _pixelsDecoded = 0;
    for (const SpriteDecoder::Result& result : _decoder.TakeResults()) Store(result);
}

SpriteCache::Picture SpriteCache::Get(const Sprite& sprite, float shrink) {
    // The key does not keep the sprite alive. Ordering by owner stays valid after the sprite has
    // gone, so its entry can still be found and erased.
    Entry& entry = _entries[sprite.weak_from_this()];
    const int level = LevelFor(sprite, shrink);
    if (!entry.broken && !entry.levels.contains(level)) {
        SpriteDecoder::Job job{sprite.shared_from_this(), level};
        if (MustDecodeNow(job, entry)) {
            // Until it is filled it counts as translucent and of no plain middle, which draws the same pixels.
            _pixelsDecoded += PixelsOf(sprite);
            const auto texture = std::make_shared<Texture>(_gpu, SizeAt(sprite, level), Texture::Format::Rgba);
            // Entered at once, so that another Get for the same level shares this texture and does
            // not hurry the job again.
            entry.levels[level] = {{texture}, _frame, false};
            _decoder.Hurry(std::move(job));
            _hurried = true;
        } else if (std::ranges::count(_missing, job) == 0) {
            _missing.push_back(std::move(job));
        }
    }
    if (entry.levels.empty()) return {};

    // The level itself, else the next sharper one, else the sharpest.
    auto nearest = entry.levels.upper_bound(level);
    // With levels 0 and 3 held, a wish for 2 gets 0. With only 3 held, a wish for 1 gets 3.
    if (nearest != entry.levels.begin()) --nearest;
    nearest->second.lastFrame = _frame;
    return nearest->second.picture;
}

void SpriteCache::Settle() {
    // The flag makes a second call cost nothing, so EndFrame can settle again after the drawing
    // code has.
    if (!std::exchange(_hurried, false)) return;
    const FrameJournal::Note note("decode picture");
    for (const SpriteDecoder::Result& result : _decoder.AwaitHurried()) Store(result);
}

void SpriteCache::EndFrame() {
    Settle();
    // Passed on even when empty, since Want also drops the waiting jobs that this frame did not
    // ask for.
    _decoder.Want(std::exchange(_missing, {}));
    // Only Store adds textures, so without one there is nothing new to trim.
    if (!std::exchange(_grown, false)) return;
    std::erase_if(_entries, [](const auto& entry) { return entry.first.expired(); });
    for (const bool playerFiles : {false, true}) Trim(playerFiles);
}

std::size_t SpriteCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [sprite, entry] : _entries) {
        for (const auto& [index, level] : entry.levels) bytes += BytesOf(*level.picture.texture);
    }
    return bytes;
}

// A side of 1000 pixels shrunk 5 times is halved to 500 and 250, where the shrink is 1.25, which
// gives level 2. Halving for the shrink stops before a side falls below SmallestSide, but the
// Gpu's limit applies in any case.
int SpriteCache::LevelFor(const Sprite& sprite, float shrink) const {
    int level = 0;
    int side = std::max(sprite.PixelSize().x, sprite.PixelSize().y);
    while (side > _gpu.MaxTextureSize() || (shrink > MostShrink && side >= 2 * SmallestSide)) {
        ++level;
        side = (side + 1) / 2;
        shrink /= 2;
    }
    return level;
}

bool SpriteCache::MustDecodeNow(const SpriteDecoder::Job& job, const Entry& entry) const {
    if (_patience == Patience::Wait || PixelsOf(*job.sprite) <= QuickPixels) return true;
    // A player's picture may be absent for a while, and one with another level at hand is drawn
    // from that.
    if (job.sprite->IsPlayerFile() || !entry.levels.empty()) return false;
    // The game's own pictures are never missing for a frame, unless a whole list of them comes at once as thumbnails.
    return job.level == 0 || _pixelsDecoded < PixelsToAFrame;
}

void SpriteCache::Store(const SpriteDecoder::Result& result) {
    const FrameJournal::Note note("upload picture");
    Entry& entry = _entries[result.job.sprite];
    const int level = result.job.level;
    // Quads are waiting to draw a texture that was given out unfilled, so it is filled in place, if only with nothing.
    std::shared_ptr<Texture> texture;
    if (const auto held = entry.levels.find(level); held != entry.levels.end() && !held->second.filled) {
        texture = held->second.picture.texture;
        // Taken out first, so that after a failure no blank level stays behind. A success enters
        // it again below, as filled.
        entry.levels.erase(held);
        const bool fits = texture->Size() == result.pixels.Size();
        const Bitmap nothing(fits ? Int2() : texture->Size());
        texture->Write({}, texture->Size(), (fits ? result.pixels : nothing).Pixels().data());
        if (!fits) texture = nullptr;
    }
    // A failure is logged once for each entry, and `broken` keeps Get from asking for the sprite
    // again.
    if (result.pixels.IsEmpty()) {
        if (std::exchange(entry.broken, true)) return;
        Log::Write(result.job.sprite->IsPlayerFile() ? Log::Level::Warning : Log::Level::Error, result.failure);
        return;
    }
    if (!texture) {
        texture =
            std::make_shared<Texture>(_gpu, result.pixels.Size(), Texture::Format::Rgba, result.pixels.Pixels().data());
    }
    entry.levels[level] = {{texture, result.opaque, result.middle}, _frame};
    entry.isPlayerFile = result.job.sprite->IsPlayerFile();
    _grown = true;
}

void SpriteCache::Trim(bool playerFiles) {
    std::size_t bytes = 0;
    std::multimap<std::uint64_t, std::pair<Entry*, int>> byAge;
    for (auto& [sprite, entry] : _entries) {
        if (entry.isPlayerFile != playerFiles) continue;
        for (const auto& [index, level] : entry.levels) {
            bytes += BytesOf(*level.picture.texture);
            byAge.emplace(level.lastFrame, std::pair(&entry, index));
        }
    }
    // The oldest come first, so at the first level used in this frame all that follow are of this
    // frame too.
    for (const auto& [lastFrame, place] : byAge) {
        if (bytes <= (playerFiles ? _playerBudget : _gameBudget) || lastFrame == _frame) break;
        // The extracted node keeps the texture alive until its bytes are subtracted.
        const auto dropped = place.first->levels.extract(place.second);
        bytes -= BytesOf(*dropped.mapped().picture.texture);
    }
}

}  // namespace Vorn
