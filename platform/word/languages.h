// The word processor's languages: each language id with its display name. The list holds
// Basque (1069), the twenty Spanish ids and the common European languages.
#ifndef ZZ_PLATFORM_WORD_LANGUAGES_H_
#define ZZ_PLATFORM_WORD_LANGUAGES_H_

#include <cstdint>
#include <memory>
#include <string>

namespace platform::word {

class Language {
 public:
  Language(int32_t id, std::u16string name) : id_(id), name_(std::move(name)) {}
  int32_t ID() const { return id_; }
  std::u16string Name() const { return name_; }

 private:
  int32_t id_;
  std::u16string name_;
};

class Languages {
 public:
  int32_t Count() const;
  // Returns the language of id `id`; raises host::kNoSuchMember when the list has none.
  std::shared_ptr<Language> Item(int32_t id) const;
};

}  // namespace platform::word

#endif  // ZZ_PLATFORM_WORD_LANGUAGES_H_
