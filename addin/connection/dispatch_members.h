// Entries of late-bound member tables for members without arguments:
//   {u"Kargatu", 0, call_method<&TrbKatBatKlaseaObject::Kargatu>}     answers empty
//   {u"Folder", 0, read_property<&AddIn::Folder>}                    answers the value
#ifndef ZZ_ADDIN_CONNECTION_DISPATCH_MEMBERS_H_
#define ZZ_ADDIN_CONNECTION_DISPATCH_MEMBERS_H_

#include <span>

#include "platform/com/variant.h"

namespace addin {

template <class T>
struct MemberOf;
template <class T, class Result>
struct MemberOf<Result (T::*)()> {
  using Class = T;
};

template <auto Method>
platform::com::Variant call_method(typename MemberOf<decltype(Method)>::Class& self,
                                   std::span<const platform::com::Variant>) {
  (self.*Method)();
  return platform::com::Variant();
}

template <auto Getter>
platform::com::Variant read_property(typename MemberOf<decltype(Getter)>::Class& self,
                                     std::span<const platform::com::Variant>) {
  return (self.*Getter)();
}

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_DISPATCH_MEMBERS_H_
