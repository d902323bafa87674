/*
 * Tests how pictures are read, written and resized. Noise and JpegOf make much of the input; the
 * tests encode it, sometimes damage the bytes, and compare the decoded pixels or the text of the
 * error. A PNG must come back exactly, while a JPEG loses a little and is mostly compared with a
 * margin. The last tests work on bitmaps alone, against averages that can be worked out by hand.
 */
#include <gmock/gmock.h>
#include <png.h>
#include <sys/stat.h>
#include <turbojpeg.h>

#include "engine/core/Value.h"
#include "engine/image/Bitmap.h"
#include "engine/image/Png.h"
#include "engine/image/ReadPicture.h"
#include "support/TempFolder.h"

namespace Vorn {
namespace {

using namespace std::string_literals;

constexpr Pixel Red{255, 0, 0, 255};

Bitmap Noise(Int2 size) {
    Bitmap bitmap(size);
    unsigned state = 1;
    for (Pixel& pixel : bitmap.Pixels()) {
        // The numbers are the same on each run, since unsigned overflow wraps. The top byte is
        // taken because the low bits of such a generator repeat quickly; the first two channels
        // are 0 and 28.
        for (auto* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a}) *channel = (state = state * 69069 + 1) >> 24;
    }
    return bitmap;
}

std::string JpegOf(const Bitmap& bitmap, char orientation = 1, int subsampling = TJSAMP_444) {
    const tjhandle encoder = tjInitCompress();
    // Given a null pointer, the encoder allocates the buffer itself, so the bytes are copied out
    // and the buffer goes back through tjFree.
    unsigned char* data = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder, &bitmap.At(0, 0).r, bitmap.Width(), 0, bitmap.Height(), TJPF_RGBA, &data, &size, subsampling,
                95, 0);
    std::string bytes(data, data + size);
    tjFree(data);
    tjDestroy(encoder);
    // The Exif part goes in right behind the two-byte start marker. The s suffix keeps the zero
    // bytes, at the first of which a plain literal would end.
    return bytes.insert(2, "\xFF\xE1\0\x22"s + "Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s +
                               orientation + "\0\0\0\0\0\0"s);
}

TEST(BitmapTest, APngKeepsEveryPixelAndItsTexts) {
    const Bitmap bitmap = Noise({33, 17});
    for (const Png::Effort effort : {Png::Effort::Fast, Png::Effort::Small}) {
        const std::string bytes = Png::Encode(bitmap, effort, {{"Density", "2"}});
        EXPECT_EQ(Bitmap::Decode(bytes, "a.png"), bitmap);
        // 70 bytes are enough only if the texts stand ahead of the pixels.
        const Png::Header header = Png::ReadHeader(bytes.substr(0, 70), "a.png");
        EXPECT_EQ(header.size, bitmap.Size());
        EXPECT_EQ(header.texts, (Png::Texts{{"Density", "2"}}));
    }
}

TEST(BitmapTest, GreyPicturesOfAnyDepthBecomeColour) {
    const auto greyPng = [](unsigned format, const void* pixel) {
        png_image image{.version = PNG_IMAGE_VERSION, .width = 1, .height = 1, .format = format};
        std::string bytes(256, '\0');
        // Goes in as the room in the buffer and comes out as the number of bytes used.
        png_alloc_size_t size = bytes.size();
        png_image_write_to_memory(&image, bytes.data(), &size, 0, pixel, 0, nullptr);
        return bytes.substr(0, size);
    };
    const std::uint8_t withAlpha[] = {100, 50};
    const std::uint16_t deep = 65535;
    EXPECT_EQ(Bitmap::Decode(greyPng(PNG_FORMAT_GA, withAlpha), "a").At(0, 0), (Pixel{100, 100, 100, 50}));
    EXPECT_EQ(Bitmap::Decode(greyPng(PNG_FORMAT_LINEAR_Y, &deep), "a").At(0, 0), (Pixel{255, 255, 255, 255}));
    const Bitmap grey({8, 8}, {128, 128, 128, 255});
    // A flat 128 is the middle level of a JPEG, so it survives the coding exactly and needs no
    // margin.
    EXPECT_EQ(Bitmap::Decode(JpegOf(grey, 1, TJSAMP_GRAY), "a"), grey);
}

TEST(BitmapTest, APhotoArrivesUpright) {
    Bitmap stored({32, 16}, {0, 0, 0, 255});
    // The red square fills one 8 x 8 block of the JPEG, so its edge falls between blocks and does
    // not smear.
    stored.Paste(Bitmap({8, 8}, Red), {0, 0});
    // Where the stored top left corner belongs, for orientations 1 to 8.
    const Int2 corners[] = {{0, 0}, {31, 0}, {31, 15}, {0, 15}, {0, 0}, {15, 0}, {15, 31}, {0, 31}};
    for (char orientation = 1; orientation <= 8; ++orientation) {
        const Bitmap upright = Bitmap::Decode(JpegOf(stored, orientation), "a.jpg");
        // Orientations 5 to 8 lie on their side, so width and height change places. For 6, the
        // stored corner (0, 0) arrives at (15, 0).
        ASSERT_EQ(upright.Size(), orientation < 5 ? Int2(32, 16) : Int2(16, 32));
        const Int2 corner = corners[orientation - 1];
        EXPECT_GT(upright.At(corner.x, corner.y).r, 240) << int{orientation};
    }
}

TEST(BitmapTest, APrintersCmykPhotoComesInItsColours) {
    // Inverted inks, as print tools store them: red is full magenta and yellow, and no cyan or black.
    const std::pair<Pixel, Pixel> inksAndLight[] = {
        {{255, 0, 0, 255}, Red}, {{255, 255, 255, 255}, {255, 255, 255, 255}}, {{255, 255, 255, 0}, {0, 0, 0, 255}}};
    for (const auto& [inks, light] : inksAndLight) {
        const Bitmap stored({16, 16}, inks);
        const tjhandle encoder = tjInitCompress();
        unsigned char* data = nullptr;
        unsigned long size = 0;
        // The four channels of a Pixel serve as cyan, magenta, yellow and black here, so the 0 in
        // the last case's a is full black ink.
        ASSERT_EQ(tjCompress2(encoder, &stored.At(0, 0).r, 16, 0, 16, TJPF_CMYK, &data, &size, TJSAMP_444, 100, 0), 0);
        const std::string bytes(data, data + size);
        tjFree(data);
        tjDestroy(encoder);

        const Pixel pixel = Bitmap::Decode(bytes, "print.jpg").At(8, 8);
        for (const auto& [got, wanted] : {std::pair{pixel.r, light.r}, {pixel.g, light.g}, {pixel.b, light.b}})
            EXPECT_NEAR(got, wanted, 3) << int{inks.a};
        EXPECT_EQ(pixel.a, 255);
    }
}

TEST(ReadPictureTest, OnlyARegularFileOfAPhotosSizeIsReadAndAtOnce) {
    const TempFolder folder;
    const auto photo = folder.Write("photo.png", Png::Encode(Noise({8, 8})));
    const auto huge = folder.Write("huge.jpg", "\xFF\xD8\xFF");
    // The file begins as a JPEG does, so its size is what rules it out: 20 x 1,024 = 20,480 MB.
    std::filesystem::resize_file(huge, std::uintmax_t{20} << 30);  // Sparse: it takes no room on the disk.
    const auto pipe = folder.Path() / "pipe.png";
    // Opening a pipe that nobody writes to would wait for ever, and /dev/zero has no end, so both
    // must be refused by their kind and not by reading them.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.Path() / "zero.png");
    std::filesystem::create_symlink(photo, folder.Path() / "link.png");

    EXPECT_EQ(ReadPicture(folder.Path() / "link.png").Size(), Int2(8));
    const std::pair<const char*, const char*> refused[] = {
        {"huge.jpg", "huge.jpg: is too large for a picture, at 20480 MB"},
        {"pipe.png", "pipe.png: is not a picture file"},
        {"zero.png", "zero.png: is not a picture file"},
        {"", "is not a picture file"},
        {"missing.png", "missing.png: cannot be read"},
    };
    for (const auto& [name, reason] : refused) {
        EXPECT_THAT([&] { ReadPicture(folder.Path() / name); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }
}

TEST(BitmapTest, ABadFileIsRefusedByName) {
    const std::string png = Png::Encode(Noise({64, 64}));
    const std::string jpeg = JpegOf(Noise({64, 64}));
    // A PNG's width and height start at byte 16, behind the signature and the head of the first
    // chunk, and 0x2000 is 8,192 pixels a side. The chunk's checksum is not renewed, yet the size
    // must be the reason given.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a PNG or JPEG"},
        {"hello", "not a PNG or JPEG"},
        {png.substr(0, 12), "not a PNG"},
        {png.substr(0, png.size() / 2), "damaged"},
        {jpeg.substr(0, jpeg.size() / 2), "damaged"},
        {std::string(png).replace(16, 8, "\0\0\x20\0\0\0\x20\0"s), "too large"},
        {std::string(png).replace(16, 4, "\xFF\xFF\xFF\xFF"), "too large"},
        {std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 4, "\x20\0\x20\0"s), "too large"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Bitmap::Decode(bad.first, "photo"); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::StartsWith("photo: "), testing::HasSubstr(bad.second))));
    }
}

TEST(BitmapTest, ShrinkingAveragesByAreaAndTakesNoColourFromTransparentPixels) {
    Bitmap bitmap({3, 1}, {0, 255, 0, 0});
    bitmap.At(0, 0) = Red;
    // Each new pixel covers one and a half old ones. The first takes a red one and half a clear
    // one: alpha is 255 / 1.5 = 170, and no green comes in.
    EXPECT_THAT(bitmap.Resized({2, 1}).Pixels(), testing::ElementsAre(Pixel{255, 0, 0, 170}, Pixel{}));
    // A tenth of 3 rows would be 0.3, and the height is kept at 1.
    EXPECT_EQ(Bitmap({1000, 3}, Red).Fitted(100), Bitmap({100, 1}, Red));
}

TEST(BitmapTest, HalvingAveragesEachChannelAndStaysInsideAnOddPicture) {
    Bitmap bitmap({3, 2}, {255, 0, 40, 255});
    bitmap.At(0, 0) = {3, 100, 0, 127};
    // The first pixel is the plain mean of four: red (3 + 3 x 255) / 4 = 192, alpha (127 + 3 x
    // 255) / 4 = 223. The second has just the last column to draw on.
    EXPECT_THAT(bitmap.Halved({2, 1}).Pixels(), testing::ElementsAre(Pixel{192, 25, 30, 223}, Pixel{255, 0, 40, 255}));
    EXPECT_EQ(Bitmap({1, 5}, Red).Halved({1, 3}), Bitmap({1, 3}, Red));
}

TEST(BitmapTest, ACropThatOverhangsIsTransparentThere) {
    const Bitmap bitmap = Noise({2, 2});
    // The crop starts one row above the picture, and its second column lies past the right edge,
    // which leaves (1, 0) alone.
    EXPECT_THAT(bitmap.Cropped({1, -1}, {2, 2}).Pixels(),
                testing::ElementsAre(Pixel{}, Pixel{}, bitmap.At(1, 0), Pixel{}));
    EXPECT_EQ(bitmap.Cropped({5, 0}, {2, 2}), Bitmap({2, 2}));
}

}  // namespace
}  // namespace Vorn
