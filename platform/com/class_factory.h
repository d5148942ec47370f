// The class factory: the object a server library hands out for one of its classes, which makes
// new objects of that class (see server.h for how a client obtains it).
#ifndef ZZ_PLATFORM_COM_CLASS_FACTORY_H_
#define ZZ_PLATFORM_COM_CLASS_FACTORY_H_

#include "platform/com/guid.h"
#include "platform/com/object.h"
#include "platform/com/ptr.h"
#include "platform/com/unknown.h"

namespace platform::com {

class ClassFactory : public Unknown {
 public:
  static constexpr Guid kIid = make_guid("{00000001-0000-0000-C000-000000000046}");
  using Base = Unknown;

  // Returns a new object of the factory's class. A failure is a RuntimeError.
  virtual Ptr<Unknown> CreateInstance() = 0;

 protected:
  ~ClassFactory() = default;
};

// A factory that makes its objects with a plain function.
class FunctionClassFactory : public Object<ClassFactory> {
 public:
  using CreateFunction = Ptr<Unknown> (*)();

  explicit FunctionClassFactory(CreateFunction create) : create_(create) {}

  Ptr<Unknown> CreateInstance() override { return create_(); }

 private:
  CreateFunction create_;
};

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_CLASS_FACTORY_H_
