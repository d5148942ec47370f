// The web windows' instances.
#include "addin/windows/web_windows.h"

#include <algorithm>
#include <memory>

namespace addin {
namespace {

// The function-local static makes this slot once, on first call, and keeps it for the life of the
// process. It stays null until dictionary_web_window fills it, and close_web_windows reads it
// without filling it.
std::unique_ptr<frmWeb>& dictionary_instance() {
  static std::unique_ptr<frmWeb> window;
  return window;
}

// This vector owns every window that new_web_window makes. The pointers that web_windows hands out
// point at these objects, so the erase in new_web_window or the clear in close_web_windows ends
// them.
std::vector<std::unique_ptr<frmWeb>>& further_instances() {
  static std::vector<std::unique_ptr<frmWeb>> windows;
  return windows;
}

}  // namespace

frmWeb& dictionary_web_window() {
  auto& window = dictionary_instance();
  if (!window) window = std::make_unique<frmWeb>();
  return *window;
}

frmWeb& new_web_window() {
  auto& windows = further_instances();
  // A window closed since is dropped: nothing refers to it any more.
  std::erase_if(windows, [](const std::unique_ptr<frmWeb>& window) { return !window->Loaded(); });
  windows.push_back(std::make_unique<frmWeb>());
  return *windows.back();
}

std::vector<frmWeb*> web_windows() {
  std::vector<frmWeb*> windows;
  if (auto& window = dictionary_instance(); window && window->Loaded()) {
    windows.push_back(window.get());
  }
  for (auto& window : further_instances()) {
    if (window->Loaded()) windows.push_back(window.get());
  }
  return windows;
}

void close_web_windows() {
  if (auto& window = dictionary_instance(); window && window->Loaded()) window->Unload();
  auto& windows = further_instances();
  // Each further window gets Unload before clear destroys it.
  for (auto& window : windows) window->Unload();
  windows.clear();
}

}  // namespace addin
