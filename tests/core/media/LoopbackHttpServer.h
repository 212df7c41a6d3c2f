/*
 * Serves strings from an in-memory map over a real local socket, one connection at a time, on a
 * thread of its own. The test thread can fill the map and read the log of requested paths while
 * that thread runs, so one mutex guards both. The destructor raises the stop flag, joins the
 * thread and only then closes the listening socket it polls.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A tiny HTTP server on 127.0.0.1 for tests: answers GET requests for the paths it
// holds (the query is ignored) and 404 otherwise. With `silent` it accepts nothing and
// never answers. It serves at most 64 requests and stops with the object.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(bool silent = false) : silent_(silent) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so servers that run side by side don't collide;
        // getsockname below reads back the choice for Url.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket listens and every member exists. In silent mode the kernel
        // still completes connections into the backlog, so a client connects and then waits for a
        // reply.
        if (!silent_) thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void Put(const std::string& path, std::string body) {
        std::lock_guard<std::mutex> g(lock_);
        files_[path] = std::move(body);
    }
    std::vector<std::string> Requests() const {
        std::lock_guard<std::mutex> g(lock_);
        return requests_;
    }

private:
    void Serve() {
        for (int served = 0; !stop_ && served < 64;) {
            pollfd p{fd_, POLLIN, 0};
            // The 20 ms limit lets an idle loop notice stop_ soon; a blocking accept would hang
            // the destructor's join.
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            ++served;
            std::string request;
            char buf[2048];
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd c{client, POLLIN, 0};
                if (::poll(&c, 1, 1000) <= 0) break;
                ssize_t n = ::recv(client, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            std::string path;
            // For "GET /a.txt?v=1 HTTP/1.1" this cuts out "/a.txt?v=1" and the next line leaves
            // "/a.txt". Other methods leave the path empty, which is logged too.
            if (request.rfind("GET ", 0) == 0) path = request.substr(4, request.find(' ', 4) - 4);
            path = path.substr(0, path.find('?'));
            std::string response;
            {
                std::lock_guard<std::mutex> g(lock_);
                requests_.push_back(path);
                auto it = files_.find(path);
                if (it == files_.end()) {
                    response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                } else {
                    response = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(it->second.size()) +
                               "\r\nConnection: close\r\n\r\n" + it->second;
                }
            }
            // send may take only part of a large body, so the rest goes out in further turns.
            // MSG_NOSIGNAL turns a client's hang-up into an error return instead of a SIGPIPE,
            // which by default ends the process.
            for (std::size_t sent = 0; sent < response.size();) {
                ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    bool silent_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex lock_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> requests_;
};

} // namespace testing_support
