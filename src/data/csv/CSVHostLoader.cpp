/*
 * Fetches a table's text from a resource or a file on disk and passes it to a callback, at once or
 * later. LoadPath chooses the route, and the helpers do the reading.
 */
#include "data/csv/CSVHostLoader.h"

#include <filesystem>

#include "data/csv/DataParserException.h"
#include "engine/core/Files.h"
#include "framework/resources/ResourceLoad.h"
#include "framework/util/CommonUtility.h"

namespace Vorn::CSVHostLoader {
namespace {

using TextUser = std::function<void(std::string_view)>;

// The view passed to `load` points into a local, so it is valid only during the call.
void LoadFile(const std::string& path, const TextUser& load) {
    const auto text = Files::Read(path);
    if (!text) throw DataParserException("Cannot read " + path);
    load(*text);
}

// Both parameters are taken by value, because the coroutine resumes after its caller has returned.
Task LoadPathAsync(std::string path, TextUser load) {
    co_await NextFrame();
    LoadFile(path, load);
}

void LoadResource(const CSVSource& source, TextUser load) {
    // The callback owns `load`, since an asynchronous load may call it after this function has
    // ended.
    const auto loadAsset = [load = std::move(load)](const Asset<TextAsset>& asset) {
        if (asset) load(asset->text);
    };
    if (!source.isBundle) {
        loadAsset(ResourceLoad::Load<TextAsset>(source.path));
    } else if (source.async) {
        ResourceLoad::LoadAsync<TextAsset>(source.bundleName, source.path, loadAsset);
    } else {
        loadAsset(ResourceLoad::Load<TextAsset>(source.bundleName, source.path));
    }
}

}  // namespace

void LoadPath(const CSVSource& source, TextUser load) {
    if (source.resource) return LoadResource(source, std::move(load));

    // Checked before the async branch, so a missing file throws to the caller in both modes.
    if (std::error_code ignored; !std::filesystem::is_regular_file(source.path, ignored)) {
        throw DataParserException("File Not Found : " + source.path);
    }
    if (source.async) {
        CommonUtility::StartCoroutine(LoadPathAsync(source.path, std::move(load)));
    } else {
        LoadFile(source.path, load);
    }
}

}  // namespace Vorn::CSVHostLoader
