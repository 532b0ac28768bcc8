// The main window's layout tables and the names of the labels that show the sheet's fields.
#include "app/Layout.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "app/Hints.h"
#include "app/Texts.h"
#include "engine/Engine.h"

namespace png::app {

namespace {

// Twips become device-independent pixels at 96 of them per inch: 1440 / 96 = 15.
constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, with halves away from zero (std::lround). For example, 255 twips
// give exactly 17, 372 give 24.8 and so 25, and 7 give 0.47 and so 0.
int EdgeToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

}  // namespace

// Each edge is converted on its own and the size is the difference of the two, so a rectangle's
// right edge lands where a neighbour's left edge does. Command6 {8640, 6120, 876, 312} gives left
// 576 and top 408, then right 9516 / 15 = 634.4 → 634 and bottom 6432 / 15 = 428.8 → 429, so
// QRect(576, 408, 58, 21).
QRect ToPixels(const TwipRect& r) {
    const int left = EdgeToPixels(r.x);
    const int top = EdgeToPixels(r.y);
    return QRect(left, top, EdgeToPixels(r.x + r.w) - left, EdgeToPixels(r.y + r.h) - top);
}

// The name and whether it is indexed come from the field's row. For a field whose row is not
// indexed, `index` is ignored, so every index yields the same name.
std::string LabelName(Field field, int index) {
    const FieldRow& row = RowOf(field);
    std::string name(row.Name);
    if (row.Indexed) name += "_" + std::to_string(index);
    return name;
}

// clang-format off
constexpr auto kFrameTable = std::to_array<FrameRow>({
    // n   x     y     w     h      caption                    tooltip
    { 1, {3960,    0, 1695, 2175}, "Caratteristiche",         ""                 },
    { 2, {3480, 3960, 2175, 1575}, "Movimento e Manovra",     ""                 },
    { 3, {3480, 3000, 2175,  855}, "Bonus Offensivi",         ""                 },
    { 4, {5760, 2160, 2175, 1335}, "Abilità Generiche",       "Abilità Generiche"},
    { 5, {1200, 3000, 2175, 1335}, "Abilità di Sotterfugio",  ""                 },
    { 6, {1200, 4440, 2175, 1095}, "Abilità Magiche",         ""                 },
    { 7, {5760, 3600, 2175,  855}, "Bonus e Abilità Varie",   ""                 },
    { 8, {5760,    0, 2175, 2055}, "",                        ""                 },
    { 9, { 120, 4320,  975,  615}, "Livello",                 ""                 },
    {10, {5760, 4560, 2172,  975}, "Abilità Secondarie",      ""                 },
    {11, {8040,    0, 1455, 5172}, " Background",             ""                 },
    {12, {3960, 2280, 1695,  615}, "P.Magia - Liste Inc.",    kPowerFrameTip     },
    {13, { 120, 4920,  975,  615}, "Regno",                   ""                 },
});

using F = Field;
// An empty optional written once, so the caption-field column reads as a word. Rows with a nullptr
// caption and caption_w 0 carry it too, and those rows show no caption at all.
constexpr std::optional<Field> kFixed;  // a caption with a fixed text
// The value boxes, grouped by frame. Row(k) puts row k at 240 + 240k twips: 240, 480, 720 and so
// on. Fields with a single entry (level, realm, power points, spell lists, background points) use
// index 0. The two weapon rows have no fixed caption and show F::kWeaponCaption at their own
// index. The table is constexpr so that the static_asserts below can check it while building.
constexpr auto kFigureTable = std::to_array<FigureRow>({
    // fr  y       caption                 caption field          cap w cap h  field                 entry                  box x box w box h  what
    { 1, Row(0), "FR",                    kFixed,                 375, 255, F::kStat,             kFR,                     480, 375, 255, "FR"},
    { 1, Row(1), "AG",                    kFixed,                 375, 255, F::kStat,             kAG,                     480, 375, 255, "AG"},
    { 1, Row(2), "CO",                    kFixed,                 375, 255, F::kStat,             kCO,                     480, 375, 255, "CO"},
    { 1, Row(3), "IN",                    kFixed,                 375, 255, F::kStat,             kIN,                     480, 375, 255, "IN"},
    { 1, Row(4), "IT",                    kFixed,                 375, 255, F::kStat,             kIT,                     480, 375, 255, "IT"},
    { 1, Row(5), "PR",                    kFixed,                 375, 255, F::kStat,             kPR,                     480, 375, 255, "PR"},
    { 1, Row(6), "AS",                    kFixed,                 375, 255, F::kStat,             kAS,                     480, 375, 255, "AS"},
    { 1, Row(0), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        kFR,                    1080, 495, 255, "Bonus FR"},
    { 1, Row(1), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        kAG,                    1080, 495, 255, "Bonus AG"},
    { 1, Row(2), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        kCO,                    1080, 495, 255, "Bonus CO"},
    { 1, Row(3), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        kIN,                    1080, 495, 255, "Bonus IN"},
    { 1, Row(4), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        kIT,                    1080, 495, 255, "Bonus IT"},
    { 1, Row(5), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        kPR,                    1080, 495, 255, "Bonus PR"},
    { 8, Row(0), "Incantesimi Base",      kFixed,                1332, 252, F::kSpecial,          kBaseSpells,            1560, 495, 255, "Incantesimi Base"},
    { 8, Row(1), "Leadership",            kFixed,                1215, 255, F::kSpecial,          kLeadership,            1560, 495, 255, "Leadership"},
    { 8, Row(2), "Bonus Difensivo",       kFixed,                1215, 255, F::kSpecial,          kDefensiveBonus,        1560, 495, 255, "Bonus Difensivo"},
    { 8, Row(3), "TR Essenza",            kFixed,                1215, 255, F::kSpecial,          kEssenceResistance,     1560, 495, 255, "TR Essenza"},
    { 8, Row(4), "TR Flusso",             kFixed,                1215, 255, F::kSpecial,          kChannelingResistance,  1560, 495, 255, "TR Flusso"},
    { 8, Row(5), "TR Veleni",             kFixed,                1215, 255, F::kSpecial,          kPoisonResistance,      1560, 495, 255, "TR Veleni"},
    { 8, Row(6), "TR Malattie",           kFixed,                1215, 255, F::kSpecial,          kDiseaseResistance,     1560, 495, 255, "TR Malattie"},
    {12, Row(0), nullptr,                 kFixed,                   0,   0, F::kPowerPoints,      0,                       120, 615, 255, "Punti Magia"},
    {12, Row(0), nullptr,                 kFixed,                   0,   0, F::kSpellLists,       0,                       960, 615, 255, "Liste Incantesimi"},
    { 4, Row(0), "Arrampicarsi",          kFixed,                 975, 255, F::kGeneralSkill,     kClimbing,              1560, 495, 255, "Arrampicarsi"},
    { 4, Row(1), "Cavalcare",             kFixed,                 975, 255, F::kGeneralSkill,     kRiding,                1560, 495, 255, "Cavalcare"},
    { 4, Row(2), "Nuotare",               kFixed,                 975, 255, F::kGeneralSkill,     kSwimming,              1560, 495, 255, "Nuotare"},
    { 4, Row(3), "Seguire tracce",        kFixed,                1095, 255, F::kGeneralSkill,     kTracking,              1560, 495, 255, "Seguire tracce"},
    { 5, Row(0), "Cogliere alle spalle",  kFixed,                1572, 252, F::kSubterfugeSkill,  kAmbush,                1560, 492, 252, "Cogliere alle spalle"},
    { 5, Row(1), "Nascondersi",           kFixed,                1335, 255, F::kSubterfugeSkill,  kHiding,                1560, 495, 255, "Nascondersi"},
    { 5, Row(2), "Scassinare",            kFixed,                1335, 255, F::kSubterfugeSkill,  kLockPicking,           1560, 495, 255, "Scassinare"},
    { 5, Row(3), "Disattivare trappole",  kFixed,                1575, 255, F::kSubterfugeSkill,  kDisarmingTraps,        1560, 495, 255, "Disattivare trappole"},
    { 3, Row(0), nullptr,                 F::kWeaponCaption,     1335, 255, F::kOffense,          kFirstWeapon,           1560, 495, 255, kWeaponNames[0]},
    { 3, Row(1), nullptr,                 F::kWeaponCaption,     1335, 255, F::kOffense,          kSecondWeapon,          1560, 495, 255, kWeaponNames[1]},
    { 7, Row(0), "Percezione",            kFixed,                1335, 255, F::kVariousSkill,     kPerception,            1560, 495, 255, "Percezione"},
    { 7, Row(1), "Resistenza Fisica",     kFixed,                1335, 255, F::kVariousSkill,     kHitPoints,             1560, 495, 255, "Resistenza Fisica"},
    { 2, Row(0), "Nesuna Armatura",       kFixed,                1455, 255, F::kManoeuvre,        kNoArmour,              1560, 495, 255, "Nesuna Armatura"},
    { 2, Row(1), "Cuoio Grezzo",          kFixed,                1335, 255, F::kManoeuvre,        kSoftLeather,           1560, 495, 255, "Cuoio Grezzo"},
    { 2, Row(2), "Cuoio Rinforzato",      kFixed,                1335, 255, F::kManoeuvre,        kRigidLeather,          1560, 495, 255, "Cuoio Rinforzato"},
    { 2, Row(3), "Corazza di Maglia",     kFixed,                1335, 255, F::kManoeuvre,        kChain,                 1560, 495, 255, "Corazza di Maglia"},
    { 2, Row(4), "Corazza di Piastre",    kFixed,                1335, 255, F::kManoeuvre,        kPlate,                 1560, 495, 255, "Corazza di Piastre"},
    { 6, Row(0), "Lettura Rune",          kFixed,                1335, 255, F::kMagicalSkill,     kRuneReading,           1560, 495, 255, "Lettura Rune"},
    { 6, Row(1), "Uso Oggetti Magici",    kFixed,                1455, 255, F::kMagicalSkill,     kMagicItems,            1560, 495, 255, "Uso Oggetti Magici"},
    { 6, Row(2), "Incantesimi Diretti",   kFixed,                1335, 255, F::kMagicalSkill,     kDirectedSpells,        1560, 495, 255, "Incantesimi Diretti"},
    // The two secondary skills sit further apart than the other rows.
    {10, 240,    nullptr,                 F::kSecondarySkillName, 1335, 255, F::kVariousSkill,     kFirstSecondarySkill,   1560, 495, 255, "Abilità Secondaria 1"},
    {10, 600,    nullptr,                 F::kSecondarySkillName, 1335, 255, F::kVariousSkill,     kSecondSecondarySkill,  1560, 495, 255, "Abilità Secondaria 2"},
    { 9, Row(0), nullptr,                 kFixed,                   0,   0, F::kLevel,            0,                       240, 495, 255, "Livello"},
    {13, Row(0), nullptr,                 kFixed,                   0,   0, F::kRealmName,        0,                       120, 735, 255, "Regno"},
    {11, Row(0), "Punti",                 kFixed,                 615, 255, F::kBackgroundPoints, 0,                       840, 495, 255, "Punti"},
});

// One line for the title, one per roster column and one for all the armours. For example, three
// columns give five lines.
QString RosterLegend() {
    QStringList lines = {QString::fromUtf8(kRosterLegendTitle)};
    for (const RosterColumnText& column : Engine::RosterColumnTexts()) {
        // A string_view need not end in a terminator, so the size is passed along with the data.
        const auto text = [](std::string_view utf8) {
            return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        };
        // Only the header is simplified, since the header may pad its name with blanks; the
        // column's description is kept as written.
        lines << text(column.Header).simplified() + QStringLiteral(": ") + text(column.Holds);
    }
    // Each armour's code comes from the engine and its name from kArmourTexts at the same index a,
    // so kArmourTexts must hold kArmourCount names in ArmourIndex order.
    QStringList armours;
    for (int a = 0; a < kArmourCount; ++a) {
        const std::string_view code = Engine::ArmourCode(static_cast<ArmourIndex>(a));
        armours << QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())) + u' ' +
                       QString::fromUtf8(kArmourTexts[static_cast<std::size_t>(a)]);
    }
    // All armours share one line: the title, ": ", then items of the form "code name" separated by
    // ", ".
    lines << QStringLiteral("%1: %2").arg(QString::fromUtf8(kArmourCodesTitle),
                                          armours.join(QStringLiteral(", ")));
    // The lines are joined with '\n' between them, so the text has no trailing newline.
    return lines.join(u'\n');
}

// Linear search that returns the first row matching both field and index, or nullptr. Being
// constexpr, it can run in constant evaluation as well as at run time.
constexpr const FigureHintRow* FindFigureHint(Field field, int index) {
    for (const FigureHintRow& row : kFigureHintTable) {
        // The first match is the only one: the check below pairs each hint with exactly one value
        // box.
        if (row.field == field && row.index == index) return &row;
    }
    return nullptr;
}

// The roster box's tooltip (its legend), that of "<<   Reset" and that of the roll-threshold label
// are built by the window from the roster's columns, the keys and the rules (RosterLegend,
// ResetHint, ThresholdTip).
constexpr auto kControlTable = std::to_array<ControlRow>({
    // name       kind                   frame  x     y     w     h      text          tooltip        what              hint
    {"List1",    Kind::kList,            0, { 120,    0, 3732, 2892}, "",           "Razza",       "Razza",          kRaceListHint},
    {"List2",    Kind::kList,            0, { 120, 3000,  975, 1200}, "",           "Professione", "Professione",    kProfessionListHint},
    {"RTBox1",   Kind::kRosterBox,       0, { 120, 5640, 9372,  732}, "",           "",            "Elenco dei PNG", kRosterBoxHint},
    {"Command2", Kind::kButton,          9, { 120,  240,  255,  255}, "-",          "",            "",               kLevelDownHint},
    {"Command3", Kind::kButton,          9, { 600,  240,  255,  255}, "+",          "",            "",               kLevelUpHint},
    {"Command4", Kind::kButton,          0, {8040, 5280,  732,  312}, "Inserisci",  "",            "",               kInsertHint},
    {"Command5", Kind::kButton,          0, {8760, 5280,  732,  312}, "Stampa",     "",            "",               kPrintHint},
    {"Command6", Kind::kButton,          0, {8640, 6120,  876,  312}, "<<   Reset", "",            "",               ""},
    {"Label24",  Kind::kThresholdLabel,  1, {1320, 1920,  372,  252}, "",           "",            "Soglia di tiro", ""},
    {"Label25",  Kind::kHotArea,         0, {8640, 6120,  972,  372}, "",           "",            "",               ""},
});

// The places of the option buttons, relative to frame 11 (kOptionFrame). Row i must belong to the
// option with value i, as the RowsAtTheirKeys check requires. Reordering rows would move the
// buttons under other options' captions.
constexpr auto kOptionButtonTable = std::to_array<OptionButtonRow>({
    // key                          x     y     w     h
    {Option::kRaiseFR,              { 120,  600,  615,  372}},
    {Option::kRaiseAG,              { 720,  600,  615,  372}},
    {Option::kRaiseCO,              { 120,  960,  615,  372}},
    {Option::kRaiseIN,              { 720,  960,  615,  372}},
    {Option::kRaiseIT,              { 120, 1320,  615,  372}},
    {Option::kRaisePR,              { 720, 1320,  615,  372}},
    {Option::kManoeuvre10,          { 120, 1680, 1215,  255}},
    {Option::kWeapons5,             { 120, 1920, 1215,  255}},
    {Option::kGeneral5,             { 120, 2160, 1215,  255}},
    {Option::kSubterfuge5,          { 120, 2400, 1215,  255}},
    {Option::kMagical5,             { 120, 2640, 1215,  255}},
    {Option::kOffenseDefense5,      { 120, 2880, 1215,  255}},
    {Option::kPerceptionTracking10, { 120, 3120, 1215,  495}},
    {Option::kHitPointsPerLevel,    { 120, 3600, 1215,  255}},
    {Option::kLeadership10,         { 120, 3840, 1215,  255}},
    {Option::kSpellList,            { 120, 4080, 1215,  255}},
    {Option::kResistances10,        { 120, 4320, 1215,  255}},
    {Option::kPowerPointsAdd2,      { 120, 4560,  615,  495}},
    {Option::kWeapon15,             { 720, 4560,  615,  495}},
});
// clang-format on
static_assert(kFrameTable.size() == kFrameCount);
// Adding or removing a value box means changing kFigureRowCount in Layout.h too; the window's
// array has that fixed size.
static_assert(kFigureTable.size() == kFigureRowCount);
// Each box must name an entry of its field that InRange accepts. Otherwise LabelName and
// FigureHint would be asked for an entry the sheet does not hold.
static_assert(std::ranges::all_of(kFigureTable,
                                  [](const FigureRow& row) {
                                      return InRange({row.field, row.index});
                                  }),
              "every value box shows an entry of its field that is in use");
// This is what keeps FigureHint from returning a null string for any box of the layout.
static_assert(std::ranges::all_of(kFigureTable,
                                  [](const FigureRow& row) {
                                      // Compared by value, not by address: a sanitizer's build
                                      // cannot compare the table's addresses at compile time.
                                      return std::ranges::any_of(
                                          kFigureHintTable, [&](const FigureHintRow& hint) {
                                              // Matching field and index is the same key
                                              // FindFigureHint searches by.
                                              return hint.field == row.field &&
                                                     hint.index == row.index;
                                          });
                                  }),
              "every value box has a hint");
// Equal sizes plus exactly one box per hint make the two tables a one-to-one pairing. A hint left
// over or written twice fails the build.
static_assert(kFigureHintTable.size() == kFigureTable.size() &&
                  std::ranges::all_of(kFigureHintTable,
                                      [](const FigureHintRow& hint) {
                                          // The count must be exactly 1: zero means an orphan
                                          // hint, two means a hint shared by two boxes.
                                          return std::ranges::count_if(
                                                     kFigureTable, [&](const FigureRow& row) {
                                                         return row.field == hint.field &&
                                                                row.index == hint.index;
                                                     }) == 1;
                                      }),
              "every hint belongs to exactly one value box");
// The stats' captions and names are the sheet's stat names: "FR", then "Bonus FR" for its bonus.
static_assert(std::ranges::all_of(kFigureTable,
                                  [](const FigureRow& row) {
                                      // The check reads `what` and, for stats, `caption` as C
                                      // strings, so the stat rows need both set.
                                      const std::string_view what = row.what;
                                      if (row.field == Field::kStat) {
                                          // For example, the row with index kFR must have what
                                          // "FR" and caption "FR", both equal to StatName(kFR).
                                          return what == StatName(row.index) &&
                                                 std::string_view(row.caption) == what;
                                      }
                                      if (row.field == Field::kStatBonus) {
                                          // "Bonus FR": substr(6) skips the six characters of
                                          // "Bonus " and leaves "FR", which must be StatName(kFR).
                                          return what.starts_with("Bonus ") &&
                                                 what.substr(6) == StatName(row.index);
                                      }
                                      // Rows of other fields are not checked here.
                                      return true;
                                  }),
              "the stats' captions and names are the sheet's stat names");
// The ten controls of the table must match kControlCount in Layout.h.
static_assert(kControlTable.size() == kControlCount);
// The option-button table has 19 rows, so kOptionCount must be 19, one button per option.
static_assert(kOptionButtonTable.size() == kOptionCount);
// Checks that each row's key matches the place the row holds, so kOptionButtons can be read at an
// option's index.
static_assert(RowsAtTheirKeys(kOptionButtonTable, &OptionButtonRow::key),
              "each option's button stands at the place of its key");

// Copies of the constexpr tables behind the extern declarations of Layout.h. Other files read the
// layout through these, while the checks above work on the constexpr tables at compile time.
const std::array<FrameRow, kFrameCount> kFrames = kFrameTable;
const std::array<FigureRow, kFigureRowCount> kFigureRows = kFigureTable;
const std::array<ControlRow, kControlCount> kControls = kControlTable;
const std::array<OptionButtonRow, kOptionCount> kOptionButtons = kOptionButtonTable;

// The hint's facts are filled with {field, index} as the figure that facts about "its own figure"
// refer to. An entry with no hint row gives a null QString rather than an empty text.
QString FigureHint(Field field, int index) {
    const FigureHintRow* row = FindFigureHint(field, index);
    return row != nullptr ? FilledHint(row->hint, row->facts, {field, index}) : QString();
}

// Example: the "Livello" row is in frame 9 and gets the rects of Command2 and Command3. The stat
// rows of frame 1 get Label24's rect. The "Punti" row of frame 11 gets no control from kControls
// but all 19 option buttons.
std::vector<TwipRect> ControlsAbove(const FigureRow& row) {
    std::vector<TwipRect> above;
    for (const ControlRow& control : kControls) {
        // Only the frame is compared: every control of the frame is returned, whether or not it
        // overlaps the row's box. Controls of frame 0 belong to the window, and no figure row lies
        // in frame 0.
        if (control.frame == row.frame) above.push_back(control.rect);
    }
    // The option buttons are kept apart from kControls and all lie in kOptionFrame, so they are
    // added only for a row of that frame.
    if (row.frame == kOptionFrame) {
        for (const OptionButtonRow& button : kOptionButtons) above.push_back(button.rect);
    }
    return above;
}

}  // namespace png::app
