/*
 * Plays a list of tween sessions forwards or backwards. A run first stops whatever is playing and
 * initialises every session, then starts them together, in turn through the PlayInTurn task, or
 * only the first. The sessions live in a std::list, so adding or removing one leaves pointers to
 * the others valid, which the Refs and the pointers handed out here rely on.
 */
#include "framework/ui/tween/TweenSession.h"

#include <algorithm>

namespace Vorn {

template <>
struct Codec<std::list<TweenerSession>> {
    using List = std::list<TweenerSession>;

    static void Read(const Value& value, List& sessions, const ReadContext& context) {
        sessions.clear();
        for (const Value& item : value.Items()) Codec<TweenerSession>::Read(item, sessions.emplace_back(), context);
    }
    static Value Write(const List& sessions) { return ToValue(std::vector(sessions.begin(), sessions.end())); }
    static void Visit(List& sessions, RefVisitor& visitor) {
        for (TweenerSession& session : sessions) VisitRefs(session, visitor);
    }
};

namespace {

void PlayOne(const Ref<TweenerSession>& session, bool reverse, Action finished = {}) {
    if (session) reverse ? session->PlayReverse(std::move(finished)) : session->Play(std::move(finished));
}

}  // namespace

void TweenSession::Describe(Type<TweenSession>& type) {
    using Plain = void (TweenSession::*)();
    using Named = void (TweenSession::*)(const std::string&);
    type.Field("playType", &TweenSession::playType)
        .Field("playOnAwake", &TweenSession::playOnAwake)
        .Field("OnStart", &TweenSession::OnStarted)
        .Field("OnFinished", &TweenSession::OnFinished)
        .Field("sessions", &TweenSession::_sessions)
        .Method("Play", Plain{&TweenSession::Play})
        .Method("PlayReverse", Plain{&TweenSession::PlayReverse})
        .Method("PlayNamed", Named{&TweenSession::Play})
        .Method("PlayNamedReverse", Named{&TweenSession::PlayReverse})
        .Method("Stop", &TweenSession::Stop);
}

void TweenSession::OnCreate() {
    for (TweenerSession& session : _sessions) session.Init(Object());
}

void TweenSession::OnEnable() {
    if (_sessions.empty()) {
        SetEnabled(false);
    } else if (playOnAwake) {
        Play();
    }
}

// Each play starts from the start state of the sessions that ask for one, also while its tweens wait out a delay.
std::vector<Ref<TweenerSession>> TweenSession::InitializedSessions() {
    std::vector<Ref<TweenerSession>> sessions;
    for (TweenerSession& session : _sessions) {
        session.Init(Object());
        sessions.emplace_back(&session);
    }
    return sessions;
}

void TweenSession::Start(bool reverse) {
    Stop();
    // Comes before OnStarted, so its listeners find the sessions already initialised.
    const auto sessions = InitializedSessions();
    OnStarted.Execute();
    if (playType == PlayType::Continue) {
        _sequence = StartTask(PlayInTurn(sessions, reverse));
    } else if (playType == PlayType::Everything) {
        // The callbacks share one count: with three sessions it goes to 2, 1 and 0, and the last
        // to finish raises OnFinished. An empty list has no callback and raises nothing.
        const auto finished = [this, running = std::make_shared<std::size_t>(sessions.size())] {
            if (--*running == 0) OnFinished.Execute();
        };
        for (const auto& session : sessions) PlayOne(session, reverse, OwnedBy(this, finished));
    } else if (!sessions.empty()) {
        PlayOne(sessions.front(), reverse);
    }
}

// The vector is taken by value because the coroutine outlives the caller's local one.
Task TweenSession::PlayInTurn(std::vector<Ref<TweenerSession>> sessions, bool reverse) {
    if (reverse) std::ranges::reverse(sessions);
    for (const auto& session : sessions) {
        // A session with isContinue set is not waited for, so the next one starts in the same
        // frame.
        PlayOne(session, reverse);
        while (session && !session->isContinue && !session->IsCompleted()) co_await NextFrame();
    }
    OnFinished.Execute();
}

void TweenSession::StartNamed(const std::string& name, bool reverse) {
    Stop();
    // Every session is initialised, not just the named ones, and all that share the name are
    // started.
    for (const auto& session : InitializedSessions()) {
        if (session && session->name == name) PlayOne(session, reverse);
    }
}

void TweenSession::Stop() {
    // The sequence has to end too, or it could go on to start the next session.
    _sequence.Stop();
    for (TweenerSession& session : _sessions) session.Stop();
}

TweenerSession* TweenSession::GetSession(const std::string& name) {
    const auto session = std::ranges::find(_sessions, name, &TweenerSession::name);
    return session == _sessions.end() ? nullptr : &*session;
}

TweenerSession* TweenSession::GetSession(int index) {
    if (_sessions.empty()) return nullptr;
    // With three sessions, -1 and 3 both give the last one.
    return Has(index) ? &*std::next(_sessions.begin(), index) : &_sessions.back();
}

TweenerSession& TweenSession::NewSession() {
    TweenerSession& session = AddSession(_sessions.empty() ? TweenerSession() : _sessions.back());
    // AddSession does not initialise the copy; one added that way is initialised at the next play.
    session.Init(Object());
    return session;
}

TweenerSession& TweenSession::AddSession(const TweenerSession& session, int index) {
    TweenerSession& added =
        *_sessions.insert(Has(index) ? std::next(_sessions.begin(), index) : _sessions.end(), session);
    // The copy may still carry the target of the object it came from.
    added.subTarget = &Object();
    return added;
}

void TweenSession::RemoveSession(int index) {
    // Unlike GetSession, this does nothing for an index outside the list.
    if (Has(index)) _sessions.erase(std::next(_sessions.begin(), index));
}

}  // namespace Vorn
