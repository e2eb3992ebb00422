#include "platform/net/HttpPoster.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace {

// Accepts one connection on a local port, keeps the request and answers with `status`.
struct OneShotServer {
    explicit OneShotServer(int status) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        ::listen(fd, 1);
        worker = std::thread([this, status] {
            int c = ::accept(fd, nullptr, nullptr);
            if (c < 0) return;
            char buf[4096];
            for (;;) {
                const auto n = ::read(c, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
                const auto head = request.find("\r\n\r\n");
                const auto lenAt = request.find("Content-Length: ");
                if (head != std::string::npos && lenAt != std::string::npos &&
                    request.size() >= head + 4 + std::stoul(request.substr(lenAt + 16)))
                    break;
            }
            const std::string reply =
                "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: 0\r\n\r\n";
            [[maybe_unused]] auto w = ::write(c, reply.data(), reply.size());
            ::close(c);
        });
    }
    ~OneShotServer() {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        if (worker.joinable()) worker.join();
    }
    // The request as received, once the answer has gone out.
    const std::string& received() {
        worker.join();
        return request;
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/collect"; }
    int fd = -1;
    int port = 0;
    std::string request;
    std::thread worker;
};

} // namespace

TEST(HttpPoster, PostsTheBodyOffTheCallingThreadAndCountsFailures) {
    struct Case {
        int status;
        int failures;
    };
    for (const Case& c : {Case{204, 0}, Case{500, 1}}) {
        OneShotServer server(c.status);
        platform::HttpPoster poster(server.url(), "application/json");
        poster.post(R"({"path":"/player/init"})");
        ASSERT_TRUE(poster.flush(10000));
        EXPECT_EQ(poster.takeFailures(), c.failures);
        const auto& request = server.received();
        EXPECT_NE(request.find("POST /collect"), std::string::npos);
        EXPECT_NE(request.find("Content-Type: application/json"), std::string::npos);
        EXPECT_NE(request.find("\r\n\r\n{\"path\":\"/player/init\"}"), std::string::npos);
    }
}

TEST(HttpPoster, AnUnreachableEndpointCountsAsAFailure) {
    OneShotServer closed(204);
    const auto url = closed.url();
    ::shutdown(closed.fd, SHUT_RDWR);
    ::close(closed.fd);
    closed.fd = -1;
    platform::HttpPoster poster(url, "application/json");
    poster.post("{}");
    ASSERT_TRUE(poster.flush(10000));
    EXPECT_EQ(poster.takeFailures(), 1);
}

TEST(HttpPoster, TracesNameOnlyTheSchemeHostAndPortOfAnEndpoint) {
    struct Case {
        const char* url;
        const char* traced;
    };
    for (const Case& c :
         {Case{"https://stats.example.invalid/collect?key=s3cret", "https://stats.example.invalid"},
          Case{"https://user:pa55@stats.example.invalid:8443/c", "https://stats.example.invalid:8443"},
          Case{"http://127.0.0.1:9#frag", "http://127.0.0.1:9"},
          Case{"stats.example.invalid/path", "stats.example.invalid"}})
        EXPECT_EQ(platform::HttpPoster::traceableAddress(c.url), c.traced) << c.url;
}
