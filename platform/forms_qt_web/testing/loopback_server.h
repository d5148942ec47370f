// A loopback HTTP server for the web engine's tests, on cpp-httplib: it serves the routes a test
// gives it on 127.0.0.1 at a free port, from a thread of its own, and records every request. It
// stops by itself after kMaxRequests requests or kLifetime, whichever comes first, and when it
// is destroyed.
#ifndef ZZ_PLATFORM_FORMS_QT_WEB_TESTING_LOOPBACK_SERVER_H_
#define ZZ_PLATFORM_FORMS_QT_WEB_TESTING_LOOPBACK_SERVER_H_

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::forms_qt_web {

class LoopbackServer {
 public:
  static constexpr int kMaxRequests = 200;
  static constexpr std::chrono::seconds kLifetime{120};

  // Starts serving the routes that `routes` sets on the server; returns once it listens.
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:<port>".
  std::string base() const;
  // The requests served so far, each as its method and raw target: "GET /hiztegia?a=%D1".
  std::vector<std::string> requests() const;
  // The number of requests whose raw target is `target`.
  int count(const std::string& target) const;

 private:
  void stop();

  httplib::Server server_;
  int port_ = 0;
  std::thread listener_;
  std::thread watchdog_;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::vector<std::string> requests_;
};

}  // namespace platform::forms_qt_web

#endif  // ZZ_PLATFORM_FORMS_QT_WEB_TESTING_LOOPBACK_SERVER_H_
