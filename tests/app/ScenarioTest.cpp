// The scenario driver's contract: what it parses, what it rejects (before playing anything), and
// the JSON line it prints.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <clocale>
#include <string>

#include "WindowFixture.h"
#include "app/Program.h"

namespace png::app::test {
namespace {

TEST(ScenarioParse, ReadsEveryActionAndSkipsBlankAndCommentLines) {
    const ParsedScenario parsed = ParseScenario(
        "# a comment\r\n"
        "\n"
        "   \t\n"
        "race Nùmenoreano Nero\n"
        "  profession   Guerriero\n"
        "click Command1 18\n"
        "click Label24\n"
        "enter\n"
        "hover \n"
        "type a\\tb\\\\c\\nd e\n"
        "undo\n"
        " redo\n"
        "dump");
    ASSERT_EQ(parsed.error_line, 0) << parsed.error;
    using V = ScenarioAction::Verb;
    ASSERT_EQ(parsed.actions.size(), 10u);
    EXPECT_EQ(parsed.actions[0].verb, V::kRace);
    EXPECT_EQ(parsed.actions[0].argument, "Nùmenoreano Nero");
    EXPECT_EQ(parsed.actions[0].line, 4);
    EXPECT_EQ(parsed.actions[1].argument, "Guerriero");
    EXPECT_EQ(parsed.actions[2].verb, V::kClickOption);
    EXPECT_EQ(parsed.actions[2].option, 18);
    EXPECT_EQ(parsed.actions[3].argument, "Label24");
    EXPECT_EQ(parsed.actions[4].verb, V::kEnter);
    EXPECT_EQ(parsed.actions[5].verb, V::kHover);
    EXPECT_EQ(parsed.actions[6].argument, "a\tb\\c\nd e");
    EXPECT_EQ(parsed.actions[7].verb, V::kUndo);
    EXPECT_EQ(parsed.actions[8].verb, V::kRedo);
    EXPECT_EQ(parsed.actions[9].verb, V::kDump);
    EXPECT_EQ(parsed.actions[9].line, 13);
}

TEST(ScenarioParse, RejectsTheFirstBadLineAndPlaysNothing) {
    struct Case {
        std::string line;
    };
    // The first option index past the last button.
    const std::string past_last_option = "click Command1 " + std::to_string(kOptionCount);
    // clang-format off
    const Case cases[] = {
        {"click Command5"},        {"profession Ladro"},     {"race Elfo"},
        {"race nano"},             {"race Nano "},           {past_last_option},
        {"click Command1"},        {"click Command1 x"},     {"click Command1 -1"},
        {"click List1"},           {"click Command3 2"},     {"dump now"},
        {"enter 2"},               {"type"},                 {"type a\\x"},
        {"type a\\"},              {"Race Nano"},            {"press Command3"},
        {"undo 2"},                {"redo Nano"},            {"Undo"},
        // Control characters that no key types: SOH, BEL, FF, CR, US, DEL and the C1 NEL.
        {"type a\x01" "b"},        {"type \a"},              {"type a\f"},
        {"type a\rb"},             {"type \x1f"},            {"type \x7f"},
        {"type a\xc2\x85"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedScenario parsed =
            ParseScenario("race Nano\n# fine so far\n" + c.line + "\ndump\n");
        EXPECT_EQ(parsed.error_line, 3);
        EXPECT_FALSE(parsed.error.empty());
        EXPECT_TRUE(parsed.actions.empty());
    }
    // The message names the character, as its code point.
    EXPECT_EQ(ParseScenario("type squillo\a").error,
              "no key types the control character U+0007 (only \\t, \\n and \\\\ stand for keys)");
}

TEST(ScenarioJson, EscapesOnlyWhatItMust) {
    EXPECT_EQ(JsonString(QString::fromUtf8("Arma 1° \"x\" \\ é")), "\"Arma 1° \\\"x\\\" \\\\ é\"");
    EXPECT_EQ(JsonString("a\tb\r\nc"), "\"a\\tb\\r\\nc\"");
    EXPECT_EQ(JsonString(QString(QChar(0x01)) + QChar(0x1f) + QChar(0x7f) + QChar(0x85) + "/"),
              "\"\\u0001\\u001f\\u007f\\u0085/\"");
}

// The example of the format, played on the window as the program builds it.
TEST(ScenarioDriver, PlaysTheExampleAndPrintsOneLineWithEveryKeyInOrder) {
    Program program;
    ShowForScenario(program.window());
    const ParsedScenario parsed = ParseScenario(
        "# a level-3 warrior of the dwarves, one background option, one roster row\n"
        "click Command3\n"
        "click Command3\n"
        "race Nano\n"
        "profession Guerriero\n"
        "click Command1 7\n"
        "click Command4\n"
        "dump\n");
    ASSERT_EQ(parsed.error_line, 0) << parsed.error;
    std::string out;
    PlayScenario(program.window(), parsed.actions, out);

    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(out.find('\n'), out.size() - 1);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject object = json.object();

    struct Key {
        const char* name;
        int array_size;  // -1 for a string, -2 for a boolean, -3 for an array of any size
    };
    // clang-format off
    const Key keys[] = {
        {"Stat", 7}, {"StatBonus", 6}, {"Manoeuvre", 5}, {"Offense", 2}, {"WeaponCaption", 2},
        {"GeneralSkill", 4}, {"SubterfugeSkill", 4}, {"MagicalSkill", 3}, {"VariousSkill", 4},
        {"SecondarySkillName", 2}, {"Special", 7}, {"Level", -1}, {"PowerPoints", -1},
        {"SpellLists", -1}, {"BackgroundPoints", -1}, {"RealmName", -1}, {"Label24", -1},
        {"List1Selected", -1}, {"List2Items", -3}, {"List2Selected", -1}, {"List2Enabled", -2},
        {"Command2Enabled", -2}, {"Command3Enabled", -2}, {"Command1Enabled", kOptionCount},
        {"Command6Visible", -2}, {"RTBox1", -1},
    };
    // clang-format on
    EXPECT_EQ(object.size(), static_cast<qsizetype>(std::size(keys)));
    std::size_t last = 0;
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        const std::size_t at = out.find("\"" + std::string(key.name) + "\":");
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, last);
        last = at;
        const QJsonValue value = object.value(key.name);
        switch (key.array_size) {
            case -1:
                EXPECT_TRUE(value.isString());
                break;
            case -2:
                EXPECT_TRUE(value.isBool());
                break;
            case -3:
                EXPECT_TRUE(value.isArray());
                break;
            default:
                EXPECT_EQ(value.toArray().size(), key.array_size);
        }
    }
    EXPECT_EQ(object.value("Level").toString(), "3");
    EXPECT_EQ(object.value("List1Selected").toString(), "Nano");
    EXPECT_EQ(object.value("Label24").toString(), "60");
    EXPECT_EQ(out.find(": "), std::string::npos);
    EXPECT_EQ(out.find(", "), std::string::npos);
}

// The program gives the engine the system locale's decimal point; the C library, which the
// application set from the same environment, must have the same one. The window tests run under
// a pinned locale with "." and again under the Italian one with ",".
TEST(ProgramLocale, QtAndTheCLibraryHaveTheSameDecimalPoint) {
    EXPECT_EQ(QLocale::system().decimalPoint().toStdString(), std::localeconv()->decimal_point);
}

}  // namespace
}  // namespace png::app::test
