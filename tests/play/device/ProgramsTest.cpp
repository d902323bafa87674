/*
 * Runs the game and its command-line driver as real processes and judges them from outside, by
 * exit code, output, processor time and the pixels of a virtual screen. A test with a window makes
 * the display first and puts its prefix before the command line; clicks then go in through
 * xdotool, and colours are polled from the file in which the X server keeps its screen. The
 * display is declared before the game, so it outlives it. Exit code 0 stands for a clean end, 1
 * for a failed start or driver command, and 2 for a wrong command line.
 */
#include <algorithm>
#include <chrono>
#include <optional>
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
        // Xvfb prints its display number and a newline once it accepts clients. Waiting for the
        // newline keeps Prefix from reading half a number or a program from connecting too early.
        if (!Eventually([this] { return _server.Output().ends_with('\n'); }))
            throw std::runtime_error(_server.Errors());
    }

    /// What makes a command use it.
    std::string Prefix() const {
        // These are arguments in the form that env takes: options first, then assignments, then
        // the program. The prefix must therefore stand before what Command returns, which itself
        // starts with an assignment.
        return fmt::format("-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:{} ", std::stoi(_server.Output()));
    }

    void Do(const std::string& xdotoolCommand) const {
        Process tool(Prefix() + "xdotool " + xdotoolCommand);
        EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    }

    /// Whether the pixel comes to have that 0xRRGGBB colour.
    bool Shows(Int2 pixel, unsigned color) const {
        // Reads the screen file afresh on each try, since the program under test draws in its own
        // time.
        return Eventually([&] { return ColorAt(pixel) == color; });
    }

private:
    unsigned ColorAt(Int2 pixel) const {
        // An XWD file: a big-endian header, a colour table, and then rows of blue, green, red and padding.
        const std::string dump = Files::Read(_folder / "Xvfb_screen0").value();
        // Without the cast, a byte above 0x7F would turn negative where char is signed and spoil
        // the sums below.
        const auto byte = [&dump](std::size_t at) -> unsigned { return static_cast<unsigned char>(dump.at(at)); };
        // Leaves out the highest of the four bytes, which is zero for sizes as small as these.
        const auto word = [&](std::size_t at) { return byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); };
        // The header's size is at 0, the number of 12-byte colour entries at 76 and the length of
        // a row at 48. With rows of 360 * 4 = 1440 bytes, pixel (30, 30) lies 30 * 1440 + 30 * 4 =
        // 43320 bytes after the colour table.
        const std::size_t at = word(0) + word(76) * 12 + pixel.y * word(48) + pixel.x * 4;
        return byte(at + 2) << 16 | byte(at + 1) << 8 | byte(at);
    }

    // Must stay above _server: the server's command line needs the folder's path, and members are
    // destroyed in reverse, so the server goes before its folder does.
    TempFolder _folder;
    // With -displayfd the server picks a free number itself, so tests can run side by side.
    // -noreset keeps it from resetting when its last client leaves, and -fbdir puts the screen
    // into the file that ColorAt reads.
    Process _server{"Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 360x640x24 -fbdir " + _folder.Path().string()};
};

class ProgramsTest : public PlayTest {
protected:
    // ALSOFT_DRIVERS=none leaves OpenAL Soft without an output, so no test makes a sound or
    // depends on the machine's sound card. The quotes hold paths with spaces together.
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
    // The 360x640 picture is drawn at half size in the 360x320 window, 180 wide, which leaves (360
    // - 180) / 2 = 90 on either side. The old spot (30, 30) is now at 90 + 15 = 105 and 15, and
    // still lit from before the change.
    EXPECT_TRUE(display.Shows({105, 15}, Lit));
    // An x of 30 is now inside the left margin, so this also proves that the picture has moved.
    EXPECT_TRUE(display.Shows({30, 30}, Ground));
    // In the full-size picture this is (225 - 90) * 2 = 270 across and 30 down, another spot than
    // the first click's 130, and it puts the light out again.
    display.Do("mousemove 225 15 click 1");
    EXPECT_TRUE(display.Shows({105, 15}, Ground));

    EXPECT_EQ(game.Stop(), 0);
    // A missing sound device is reported, yet the game has run and ended with 0.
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
    // A quarter of a second in two is an eighth of one processor core.
    EXPECT_LT(game.ProcessorSeconds() - before, 0.25);

    display.Do("mousemove 130 30 click 1");
    EXPECT_TRUE(display.Shows({30, 30}, Lit));
    EXPECT_EQ(game.Stop(), 0) << game.Errors();
}

TEST_F(ProgramsTest, TheDriverAnswersEachCommandWithOneLine) {
    const std::string picture = folder / "a shot.png";
    // The script has a remark, an empty line, a Windows line end and no newline at its end. Three
    // of its five lines are commands, hence the three answers counted below.
    Process good(Command("velvane-drive") + " --size 360x640", "# Hello\n\nwait 0.1\r\nshot " + picture + "\nview");
    ASSERT_EQ(good.Wait(), 0) << good.Errors();
    const std::string output = good.Output();
    EXPECT_EQ(std::ranges::count(output, '\n'), 3);
    // Starting the search at size - 2 passes over the final newline and finds the one before the
    // last answer. The piece begins with that newline, which JSON allows as white space.
    const Value view = Json::Parse(output.substr(output.rfind('\n', output.size() - 2)), "view");
    const Value first = Json::Parse(R"({"name": "Light up", "at": [130, 29], "calls": ["SetActive"]})", "expected");
    // Both sides go through the same writer, so spacing cannot make them differ.
    EXPECT_EQ(Json::Write(view["controls"].Items().at(0)), Json::Write(first));
    EXPECT_EQ(Bitmap::Decode(Files::Read(picture).value(), picture).Size(), Int2(360, 640));

    // The failed tap does not end the run: the wait after it is still answered with ok, and the
    // failure shows in the exit code.
    Process bad(Command("velvane-drive"), "tap Nobody\nwait 0.1\n");
    EXPECT_EQ(bad.Wait(), 1);
    // The whole output must match. The first dot stands for the opening brace, and the last two
    // for the closing brace and its newline.
    EXPECT_THAT(bad.Output(), testing::MatchesRegex(R"(."ok": ?false, ?"error".*."ok": ?true..)"));
}

TEST_F(ProgramsTest, WhatCannotStartSaysWhyInOneLine) {
    const auto expectRefusal = [](const std::string& command, const std::string& reason) {
        // Where there is no display, nothing but standard error can say it.
        Process program("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + command);
        EXPECT_EQ(program.Wait(), 1) << command;
        EXPECT_THAT(program.Errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    };
    expectRefusal(Command("velvane"), "no display");
    // The driver gets as far as looking for the scene without a display, so the scene is what it
    // complains of.
    expectRefusal(Command("velvane-drive", "Nowhere"), "Scenes/Nowhere");

    std::filesystem::remove_all(options.dataFolder);
    {
        // The lock is held by the test's own process until the block ends, so that the cases after
        // it meet their own errors and not this one.
        const DataFolderLock firstCopy(options.dataFolder);
        for (const char* program : {"velvane", "velvane-drive"}) expectRefusal(Command(program), "already running");
        // Neither the lock nor the refused programs may leave a file here. The folder was removed
        // above, and is_empty would throw if it had not been made again.
        EXPECT_TRUE(is_empty(options.dataFolder));
    }
    // No folder can be made below a plain file, whatever rights the user has.
    const std::string underAFile = (folder.Write("a file", "") / "data").string();
    for (const char* program : {"velvane", "velvane-drive"})
        expectRefusal(fmt::format("{} --data-dir '{}'", program, underAFile), "cannot use the data folder");

    // A save key that can open nothing is refused before a save is read, which would else be put aside as damaged.
    const std::string save = "not what this key wrote";
    folder.Write("data/Data/CharacterInfo.data", save);
    const std::pair<const char*, const char*> settings[] = {
        {"content: {stall: \"8\"}", "config.yaml:1: content.stall: expected a number of seconds"},
        {"content:\n  url: 5", "config.yaml:2: content.url: expected an http, https or file address"},
        {"saves: {key: ''}", "config.yaml:1: saves.key: expected a text of 32 ASCII characters"},
        {"saves: {key: Qm7Rw2Xz9Hc4Vp6Jt3Ky8Nb5Ld1Fs0G}", "saves.key: expected a text of 32 ASCII characters"},
    };
    for (const auto& [setting, reason] : settings) {
        // XDG_CONFIG_HOME names the folder above velvane, so two steps up from
        // config/velvane/config.yaml give config.
        const std::string config =
            "XDG_CONFIG_HOME='" +
            folder.Write("config/velvane/config.yaml", setting).parent_path().parent_path().string() + "' ";
        for (const char* program : {"velvane", "velvane-drive"}) expectRefusal(config + Command(program), reason);
    }
    // A flag goes through the same check as the file's setting, and the message names the flag in
    // place of a line. The address fails for want of a scheme.
    expectRefusal(Command("velvane-drive") + " --content-url cdn.example.com", "--content-url: content.url: expected");
    EXPECT_EQ(Files::Read(options.dataFolder / "Data/CharacterInfo.data"), save);
    // One entry means that no damaged copy was put beside the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(options.dataFolder / "Data"), {}), 1);
}

TEST_F(ProgramsTest, StartedFromAMenuTheGameShowsWhyItCannotStartInAWindow) {
    constexpr unsigned MessageBox = 0x383635, Root = 0x000000;  // SDL's box lies across the middle of the screen.
    const VirtualDisplay display;
    folder.Write("config/velvane/config.yaml", "content: {url: 5}");
    // Each failure has its environment, whether the data folder is locked, and the reason
    // expected. The last one points the EGL loader at a vendor file that does not exist, so it
    // finds no driver.
    const std::tuple<std::string, bool, const char*> failures[] = {
        {"XDG_CONFIG_HOME='" + (folder / "config").string() + "' ", false, "content.url: expected an http"},
        {"", true, "another copy of the game is already running"},
        {"__EGL_VENDOR_LIBRARY_FILENAMES=/none ", false, "no OpenGL ES 3"},
    };
    for (const auto& [setting, locked, reason] : failures) {
        // Lives for one pass, so the lock is gone before the next failure is tried.
        std::optional<DataFolderLock> otherCopy;
        if (locked) otherCopy.emplace(options.dataFolder);
        Process game(display.Prefix() + setting + Command("velvane"));
        ASSERT_TRUE(display.Shows({10, 240}, MessageBox)) << reason;
        // There is no window manager here, and by default X then sends keys to the window under
        // the pointer, so the pointer has to be on the box first.
        display.Do("mousemove 10 240 key Return");
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Errors(), HasSubstr(reason));
        // The box must be gone before the next pass, which would otherwise take the old one for
        // its own.
        EXPECT_TRUE(display.Shows({10, 240}, Root)) << reason;
    }
}

TEST_F(ProgramsTest, TheInstalledGameRunsFromItsPrefix) {
    const std::string prefix = folder / "my games";
    // The space in the prefix tries the quoting. DESTDIR is unset because CMake would put it in
    // front of the prefix.
    Process install(fmt::format("-u DESTDIR cmake --install '{}' --prefix '{}'", VELVANE_BUILD_DIR, prefix));
    ASSERT_EQ(install.Wait(), 0) << install.Errors();

    const std::string entry = Files::Read(prefix + "/share/applications/velvane.desktop").value();
    // A desktop entry needs quotes round a program path that has a space in it.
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
        // Code 2 tells a wrong command line from a failed start, which gives 1.
        EXPECT_EQ(program.Wait(), 2) << command;
        EXPECT_THAT(program.Errors(), HasSubstr("Usage:")) << command;
    }
}

}  // namespace
}  // namespace Vorn
