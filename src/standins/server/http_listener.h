#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "standins/server/stand_in_server.h"

namespace httplib {
class ThreadPool;
}

namespace quendrix::standins {

/// Serves the stand-in over HTTP on a free loopback port, from threads of its own, for as long as it lives.
///
/// Any program on the machine can open connections to it. One thread takes them all and gathers each one's header; a
/// connection reaches the workers that answer only once its whole header has come, so connections that are idle, slow
/// or endless hold no worker, and the game's own requests are answered among them.
class HttpListener {
public:
    /// A header of more, request line included, is answered with 431.
    static constexpr std::size_t kMaxHeaderBytes = 16 << 10;
    /// A connection whose header has not come this long after it opened is closed; the game's comes at once.
    static constexpr std::chrono::seconds kHeaderTimeout{3};
    /// And one whose request has not been read whole this long after it opened.
    static constexpr std::chrono::seconds kRequestTimeout{10};
    /// Past as many connections that wait for their header, the one that has waited longest is closed.
    static constexpr std::size_t kMaxWaiting = 64;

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
    class Server;
    struct Door;

    void Serve(int connection, std::string received, std::chrono::steady_clock::time_point opened);

    std::unique_ptr<Server> _http;
    std::unique_ptr<httplib::ThreadPool> _workers;
    std::unique_ptr<Door> _door;
    std::string _url;
    std::jthread _thread;
};

} // namespace quendrix::standins
