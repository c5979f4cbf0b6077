/*
 * Checks which OpenSSL error texts are loaded and that a failed TLS handshake still reports its
 * reason. The server is a child process running the openssl program; the port it was given is read
 * back from its output through a pipe, and Url() builds the address from it. The test then sends
 * one request through the real curl network and compares the resulting error. The server object
 * must outlive the call, since its destructor ends the process.
 */
#include <csignal>
#include <cstdio>

#include <openssl/err.h>
#include <openssl/sslerr.h>
#include <openssl/x509err.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/net/curl_network.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::standins {
namespace {

/// `openssl s_server` on loopback, with a certificate made for it that no authority signed. Stops what it started.
class UntrustedTlsServer {
public:
    UntrustedTlsServer() {
        const std::string key = _folder.Path() / "key.pem";
        const std::string certificate = _folder.Path() / "certificate.pem";
        const std::string make = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
            "-days 1 -subj /CN=127.0.0.1 -keyout {} -out {} >/dev/null 2>&1",
            key, certificate);
        std::array<int, 2> output{};
        if (std::system(make.c_str()) != 0 || pipe(output.data()) != 0) {
            ADD_FAILURE() << "no certificate for the server";
            return;
        }
        _id = fork();
        if (_id == 0) {
            // The child's standard output becomes the pipe, so the parent can read the line that
            // names the port.
            dup2(output[1], STDOUT_FILENO);
            // Port 0 lets the system pick a free port, so runs side by side do not collide.
            execlp("openssl", "openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", certificate.c_str(), "-key",
                   key.c_str(), "-www", nullptr);
            // Reached only if execlp fails; _exit skips the exit handlers and stdio buffers copied
            // from the parent.
            _exit(127);
        }
        // With the parent's writing end closed, fgets meets the end of the output if the child
        // dies, instead of waiting for ever.
        close(output[1]);
        // Kept open while the server runs, which writes its notes there.
        _output = fdopen(output[0], "r");
        std::array<char, 256> line{};
        while (_port == 0 && std::fgets(line.data(), line.size(), _output) != nullptr) {
            std::sscanf(line.data(), "ACCEPT 127.0.0.1:%d", &_port);
        }
        EXPECT_NE(_port, 0) << "the server did not start";
    }
    ~UntrustedTlsServer() {
        // The id stays -1 if setup stopped early or fork failed, and kill(-1, ...) would signal
        // every process this user may signal.
        if (_id > 0) {
            kill(_id, SIGKILL);
            // Reaps the child, which would otherwise stay a zombie until the test program ends.
            waitpid(_id, nullptr, 0);
        }
        if (_output != nullptr) {
            std::fclose(_output);
        }
    }
    UntrustedTlsServer(const UntrustedTlsServer&) = delete;
    UntrustedTlsServer& operator=(const UntrustedTlsServer&) = delete;

    std::string Url() const { return fmt::format("https://127.0.0.1:{}/", _port); }

private:
    support::TemporaryDirectory _folder;
    pid_t _id = -1;
    std::FILE* _output = nullptr;
    int _port = 0;
};

class CryptoStartTest : public support::EngineTest {};

TEST_F(CryptoStartTest, TheCryptoLibrarysTextsOfErrorsAreLeftOutAndAFailedTlsConnectionStillSaysWhy) {
    // The HTTP server's library asks for them all as it is loaded; only TLS's own are kept.
    EXPECT_EQ(ERR_reason_error_string(ERR_PACK(ERR_LIB_X509, 0, X509_R_CERT_ALREADY_IN_HASH_TABLE)), nullptr);
    EXPECT_STREQ(ERR_reason_error_string(ERR_PACK(ERR_LIB_SSL, 0, SSL_R_CERTIFICATE_VERIFY_FAILED)),
                 "certificate verify failed");

    const UntrustedTlsServer server;
    auto& network = engine::Network::Use<engine::CurlNetwork>(true);
    const auto call = network.Send(engine::HttpRequest::Get(server.Url(), 10));
    ASSERT_TRUE(RunUntil([&] { return usleep(1000), call->IsDone(); }, 100));
    EXPECT_EQ(call->Response().transportError, engine::TransportError::Connection);
    EXPECT_EQ(call->Response().Error(), "SSL peer certificate or SSH remote key was not OK");
}

} // namespace
} // namespace quendrix::standins
