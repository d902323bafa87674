/*
 * Runs an HTTP server whose replies a test can spoil or slow down file by file. The test's thread
 * changes the files, faults and paces, while the server's threads read them in Answer and note
 * each request, so both sides take the one mutex. Answer picks the reply: a plain body, a paced
 * one or a fault. Some faults alter the bytes or the status, and others install a content provider
 * that misbehaves while the body is being sent.
 */
#include "support/content/ContentServer.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <utility>

#include "content/bundle/AssetBundle.h"
#include "support/Serving.h"

namespace Vorn {
namespace {

using Fault = ContentServer::Fault;

/// Promises the whole body and sends half of it. Then it hangs up, or falls silent until the client does.
void SendHalf(httplib::Response& out, const std::string& body, bool hangUp) {
    // The provider keeps its own copy of the body, because httplib calls it after the handler has
    // returned and the lock is released.
    out.set_content_provider(body.size(), "application/octet-stream",
                             [body, hangUp](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 // The first call sends half, so later calls come with an offset
                                 // above zero and send nothing.
                                 if (offset == 0) return sink.write(body.data(), body.size() / 2);
                                 std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                 // Returning false drops the connection. Returning true has
                                 // httplib ask again, since the promised length is not reached.
                                 return !hangUp && sink.is_writable();
                             });
}

/// Sends a byte every few milliseconds until the client hangs up.
void Trickle(httplib::Response& out) {
    // Nothing here marks the body as done, so it has no end, yet a client sees steady progress.
    out.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return sink.write("P", 1);
    });
}

/// Sends a two-hundredth of the body at a time, and spreads them over the seconds.
void SendSlowly(httplib::Response& out, const std::string& body, double seconds) {
    constexpr std::size_t Pieces = 200;
    const auto pause = std::chrono::duration<double>(seconds / Pieces);
    // At least one byte, or a body shorter than 200 bytes would never advance. A body of 1000
    // bytes goes out as 200 pieces of 5.
    const std::size_t piece = std::max<std::size_t>(body.size() / Pieces, 1);
    out.set_content_provider(body.size(), "application/octet-stream",
                             [body, pause, piece](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 std::this_thread::sleep_for(pause);
                                 // The last piece may be shorter, so the write stops at the body's
                                 // end.
                                 return sink.write(body.data() + offset, std::min(piece, body.size() - offset));
                             });
}

void AnswerBadly(httplib::Response& out, std::string body, Fault fault) {
    switch (fault) {
        case Fault::NotFound: out.status = 404; break;
        case Fault::ServerError: out.status = 500; break;
        case Fault::Stall: return SendHalf(out, body, false);
        case Fault::Trickle: return Trickle(out);
        case Fault::CutShort: return SendHalf(out, body, true);
        case Fault::Empty: body.clear(); break;
        case Fault::Garbage: body = "<html>\"Sign in, to \xFF\xFE\n'the, {hotel}, network\n,,\n"; break;
        case Fault::HalfAFile: body.resize(body.size() / 2); break;
        case Fault::FlippedByte: body[body.size() / 2] ^= 0x10; break;
        case Fault::ZipBomb: body = ZipBomb(); break;
        case Fault::Crowd: body = Crowd(); break;
    }
    // Reached only by the faults that break out of the switch. Their replies are complete as HTTP,
    // and just the status or the content is wrong.
    out.body = std::move(body);
}

}  // namespace

// What the handler and the test share. The serving member must stay last: it is destroyed first,
// which stops the server and joins its thread while the other members still exist.
struct ContentServer::State {
    void Answer(const httplib::Request& in, httplib::Response& out) {
        const std::scoped_lock lock(mutex);
        requests.push_back(in.path);
        accept = in.get_header_value("Accept");
        const std::string file = in.matches[1];
        // The order decides: an unpublished file is not found even if a fault is set for it, and a
        // fault wins over a pace.
        if (!files.contains(file)) return AnswerBadly(out, {}, Fault::NotFound);
        if (faults.contains(file)) return AnswerBadly(out, files[file], faults[file]);
        if (paces.contains(file)) return SendSlowly(out, files[file], paces[file]);
        out.body = files[file];
    }

    std::mutex mutex;
    ContentPack::FileSet files;
    std::map<std::string, Fault> faults;
    std::map<std::string, double> paces;
    std::vector<std::string> requests;
    std::string accept;
    httplib::Server server;
    std::optional<Serving> serving;
};

ContentServer::ContentServer() : _state(std::make_unique<State>()) {
    // One request per connection, so a connection that a fault has spoiled is not used again.
    _state->server.set_keep_alive_max_count(1);
    // The first path segment can be anything, and the rest after the platform is the file's key:
    // "/live/Linux/a/b.zip" asks for "a/b.zip".
    _state->server.Get("/[^/]+/Linux/(.+)", [this](const auto& in, auto& out) { _state->Answer(in, out); });
    // Started last, when the route is in place.
    _state->serving.emplace(_state->server);
}

ContentServer::~ContentServer() = default;

std::string ContentServer::Address() const { return _state->serving->Address(""); }

void ContentServer::Publish(const ContentPack& pack) {
    const std::scoped_lock lock(_state->mutex);
    _state->files = pack.Files();
    _state->faults.clear();
    _state->paces.clear();
}

void ContentServer::Replace(const std::string& file, std::string bytes) {
    const std::scoped_lock lock(_state->mutex);
    // Leaves a fault or pace set for this file in force.
    _state->files[file] = std::move(bytes);
}

void ContentServer::Break(const std::string& file, Fault fault) {
    // Made ahead, or the wait for them would pass for a stall.
    if (fault == Fault::ZipBomb) ZipBomb();
    if (fault == Fault::Crowd) Crowd();
    const std::scoped_lock lock(_state->mutex);
    _state->faults[file] = fault;
}

void ContentServer::Pace(const std::string& file, double seconds) {
    const std::scoped_lock lock(_state->mutex);
    _state->paces[file] = seconds;
}

std::vector<std::string> ContentServer::TakeRequests() {
    const std::scoped_lock lock(_state->mutex);
    return std::exchange(_state->requests, {});
}

std::string ContentServer::LastAccept() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->accept;
}

const std::string& ZipBomb() {
    static const std::string bomb = ContentPack::Zip({{"zeros", std::string(AssetBundle::MaxBytes + 1, '\0')}});
    return bomb;
}

const std::string& Crowd() {
    static const std::string crowd = [] {
        ContentPack::FileSet entries;
        // Counts up to and including the limit, which makes one entry too many.
        for (std::size_t entry = 0; entry <= AssetBundle::MaxEntries; ++entry) entries[std::to_string(entry)] = "";
        return ContentPack::Zip(entries);
    }();
    return crowd;
}

}  // namespace Vorn
