/*
 * Checks the mapping between C++ structs and JSON that is driven by a table of member pointers.
 * Each struct gets a RecordFields specialization, and ToJson and FromJson walk its fields in the
 * order listed. Reading does not stop at a bad value: it leaves a default or a clamped number,
 * drops bad list elements and notes the problem in a ReadReport. The first test covers writing and
 * the round trip, the second runs a table of imperfect inputs.
 */
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Item {
    int32_t Id = 0;
    bool On = false;
};

// Has one member for each shape under test: numbers, text, optional text, optional record, a list
// of numbers and a list of records. The optionals stand for references that can be null.
struct Sample {
    int32_t Count = 0;
    float Scale = 0.0f;
    std::string Label;
    std::optional<std::string> Ref;
    std::optional<Item> Child;
    std::vector<int32_t> Days;
    std::deque<Item> Items;
};

} // namespace

// A specialization must sit in a namespace enclosing the template, so the unnamed namespace is
// closed around these tables. They also have to come before the first ToJson or FromJson that uses
// them.
template <>
struct zk::json::RecordFields<Item> {
    static constexpr auto Fields = std::tuple{Field{"Id", &Item::Id}, Field{"On", &Item::On}};
};

template <>
struct zk::json::RecordFields<Sample> {
    // The order here is the order of keys in the written text, which the first test compares as an
    // exact string.
    static constexpr auto Fields =
        std::tuple{Field{"Count", &Sample::Count}, Field{"Scale", &Sample::Scale}, Field{"Label", &Sample::Label},
                   Field{"Ref", &Sample::Ref},     Field{"Child", &Sample::Child}, Field{"Days", &Sample::Days},
                   Field{"Items", &Sample::Items}};
};

namespace {

// The text must be well-formed JSON. Values of the wrong kind are fine and end up in the report.
Sample Read(const std::string& text, zk::json::ReadReport& report)
{
    auto parsed = zk::json::ParseUntrusted(text);
    EXPECT_TRUE(parsed) << parsed.Error;
    return zk::json::FromJson<Sample>(*parsed.Document, report);
}

TEST(JsonRecordTest, WritesFieldsInDeclarationOrderWithNullForEmptyReferences)
{
    Sample s;
    s.Count = -4;
    s.Scale = 0.5f;
    s.Label = "x";
    s.Days = {3, 1};
    s.Items = {{7, true}};
    EXPECT_EQ(zk::json::Write(zk::json::ToJson(s)),
              R"({"Count":-4,"Scale":0.5,"Label":"x","Ref":null,"Child":null,"Days":[3,1],"Items":[{"Id":7,"On":true}]})");

    // An empty string and a default Item are values, unlike the nulls written above, and must
    // still be present after the round trip.
    s.Ref = "";
    s.Child = Item{};
    zk::json::ReadReport report;
    Sample back = Read(zk::json::Write(zk::json::ToJson(s)), report);
    EXPECT_TRUE(report.Clean());
    ASSERT_TRUE(back.Ref.has_value()) << "an empty text is not an empty reference";
    EXPECT_EQ(*back.Ref, "");
    ASSERT_TRUE(back.Child.has_value());
    EXPECT_EQ(back.Items.size(), 1u);
    EXPECT_EQ(back.Items[0].Id, 7);
}

// Whole numbers outside the 32-bit range are clamped and reported: 3000000000 reads as 2147483647.
// A float that is out of range keeps its default of 0 instead.
TEST(JsonRecordTest, ReadingFillsWhatItCanAndReportsTheRest)
{
    struct Case {
        const char* Name;
        const char* Text;
        bool Clean;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // finished record as its argument.
        void (*Check)(const Sample&);
        const char* ProblemFragment;
    } cases[] = {
        {"absent keys keep defaults", R"({"Label":"k"})", true,
         [](const Sample& s) {
             EXPECT_EQ(s.Label, "k");
             EXPECT_EQ(s.Count, 0);
             EXPECT_FALSE(s.Ref);
         },
         ""},
        {"unknown keys are ignored", R"({"Extra":{"x":[1]},"Count":2})", true,
         [](const Sample& s) { EXPECT_EQ(s.Count, 2); }, ""},
        {"null reference stays empty", R"({"Ref":null,"Child":null})", true,
         [](const Sample& s) { EXPECT_FALSE(s.Child); }, ""},
        {"null list reads empty", R"({"Days":null,"Count":3})", false,
         [](const Sample& s) {
             // Unlike a null reference, a null list counts as a problem, yet the fields after it
             // are still read.
             EXPECT_TRUE(s.Days.empty());
             EXPECT_EQ(s.Count, 3);
         },
         "Days: a list is null"},
        {"wrong kind keeps default", R"({"Count":"12","Label":5})", false,
         [](const Sample& s) {
             // Text that looks like a number is not converted, and a number is not turned into
             // text.
             EXPECT_EQ(s.Count, 0);
             EXPECT_EQ(s.Label, "");
         },
         "Count: expected a whole number"},
        {"fraction is not a whole number", R"({"Count":2.5})", false,
         [](const Sample& s) { EXPECT_EQ(s.Count, 0); }, "Count"},
        {"too large saturates", R"({"Count":3000000000})", false,
         [](const Sample& s) { EXPECT_EQ(s.Count, INT_MAX); }, "out of range"},
        {"too small saturates", R"({"Count":-3000000000})", false,
         [](const Sample& s) { EXPECT_EQ(s.Count, INT_MIN); }, "out of range"},
        {"huge unsigned saturates", R"({"Count":18446744073709551615})", false,
         [](const Sample& s) { EXPECT_EQ(s.Count, INT_MAX); }, "out of range"},
        {"float out of range", R"({"Scale":1e300})", false,
         [](const Sample& s) { EXPECT_EQ(s.Scale, 0.0f); }, "Scale"},
        {"bad list elements are dropped", R"({"Days":[1,"x",3],"Items":[{"Id":1},7,{"Id":"q","On":true}]})", false,
         [](const Sample& s) {
             // Only "x" is left out, and the elements after it move up.
             EXPECT_EQ(s.Days, (std::vector<int32_t>{1, 3}));
             ASSERT_EQ(s.Items.size(), 2u) << "an object with a bad field is kept with a default there";
             // This element was third in the input and is second here, because the 7 between them
             // was dropped. The problem text counts by input position, hence Items[1] for the 7.
             EXPECT_EQ(s.Items[1].Id, 0);
             EXPECT_TRUE(s.Items[1].On);
         },
         "Items[1]: expected an object"},
        {"sub-record of the wrong kind stays empty", R"({"Child":[1]})", false,
         [](const Sample& s) { EXPECT_FALSE(s.Child); }, "Child"},
        {"root of the wrong kind", R"([1,2])", false, [](const Sample& s) { EXPECT_EQ(s.Count, 0); },
         "expected an object"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        zk::json::ReadReport report;
        Sample s = Read(c.Text, report);
        EXPECT_EQ(report.Clean(), c.Clean);
        c.Check(s);
        if (!c.Clean) {
            // Must stop here when the list is empty, since the failure message below reads its
            // first entry.
            ASSERT_FALSE(report.Problems.empty());
            bool found = false;
            // One input can cause several problems, such as Count and Label both of the wrong
            // kind, so a match in any of them will do.
            for (auto& p : report.Problems)
                found |= p.find(c.ProblemFragment) != std::string::npos;
            EXPECT_TRUE(found) << report.Problems.front();
        }
    }
}

} // namespace
