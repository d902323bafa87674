/*
 * Runs the bundle manager against a test server, so that a test can publish bundles, break them
 * and read which requests arrived. The constructor and Restart both end in Connect, which points
 * the new run at the server. A test edits `pack`, calls StartWithManifest to publish it and begin
 * a run that knows it, then drives downloads through Finish. Failures gather in `errors` through
 * onError until a test clears them.
 */
#pragma once

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "content/AssetBundleManager.h"
#include "content/CachedBundleSource.h"
#include "engine/core/Files.h"
#include "framework/root/GameManager.h"
#include "framework/util/CommonUtility.h"
#include "platform/Config.h"
#include "support/content/ContentServer.h"
#include "support/framework/FrameworkTest.h"

namespace Vorn {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The bundle manager, in front of a server that offers three small bundles.
class ContentTest : public FrameworkTest {
protected:
    using Names = AssetBundleManager::Names;

    ContentTest() {
        server.Publish(pack);
        Connect();
    }

    void Restart() {
        FrameworkTest::Restart();
        Connect();
    }

    static AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }

    // Sleeps a real millisecond before each step so that the server and worker threads can
    // progress, and gives up after 20,000 steps, so a hanging task fails the test.
    static void Finish(Task task) {
        const TaskHandle running = CommonUtility::StartCoroutine(std::move(task));
        for (int frame = 0; frame < 20'000 && running; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames();
        }
        ASSERT_FALSE(running) << "the task never ends";
    }

    /// A new run that has the manifest of `pack` as it is now.
    void StartWithManifest() {
        server.Publish(pack);
        Restart();
        Finish(Manager().ManifestFileInfoDownLoad(onError));
        // Drops the manifest's own request, so later checks see just what the test asked for.
        server.TakeRequests();
    }

    void DownloadAll() {
        StartWithManifest();
        Finish(Manager().BundleDownLoad(Manager().AssetBundleManifest()->GetAllAssetBundles(), {}, onError, {}));
    }

    std::string FileText(const std::string& file) const { return Files::Read(DataFolder() / file).value_or("missing"); }

    ContentServer server;
    // Hats names art/Cloth, which names dyes and hats, so the references form a loop and differ in
    // case.
    ContentPack pack{.bundles = {{"Hats", {{"Hats/Cap.txt", "cap"}}, {"art/Cloth"}},
                                 {"art/Cloth", {{"Silk.txt", "silk"}}, {"dyes", "hats"}},
                                 {"dyes", {{"Rose.txt", "rose"}}}}};
    Names errors;
    const AssetBundleManager::TextCallback onError = [this](const std::string& error) { errors.push_back(error); };

private:
    void Connect() {
        Config::Instance().Set("content.url", server.Address());
        Config::Instance().Set("content.stall", 1);
        Runtime::Provide<BundleSource>(std::make_shared<CachedBundleSource>());
        GameManager::Instance();
        Frames();
    }
};

}  // namespace Vorn
