#pragma once

#include <memory>
#include <string>

#include "app/LaunchOptions.h"
#include "engine/core/Runtime.h"

namespace Vorn {

struct ScriptedAnswers;

/// One run of the game, and the owner of its Runtime. Destroying it and making another is a restart. Whoever makes it
/// holds the DataFolderLock and runs the frames.
class Application {
public:
    /// Sets up the device and the engine. Throws for a broken installation or configuration.
    Application(const LaunchOptions& options, std::shared_ptr<ScriptedAnswers> answers);

    /// Reads the configuration as a run would, to refuse a mistake in it before anything else is started. Throws
    /// DataError, which names the file, the line, the key and the kind of value expected.
    static void CheckConfig(const LaunchOptions& options);

    /// Runs the start-up steps and loads the first scene. Throws DataError.
    void Start();

private:
    Runtime _runtime;
    std::string _firstScene;
};

}  // namespace Vorn
