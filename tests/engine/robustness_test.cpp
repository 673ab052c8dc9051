// The engine runs inside the interactive program: no input file may bring it
// down. Every truncation of a sample project and a few hundred single-byte
// corruptions of it must end with a status (the sanitizer build checks that
// nothing reads or writes out of bounds on the way).
#include <gtest/gtest.h>

#include <random>

#include "engine_test_support.h"
#include "run_status.h"

namespace kestro {
namespace {

using namespace kestro::testing;

bool isKnownStatus(int status) { return status >= kStatusOk && status <= kStatusInputError; }

class DamagedProject : public ::testing::Test {
 protected:
  void SetUp() override {
    original_ = readFile(fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-english.ks6d");
    ASSERT_FALSE(original_.empty());
    files_ = prepareRun(dir_.path(), original_);
    ASSERT_EQ(runEngine(files_.handOff), kStatusOk) << "the intact project runs";
  }

  int runWith(const std::string& text) {
    writeFile(files_.project, text);
    return runEngine(files_.handOff);
  }

  TempDir dir_;
  RunFiles files_;
  std::string original_;
};

TEST_F(DamagedProject, EveryTruncationEndsWithAStatus) {
  for (size_t length = 0; length < original_.size(); ++length) {
    const int status = runWith(original_.substr(0, length));
    EXPECT_TRUE(isKnownStatus(status)) << "cut at " << length << " gave " << status;
  }
}

TEST_F(DamagedProject, SingleByteCorruptionsEndWithAStatus) {
  std::mt19937 random(20261212);  // fixed seed: the same corruptions every run
  std::uniform_int_distribution<size_t> position(0, original_.size() - 1);
  const std::string replacements = "0123456789.-+eE ,\t\r\n/xZ*\x01\xff";
  std::uniform_int_distribution<size_t> pick(0, replacements.size() - 1);
  for (int i = 0; i < 400; ++i) {
    std::string damaged = original_;
    const size_t at = position(random);
    damaged[at] = replacements[pick(random)];
    const int status = runWith(damaged);
    EXPECT_TRUE(isKnownStatus(status)) << "byte " << at << " set to code "
                                       << int(static_cast<unsigned char>(damaged[at])) << " gave " << status;
  }
}

}  // namespace
}  // namespace kestro
