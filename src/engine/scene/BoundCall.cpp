/*
 * Turns callbacks written in scene data into calls and runs them, at once or from a task. Reading
 * resolves the path to a target and a method name and checks that the method exists; each later
 * run looks the method up by name again. Arguments are evaluated when the call runs, not when it
 * is read, so a field argument gives the value of that moment. RunAll works through a list whose
 * calls may change it.
 */
#include "engine/scene/BoundCall.h"

#include <fmt/core.h>

#include "engine/scene/World.h"
#include "engine/scene/data/Members.h"

namespace Vorn {
namespace {

// Without a field name this is the source itself, or the fixed value where there is no living
// source. With one, a source that has gone gives an empty Value instead of an error.
Value Evaluate(const BoundCall::Argument& argument) {
    if (argument.field.empty()) return argument.source ? Value(argument.source) : argument.value;
    const FieldOf field = argument.source ? Members::FindField(*argument.source.Target(), argument.field) : FieldOf{};
    return field ? field.Get() : Value();
}

void CallNow(const BoundCall& call, std::span<const Value> offered) {
    // The copied pointer keeps the callback alive while it runs, even if it removes its own entry
    // from a list.
    if (const BoundCall::Plain plain = call.plain) return (*plain)();
    if (!call.target) return;
    const MethodOf method = Members::FindMethod(*call.target.Target(), call.method);
    if (!method) throw std::logic_error(fmt::format("there is no method '{}' to call", call.method));

    std::vector<Value> own;
    for (const auto& argument : call.arguments) own.push_back(Evaluate(argument));
    // Own arguments replace the offered ones and are never joined to them: with own [5] and
    // offered [1, 2] the method gets just 5.
    method.Call(own.empty() ? offered : own);
}

// Both parameters are taken by value because the task outlives the caller; a span or a reference
// could dangle after the wait.
Task CallLater(BoundCall call, std::vector<Value> offered) {
    co_await WaitSeconds(call.delay);
    CallNow(call, offered);
}

// A map with neither "ref" nor "field" is a fixed value like any other. Where both stand, "ref"
// wins.
BoundCall::Argument ReadArgument(const Value& value, const RefResolver& resolver) {
    if (const Value* path = value.IsMap() ? value.Find("ref") : nullptr) {
        return {.source = RefBase(&resolver.Resolve(
                    *path, [](Tracked&) { return true; }, typeid(SceneObject)))};
    }
    if (const Value* path = value.IsMap() ? value.Find("field") : nullptr) {
        const auto [source, field] = resolver.ResolveMember(*path);
        // Checked on reading, since at run time an unknown field would quietly become an empty
        // Value.
        if (!Members::FindField(source, field)) path->Fail(fmt::format("'{}' is not a field", field));
        return {.source = RefBase(&source), .field = field};
    }
    return {.value = value};
}

}  // namespace

void BoundCall::Run(std::span<const Value> offered) {
    if (delay <= 0) return CallNow(*this, offered);

    Task later = CallLater(*this, {offered.begin(), offered.end()});
    auto* host = dynamic_cast<Component*>(target.Target());
    // An inactive component would refuse the task, so the World runs it instead, as it does for a
    // scene object or a plain callback.
    const bool hosted = host && host->Object().IsActive();
    _pending = hosted ? host->StartTask(std::move(later)) : World::Instance().StartTask(std::move(later));
}

bool BoundCall::IsValid() const { return plain || (target && Members::FindMethod(*target.Target(), method)); }

// Arguments, delay and oneShot do not count. Plain callbacks are equal only when they share one
// pointer.
bool BoundCall::operator==(const BoundCall& other) const {
    if (plain || other.plain) return plain == other.plain;
    return target.Target() == other.target.Target() && method == other.method;
}

void RunAll(std::vector<BoundCall>& calls, std::span<const Value> offered) {
    for (std::size_t i = 0; i < calls.size();) {
        const bool once = calls[i].oneShot;
        // The call runs from a copy because it may erase its own entry. A one-shot leaves the list
        // before it runs, so a nested RunAll cannot run it again.
        BoundCall call = calls[i];
        if (once) calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(i));
        // A delayed run is started on the listed call itself, which is where Cancel looks for it.
        (once || call.delay <= 0 ? call : calls[i]).Run(offered);
        // After an erase the next call has moved into this place: in [A, B] with A one-shot, B is
        // found at index 0 too.
        if (!once) ++i;
    }
}

std::vector<std::string> BoundMethodNames(const SceneObject& object) {
    struct Collector final : RefVisitor {
        void VisitCall(const std::string& method) override { names.push_back(method); }
        std::vector<std::string> names;
    } collector;
    // The cast to void* gives the start of the whole object, whatever its class, which is the
    // address that goes with its own type info.
    for (const auto& component : object.Components())
        component->Info().Visit(dynamic_cast<void*>(component.get()), collector);
    return collector.names;
}

void Codec<BoundCall>::Read(const Value& value, BoundCall& call, const ReadContext& context) {
    if (!context.resolver) value.Fail("a callback can only be bound in a scene or template");
    const Value& path = value.IsMap() ? value["call"] : value;
    const auto [target, name] = context.resolver->ResolveMember(path);
    const MethodOf method = Members::FindMethod(target, name);
    if (!method) path.Fail(fmt::format("'{}' is not a method", name));
    // Assigning a new call drops the arguments, delay and flags that an earlier read left.
    call = BoundCall(&target, name);
    if (!value.IsMap()) return;

    value.AllowOnly({"call", "args", "delay", "oneShot"});
    if (const Value* delay = value.Find("delay")) call.delay = delay->AsFloat();
    if (const Value* oneShot = value.Find("oneShot")) call.oneShot = oneShot->AsBool();
    if (const Value* arguments = value.Find("args")) {
        for (const Value& argument : arguments->Items())
            call.arguments.push_back(ReadArgument(argument, *context.resolver));
        // Only a surplus fails here: two arguments for a method with one parameter are refused,
        // none at all are accepted.
        if (call.arguments.size() > method.info->parameterCount)
            arguments->Fail(fmt::format("too many arguments for '{}'", name));
    }
}

void Codec<BoundCall>::Visit(BoundCall& call, RefVisitor& visitor) {
    visitor.VisitRef(call.target);
    for (auto& argument : call.arguments) visitor.VisitRef(argument.source);
    if (!call.method.empty()) visitor.VisitCall(call.method);
}

}  // namespace Vorn
