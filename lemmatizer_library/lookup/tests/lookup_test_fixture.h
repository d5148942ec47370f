// The fixture of the lookup's tests: the lookup's start-up once, one record at a time.
#ifndef ZZ_LEMMATIZER_LOOKUP_TESTS_LOOKUP_TEST_FIXTURE_H_
#define ZZ_LEMMATIZER_LOOKUP_TESTS_LOOKUP_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include "lemmatizer_library/lookup/lookup_record.h"
#include "lemmatizer_library/lookup/lookup_state.h"
#include "lemmatizer_library/lookup/tests/test_networks.h"

namespace fst::testing {

class LookupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { INIT_LOOKUP(); }
  void TearDown() override { release(); }

  // Makes the record of `network`, released at the end of the test or by the next load.
  const LOOKUP_RECORD* load(NETWORK* network) {
    release();
    record_ = make_record(network);
    return record_;
  }
  void release() {
    FREE_LOOKUP_RECORD(record_);
    record_ = nullptr;
  }

  LOOKUP_RECORD* record_ = nullptr;
};

}  // namespace fst::testing

#endif  // ZZ_LEMMATIZER_LOOKUP_TESTS_LOOKUP_TEST_FIXTURE_H_
