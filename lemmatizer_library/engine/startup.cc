// The engine's start-up sequence and the process-global values it makes.
#include "lemmatizer_library/engine/startup.h"

#include "lemmatizer_library/engine/alphabet.h"
#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/hash_table.h"
#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/parse_trie.h"

namespace fst {

LabelId EPSILON = kNoLabel;
LabelId OTHER = kNoLabel;
LabelId DUMMY_SYMBOL = kNoLabel;
LabelId BOUNDARY_SYMBOL = kNoLabel;
LabelId ALTCHAIN_SYMBOL = kNoLabel;
LabelId SPACE_SYMBOL = kNoLabel;
LabelId STAR_SYMBOL = kNoLabel;

namespace {

// The texts of the keywords, in the order of the Keyword enumeration.
constexpr const char* kKeywordTexts[kKeywordCount] = {
    "AUTHORS",
    "CHARENCODING",
    "CHARNAMES",
    "COMPACTED-P",
    "COMPOUNDHAR",
    "COPYRIGHT",
    "DATE",
    "DIACRITICS",
    "EQV-VECTOR",
    "FUNCTION",
    "LANGUAGE",
    "LITERALNAMES",
    "NETWORKNAME",
    "NEUTRALLINKINGCHAR",
    "OPERATION",
    "POSTFIXLINKINGCHAR",
    "PREFIXLINKINGCHAR",
    "SAVED-SIGMA",
    "SIGMA",
    "SOURCE",
    "STATUS",
    "TAGS",
    "TOOLVERSIONS",
    "TRANSCRIPT",
    "TYPE",
    "VECTORIZE-N",
    "VERSIONSTRING",
    "WORD-TO-FILEPOS-MAP",
    "0",
    "?",
    "NIL",
    "T",
    "OTHER",
    "INTERLISP",
    "LISP",
    "KEYWORD",
};

bool g_first_time = true;  // cleared at the end of the start-up
EngineHeaps g_heaps = {};
FatChar* g_default_package = nullptr;
HASH_TABLE* g_keyword_table = nullptr;
FatChar* g_keywords[kKeywordCount] = {};
std::time_t g_earliest_date = 0;

// Each step below makes only what is still missing: a start-up abandoned half way (out of
// memory) goes on where it stopped at the next call.

void make_heap(HEAP*& heap, std::uint32_t cell_size, std::uint32_t cells_per_block,
               const char* name) {
  if (heap == nullptr) heap = INIT_HEAP(cell_size, cells_per_block, name);
}

void make_network_heaps() {
  make_heap(g_heaps.networks, sizeof(NETWORK), 227, "Networks");
  make_heap(g_heaps.alphabets, sizeof(ALPHABET), 1365, "Alphabets");
  make_heap(g_heaps.states, sizeof(STATE), 2048, "States");
  make_heap(g_heaps.arcs, sizeof(ARC), 2730, "Arcs");
  make_heap(g_heaps.arc_vectors, 3 * sizeof(void*), 2730, "Arc vectors");
}

// Interning finds the labels made before, so that the ids stay 0 to 6.
void make_special_labels() {
  if (g_default_package == nullptr) g_default_package = THIN_TO_FAT("KEYWORD");
  EPSILON = INTERN_SYMBOL("**EPSILON**");
  OTHER = INTERN_SYMBOL("**OTHER**");
  DUMMY_SYMBOL = INTERN_SYMBOL("**DUMMY_SYMBOL**");
  BOUNDARY_SYMBOL = INTERN_SYMBOL("**BOUNDARY_SYMBOL**");
  ALTCHAIN_SYMBOL = INTERN_SYMBOL("*ALTCHAIN*");
  SPACE_SYMBOL = INTERN_SYMBOL(" ");
  STAR_SYMBOL = INTERN_SYMBOL("*");
}

// Entering a keyword again replaces its value by the same string.
void make_keyword_table() {
  if (g_keyword_table == nullptr) g_keyword_table = MAKE_HASH_TABLE(101, "Names");
  for (int i = 0; i < kKeywordCount; ++i) {
    if (g_keywords[i] == nullptr) {
      g_keywords[i] = i == kKeyword ? g_default_package : THIN_TO_FAT(kKeywordTexts[i]);
    }
    ENTER_KEYWORD(g_keywords[i]);
  }
}

std::time_t first_of_march_1990() {
  std::tm date = {};
  date.tm_year = 1990 - 1900;
  date.tm_mon = 2;
  date.tm_mday = 1;
  date.tm_isdst = -1;  // whatever daylight-saving rule the local zone had on that day
  return std::mktime(&date);
}

void make_parse_heaps() {
  make_heap(g_heaps.parse_table_vectors, sizeof(PARSE_TABLE), 5, "Parse table vectors");
  make_heap(g_heaps.parse_table_nodes, sizeof(TRIE_NODE), 127, "Parse table nodes");
}

}  // namespace

void INIT_GLOBALS() {
  if (!g_first_time) return;
  make_network_heaps();
  MAKE_LABEL_TABLE();
  make_special_labels();
  make_keyword_table();
  g_earliest_date = first_of_march_1990();
  make_parse_heaps();
  g_first_time = false;
}

void ENTER_KEYWORD(FatChar* string) {
  if (HASH_INSERT(g_keyword_table, string, string, FAT_STR_KEY_HASH, FAT_STR_KEY_COMPARE) != 0) {
    report_out_of_memory("ENTER_KEYWORD");
  }
}

FatChar* keyword(Keyword which) { return g_keywords[which]; }

FatChar* default_package() { return g_default_package; }

bool is_keyword_string(const FatChar* string) {
  if (g_keyword_table == nullptr || string == nullptr) return false;
  for (const HASH_ENTRY* entry =
           g_keyword_table->buckets[FAT_STR_HASH(string) % g_keyword_table->size];
       entry != nullptr; entry = entry->next) {
    if (entry->key == string) return true;
  }
  return false;
}

std::time_t earliest_network_date() { return g_earliest_date; }

const EngineHeaps& engine_heaps() { return g_heaps; }

}  // namespace fst
