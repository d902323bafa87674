/*
 * Drives the picture picker, the album and the share sheet with scripted play commands, then
 * checks what the callbacks were told and what is on the screen. Ask makes a request whose three
 * callbacks add a line to one shared list, and Heard empties that list as it returns it, so each
 * expectation covers only what came since the last one. A "pick" command sets the answer before
 * the request is made; without it the picker opens on the screen and the script has to tap through
 * it.
 */
#include <thread>

#include <sys/stat.h>

#include "data/OptionDataManager.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Files.h"
#include "engine/image/Png.h"
#include "game/capture/GalleryPickerController.h"
#include "game/capture/PictureSharing.h"
#include "platform/desktop/services/PictureFolder.h"
#include "platform/services/Gallery.h"
#include "play/services/ServicesTest.h"

namespace Vorn {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

/// Three squares from left to right, or from top to bottom.
std::string Tricolour(Int2 step) {
    // The red canvas holds all three squares, and the other two are pasted over it. With a step of
    // (60, 0) it is 180x60, with green starting at 60 and blue at 120. A step longer than 60
    // leaves red between the squares.
    Bitmap picture(Int2(60) + step * 2, Red);
    picture.Paste(Bitmap(Int2(60), Green), step);
    picture.Paste(Bitmap(Int2(60), Blue), step * 2);
    return Png::Encode(picture);
}

class GalleryTest : public ServicesTest {
protected:
    GalleryTest() { Start(); }

    void Ask(bool crop = false, bool resize = false) {
        // Notes the reported size and the size of the bitmap separately, because they differ once
        // a picture is scaled down: "180x60 as 32x32".
        const auto loaded = [this](const Bitmap& bitmap, int width, int height) {
            picture = bitmap;
            heard.push_back(fmt::format("{}x{} as {}x{}", width, height, bitmap.Width(), bitmap.Height()));
        };
        // The two 32s are the size for a resize. They have no effect while resize is false, where
        // the same picture arrives as 180x60.
        GalleryPickerUtility::OpenGallery(
            loaded, [this](const std::string& error) { heard.push_back("error " + error); },
            [this] { heard.push_back("cancelled"); }, crop, resize, 32, 32);
        Play("wait 0.3");
    }
    // The answer has to be set before Ask, since the request uses it up. The result is everything
    // heard, so a second callback for one request would show as an extra entry.
    Names Pick(const std::filesystem::path& file, bool crop = false, bool resize = false) {
        Play("pick " + file.string());
        Ask(crop, resize);
        return Heard();
    }
    Names Heard() { return std::exchange(heard, {}); }

    Names heard;
    // The last bitmap delivered. An error or a cancellation leaves it as it was, so it means
    // something only after a success.
    Bitmap picture;
};

TEST_F(GalleryTest, TheAlbumNeverOverwritesAndReportsWhatItCannotSave) {
    // The flag starts as false and is read as soon as Save returns, so a callback that came late
    // or not at all would count as a failure.
    const auto save = [](const std::string& bytes) {
        bool saved = false;
        Gallery::Instance().Save(bytes, "Pictures/Velvane/", "a.png", [&](bool success, auto&) { saved = success; });
        return saved;
    };
    // The same name is saved three times. The first file keeps its contents, and the third save
    // goes to "a (3).png".
    for (const char* bytes : {"1", "2", "3"}) EXPECT_TRUE(save(bytes));
    EXPECT_EQ(Files::Read(folder / "pictures/Velvane/a.png"), "1");
    EXPECT_EQ(Files::Read(folder / "pictures/Velvane/a (3).png"), "3");

    Play("permission deny");
    EXPECT_FALSE(save("4"));
    Play("permission grant");
    // The permission is back by now, so this refusal can come only from the failing write. The
    // fault is a named object because a temporary would be gone before the save runs.
    const Files::WriteFault full([](Files::WriteStep, const auto&) { return true; });
    EXPECT_FALSE(save("4"));
}

TEST_F(GalleryTest, APictureArrivesAsAskedAndNeverTooLargeToDraw) {
    const auto wide = folder.Write("wide.png", Tricolour({60, 0}));
    EXPECT_THAT(Pick(wide), ElementsAre("180x60 as 180x60"));
    EXPECT_THAT(Pick(wide, false, true), ElementsAre("180x60 as 32x32"));
    // Cropping without a screen takes the middle square: 180x60 gives a side of 60 starting at
    // (180 - 60) / 2 = 60, which is the green one. The reported size is then that of the square.
    EXPECT_THAT(Pick(wide, true), ElementsAre("60x60 as 60x60"));
    EXPECT_EQ(picture, Bitmap(Int2(60), Green));
    // No resize is asked for, yet the longer side is brought down to 2048. That is a tenth of
    // 20480, so the height of 10 becomes 1, while the reported size stays the original.
    EXPECT_THAT(Pick(folder.Write("long.png", Png::Encode(Bitmap({20480, 10})))), ElementsAre("20480x10 as 2048x1"));

    EXPECT_THAT(Pick("cancel"), ElementsAre("cancelled"));
    // The request has already been answered by the cancellation, so a selection that comes
    // afterwards must reach no callback.
    GalleryPickerController::Instance()->OnImageSelect(wide);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(GalleryTest, ABadFileGivesOneErrorInThePlayersLanguage) {
    OptionDataManager::Instance().SetLanguageType(LanguageType::Korean);
    const std::string whole = Tricolour({60, 0});
    const std::filesystem::path huge = folder.Write("huge.jpg", "\xFF\xD8\xFF");
    // The shift needs the wide type, as 20 GiB does not fit in an int.
    std::filesystem::resize_file(huge, std::uintmax_t{20} << 30);  // Sparse, so it takes no room on the disk.
    const std::filesystem::path pipe = folder / "pipe.png", zeros = folder / "zeros.png";
    // Opening a pipe for reading normally blocks until something writes to it, so a loader that
    // simply opened this file would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Reading this link never reaches an end, so a loader that read until the end of the file
    // would not come back.
    std::filesystem::create_symlink("/dev/zero", zeros);
    // The ordinary failures come first: no bytes at all, text under a picture's extension, a PNG
    // cut in half, and a directory.
    const std::filesystem::path files[] = {folder.Write("empty.png", ""),
                                           folder.Write("words.jpg", "Dear diary"),
                                           folder.Write("short.png", whole.substr(0, whole.size() / 2)),
                                           folder / "data",
                                           huge,
                                           pipe,
                                           zeros};
    for (const bool crop : {false, true}) {
        for (const auto& file : files)
            EXPECT_THAT(Pick(file, crop), ElementsAre("error 이 사진은 열 수 없어요.")) << file;
        // A missing file has its own message with the path in it, and that one stays English
        // although the language is Korean.
        const auto missing = folder / "missing.png";
        EXPECT_THAT(Pick(missing, crop), ElementsAre("error File not found. Path : " + missing.string()));
    }
}

TEST_F(GalleryTest, ACallbackMayOpenTheNextRequest) {
    // This answer serves one request only. The first request is cancelled by it, and the Ask made
    // inside that callback finds no answer waiting and opens the picker.
    Play("pick cancel");
    GalleryPickerUtility::OpenGallery({}, {}, [this] { Ask(); });
    EXPECT_THAT(Texts(), Contains("Your pictures folder is empty."));
    Ask();  // It replaces that request, which is not cancelled.
    EXPECT_THAT(Heard(), IsEmpty());
    // Two requests with callbacks have been made by now, but closing the picker reports a single
    // cancellation, for the later one.
    Play("tap Close");
    EXPECT_THAT(Heard(), ElementsAre("cancelled"));
}

TEST_F(GalleryTest, ThePickerListsEveryPictureNewestFirst) {
    auto time = std::filesystem::file_time_type::clock::now();
    // Each file is made an hour older than the one before, so the order of adding is the order
    // expected in the list. The three unlisted files are the newest and would push the others down
    // if they appeared.
    const auto add = [&](const std::string& name, const std::string& bytes) {
        last_write_time(folder.Write("pictures/" + name, bytes), time -= std::chrono::hours(1));
    };
    for (const char* unlisted : {".cache/a.png", ".b.png", "notes.txt"}) add(unlisted, Tricolour({60, 0}));
    add("broken.png", "");
    // The width of each picture equals its place in the list, because broken.png takes place 0.
    // The folder and the capital extension show that neither keeps a picture out.
    for (int width = 1; width <= 21; ++width) add(fmt::format("trip/{}.PNG", width), Png::Encode(Bitmap({width, 5})));

    Ask();
    Play("tap PickerPicture 0");
    Ask();
    Play("tap PickerPicture 4");
    Ask();
    // The drag brings the end of the list into reach, and the wait lets it come to rest before the
    // last picture is tapped.
    Play("drag 360 1100 360 250\n wait 2");
    Play(fmt::format("tap PickerPicture {}", Reachable("PickerPicture") - 1));
    EXPECT_THAT(Heard(), ElementsAre("error That picture can’t be opened.", "4x5 as 4x5", "21x5 as 21x5"));
}

TEST_F(GalleryTest, TheSquareFollowsTheFingerAlongTheLongerSide) {
    // The square starts in the middle, on green. Dragging right along the wide picture takes it to
    // blue, dragging up leaves it alone because there is no room that way, and dragging up on the
    // tall picture takes it to red.
    const std::tuple<Int2, const char*, Pixel> cases[] = {{{60, 0}, "frames 1", Green},
                                                          {{60, 0}, "drag 360 640 700 640", Blue},
                                                          {{60, 0}, "drag 360 640 360 200", Green},
                                                          {{0, 60}, "drag 360 640 360 200", Red}};
    for (const auto& [step, gesture, colour] : cases) {
        // Each round writes over the same file, so the picker also has to show the new contents
        // and not those of the round before.
        folder.Write("pictures/flag.png", Tricolour(step));
        Ask(true);
        Play(fmt::format("tap PickerPicture\n {}\n tap PickerUse", gesture));
        EXPECT_TRUE(picture == Bitmap(Int2(60), colour)) << gesture;
    }
    // The four pictures used above have each left an entry.
    heard.clear();
    Ask(true);
    // Back and PickerBack each lead from the crop view to the list without ending the request.
    // Only the last back, pressed in the list, closes the picker and cancels.
    Play("tap PickerPicture\n back\n tap PickerPicture\n tap PickerBack\n back\n wait 0.5");
    EXPECT_THAT(Heard(), ElementsAre("cancelled"));
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(GalleryTest, InAWindowPreviewsArriveWithoutBeingWaitedFor) {
    // A step of 600 makes each picture 600 * 2 + 60 = 1260 wide, well above the 320 expected of a
    // preview. Number 2 is empty and huge.jpg is only a header, so both must fail.
    for (int i = 0; i < 5; ++i) folder.Write(fmt::format("pictures/{}.png", i), i == 2 ? "" : Tricolour({600, 0}));
    std::filesystem::resize_file(folder.Write("pictures/huge.jpg", "\xFF\xD8\xFF"), std::uintmax_t{20} << 30);
    // From here on a preview is not waited for, so the first call for a picture comes back empty.
    Game().Answers().unattended = false;
    PictureFolder pictures(options.picturesFolder);
    EXPECT_FALSE(pictures.Preview(pictures.Pictures().at(4)));
    // An empty result means that the preview is still on its way. One that holds a null sprite
    // means that the picture could not be read, which is why the loop ends for the broken files
    // too.
    for (const auto& file : pictures.Pictures()) {
        while (!pictures.Preview(file)) std::this_thread::yield();
        const Asset<Sprite> preview = *pictures.Preview(file);
        EXPECT_EQ(preview ? preview->PixelSize().x : 0, file.stem() == "2" || file.stem() == "huge" ? 0 : 320);
    }
}

TEST_F(GalleryTest, TheShareSheetHandsALastingCopyToTheDesktop) {
    // The file is overwritten by the next capture, so what the desktop is given is the album's copy.
    const auto file = folder.Write("data/shared.png", Tricolour({0, 60}));
    PictureSharing::SaveAndShare(file);
    // The album names the copy after the game's clock, which stands at ten o'clock on that day.
    const auto copy = folder / "pictures/Velvane/2027-01-05_10-00-00.png";
    EXPECT_EQ(Files::Read(copy), Files::Read(file));
    // The sheet does not come at once: nothing shows after 0.2 seconds, but 0.4 seconds later its
    // buttons can be tapped.
    Play("wait 0.2");
    EXPECT_THAT(Texts(), IsEmpty());
    Play("wait 0.4\n tap ShareOpen\n tap ShareShowFolder\n tap ShareCopyPath");
    EXPECT_THAT(Opened(), ElementsAre("file://" + copy.string(), "file://" + copy.parent_path().string()));
    EXPECT_EQ(Game().Answers().clipboard, copy.string());
    EXPECT_THAT(Texts(),
                AllOf(Contains("Share your picture"), Contains(HasSubstr("Look what I made")), Contains("Copied!")));
    // The shared picture stands upright, so its middle square is green, and this point lies within
    // it.
    EXPECT_EQ(Shot().At(360, 540), Green);

    const std::string cannot = LanguageUtility::GetDescription("SHARE_CANNOT_OPEN");
    // When nothing opens the folder, the explanation takes the place of the usual text on the
    // sheet.
    Play("opener no\n tap ShareShowFolder");
    EXPECT_TRUE(log.TakeWarning("Nothing on this desktop opens"));
    EXPECT_THAT(Texts(), AllOf(Contains(cannot), Not(Contains(HasSubstr("Look what I made")))));
    Play("tap Close\n opener yes");
    EXPECT_THAT(Texts(), IsEmpty());

    Play("permission deny");  // A picture that the album refuses is still shared, and the box waits under the sheet.
    PictureSharing::SaveAndShare(file);
    Play("until ShareOpen\n tap ShareCopyPath");
    // There is no copy in the album this time, so the path of the original file is given instead.
    EXPECT_EQ(Game().Answers().clipboard, file.string());
    EXPECT_THAT(Texts(), Not(Contains(cannot))) << "a sheet begins afresh";
    Play("back\n wait 0.5");
    EXPECT_THAT(Popups(), ElementsAre(HasSubstr("MessageBox")));
}

TEST_F(GalleryTest, AnEmptyPickerSaysWhereToPutPictures) {
    Ask();
    EXPECT_THAT(Texts(), AllOf(Contains("Your pictures folder is empty."), Contains(options.picturesFolder.string())));
    // The picture is added while the picker is open, and the next request has to find it.
    folder.Write("pictures/cat.png", Tricolour({60, 0}));
    Play("tap Close");
    Ask();
    EXPECT_THAT(Texts(), Not(Contains(options.picturesFolder.string())));
}

}  // namespace
}  // namespace Vorn
