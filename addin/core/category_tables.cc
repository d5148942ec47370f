// Reading the category table files into the two tables.
#include "addin/core/category_tables.h"

#include <string>
#include <vector>

#include "addin/core/addin_errors.h"
#include "addin/core/category_scrambling.h"
#include "addin/core/module_state.h"
#include "addin/core/text_cuts.h"

namespace addin {

using platform::Text;

namespace {

// Returns the record length of a length field of four decimal digits, or -1 for any other text.
int32_t record_length(const Text& field) {
  if (field.size() != kCategoryLengthDigits) return -1;
  int32_t length = 0;
  for (char16_t c : field) {
    if (c < u'0' || c > u'9') return -1;
    length = length * 10 + (c - u'0');
  }
  return length;
}

// Returns the plain record of the stored `record`, unscrambled code by code in the code page.
Text unscramble(const Text& record) {
  std::string bytes = platform::to_ansi(record);
  scramble_category_record(bytes);
  return platform::from_ansi(bytes);
}

// Returns the path of the category file that the table `which` is read from.
Text file_name(int16_t which) { return add_in_file(which == 0 ? u"EUKat03.txt" : u"ESKat03.txt"); }

}  // namespace

void TrbKatBatKlasea::Kargatu() {
  eus_ = std::make_unique<platform::Dictionary>();
  gaz_ = std::make_unique<platform::Dictionary>();
  file_system_.emplace();
  stream_.reset();
  stream_.emplace(file_system_->OpenTextFile(file_name(0)));
  KategoriakIrakurri(0);
  stream_.reset();
  stream_.emplace(file_system_->OpenTextFile(file_name(1)));
  KategoriakIrakurri(1);
  stream_.reset();
}

void TrbKatBatKlasea::Deskargatu() {
  eus_.reset();
  gaz_.reset();
}

void TrbKatBatKlasea::KategoriakIrakurri(int16_t which) {
  platform::Dictionary& table = which == 0 ? *eus_ : *gaz_;
  for (bool first = true; !stream_->AtEndOfStream(); first = false) {
    // A damaged length field is read as an empty record, so the reading goes on with the next
    // four characters.
    const int32_t length = record_length(stream_->Read(kCategoryLengthDigits));
    if (length < 0 && first) {
      raise(kTypeMismatch, file_name(which) + u": the first record's length is not a number");
    }
    Text record;
    if (length > 0 && !stream_->AtEndOfStream()) record = unscramble(stream_->Read(length));

    const std::vector<Text> fields = cut(record, u"\t");
    if (fields.size() < 2) {
      if (first) raise(kSubscriptOutOfRange, file_name(which) + u": the first record has no TAB");
      continue;
    }
    if (!table.Exists(fields[0])) table.Add(fields[0], fields[1]);
  }
}

}  // namespace addin
