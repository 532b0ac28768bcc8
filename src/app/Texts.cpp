// What a screen reader says of each action's outcome, composed from the engine's state.
#include "app/Texts.h"

#include <QStringList>
#include <algorithm>
#include <string_view>

#include "app/Accessibility.h"
#include "app/Layout.h"
#include "engine/Engine.h"

namespace png::app {

namespace {

// Passes the view's size along with its data, so a view that is not null-terminated converts only
// its own bytes.
QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Changed figures an option's outcome names, in the window's order; the rest are counted.
constexpr int kFiguresSaid = 3;

// A linear search of kFigureRows by field and index; nullptr when the figure has no row, which
// FigureSaid then names with an empty name.
const FigureRow* RowFor(FigureRef figure) {
    const auto found = std::ranges::find_if(kFigureRows, [&](const FigureRow& row) {
        return row.field == figure.Group && row.index == figure.Index;
    });
    return found == kFigureRows.end() ? nullptr : &*found;
}

// The roster's rows below its header, blank lines left out.
qsizetype RowCount(const std::string& roster) {
    // Splits on CRLF and counts from the second line, so the header is never counted. Splitting an
    // empty roster still yields one element, so the skipped first line always exists. Example:
    // "H\r\nA\r\n\r\nB\r\n" splits into H, A, "", B, "" and gives 2.
    const QStringList lines = Text(roster).split(QStringLiteral("\r\n"));
    return std::count_if(lines.begin() + std::min<qsizetype>(1, lines.size()), lines.end(),
                         [](const QString& l) { return !l.isEmpty(); });
}

// Compares the sheet's text, not a number, to pick the singular or the zero wording; any other
// text, such as "3", gives "restano 3 punti".
QString PointsLeft(const CharacterSheet& sheet) {
    const QString points = Text(sheet.BackgroundPoints);
    if (points == u'0') return QStringLiteral("nessun punto rimasto");
    if (points == u'1') return QStringLiteral("resta 1 punto");
    return QStringLiteral("restano %1 punti").arg(points);
}

}  // namespace

// The name comes from the row's fixed text, unless the row has a caption field and the sheet holds
// a non-empty caption at the same index; then that caption names the figure. The name and the
// sheet's text of the figure go to FigureName.
QString FigureSaid(const CharacterSheet& sheet, FigureRef figure) {
    const FigureRow* row = RowFor(figure);
    QString what = row != nullptr ? Text(row->what) : QString();
    if (row != nullptr && row->caption_field) {
        const std::string& caption = FigureText(sheet, {*row->caption_field, row->index});
        if (!caption.empty()) what = Text(caption);
    }
    return FigureName(what, Text(FigureText(sheet, figure)));
}

QString RaceSaid(const CharacterSheet& sheet, const std::string& race) {
    QStringList stats;
    // Names all kStatCount stats, in index order.
    for (int k = 0; k < kStatCount; ++k) stats << FigureSaid(sheet, {Field::kStat, k});
    return QStringLiteral("%1: %2").arg(Text(race), stats.join(QStringLiteral(", ")));
}

QString SecondarySkillsSaid(const CharacterSheet& sheet) {
    QStringList skills;
    // Only entries 2 and 3 are looked at, each said only when the sheet gives it a name; with
    // neither named the sentence says there are none.
    for (int k = 2; k <= 3; ++k) {
        if (!FigureText(sheet, {Field::kSecondarySkillName, k}).empty()) {
            skills << FigureSaid(sheet, {Field::kVariousSkill, k});
        }
    }
    if (skills.isEmpty()) return QStringLiteral("Nessuna abilità secondaria");
    return QStringLiteral("Abilità secondarie: %1").arg(skills.join(QStringLiteral(", ")));
}

QString LevelSaid(const CharacterSheet& sheet) { return FigureSaid(sheet, {Field::kLevel, 0}); }

QString ProfessionSaid(const CharacterSheet& sheet, const std::string& profession) {
    QStringList said = {
        FigureSaid(sheet, {Field::kVariousSkill, 1}),
        FigureSaid(sheet, {Field::kOffense, 0}),
        FigureSaid(sheet, {Field::kOffense, 1}),
        FigureSaid(sheet, {Field::kPowerPoints, 0}),
    };
    // The realm is named only when the sheet holds one.
    if (!sheet.RealmName.empty()) said << FigureSaid(sheet, {Field::kRealmName, 0});
    const QString points = Text(sheet.BackgroundPoints);
    // Only "1" takes the singular; "0" reads "0 punti da spendere".
    said << (points == u'1' ? QStringLiteral("1 punto da spendere")
                            : QStringLiteral("%1 punti da spendere").arg(points));
    return QStringLiteral("%1: %2").arg(Text(profession), said.join(QStringLiteral(", ")));
}

// Walks kFigureRows in table order and compares each figure's text before and after; background
// points are left out here and said last through PointsLeft. The first kFiguresSaid changed
// figures are named with their new value and the rest only counted. Example: 5 changed gives three
// named, then "e altri 2 valori".
QString OptionSaid(const CharacterSheet& before, const CharacterSheet& after, Option option) {
    QStringList changed;
    int more = 0;
    for (const FigureRow& row : kFigureRows) {
        const FigureRef figure{row.field, row.index};
        if (row.field == Field::kBackgroundPoints ||
            FigureText(before, figure) == FigureText(after, figure)) {
            continue;
        }
        if (changed.size() < kFiguresSaid) {
            changed << FigureSaid(after, figure);
        } else {
            ++more;
        }
    }
    if (more == 1) changed << QStringLiteral("e un altro valore");
    if (more > 1) changed << QStringLiteral("e altri %1 valori").arg(more);
    changed << PointsLeft(after);
    return QStringLiteral("%1: %2").arg(Text(Engine::OptionCaption(option)),
                                        changed.join(QStringLiteral(", ")));
}

QString OptionStateSaid(const ControlStates& controls, const CharacterSheet& sheet, Option option) {
    // A missing profession is said first, whatever the option's enabled flag.
    const bool chosen = !controls.ProfessionSelected.empty();
    const bool enabled = controls.OptionEnabled[IndexOf(option)];
    if (!chosen) return QStringLiteral("Prima si sceglie la professione");
    const bool none_left = Text(sheet.BackgroundPoints) == u'0';
    if (enabled) return QStringLiteral("Libera, %1").arg(PointsLeft(sheet));
    // With points left, a disabled option is one already taken; with none, any may be either.
    if (!none_left) return QStringLiteral("Già presa, %1").arg(PointsLeft(sheet));
    // Reached only when the option is disabled and no points are left.
    return QStringLiteral("Nessun punto rimasto");
}

QString ThresholdSaid(const std::string& threshold) {
    return QStringLiteral("Soglia di tiro %1").arg(Text(threshold));
}

QString UndoSaid(bool done, const QString& step, bool undone) {
    if (!done) {
        return undone ? QStringLiteral("Niente da annullare")
                      : QStringLiteral("Niente da ripetere");
    }
    const QString said = undone ? QStringLiteral("Annullato") : QStringLiteral("Ripetuto");
    // With an empty step only the verb is said.
    return step.isEmpty() ? said : QStringLiteral("%1: %2").arg(said, step);
}

QString LevelStepName(const std::string& from, const std::string& to) {
    return QStringLiteral("livello da %1 a %2").arg(Text(from), Text(to));
}

QString InsertSaid(const std::string& roster) {
    // The count of non-blank rows after the insert is said as the new row's number.
    return QStringLiteral("Riga %1 inserita nell'elenco").arg(RowCount(roster));
}

QString InsertStepName(const std::string& roster) {
    return QStringLiteral("riga %1 inserita").arg(RowCount(roster));
}

QString RosterLineSaid(const QString& line, int row) {
    if (row == 0) return QStringLiteral("Intestazione dell'elenco");
    // A blank line gives an empty string.
    if (line.trimmed().isEmpty()) return {};
    // The header, trimmed and split on TABs, names the columns. A cell past the header's last
    // column is said bare, with no name.
    const QStringList columns = Text(Engine::RosterHeader()).trimmed().split(u'\t');
    const QStringList cells = line.split(u'\t');
    QStringList said;
    for (qsizetype k = 0; k < cells.size(); ++k) {
        const QString cell = cells[k].simplified();
        // The first column, race and profession, speaks for itself.
        if (k == 0 || k >= columns.size()) {
            said << cell;
        } else {
            said << columns[k].simplified() + u' ' + cell;
        }
    }
    return QStringLiteral("Riga %1: %2").arg(row).arg(said.join(QStringLiteral(", ")));
}

}  // namespace png::app
