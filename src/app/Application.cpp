/*
 * Builds one run of the game on top of its Runtime. The constructor provides the configuration
 * first, then the device and folders that read it, and then starts the engine and registers the
 * types and desktop services. Start comes afterwards, so that its caller can still add to the
 * Runtime before the first scene loads.
 */
#include "app/Application.h"

#include "app/DesktopServices.h"
#include "app/Installation.h"
#include "app/Types.h"
#include "app/Wiring.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
#include "platform/Config.h"
#include "platform/Folders.h"
#include "platform/StoredSettings.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ScriptedAnswers.h"

namespace Vorn {
namespace {

/// Afterwards "content.url" is always an address, without a closing slash.
std::shared_ptr<Config> ReadConfig(const LaunchOptions& options, const std::filesystem::path& share) {
    // The later source wins: the installed file, then the player's own, then the flag.
    auto config = std::make_shared<Config>(share / "config.yaml");
    config->Override(options.userConfig);
    if (options.contentUrl) {
        Value flag(*options.contentUrl);
        // Gives the value an origin, so that an error about it can name the flag instead of a
        // file.
        flag.SetSource(std::make_shared<const std::string>("--content-url"), 0);
        config->Set("content.url", std::move(flag));
    }

    std::string content = config->Text("content.url");
    if (content.empty()) content = HttpClient::AddressOf(share / "content");
    if (content.ends_with('/')) content.pop_back();
    config->Set("content.url", content);
    return config;
}

void ProvideDevice(const LaunchOptions& options) {
    // Made absolute so that a later change of the working directory cannot move the saves.
    const auto data = absolute(options.dataFolder);
    Runtime::Provide<Folders>(std::make_shared<Folders>(data, absolute(options.picturesFolder)));
    Runtime::Provide<StoredSettings>(std::make_shared<StoredSettings>(data / "settings.json"));

    // Reads the provided Config, which must therefore come before the device.
    const bool contentIsLocal = Config::Instance().Text("content.url").starts_with("file:");
    const auto device =
        std::make_shared<DesktopDevice>(Installation::Version(), Locale::Parse(options.locale), contentIsLocal);
    // One object answers for both interfaces, so they share their state.
    Runtime::Provide<Device>(device);
    Runtime::Provide<StoragePermission>(device);
    if (options.screenSize) Screen::Instance().size = *options.screenSize;
}

}  // namespace

Application::Application(const LaunchOptions& options, std::shared_ptr<ScriptedAnswers> answers)
    : _firstScene(options.firstScene) {
    const std::filesystem::path share = Installation::ShareFolder();
    Runtime::Provide<ScriptedAnswers>(std::move(answers));
    Random::Seed(options.seed);
    Runtime::Provide<Config>(ReadConfig(options, share));
    ProvideDevice(options);

    Assets::Instance().AddFolder(share / "resources");
    // Added after the game's own folder because the folder added last is searched first.
    for (const auto& folder : options.extraResources) Assets::Instance().AddFolder(folder);
    Engine::Start();
    RegisterTypes();
    ProvideDesktopServices();
}

// Reads into a Config of its own and drops it, so it needs no Application and provides nothing.
void Application::CheckConfig(const LaunchOptions& options) { ReadConfig(options, Installation::ShareFolder()); }

void Application::Start() {
    WireAndStartUp();
    World::Instance().LoadSceneNow(_firstScene);
}

}  // namespace Vorn
