/*
 * Starts the game in a window and runs it until the window is done. Play's locals depend on their
 * order: they are destroyed in reverse, so the application goes before the window, and the data
 * folder stays locked until both are gone.
 */
#include "app/Application.h"
#include "app/Installation.h"
#include "app/Program.h"
#include "engine/assets/AssetFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/image/Bitmap.h"
#include "engine/render/gpu/Gpu.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/ScriptedAnswers.h"
#include "platform/desktop/window/Window.h"

namespace Vorn {
namespace {

int Play(LaunchOptions options) {
    // Before the window, which a mistake in it would only flash open.
    Application::CheckConfig(options);
    const DataFolderLock lock(options.dataFolder);
    Window window("Velvane", options.screenSize);
    const AssetFile icon(Installation::ShareFolder() / "resources/UI/app_icon.png");
    window.SetIcon(Bitmap::Decode(icon.Bytes(), icon.Name()).Fitted(128));

    // The window's real size replaces the one that was asked for.
    options.screenSize = window.ScreenSize();
    Application application(options, std::make_shared<ScriptedAnswers>());
    // Needs the Runtime that the application owns, and takes the GL context that is current, so
    // the window must exist by now.
    Runtime::Provide<Gpu>(std::make_shared<Gpu>(Gpu::Context::Current));
    AudioMixer::Instance().OpenSpeakers();
    application.Start();
    window.Run();
    return 0;
}

}  // namespace
}  // namespace Vorn

int main(int argc, char** argv) { return Vorn::RunProgram(Vorn::Program::Game, argc, argv, Vorn::Play); }
