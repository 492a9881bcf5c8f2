#pragma once
// A small HTTP server on 127.0.0.1 for tests: each path answers with a fixed response, or on purpose
// badly (never answers, or streams without end). It stops and joins its threads when destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
 public:
  enum class Behaviour { Answer, NeverAnswer, EndlessBody };
  struct Route {
    Behaviour behaviour = Behaviour::Answer;
    std::string response;  // the whole HTTP response for Behaviour::Answer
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
  static std::string Status(int code, const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: 0\r\nConnection: close\r\n" +
           extraHeaders + "\r\n";
  }

  void Serve(const std::string& path, Route route) { m_routes[path] = std::move(route); }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }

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
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    const auto start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto found = m_routes.find(path);
    const Route route = found == m_routes.end() ? Route{Behaviour::Answer, Status(404)} : found->second;
    switch (route.behaviour) {
      case Behaviour::Answer:
        ::send(client, route.response.data(), route.response.size(), MSG_NOSIGNAL);
        break;
      case Behaviour::NeverAnswer:
        while (!m_stopping && ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT) != 0) ::usleep(10000);
        break;
      case Behaviour::EndlessBody: {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n<rss>";
        ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string chunk(65536, 'x');
        while (!m_stopping && ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {}
        break;
      }
    }
    ::close(client);
  }

  int m_listener = -1;
  int m_port = 0;
  std::atomic<bool> m_stopping{false};
  std::map<std::string, Route> m_routes;
  std::thread m_acceptor;
  std::vector<std::thread> m_workers;
};
