/*
 * Saves pictures into album folders and lets the user pick one, optionally cut to a square. Both
 * start by asking StoragePermission. A pick comes from the script or from the picker screen, and
 * either way ends in Answer, which cuts the square if wanted and calls back.
 */
#include "platform/desktop/services/DesktopGallery.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/image/Png.h"
#include "engine/image/ReadPicture.h"
#include "platform/Folders.h"
#include "platform/desktop/ScriptedAnswers.h"
#include "platform/desktop/services/DesktopScreens.h"

namespace Vorn {
namespace {

namespace fs = std::filesystem;
using enum GalleryPick::Outcome;

constexpr int LargestSquare = 1024;

/// "Holiday.png", else "Holiday (2).png" and so on.
fs::path UnusedName(const fs::path& wanted) {
    // Names are built from `wanted`, not from the last attempt, which gives "(3)" and not "(2)
    // (3)". symlink_status does not follow links, so a link whose target is gone also counts as
    // taken.
    fs::path file = wanted;
    std::error_code error;
    for (int number = 2; exists(symlink_status(file, error)); ++number)
        file.replace_filename(fmt::format("{} ({}){}", wanted.stem().string(), number, wanted.extension().string()));
    return file;
}

GalleryPick Failure(std::string_view key) { return {Failed, {}, DesktopScreens::Instance().TextOf(key)}; }

/// Writes the square to `target`.
GalleryPick CutSquare(const fs::path& source, float at, const fs::path& target) {
    try {
        const Bitmap picture = ReadPicture(source);
        const Int2 size(std::min(picture.Width(), picture.Height()));
        // `at` runs from 0, the left or top end, to 1, the right or bottom end. A 400 by 300
        // picture at 0.5 has (100, 0) to spare, so its 300 square starts at (50, 0).
        const Int2 corner = glm::round(Vec2(picture.Size() - size) * at);
        if (Files::Write(target, Png::Encode(picture.Cropped(corner, size).Fitted(LargestSquare))))
            return {Picked, target, {}};
        return Failure("SAVE_FAILED");
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return Failure("PICKER_UNREADABLE");
    }
}

void Answer(const GalleryPick& pick, bool cropSquare, float cropAt, const Gallery::Picked& done) {
    // A missing file is the caller's to report, with or without a crop.
    if (std::error_code error; !cropSquare || pick.outcome != Picked || !exists(pick.file, error)) return done(pick);
    const fs::path square = Folders::Instance().Data() / "PickedSquare.png";
    done(CutSquare(pick.file, cropAt, square));
    // The square has one fixed name and goes as soon as `done` returns, so the callback must read
    // it before then.
    Files::Remove(square);
}

}  // namespace

void DesktopGallery::Save(const std::string& bytes, const std::string& album, const std::string& fileName, Saved done) {
    if (!StoragePermission::Instance().IsGranted()) return done(false, "The game has no permission to use the gallery");
    // "Pictures/Velvane/" names the pictures folder as a phone does; here only its last step counts.
    const fs::path albumName = (fs::path(album) / "").parent_path().filename();
    // Folders within `fileName` are dropped: "a/b.png" is saved as "b.png" in the album.
    const fs::path file = UnusedName(Folders::Instance().Pictures() / albumName / fs::path(fileName).filename());
    const bool saved = Files::Write(file, bytes);
    done(saved, saved ? file.string() : "Cannot write " + file.string());
}

void DesktopGallery::Pick(bool cropSquare, Picked done) {
    // Counted before any early return, so even a refused or scripted pick makes an open picker's
    // answer stale.
    const int request = ++_request;
    if (!StoragePermission::Instance().IsGranted()) return done(Failure("TITLE_PEERMISSION_DES"));
    // Taking the scripted pick empties it, so it serves one request. The outcome is spelled out in
    // full below because `Picked` alone names the callback type inside this class.
    if (const auto file = std::exchange(ScriptedAnswers::Instance().nextPick, {}))
        return Answer({file->empty() ? Cancelled : GalleryPick::Outcome::Picked, *file, {}}, cropSquare, 0.5F, done);

    const auto chosen = [this, request, cropSquare, done](const GalleryPick& pick, float cropAt) {
        // If a second request starts while the first is open, the number is 2 and the first one's
        // choice is dropped without calling its `done`.
        if (request == _request) Answer(pick, cropSquare, cropAt, done);
    };
    DesktopScreens::Instance().ShowPicker(Folders::Instance().Pictures(), cropSquare, OwnedBy(this, chosen));
}

}  // namespace Vorn
