// The connection interface of the word processor's add-ins. The host creates the add-in's
// connection class, asks it for this interface and tells it, in this order over its life:
// OnConnection, OnStartupComplete (when it was connected at the host's start-up), any number of
// OnAddInsUpdate, OnBeginShutdown (when the host shuts down), OnDisconnection. Each
// notification may fail with a RuntimeError, which reaches the host.
#ifndef ZZ_PLATFORM_COM_ADDIN_CONNECTION_H_
#define ZZ_PLATFORM_COM_ADDIN_CONNECTION_H_

#include <cstdint>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/com/ptr.h"
#include "platform/com/variant.h"

namespace platform::com {

// How the add-in came to be connected.
enum class ConnectMode : int32_t {
  kAfterStartup = 0,  // connected by the user while the host runs
  kStartup = 1,       // loaded at the host's start-up; start-up complete follows
  kExternal = 2,      // connected by another program
  kCommandLine = 3,   // connected from the host's command line
};

// Why the add-in is being disconnected.
enum class DisconnectMode : int32_t {
  kHostShutdown = 0,  // the host is shutting down; begin shutdown came before
  kUserClosed = 1,    // the user removed the add-in while the host runs on
};

class AddinConnection : public Dispatch {
 public:
  static constexpr Guid kIid = make_guid("{B65AD801-ABAF-11D0-BB8B-00A0C90F2744}");
  using Base = Dispatch;

  // The add-in is connected to `application`, the host's application object; `addin_instance`
  // is the host's object for this add-in; `custom` is whatever the host passes along.
  virtual void OnConnection(const Ptr<Unknown>& application, ConnectMode connect_mode,
                            const Ptr<Unknown>& addin_instance, const Variant& custom) = 0;

  // The add-in is being disconnected.
  virtual void OnDisconnection(DisconnectMode remove_mode, const Variant& custom) = 0;

  // The host's list of add-ins changed.
  virtual void OnAddInsUpdate(const Variant& custom) = 0;

  // The host has finished starting.
  virtual void OnStartupComplete(const Variant& custom) = 0;

  // The host begins to shut down.
  virtual void OnBeginShutdown(const Variant& custom) = 0;

 protected:
  ~AddinConnection() = default;
};

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_ADDIN_CONNECTION_H_
