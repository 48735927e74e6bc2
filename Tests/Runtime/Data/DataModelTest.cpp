/*
 * The tests fix how the data model is kept in memory and how it goes to and from its JSON save
 * file. Most of them write a model with WriteDataModel, read the text back with ReadDataModel and
 * compare, or feed the reader hand-written text and look at the model and the error. They pin the
 * reader's rules: missing fields keep defaults, short level lists are completed, and a refused
 * file leaves the model as it was. Dates are written in local time, so tests that check them set
 * the process's time zone first through LocalZone. DataView is global, and the test that uses it
 * clears it before and after.
 */
#include <gtest/gtest.h>

#include <date/date.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Runtime/Data/DataModelJson.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Data/SecretSettings.h"

namespace Vorn::Data {
namespace {

// The file a default model writes, byte for byte.
const char* const kDefaultFile = R"({
  "CurrentLevel": 0,
  "BalloonShowLevel": 0,
  "SurvivorCount": 456,
  "LevelOrder": [
    0,
    1,
    2,
    3,
    4,
    5,
    6,
    7,
    8,
    9
  ],
  "LevelStates": {},
  "countdowns": {},
  "GoldCount": 0,
  "PlayGoldNeed": 100,
  "VideoGoldReward": 100,
  "SuccessGoldReward": 150,
  "AdsStartsFrom": -1,
  "AdsTime": 130.0,
  "InLevelAds": 0,
  "IsAdActive": true,
  "RateMeShowLevel": 1,
  "RVWatchedCount": 0,
  "LeadDataCreated": false,
  "LeaderboardDataIsSet": false,
  "LigSiram": 0,
  "IsLoggerEnabled": true,
  "CheatPanel": false,
  "Language": 0,
  "IsVibrationOpen": true,
  "IsSoundOpen": true,
  "DiscordLinkClicked": false,
  "InstagramLinkClicked": false,
  "TiktokLinkClicked": false,
  "NotiTargetHour": 19,
  "NotiCheckEveryHour": 24,
  "DiscordLink": "https://discord.gg/vorngame",
  "InstagramLink": "https://www.instagram.com/vorngame",
  "TiktokLink": "https://www.tiktok.com/@vorngame",
  "PrivacyPolicy": "https://vorngame.com/privacy-policy",
  "CheatPassword": null,
  "PreviousDayIndex": -1,
  "AmplituteApiKey": null,
  "AmplituteSecretKey": null,
  "Products": {},
  "InfiniteSkip_Sold": false,
  "TicketCount": 0,
  "MarketPurchaseCount": 0,
  "PurchasedGoldDiamondWholePackage": 0,
  "PurchasedAdRemovePackage": 0,
  "PurchasedGoldPackages": 0,
  "PurchasedDiamondPackages": 0,
  "PurchasedSkipItTicket": 0,
  "UsedGoldCount": 0,
  "UsedDiamondCount": 0,
  "UsedSkipItCount": 0,
  "PressedRVCount": 0,
  "WatchedInterstatialCount": 0,
  "PressedGetItemCount": 0,
  "PressedMultiplyCount": 0,
  "PressedRetryCount": 0,
  "IsOfferActive": false,
  "IsOfferPurchased": false,
  "DaysPassedSinceLastOffer": 0,
  "DalgonaChallangeLevelIndex": 0,
  "GrantedTransactions": {}
})";

// Runs a test in a fixed local zone, so dates have a known offset.
class LocalZone {
 public:
  // The zone is a POSIX TZ string, whose sign runs against the usual one: "<+03>-3" is three hours
  // ahead of UTC and "<-05>5" five hours behind. tzset makes the C library take up the change.
  explicit LocalZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  // The destructor puts the old zone back when the test's scope ends, also when an ASSERT leaves
  // it early. TZ belongs to the whole process, so two of these must not overlap on different
  // threads.
  ~LocalZone() {
    if (previous.empty()) unsetenv("TZ"); else setenv("TZ", previous.c_str(), 1);
    tzset();
  }

 private:
  // Stays empty when TZ was not set, which tells the destructor to unset it again.
  std::string previous;
};

// Builds a moment from UTC parts plus extra ticks. A tick is 100 nanoseconds, so 1234567 ticks are
// the .1234567 seconds seen in the file.
DateTime Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, std::int64_t ticks = 0) {
  const auto day = date::sys_days{date::year{y} / mo / d};
  return DateTime{std::chrono::duration_cast<Ticks>(
                      (day + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{s})
                          .time_since_epoch()) +
                  Ticks{ticks}};
}

TEST(DataModel, FirstAccessGivesDefaultsAndReplacingLeavesKeptModelAlone) {
  DataView::Clear();
  const DataModel& model = DataView::Data();
  EXPECT_EQ(model.SurvivorCount, 456);
  EXPECT_EQ(model.LevelOrder, (IntList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(model.AdsTime, 130.0f);
  EXPECT_TRUE(model.IsSoundOpen && model.IsVibrationOpen && model.IsAdActive && model.IsLoggerEnabled);
  // The same number as the top-level keys in kDefaultFile; a new field must be added to both and
  // counted here.
  EXPECT_EQ(DataModelFields().size(), 59u);

  // Shared() keeps hold of the model that is current now. SetData then brings in another one, so
  // the 10 written through Data() must not show up in the kept model.
  auto kept = DataView::Shared();
  DataModel next;
  next.GoldCount = 9;
  DataView::SetData(next);
  DataView::Data().GoldCount = 10;
  EXPECT_EQ(DataView::Data().GoldCount, 10);
  EXPECT_EQ(kept->GoldCount, 0);
  DataView::Clear();
}

// Compares the whole text, so field order, indentation, the form of empty maps and the nulls
// standing in for secrets are all fixed. A change to a default or to the layout breaks this test.
TEST(SaveFile, DefaultModelBytes) { EXPECT_EQ(WriteDataModel(DataModel{}), kDefaultFile); }

TEST(SaveFile, ValuesBytesAndRoundTrip) {
  // Three hours ahead of UTC: the 09:34:56 UTC put into the model must be written as 12:34:56 with
  // +03:00.
  LocalZone zone("<+03>-3");
  DataModel model;
  model.AdsTime = 0.1f;
  model.LevelOrder = {4, 2};
  model.LevelStates = {{3, true}, {10, false}};
  model.countdowns["gold"] = {Utc(2024, 5, 1, 9, 34, 56, 1234567), true};
  // A countdown left at its defaults has the earliest date, which is written without an offset,
  // and is not active.
  model.countdowns["idle"] = {};
  model.Products["no_ads"] = true;
  model.GrantedTransactions["t-1"] = "no_ads";
  // An empty text must be written as "" and not as null, the form used for the secret fields.
  model.PrivacyPolicy = "";

  const std::string text = WriteDataModel(model);
  // Each part includes its neighbouring punctuation and line breaks, so layout is checked along
  // with the value. Keys 3 and 10 also show that level states are sorted as numbers; as texts,
  // "10" would come first.
  for (const char* part : {"\"AdsTime\": 0.1,\n",
                           "\"LevelOrder\": [\n    4,\n    2\n  ],\n",
                           "\"LevelStates\": {\n    \"3\": true,\n    \"10\": false\n  },\n",
                           "\"firstEnterTime\": \"2024-05-01T12:34:56.1234567+03:00\",\n      \"isActive\": true",
                           "\"firstEnterTime\": \"0001-01-01T00:00:00\",\n      \"isActive\": false",
                           "\"Products\": {\n    \"no_ads\": true\n  },\n",
                           "\"GrantedTransactions\": {\n    \"t-1\": \"no_ads\"\n  }\n",
                           "\"PrivacyPolicy\": \"\",\n"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }

  // The file as written reads back as the same model (LevelOrder was short, so it is completed).
  DataModel read;
  std::string error;
  ASSERT_TRUE(ReadDataModel(text, read, error)) << error;
  // Completion goes by position: places 0 and 1 keep 4 and 2, and places 2 to 9 take the default
  // entries 2 to 9. The 2 then stands twice, since duplicates are not removed.
  model.LevelOrder = {4, 2, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(read, model);
  EXPECT_EQ(WriteDataModel(read), WriteDataModel(model));
}

// JSON has no way to write NaN or infinity, so the writer puts the field's default in their place
// and the file stays readable.
TEST(SaveFile, NonFiniteFloatIsWrittenAsItsDefault) {
  DataModel model;
  model.AdsTime = std::numeric_limits<float>::quiet_NaN();
  EXPECT_NE(WriteDataModel(model).find("\"AdsTime\": 130.0,"), std::string::npos);
  model.AdsTime = std::numeric_limits<float>::infinity();
  EXPECT_NE(WriteDataModel(model).find("\"AdsTime\": 130.0,"), std::string::npos);
}

TEST(SaveFile, ReaderTakesPartialFiles) {
  struct Case {
    const char* text;
    // The lambdas below capture nothing, so they convert to this plain function pointer.
    void (*check)(const DataModel&);
  };
  // A list of three is filled up from the defaults at places 3 to 9, while one of twelve is kept
  // whole and not cut to ten. Unknown fields are passed over, a whole number is taken for a float,
  // and null for a plain text reads as empty. In the ledger, true becomes a grant with an empty
  // product and false drops the entry.
  const Case cases[] = {
      {R"({"CurrentLevel": 7})",
       [](const DataModel& m) {
         EXPECT_EQ(m.CurrentLevel, 7);
         EXPECT_EQ(m.LevelOrder, (IntList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
         EXPECT_TRUE(m.LevelStates.empty() && m.countdowns.empty() && m.Products.empty());
       }},
      {R"({"LevelOrder": [9, 8, 7]})",
       [](const DataModel& m) { EXPECT_EQ(m.LevelOrder, (IntList{9, 8, 7, 3, 4, 5, 6, 7, 8, 9})); }},
      {R"({"LevelOrder": [1,1,1,1,1,1,1,1,1,1,1,1]})",
       [](const DataModel& m) { EXPECT_EQ(m.LevelOrder, IntList(12, 1)); }},
      {R"({"LevelStates": {"0": true, "1": false}, "NoSuchField": [1]})",
       [](const DataModel& m) { EXPECT_EQ(m.LevelStates, (LevelStateMap{{0, true}, {1, false}})); }},
      {R"({"AdsTime": 90, "PrivacyPolicy": null, "countdowns": {"k": {"isActive": true}}})",
       [](const DataModel& m) {
         EXPECT_EQ(m.AdsTime, 90.0f);
         EXPECT_EQ(m.PrivacyPolicy, "");
         EXPECT_EQ(m.countdowns.at("k").firstEnterTime, MinDateTime());
         EXPECT_TRUE(m.countdowns.at("k").isActive);
       }},
      // A ledger written before it kept products: a grant of no recorded product, or none.
      {R"({"GrantedTransactions": {"t-1": true, "t-2": false, "t-3": "gold"}})",
       [](const DataModel& m) { EXPECT_EQ(m.GrantedTransactions, (TransactionMap{{"t-1", ""}, {"t-3", "gold"}})); }},
  };
  for (const auto& c : cases) {
    DataModel model;
    std::string error;
    ASSERT_TRUE(ReadDataModel(c.text, model, error)) << c.text << ": " << error;
    c.check(model);
  }
}

TEST(SaveFile, ReaderRejectsUnfitValuesAndLeavesTheModelAlone) {
  // Each text breaks one rule. 2147483648 and -2147483649 lie one step outside a 32-bit int, 1e39
  // fits a double but not a float, and 1e999 fits neither. Types are not converted: "7" is no
  // number and 1 is no bool. Null is refused for lists and maps, although a text field accepts it.
  const char* const cases[] = {
      "not json",
      R"({"CurrentLevel": 1)",
      "[1, 2]",
      R"({"CurrentLevel": "7"})",
      R"({"CurrentLevel": 2147483648})",
      R"({"CurrentLevel": -2147483649})",
      R"({"CurrentLevel": 1.5})",
      R"({"AdsTime": NaN})",
      R"({"AdsTime": 1e999})",
      R"({"AdsTime": 1e39})",
      R"({"IsAdActive": 1})",
      R"({"LevelOrder": null})",
      R"({"LevelOrder": [1, "2"]})",
      R"({"LevelStates": {"x": true}})",
      R"({"LevelStates": null})",
      R"({"Products": {"a": "yes"}})",
      R"({"GrantedTransactions": {"t-1": 5}})",
      R"({"GrantedTransactions": ["t-1"]})",
      R"({"countdowns": {"k": {"firstEnterTime": "yesterday"}}})",
      R"({"AmplituteApiKey": 5})",
  };
  for (const char* text : cases) {
    DataModel model;
    // A value other than the default, so a reader that reset the model before failing would be
    // caught by the comparison below.
    model.GoldCount = 42;
    const DataModel before = model;
    std::string error;
    EXPECT_FALSE(ReadDataModel(text, model, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(model, before) << text;
  }
}

TEST(SaveFile, SecretsStayOutOfTheFile) {
  const SecretSettings& secrets = SecretSettings::Get();
  // The settings must really hold values here: an empty text is found in any string, so the search
  // below would tell nothing about it.
  ASSERT_EQ(secrets.AmplituteApiKey.size(), 32u);
  ASSERT_EQ(secrets.CheatPassword.size(), 13u);

  DataModel model;
  EXPECT_EQ(model.AmplituteApiKey, secrets.AmplituteApiKey);
  EXPECT_EQ(model.AmplituteSecretKey, secrets.AmplituteApiKey);
  EXPECT_EQ(model.CheatPassword, secrets.CheatPassword);

  // Setting a secret by name changes it in memory, yet the writer must leave the new value out
  // just like the one from the settings.
  ASSERT_TRUE(SetFieldByName(model, "AmplituteApiKey", "remote-key-value"));
  EXPECT_EQ(model.AmplituteApiKey, "remote-key-value");
  const std::string text = WriteDataModel(model);
  for (const std::string& secret : {secrets.AmplituteApiKey, secrets.CheatPassword, std::string("remote-key-value")}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }

  // Files written with the values in the clear still read; memory keeps the settings' values.
  DataModel read;
  std::string error;
  ASSERT_TRUE(ReadDataModel(R"({"AmplituteApiKey": "old-clear-key", "CheatPassword": null})", read, error));
  EXPECT_EQ(read.AmplituteApiKey, secrets.AmplituteApiKey);
  EXPECT_EQ(read.CheatPassword, secrets.CheatPassword);
}

TEST(DataModel, SetFieldByNameFollowsTheReaderRules) {
  DataModel model;
  std::string error;
  // 90.5 has an exact float form, so the comparison needs no tolerance.
  EXPECT_TRUE(SetFieldByName(model, "AdsTime", 90.5));
  EXPECT_EQ(model.AdsTime, 90.5f);
  // The list is stored as given, three entries long; the completion done when a file is read does
  // not happen here.
  EXPECT_TRUE(SetFieldByName(model, "LevelOrder", IntList{3, 1, 2}));
  EXPECT_EQ(model.LevelOrder, (IntList{3, 1, 2}));
  EXPECT_TRUE(SetFieldByName(model, "IsLoggerEnabled", false));
  EXPECT_FALSE(model.IsLoggerEnabled);

  const DataModel before = model;
  // Refused in turn: a fraction for an int field, a non-finite number for a float, and a name that
  // no field has. After the three failures the model must equal the copy taken before them.
  EXPECT_FALSE(SetFieldByName(model, "AdsStartsFrom", 1.5, &error));
  EXPECT_FALSE(SetFieldByName(model, "AdsTime", std::numeric_limits<double>::infinity(), &error));
  EXPECT_FALSE(SetFieldByName(model, "NoSuchField", 1, &error));
  EXPECT_EQ(model, before);
}

TEST(DateText, FormatsAndParsesLocalTimesWithOffsets) {
  // Five hours behind UTC, so 03:04:05 on 2 January is 22:04:05 on 1 January in local time: the
  // date changes as well as the hour.
  LocalZone zone("<-05>5");
  EXPECT_EQ(FormatDateTime(MinDateTime()), "0001-01-01T00:00:00");
  EXPECT_EQ(FormatDateTime(Utc(2024, 1, 2, 3, 4, 5)), "2024-01-01T22:04:05-05:00");
  // 5000000 ticks are half a second, written as .5 because trailing zeros are dropped.
  EXPECT_EQ(FormatDateTime(Utc(2024, 1, 2, 3, 4, 5, 5000000)), "2024-01-01T22:04:05.5-05:00");

  EXPECT_EQ(ParseDateTime("0001-01-01T00:00:00"), MinDateTime());
  // An offset in the text wins over the local zone: 12:34:56 less three hours is 09:34:56 UTC.
  EXPECT_EQ(ParseDateTime("2024-05-01T12:34:56.1234567+03:00"), Utc(2024, 5, 1, 9, 34, 56, 1234567));
  EXPECT_EQ(ParseDateTime("2024-05-01T12:34:56Z"), Utc(2024, 5, 1, 12, 34, 56));
  // With no offset the text is local time, so the five hours are added and give 17:34:56 UTC.
  EXPECT_EQ(ParseDateTime("2024-05-01T12:34:56"), Utc(2024, 5, 1, 17, 34, 56));
  // The refused texts include month 13, 30 February, a space in place of the T, eight digits of
  // fraction where seven is the limit, an offset of one digit, hour 24, and a letter after a
  // complete date.
  for (const char* bad : {"", "2024-13-01T00:00:00", "2024-02-30T00:00:00", "2024-05-01 12:00:00",
                          "2024-05-01T12:00:00.12345678", "2024-05-01T12:00:00+3", "2024-05-01T24:00:00",
                          "2024-05-01T12:00:00+03:00x"}) {
    EXPECT_FALSE(ParseDateTime(bad)) << bad;
  }
  // The current time usually has a fraction of a second, so equality here asks that no tick is
  // lost on the way through text.
  const DateTime now = Now();
  EXPECT_EQ(ParseDateTime(FormatDateTime(now)), now);
}

// Everything the model can hold is written as a text the reader takes back, and read back as the same
// model (a non-finite float and a date outside the calendar come back as the nearest value the file
// holds). Each case is checked in zones at both ends of the offsets, where local dates leave the calendar.
TEST(SaveFile, ExtremeValuesOfEveryFieldTypeRoundTrip) {
  using Limits = std::numeric_limits<int>;
  using F = std::numeric_limits<float>;
  const DateTime earliest = MinDateTime();
  const DateTime latest = MaxDateTime();
  // Gives back a change that sets each Int field found in the field table, so a field added later
  // is covered without touching the test. The value is captured by copy because the change runs
  // after this call has returned.
  auto allInts = [](int value) {
    return [value](DataModel& m) {
      for (const auto& field : DataModelFields()) {
        if (field.type == FieldType::Int) {
          ASSERT_TRUE(SetFieldByName(m, field.name, value)) << field.name;
        }
      }
    };
  };
  // Dates get the keys k0, k1 and so on, and entries with an even index are active, so both bool
  // values go through the file.
  auto countdownsAt = [](std::vector<DateTime> dates) {
    return [dates](DataModel& m) {
      for (size_t i = 0; i < dates.size(); ++i) m.countdowns["k" + std::to_string(i)] = {dates[i], i % 2 == 0};
    };
  };
  struct Case {
    const char* name;
    std::function<void(DataModel&)> change;
    // Left empty when the model must come back unchanged. Otherwise it is applied to a copy of the
    // written model, so it needs to state just the difference.
    std::function<void(DataModel&)> expected;  // how the read model differs from the written one
  };
  // 1 << 20 is 1048576 characters, about a megabyte in one field.
  const std::string huge(1 << 20, 'x');
  // Dates outside the calendar come back as its nearest end: one tick before the earliest gives
  // the earliest, and DateTime::max() gives the latest. An empty level list comes back as the ten
  // defaults, by the same completion that fills short lists. The text cases hold quotes,
  // backslashes, control characters and a nul in the middle, which the writer has to escape.
  const Case cases[] = {
      {"ints at the top", allInts(Limits::max()), {}},
      {"ints at the bottom", allInts(Limits::min()), {}},
      {"float limit", [](DataModel& m) { m.AdsTime = F::max(); }, {}},
      {"negative float limit", [](DataModel& m) { m.AdsTime = -F::max(); }, {}},
      {"just below the float limit", [](DataModel& m) { m.AdsTime = std::nextafter(F::max(), 0.0f); }, {}},
      {"smallest normal float", [](DataModel& m) { m.AdsTime = F::min(); }, {}},
      {"smallest denormal", [](DataModel& m) { m.AdsTime = F::denorm_min(); }, {}},
      {"negative denormal", [](DataModel& m) { m.AdsTime = -F::denorm_min(); }, {}},
      {"negative zero", [](DataModel& m) { m.AdsTime = -0.0f; }, {}},
      {"a tenth", [](DataModel& m) { m.AdsTime = 0.1f; }, {}},
      {"not a number", [](DataModel& m) { m.AdsTime = F::quiet_NaN(); }, [](DataModel& m) { m.AdsTime = 130.0f; }},
      {"infinity", [](DataModel& m) { m.AdsTime = F::infinity(); }, [](DataModel& m) { m.AdsTime = 130.0f; }},
      {"minus infinity", [](DataModel& m) { m.AdsTime = -F::infinity(); }, [](DataModel& m) { m.AdsTime = 130.0f; }},
      {"dates at both ends", countdownsAt({earliest, earliest + Ticks{1}, earliest + std::chrono::hours{13},
                                           latest, latest - Ticks{1}, latest - std::chrono::hours{13}}),
       {}},
      {"dates beyond the calendar", countdownsAt({earliest - Ticks{1}, DateTime{Ticks{std::numeric_limits<std::int64_t>::min() / 2}},
                                                  latest + Ticks{1}, DateTime::max(), DateTime::min()}),
       countdownsAt({earliest, earliest, latest, latest, earliest})},
      {"empty and huge texts",
       [&](DataModel& m) {
         m.DiscordLink = "";
         m.PrivacyPolicy = huge;
         m.TiktokLink = std::string("quote\" \\ tab\t nul") + '\0' + " \x01 \u00e9 \U0001F600";
       },
       {}},
      {"long lists", [](DataModel& m) { m.LevelOrder.assign(100000, Limits::min()); m.LevelOrder.back() = Limits::max(); }, {}},
      {"empty list", [](DataModel& m) { m.LevelOrder.clear(); }, [](DataModel& m) { m.LevelOrder = DataModel{}.LevelOrder; }},
      {"maps with odd keys",
       [](DataModel& m) {
         m.LevelStates = {{Limits::min(), true}, {-1, false}, {0, true}, {Limits::max(), false}};
         for (const std::string& key : {std::string(), std::string("\""), std::string("\\"), std::string("\n\t"),
                                       std::string("a\0b", 3), std::string("\u00e9\U0001F600"), std::string(4096, 'k')}) {
           // The bool follows the key's length, so keys that were mixed up or merged on the way
           // are likely to show as a wrong value too.
           m.Products[key] = key.size() % 2 == 0;
           m.countdowns[key] = {MinDateTime(), true};
         }
       },
       {}},
  };
  // Fourteen hours ahead, twelve hours behind, and UTC itself. Near the ends of the calendar the
  // local date can fall outside it, and the tick must still survive.
  for (const char* zone : {"<+14>-14", "<-12>12", "UTC0"}) {
    LocalZone local(zone);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in " + zone);
      DataModel model;
      c.change(model);
      DataModel expected = model;
      if (c.expected) c.expected(expected);
      const std::string text = WriteDataModel(model);
      DataModel read;
      std::string error;
      ASSERT_TRUE(ReadDataModel(text, read, error)) << error;
      // -0.0f compares equal to 0.0f, so a lost sign would slip past the model comparison and has
      // to be checked by itself.
      if (std::signbit(model.AdsTime) && model.AdsTime == 0.0f) {
        EXPECT_TRUE(std::signbit(read.AdsTime));
      }
      EXPECT_TRUE(read == expected);
      // Writing the read model again must give the text of the expected one, which also catches
      // differences that == does not see.
      EXPECT_EQ(WriteDataModel(read), WriteDataModel(expected));
    }
  }
}

// A bad value is described by its kind, never printed whole: a deep or huge value must neither crash
// the reader nor make a huge error line.
TEST(SaveFile, DeepAndHugeBadValuesAreRefusedWithAShortError) {
  // 100000 nested arrays would exhaust the stack of code that descends one call per level.
  const std::string deep = R"({"LevelOrder": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::string hugeText(200000, 'a');
  // 40001 elements, each a list where a number belongs: long instead of deep.
  const std::string hugeList = [] {
    std::string list = "[";
    for (int i = 0; i < 40000; ++i) list += "[1],";
    return list + "[1]]";
  }();
  // The bad value sits in turn in a list, a map, an int, a bool, a text and a key, since each may
  // build its error message in its own way.
  const std::string cases[] = {
      deep,
      R"({"countdowns": {"k": )" + std::string(50, '{') + std::string(50, '}') + "}}",
      R"({"CurrentLevel": ")" + hugeText + R"("})",
      R"({"IsAdActive": )" + hugeList + "}",
      R"({"LevelOrder": )" + hugeList + "}",
      R"({"Products": {"k": ")" + hugeText + R"("}})",
      R"({"PrivacyPolicy": ")" + hugeText + "\x01" + R"("})",  // a parse error right after a huge text
      R"({"LevelStates": {")" + hugeText + R"(": true}})",
  };
  for (const std::string& text : cases) {
    // The trace is cut to 40 characters, or a failure would print the whole text.
    SCOPED_TRACE(text.substr(0, 40));
    DataModel model;
    model.GoldCount = 5;
    std::string error;
    EXPECT_FALSE(ReadDataModel(text, model, error));
    EXPECT_EQ(model.GoldCount, 5);
    EXPECT_FALSE(error.empty());
    // The inputs run to 200000 characters, so an error that quoted its value would break this
    // bound at once.
    EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
  }
  // Values the writer writes are never nested that deep.
  DataModel model;
  // A countdown gives the deepest file the model can write: the root object, the countdowns map
  // and the entry inside it. The limit on depth must let these three levels through.
  model.countdowns["k"] = {};
  std::string error;
  EXPECT_TRUE(ReadDataModel(WriteDataModel(model), model, error)) << error;
}

}  // namespace
}  // namespace Vorn::Data
