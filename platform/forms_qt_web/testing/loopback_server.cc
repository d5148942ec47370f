// The loopback HTTP server of the web engine's tests.
#include "platform/forms_qt_web/testing/loopback_server.h"

#include <stdexcept>

namespace platform::forms_qt_web {

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
  server_.set_pre_routing_handler(
      [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        requests_.push_back(request.method + " " + request.target);
        if (static_cast<int>(requests_.size()) <= kMaxRequests) {
          return httplib::Server::HandlerResponse::Unhandled;
        }
        // Past the bound: refuse, and stop serving.
        response.status = 503;
        stopped_ = true;
        stopping_.notify_all();
        return httplib::Server::HandlerResponse::Handled;
      });
  // One request a connection, and a short wait for a request on one, so that stopping waits
  // little for the connections the engine opens ahead of its requests.
  server_.set_keep_alive_max_count(1);
  server_.set_read_timeout(1, 0);
  routes(server_);
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the loopback server found no port");
  listener_ = std::thread([this] { server_.listen_after_bind(); });
  watchdog_ = std::thread([this] {
    std::unique_lock lock(mutex_);
    stopping_.wait_for(lock, kLifetime, [this] { return stopped_; });
    lock.unlock();
    server_.stop();
  });
  for (int tries = 0; tries < 500 && !server_.is_running(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

LoopbackServer::~LoopbackServer() {
  stop();
  watchdog_.join();
  listener_.join();
}

void LoopbackServer::stop() {
  std::unique_lock lock(mutex_);
  stopped_ = true;
  stopping_.notify_all();
}

std::string LoopbackServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackServer::requests() const {
  std::unique_lock lock(mutex_);
  return requests_;
}

int LoopbackServer::count(const std::string& target) const {
  int n = 0;
  for (const std::string& request : requests()) n += request.ends_with(" " + target);
  return n;
}

}  // namespace platform::forms_qt_web
