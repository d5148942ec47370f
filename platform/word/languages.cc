// The table of languages and their display names.
#include "platform/word/languages.h"

#include <iterator>

#include "platform/commandbars/host_errors.h"

namespace platform::word {

namespace {

// Each row of the table pairs an id with its display name, held as a pointer to a static string
// literal.
struct LanguageName {
  int32_t id;
  const char16_t* name;
};

// Each id appears once, so the first match Item finds is the only one, and the order of rows does
// not affect lookups.
constexpr LanguageName kLanguages[] = {
    {1024, u"(no proofing)"},
    {1069, u"Basque"},
    {1034, u"Spanish (Spain-Traditional Sort)"},
    {2058, u"Spanish (Mexican)"},
    {3082, u"Spanish (Spain-Modern Sort)"},
    {4106, u"Spanish (Guatemala)"},
    {5130, u"Spanish (Costa Rica)"},
    {6154, u"Spanish (Panama)"},
    {7178, u"Spanish (Dominican Republic)"},
    {8202, u"Spanish (Venezuela)"},
    {9226, u"Spanish (Colombia)"},
    {10250, u"Spanish (Peru)"},
    {11274, u"Spanish (Argentina)"},
    {12298, u"Spanish (Ecuador)"},
    {13322, u"Spanish (Chile)"},
    {14346, u"Spanish (Uruguay)"},
    {15370, u"Spanish (Paraguay)"},
    {16394, u"Spanish (Bolivia)"},
    {17418, u"Spanish (El Salvador)"},
    {18442, u"Spanish (Honduras)"},
    {19466, u"Spanish (Nicaragua)"},
    {20490, u"Spanish (Puerto Rico)"},
    {1027, u"Catalan"},
    {1110, u"Galician"},
    {1033, u"English (U.S.)"},
    {2057, u"English (U.K.)"},
    {6153, u"English (Ireland)"},
    {1036, u"French (France)"},
    {2060, u"French (Belgium)"},
    {4108, u"French (Switzerland)"},
    {1031, u"German (Germany)"},
    {3079, u"German (Austria)"},
    {2055, u"German (Switzerland)"},
    {1040, u"Italian (Italy)"},
    {2070, u"Portuguese (Portugal)"},
    {1046, u"Portuguese (Brazil)"},
    {1043, u"Dutch"},
    {2067, u"Dutch (Belgian)"},
    {1030, u"Danish"},
    {1053, u"Swedish"},
    {1044, u"Norwegian (Bokmal)"},
    {2068, u"Norwegian (Nynorsk)"},
    {1035, u"Finnish"},
    {1039, u"Icelandic"},
    {1032, u"Greek"},
    {1045, u"Polish"},
    {1029, u"Czech"},
    {1051, u"Slovak"},
    {1038, u"Hungarian"},
    {1048, u"Romanian"},
    {1060, u"Slovenian"},
    {1050, u"Croatian"},
    {1049, u"Russian"},
    {1058, u"Ukrainian"},
    {1026, u"Bulgarian"},
    {1061, u"Estonian"},
    {1062, u"Latvian"},
    {1063, u"Lithuanian"},
    {1055, u"Turkish"},
    {1106, u"Welsh"},
    {2108, u"Irish"},
};

}  // namespace

// Count is the number of rows in kLanguages, 61, and does not depend on any document.
int32_t Languages::Count() const { return static_cast<int32_t>(std::size(kLanguages)); }

// Lookup is by id, not by position: Item(1069) returns Basque, while Item(1) raises because no row
// has id 1. Each call builds a new Language holding its own copy of the name, so two calls for the
// same id return distinct objects.
std::shared_ptr<Language> Languages::Item(int32_t id) const {
  for (const LanguageName& language : kLanguages) {
    if (language.id == id) return std::make_shared<Language>(id, language.name);
  }
  // This is reached only when no row carries the requested id.
  host::raise(host::kNoSuchMember, u"The requested member of the collection does not exist.");
}

}  // namespace platform::word
