/*
 * Provides a component that writes down each step it goes through, and a fixture that makes such
 * components. Probes write to one Trace, which the runtime holds and a test reads and empties with
 * Take. The fixture registers the type first, so that scene data can name it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/BoundCall.h"
#include "engine/scene/ComponentTypes.h"
#include "support/EngineTest.h"

namespace Vorn {

/// What the probes of one test have seen, in order.
struct Trace {
    // Each event ends in a space, the last one too, so expected traces do as well.
    static void Add(const std::string& event) { Runtime::Get<Trace>().events += event + " "; }
    static std::string Take() { return std::exchange(Runtime::Get<Trace>().events, {}); }

    std::string events;
};

/// Reports its steps, and has a field of each interesting kind.
struct Probe : Component {
    // Scene data finds members by these names. The two handlers are not listed and are set from
    // code.
    static void Describe(Type<Probe>& type) {
        type.Field("number", &Probe::number).Field("other", &Probe::other).Field("objects", &Probe::objects);
        type.Field("calls", &Probe::calls).Method("Say", &Probe::Say).Method("Point", &Probe::Point);
    }

    // Word and number are joined without a gap: "hi" and 5 on Label give "Label.hi5".
    void Say(const std::string& word, int count) { Note(word + std::to_string(count)); }
    void Point(Ref<SceneObject> at) { Note(at->Name()); }
    void Note(const std::string& event) const { Trace::Add(Object().Name() + "." + event); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // An update leaves no note by itself, so frames can pass without filling the trace.
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

    int number = 0;
    Ref<Probe> other;
    std::vector<Ref<SceneObject>> objects;
    std::vector<BoundCall> calls;
    Action onUpdate;
    Action onDestroy;
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { ComponentTypes::Instance().Add<Probe>(); }

    static Probe& MakeProbe(const std::string& name, SceneObject* parent = nullptr) {
        auto& probe = SceneObject::Create(name, parent).AddComponent<Probe>();
        // This frame brings the probe through its start, and Take then drops those notes, along
        // with anything else still in the trace.
        Frames();
        Trace::Take();
        return probe;
    }
};

}  // namespace Vorn
