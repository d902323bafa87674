#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Vorn {

/// Where a table's text is.
struct CSVSource {
    std::string path;
    std::string bundleName;
    bool async = false;     ///< Has no effect on a built-in resource.
    bool resource = false;  ///< Otherwise `path` is a file on disk.
    bool isBundle = false;  ///< The resource is in the bundle, not built in.
};

namespace CSVHostLoader {

/// Hands the text to `load`, at once or in a later frame. For a missing resource, bundle or asset `load` is never
/// called; a missing file is a DataParserException. What goes wrong in a later frame is logged as an error.
void LoadPath(const CSVSource& source, std::function<void(std::string_view)> load);

}  // namespace CSVHostLoader

}  // namespace Vorn
