#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace Vorn {

/// Serves on a free loopback port for as long as it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server)
        : _server(server), _port(server.bind_to_any_port("127.0.0.1")), _thread([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() { _server.stop(); }

    std::string Address(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

}  // namespace Vorn
