#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "play/harness/PlayTest.h"
#include "play/harness/Process.h"

namespace Vorn {
namespace {

constexpr unsigned Ground = 0xFFE3EC, Lit = 0x00C060;  // The sampler scene's colours.

/// An X server of the test's own, whose screen can be read.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!Eventually([this] { return _server.Output().ends_with('\n'); }))
            throw std::runtime_error(_server.Errors());
    }

    /// What makes a command use it.
    std::string Prefix() const {
        return fmt::format("-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:{} ", std::stoi(_server.Output()));
    }

    void Do(const std::string& xdotoolCommand) const {
        Process tool(Prefix() + "xdotool " + xdotoolCommand);
        EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    }

    /// Whether the pixel comes to have that 0xRRGGBB colour.
    bool Shows(Int2 pixel, unsigned color) const {
        return Eventually([&] { return ColorAt(pixel) == color; });
    }

private:
    unsigned ColorAt(Int2 pixel) const {
        // An XWD file: a big-endian header, a colour table, and then rows of blue, green, red and padding.
        const std::string dump = Files::Read(_folder / "Xvfb_screen0").value();
        const auto byte = [&dump](std::size_t at) -> unsigned { return static_cast<unsigned char>(dump.at(at)); };
        const auto word = [&](std::size_t at) { return byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); };
        const std::size_t at = word(0) + word(76) * 12 + pixel.y * word(48) + pixel.x * 4;
        return byte(at + 2) << 16 | byte(at + 1) << 8 | byte(at);
    }

    TempFolder _folder;
    Process _server{"Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 360x640x24 -fbdir " + _folder.Path().string()};
};

class ProgramsTest : public PlayTest {
protected:
    std::string Command(const std::string& program, const std::string& scene = "Sampler") const {
        return fmt::format("ALSOFT_DRIVERS=none {} --data-dir '{}' --resources '{}' --scene {}", program,
                           options.dataFolder.string(), options.extraResources.front().string(), scene);
    }
};

TEST_F(ProgramsTest, TheWindowDrawsAndAnswersTheMouseAtAnySize) {
    const VirtualDisplay display;
    Process game(display.Prefix() + Command("velvane") + " --size 360x640");
    ASSERT_TRUE(display.Shows({30, 30}, Ground)) << game.Errors();
    display.Do("mousemove 130 30 click 1");
    EXPECT_TRUE(display.Shows({30, 30}, Lit));

    // The screen is now half the size, between two margins 90 wide that carry on its ground.
    display.Do("search --name Velvane windowsize 360 320");
    EXPECT_TRUE(display.Shows({105, 15}, Lit));
    EXPECT_TRUE(display.Shows({30, 30}, Ground));
    display.Do("mousemove 225 15 click 1");
    EXPECT_TRUE(display.Shows({105, 15}, Ground));

    EXPECT_EQ(game.Stop(), 0);
    EXPECT_THAT(game.Errors(), HasSubstr("no sound device"));
}

TEST_F(ProgramsTest, TheWindowSleepsWhileNothingMovesAndWakesForATouch) {
    const VirtualDisplay display;
    Process game(display.Prefix() + Command("velvane", "StillLife") + " --size 360x640");
    ASSERT_TRUE(display.Shows({30, 30}, Ground)) << game.Errors();
    std::this_thread::sleep_for(std::chrono::seconds(1));  // For the pictures and the shaders to settle.

    // Drawing the doll at each of 80 frames would cost several times this, and stepping alone costs a tenth of it.
    const double before = game.ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_LT(game.ProcessorSeconds() - before, 0.25);

    display.Do("mousemove 130 30 click 1");
    EXPECT_TRUE(display.Shows({30, 30}, Lit));
    EXPECT_EQ(game.Stop(), 0) << game.Errors();
}

TEST_F(ProgramsTest, TheDriverAnswersEachCommandWithOneLine) {
    const std::string picture = folder / "a shot.png";
    Process good(Command("velvane-drive") + " --size 360x640", "# Hello\n\nwait 0.1\r\nshot " + picture + "\nview");
    ASSERT_EQ(good.Wait(), 0) << good.Errors();
    const std::string output = good.Output();
    EXPECT_EQ(std::ranges::count(output, '\n'), 3);
    const Value view = Json::Parse(output.substr(output.rfind('\n', output.size() - 2)), "view");
    const Value first = Json::Parse(R"({"name": "Light up", "at": [130, 29], "calls": ["SetActive"]})", "expected");
    EXPECT_EQ(Json::Write(view["controls"].Items().at(0)), Json::Write(first));
    EXPECT_EQ(Bitmap::Decode(Files::Read(picture).value(), picture).Size(), Int2(360, 640));

    Process bad(Command("velvane-drive"), "tap Nobody\nwait 0.1\n");
    EXPECT_EQ(bad.Wait(), 1);
    EXPECT_THAT(bad.Output(), testing::MatchesRegex(R"(."ok": ?false, ?"error".*."ok": ?true..)"));
}

TEST_F(ProgramsTest, WhatCannotStartSaysWhyInOneLine) {
    const auto expectRefusal = [](const std::string& command, const std::string& reason) {
        Process program(command);
        EXPECT_EQ(program.Wait(), 1) << command;
        EXPECT_THAT(program.Errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    };
    expectRefusal("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Command("velvane"), "no display");
    expectRefusal(Command("velvane-drive", "Nowhere"), "Scenes/Nowhere");
    const VirtualDisplay display;
    expectRefusal(display.Prefix() + "__EGL_VENDOR_LIBRARY_FILENAMES=/none " + Command("velvane"), "no OpenGL ES 3");

    std::filesystem::remove_all(options.dataFolder);
    const DataFolderLock firstCopy(options.dataFolder);
    for (const char* program : {"velvane", "velvane-drive"}) expectRefusal(Command(program), "already running");
    EXPECT_TRUE(is_empty(options.dataFolder));
}

TEST_F(ProgramsTest, TheInstalledGameRunsFromItsPrefix) {
    const std::string prefix = folder / "my games";
    Process install(fmt::format("-u DESTDIR cmake --install '{}' --prefix '{}'", VELVANE_BUILD_DIR, prefix));
    ASSERT_EQ(install.Wait(), 0) << install.Errors();

    const std::string entry = Files::Read(prefix + "/share/applications/velvane.desktop").value();
    EXPECT_THAT(entry, AllOf(HasSubstr("Exec=\"" + prefix + "/bin/velvane\"\n"), HasSubstr("Icon=velvane\n")));
    for (const int side : {48, 64, 128, 256, 512}) {
        const std::string icon = fmt::format("{0}/share/icons/hicolor/{1}x{1}/apps/velvane.png", prefix, side);
        EXPECT_EQ(Bitmap::Decode(Files::Read(icon).value(), icon).Size(), Int2(side)) << icon;
    }
    EXPECT_TRUE(std::filesystem::exists(prefix + "/share/icons/hicolor/scalable/apps/velvane.svg"));
    EXPECT_FALSE(std::filesystem::exists(prefix + "/share/velvane/icons"))
        << "the icons belong in the desktop's theme alone";

    const VirtualDisplay display;
    Process game(display.Prefix() + Command("'" + prefix + "/bin/velvane'") + " --size 360x640");
    EXPECT_TRUE(display.Shows({30, 30}, Ground)) << game.Errors();
    EXPECT_EQ(game.Stop(), 0) << game.Errors();

    // It was not the build's files that it used.
    std::filesystem::remove_all(prefix + "/share/velvane");
    EXPECT_EQ(Process(Command("'" + prefix + "/bin/velvane-drive'")).Wait(), 1);
}

TEST_F(ProgramsTest, AWrongFlagGivesTheUsage) {
    for (const char* command : {"velvane --seed 1", "velvane --size 0x5", "velvane-drive --now never", "velvane x"}) {
        Process program(Command(command));
        EXPECT_EQ(program.Wait(), 2) << command;
        EXPECT_THAT(program.Errors(), HasSubstr("Usage:")) << command;
    }
}

}  // namespace
}  // namespace Vorn
