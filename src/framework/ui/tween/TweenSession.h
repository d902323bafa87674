#pragma once

#include <list>

#include "framework/ui/tween/TweenerSession.h"

namespace Vorn {

/// All sessions together, one after another, or just the first.
enum class PlayType { Everything, Continue, FirstOnly };
VORN_ENUM(PlayType, Everything, Continue, FirstOnly)

/// Plays a list of sessions, by default whenever it is enabled, and stops them when it is disabled.
class TweenSession final : public Component {
public:
    /// In scene data the two that take a name are PlayNamed and PlayNamedReverse.
    static void Describe(Type<TweenSession>& type);

    /// Raises OnStart, and OnFinished once every session has finished; FirstOnly raises no OnFinished.
    void Play() { Start(false); }
    void PlayReverse() { Start(true); }
    /// Stops all, and plays the sessions of that name. Raises no event of its own.
    void Play(const std::string& name) { StartNamed(name, false); }
    void PlayReverse(const std::string& name) { StartNamed(name, true); }
    void Stop();

    /// A session stays where it is until it is removed, which its own events must not do.
    TweenerSession* GetSession(const std::string& name);
    /// An index outside the list gives the last session; null when there is none.
    TweenerSession* GetSession(int index);
    /// Appends a copy of the last session, or the first one.
    TweenerSession& NewSession();
    /// Inserts a copy; an index outside the list appends it.
    TweenerSession& AddSession(const TweenerSession& session, int index = -1);
    void RemoveSession(int index);
    int SessionLength() const { return static_cast<int>(_sessions.size()); }

    PlayType playType = PlayType::Everything;
    bool playOnAwake = true;
    EventDelegateList OnStarted;  ///< `OnStart` in scene data.
    EventDelegateList OnFinished;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Start(bool reverse);
    void StartNamed(const std::string& name, bool reverse);
    Task PlayInTurn(std::vector<Ref<TweenerSession>> sessions, bool reverse);
    std::vector<Ref<TweenerSession>> InitializedSessions();
    bool Has(int index) const { return index >= 0 && index < SessionLength(); }

    std::list<TweenerSession> _sessions;
    TaskHandle _sequence;
};

}  // namespace Vorn
