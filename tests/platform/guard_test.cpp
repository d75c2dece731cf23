/*
 * Checks two platform services. platform::guard runs a callable: when it throws, guard returns
 * false and shows one message chosen by the exception's type; when it doesn't throw, guard returns
 * true and shows nothing. A failure raised while that message is being shown is not reported a
 * second time. The seeded random source gives the same sequence after the same seed and keeps
 * lessThan, inRange and number inside their bounds, including ranges at the ends of qint64. Each
 * guard case builds its own FakePrompts and reads back the messages it recorded.
 */
#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <stdexcept>

#include "platform/Guard.h"
#include "platform/Random.h"
#include "support/Fakes.h"

using testing_support::FakePrompts;

// Each failure kind maps to one text. Anything guard doesn't single out, such as runtime_error or
// a thrown int, gets the unknown-error message.
TEST(Guard, ShowsOneMessageByKindAndGoesOn) {
  struct Case { std::function<void()> fail; const char* text; };
  const Case cases[] = {
      {[] { throw std::out_of_range("x"); }, "The program has accessed non-existant data storage."},
      {[] { throw std::bad_alloc(); }, "The program has run out of memory."},
      {[] { throw platform::NilObject(); },
       "The program is missing a needed item. Contact Vorn Software and tell them where it is happening."},
      {[] { throw std::runtime_error("x"); }, "The program has encountered an unknown error."},
      {[] { throw 42; }, "The program has encountered an unknown error."},
  };
  for (const auto& c : cases) {
    FakePrompts prompts;
    EXPECT_FALSE(platform::guard(c.fail));
    ASSERT_EQ(prompts.messages(), QStringList{QString::fromUtf8(c.text)});
    // A callable that doesn't throw returns true and adds no message, so the count stays at one.
    EXPECT_TRUE(platform::guard([] {}));
    EXPECT_EQ(prompts.shown.size(), 1u);
  }
}

TEST(Guard, AFailureWhileReportingIsNotShownAgain) {
  FakePrompts prompts;
  // The message hook itself fails inside a nested guard. Only the first message may be recorded; a
  // repeat report would make two.
  prompts.onShow = [](const platform::Message&) { platform::guard([] { throw std::bad_alloc(); }); };
  platform::guard([] { throw std::out_of_range("x"); });
  EXPECT_EQ(prompts.shown.size(), 1u);
}

// Reseeding with 7 must replay the same 50 draws below 40. Then inRange(6, 10) must stay within 6
// to 10 inclusive, and number within [0, 1).
TEST(Random, SeededSourceRepeatsAndStaysInRange) {
  platform::seedRandom(7);
  std::vector<qint64> first;
  for (int i = 0; i < 50; ++i) first.push_back(platform::random().lessThan(40));
  platform::seedRandom(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(platform::random().lessThan(40), first[size_t(i)]);
  for (int i = 0; i < 1000; ++i) {
    const qint64 v = platform::random().inRange(6, 10);
    EXPECT_GE(v, 6);
    EXPECT_LE(v, 10);
    const double d = platform::random().number();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
  // lessThan(0) has an empty range and returns 0.
  EXPECT_EQ(platform::random().lessThan(0), 0);
}

// Spans as wide as the whole of qint64 don't fit in the type, yet every draw must still land
// within the bounds.
TEST(Random, RangesAtTheEndsOfTheNumberRangeStayInside) {
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  platform::seedRandom(3);
  struct Case { qint64 low, high; };
  for (const Case& c : {Case{kMin, kMax}, Case{0, kMax}, Case{kMin, 0}, Case{-1, kMax}, Case{kMax - 1, kMax}}) {
    for (int i = 0; i < 200; ++i) {
      const qint64 v = platform::random().inRange(c.low, c.high);
      EXPECT_GE(v, c.low);
      EXPECT_LE(v, c.high);
    }
  }
  EXPECT_EQ(platform::random().inRange(-5, -5), -5);
  // An inverted range, low 9 and high 3, returns its low bound.
  EXPECT_EQ(platform::random().inRange(9, 3), 9);
}
