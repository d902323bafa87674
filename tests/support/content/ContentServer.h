#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pack/ContentPack.h"

namespace Vorn {

/// A real HTTP server on loopback that serves a content pack under the live and the test path, well or badly.
class ContentServer {
public:
    enum class Fault {
        NotFound,
        ServerError,
        Stall,
        Trickle,
        CutShort,
        Empty,
        Garbage,
        HalfAFile,
        FlippedByte,
        ZipBomb,
        Crowd
    };

    ContentServer();
    ~ContentServer();

    /// Scheme and host.
    std::string Address() const;
    /// Serves this from now on, with no faults.
    void Publish(const ContentPack& pack);
    void Replace(const std::string& file, std::string bytes);
    void Break(const std::string& file, Fault fault);
    /// Sends the file at an even rate, so that the whole of it takes this long.
    void Pace(const std::string& file, double seconds);

    /// The paths asked for since the last call, and the newest request's Accept header.
    std::vector<std::string> TakeRequests();
    std::string LastAccept() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// A sound zip file that is small, and unpacks to more than a bundle may hold.
const std::string& ZipBomb();
/// A sound zip file of more empty entries than a bundle may hold.
const std::string& Crowd();

}  // namespace Vorn
