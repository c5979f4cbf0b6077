#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "standins/server/stand_in_server.h"

namespace httplib {
class Server;
}

namespace quendrix::standins {

/// Serves the stand-in over HTTP on a free loopback port, from threads of its own, for as long as it lives.
class HttpListener {
public:
    /// Only requests below `root`, such as "/a1b2", are served; any other program on the machine can find the port,
    /// but not a root that it was never told. Throws std::runtime_error when no port can be had.
    explicit HttpListener(const std::shared_ptr<StandInServer>& server, std::string root = "");
    /// Listens at once for a server still being made, such as one that makes its files on a thread of its own;
    /// requests wait for it.
    explicit HttpListener(std::shared_future<std::shared_ptr<StandInServer>> server, std::string root = "");
    ~HttpListener();

    /// "http://127.0.0.1:40123/a1b2"
    const std::string& Url() const { return _url; }

private:
    std::unique_ptr<httplib::Server> _http;
    std::string _url;
    std::jthread _thread;
};

} // namespace quendrix::standins
