// The dictionary window's lookup procedures. Until they are written, each does nothing: the
// window opens, switches its language and shows its messages, and its lists stay as they are.
#include "addin/windows/window_lookup.h"

namespace addin {
namespace {

class EmptyLookup : public WindowLookup {
 public:
  void connect_events() override {}
  void HitzaBilatu() override {}
  void EsaldiaKargatu() override {}
  void NabarmentzeaKendu() override {}
  void OrdainaTesturaEraman() override {}
};

}  // namespace

std::unique_ptr<WindowLookup> make_window_lookup(frmInformazioGehiago&) {
  return std::make_unique<EmptyLookup>();
}

}  // namespace addin
