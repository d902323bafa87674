#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/gpu/Texture.h"
#include "engine/render/sprite/SpriteDecoder.h"

namespace Vorn {

/// The textures of the sprites drawn lately, each halved until it is about the size at which it is shown.
class SpriteCache {
public:
    /// The player's files and the game's own pictures have a budget each, so that scrolling through her posts never
    /// drops the room's background. Hers are mostly thumbnails of her posts, a screenful of which takes 5 MB.
    static constexpr std::size_t GameBudget = std::size_t{24} << 20;
    static constexpr std::size_t PlayerBudget = std::size_t{16} << 20;

    /// Whether a frame waits for exactly the pictures it wants, or makes do while they are being decoded.
    enum class Patience { Wait, MakeDo };

    struct Picture {
        std::shared_ptr<Texture> texture;  ///< Null while it is on its way, and when its file is broken.
        bool opaque = false;
        PlainMiddle middle;
    };

    explicit SpriteCache(Gpu& gpu, std::size_t gameBudget = GameBudget, std::size_t playerBudget = PlayerBudget)
        : _gpu(gpu), _gameBudget(gameBudget), _playerBudget(playerBudget) {}

    void BeginFrame(Patience patience);
    /// `shrink` is the sprite's pixels to one of the target's. A picture that the frame must have may come as a texture
    /// whose pixels are still being decoded, on every thread at once; Settle fills it.
    Picture Get(const Sprite& sprite, float shrink);
    /// Waits for the pictures that Get gave out unfilled, and fills them. Call it before drawing what they were given
    /// to.
    void Settle();
    /// Settles, then drops what is over the budget, longest unused first, but nothing that this frame drew.
    void EndFrame();

    std::size_t Bytes() const;

private:
    struct Level {
        Picture picture;
        std::uint64_t lastFrame = 0;
        bool filled = true;
    };
    struct Entry {
        std::map<int, Level> levels;
        bool broken = false;
        bool isPlayerFile = false;
    };

    int LevelFor(const Sprite& sprite, float shrink) const;
    bool MustDecodeNow(const SpriteDecoder::Job& job, const Entry& entry) const;
    void Store(const SpriteDecoder::Result& result);
    void Trim(bool playerFiles);

    Gpu& _gpu;
    std::size_t _gameBudget;
    std::size_t _playerBudget;
    Patience _patience = Patience::Wait;
    std::uint64_t _frame = 0;
    std::int64_t _pixelsDecoded = 0;  // In this frame, that it waits for.
    bool _grown = false;
    std::map<std::weak_ptr<const Sprite>, Entry, std::owner_less<>> _entries;
    std::vector<SpriteDecoder::Job> _missing;
    bool _hurried = false;
    SpriteDecoder _decoder;
};

}  // namespace Vorn
