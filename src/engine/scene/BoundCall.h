#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Vorn {

/// A callback that scene data binds by name, or a plain one standing in a list of such. In data it is
/// "path/Type.Method", or a map:
///
///     {call: ../Hint.Show, args: [Hello, {ref: ~Doll}, {field: ~Slider/Slider.value}], delay: 0.5, oneShot: true}
class BoundCall {
public:
    /// Shared so that it has an identity to compare.
    using Plain = std::shared_ptr<const Action>;

    /// A fixed value, or, with a field name, that field of the source when the call runs.
    struct Argument {
        Value value;
        RefBase source;
        std::string field;
    };

    BoundCall() = default;
    explicit BoundCall(Plain callback) : plain(std::move(callback)) {}
    BoundCall(Tracked* callee, std::string name) : target(callee), method(std::move(name)) {}

    /// Calls now, or after `delay` in a task on the target. With no arguments of its own the method gets `offered`.
    /// Nothing happens when the target is gone. What the method throws passes to the caller.
    void Run(std::span<const Value> offered = {});
    /// Stops a delayed run.
    void Cancel() { _pending.Stop(); }
    /// It has a plain callback, or a living target with that method.
    bool IsValid() const;
    /// The same plain callback, or the same target and method.
    bool operator==(const BoundCall& other) const;

    RefBase target;  ///< A component or a scene object.
    std::string method;
    std::vector<Argument> arguments;
    Plain plain;
    float delay = 0;  ///< Seconds of game time.
    bool oneShot = false;

private:
    TaskHandle _pending;
};

/// Runs every call of a list, which the calls may change meanwhile.
void RunAll(std::vector<BoundCall>& calls, std::span<const Value> offered = {});

/// The names of the methods that an object's components have bound.
std::vector<std::string> BoundMethodNames(const SceneObject& object);

template <>
struct Codec<BoundCall> {
    static void Read(const Value& value, BoundCall& call, const ReadContext& context);
    static Value Write(const BoundCall& call) { return call.method; }
    static void Visit(BoundCall& call, RefVisitor& visitor);
};

}  // namespace Vorn
