#pragma once
// A small HTTP server on 127.0.0.1 for tests: each path answers with a fixed response, or on purpose
// badly (never answers, or sends its response and then holds the connection open without another
// byte). It stops and joins its threads when destroyed.
#include <atomic>
#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class LocalHttpServer {
 public:
  enum class Behaviour { Answer, NeverAnswer, AnswerAndHold };
  struct Route {
    Behaviour behaviour = Behaviour::Answer;
    std::string response;  // what is sent, for Answer and AnswerAndHold
  };

  LocalHttpServer() {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listener, 16);
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { AcceptLoop(); });
  }

  ~LocalHttpServer() {
    m_stopping = true;
    ::shutdown(m_listener, SHUT_RDWR);
    ::close(m_listener);
    m_acceptor.join();
    for (auto& worker : m_workers) worker.join();
  }

  static std::string Ok(const std::string& body, const std::string& type = "application/rss+xml") {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }
  // A response with no length that ends with the connection: `head` holds the headers after the status line.
  static std::string Unsized(const std::string& body, const std::string& head = "Content-Type: text/xml\r\n") {
    return "HTTP/1.1 200 OK\r\n" + head + "Connection: close\r\n\r\n" + body;
  }
  static std::string Status(int code, const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: 0\r\nConnection: close\r\n" + extraHeaders +
           "\r\n";
  }

  void Serve(const std::string& path, Route route) { m_routes[path] = std::move(route); }
  int Port() const { return m_port; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

 private:
  void AcceptLoop() {
    while (!m_stopping) {
      const int client = ::accept(m_listener, nullptr, nullptr);
      if (client < 0) return;
      m_workers.emplace_back([this, client] { Handle(client); });
    }
  }

  void Handle(int client) {
    std::string request;
    char buffer[4096];
    // A TLS client gets its plain answer at once, as from any server that speaks no TLS.
    while (request.find("\r\n\r\n") == std::string::npos && !request.starts_with('\x16')) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    const auto start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto found = m_routes.find(path);
    const Route route = found == m_routes.end() ? Route{Behaviour::Answer, Status(404)} : found->second;
    switch (route.behaviour) {
      case Behaviour::Answer: ::send(client, route.response.data(), route.response.size(), MSG_NOSIGNAL); break;
      case Behaviour::NeverAnswer: HoldUntilClosed(client); break;
      case Behaviour::AnswerAndHold:
        ::send(client, route.response.data(), route.response.size(), MSG_NOSIGNAL);
        HoldUntilClosed(client);
        break;
    }
    ::close(client);
  }

  // Returns when the client closes or drops the connection, or the server stops.
  void HoldUntilClosed(int client) {
    char buffer[4096];
    while (!m_stopping) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return;
      ::usleep(10000);
    }
  }

  int m_listener = -1;
  int m_port = 0;
  std::atomic<bool> m_stopping{false};
  std::map<std::string, Route> m_routes;
  std::thread m_acceptor;
  std::vector<std::thread> m_workers;
};
