#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"
#include "engine/scene/Task.h"

namespace Vorn {

/// The start-up sequence behind the title: consent, services, downloads, sign-in and the reload of the data. It runs
/// on the application root, so it survives scene changes. Only an outdated app stops it; after any other failure the
/// game goes on with what is cached or built in.
class LoginManager final : public Tracked {
public:
    /// The current step from 1, the number of steps, how far the step is from 0 to 1, and a file name.
    using ProgressCallback = Signal<int, int, float, const std::string&>;

    static LoginManager& Instance() { return Runtime::Get<LoginManager>(); }

    /// Starts from the beginning, in place of a run that is going on.
    void StartLogin(float delayTime);
    /// A task that starts the sequence unless it runs or has succeeded, and waits for its success.
    Task StartLogin_Cor();
    void StopLogin();
    /// Forgets what was achieved, without starting anything.
    void Init();
    /// Starts again, passing over the steps that are done.
    void Restart(float delayTime);
    /// Restarts after a delay that grows with each call.
    void CheckErrorCount();

    bool IsLoginProcessSuccess() const { return _isLoginProcessSuccess; }
    bool IsLoginProcessIng() const { return _loginProcessIng; }
    /// Bundle downloads have begun.
    bool ValidGameStart() const { return _validGameStart; }
    /// A former guest has signed in.
    bool CheckConflict() const { return _checkConflict; }
    void SetCheckConflict(bool conflict) { _checkConflict = conflict; }

    /// Passes a text, or the text of a description key, to OnLoadingMessage.
    void LoadingMessage(const std::string& msg, bool languageKey);
    /// Takes the error of every download, and only logs it.
    static void ErrorMsgProcess(const std::string& errorMsg);
    /// The download question: the first counts as a yes, the second asks whether to quit instead.
    void DownloadMessage(std::int64_t /*size*/) { DownloadMessageProcess(); }
    void DownloadCancelMessage(std::int64_t size);

    /// A task that asks for the tracking consent and waits for the answer, or for the end of the scene.
    static Task ATTInit();
    /// A task that waits for the condition for at most `timeout` seconds of real time.
    static Task CheckTimeout(std::function<bool()> condition, std::function<void(bool timedOut)> onResult,
                             float timeout);

    ProgressCallback OnProgress;
    Signal<> OnDownloadStart;
    Signal<> OnDownloadCompleted;
    /// No step of the sequence raises it.
    Signal<> OnDownloadError;
    Signal<const std::string&> OnLoadingMessage;
    /// Raised when IsLoginProcessSuccess has just become true.
    Signal<> LoginDoneCallback;

private:
    Task LoginProcess(float delayTime);
    Task DownloadContent();
    Task CheckPreferenceData();
    void DownloadMessageProcess() { _messageBoxConfirm = true; }
    Task DefaultResourceDownload();
    Task ResourceDownload(std::vector<std::string> bundleNames);
    Task Login();
    void OnSignInAnswered(bool isGuest, const std::string& id);
    void LoginProgress();
    Task ProgressCor();

    static constexpr float _loginRestartDelayTime = 10;
    static constexpr float _loginRestartAddTime = 1;

    TaskHandle _loginProcess;
    TaskHandle _loginProgrss;
    bool _isLoginProcessSuccess = false;
    bool _loginProcessIng = false;
    bool _loginProcessDone = false;  // The games service has answered.
    bool _preferenceDataLoadProcessDone = false;
    bool _bundleProcessDone = false;
    bool _validGameStart = false;
    bool _checkConflict = false;
    bool _messageBoxConfirm = false;
    int _loginProcessMaxCount = 0;
    int _currentProcessCount = 0;
    int _errorCount = 0;
};

}  // namespace Vorn
