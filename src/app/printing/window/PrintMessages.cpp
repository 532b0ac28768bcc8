// Every text that printing shows the user, in Italian.
#include "app/printing/window/PrintMessages.h"

#include <QLocale>
#include <algorithm>
#include <iterator>

namespace png::app {

namespace {

// The message of each outcome: {printer} is the printer's name, {on printer} " sulla stampante
// "NAME"" where it is known, {job} the job's number, {(job)} " (lavoro N)" where there is one.
// Those that may still print end with kCheckQueue.
struct Message {
    // The key that PrintOutcomeMessage searches for; each outcome appears at most once in
    // kMessages, and kPrinted has no entry, so its message is empty.
    PrintOutcome outcome;
    // UTF-8 bytes, decoded with fromUtf8 so that accented letters survive; they may hold the
    // placeholders described above.
    const char* text;
};
// clang-format off
constexpr Message kMessages[] = {
    {PrintOutcome::kNoPrinter, "Nessuna stampante predefinita: impossibile stampare la lista."},
    {PrintOutcome::kRefused, "Stampa non riuscita: la stampante \"{printer}\" non accetta lavori."},
    {PrintOutcome::kNoService, "Il servizio di stampa non è raggiungibile: la lista non è stata stampata."},
    {PrintOutcome::kCannotRender, "Stampa non riuscita: impossibile preparare le pagine della lista."},
    {PrintOutcome::kNotCreated, "Stampa non riuscita: il servizio di stampa ha rifiutato il lavoro{on printer}."},
    {PrintOutcome::kAbandoned, "Stampa non riuscita: il servizio di stampa non ha ricevuto tutta la lista, e il lavoro {job} è stato tolto dalla coda."},
    {PrintOutcome::kIncomplete, "Stampa non riuscita: il servizio di stampa si è interrotto mentre riceveva la lista, che non verrà stampata. Il lavoro {job} è rimasto in coda senza documento: il programma, se resta aperto, lo toglierà dalla coda appena il servizio di stampa risponderà di nuovo."},
    {PrintOutcome::kUnconfirmed, "Il servizio di stampa ha ricevuto la lista{(job)} ma non ha confermato: potrebbe stamparla comunque."},
    {PrintOutcome::kJobStopped, "Il servizio di stampa ha fermato il lavoro {job}: la lista non è stata stampata, ma lo sarà se il lavoro viene ripreso."},
    {PrintOutcome::kJobAborted, "Stampa non riuscita: il servizio di stampa ha interrotto il lavoro {job} per un errore, e la lista non è stata stampata."},
    {PrintOutcome::kJobCancelled, "Stampa non riuscita: il lavoro {job} è stato annullato nel servizio di stampa, e la lista non è stata stampata."},
    {PrintOutcome::kWithdrawn, "Stampa annullata: il lavoro {job} è stato tolto dalla coda di stampa."},
    {PrintOutcome::kNotWithdrawn, "Troppo tardi per annullare: la lista era già stata consegnata alla stampante{(job)}."},
    {PrintOutcome::kNotAnswering, "Il servizio di stampa non risponde: la lista non è stata stampata."},
    {PrintOutcome::kNotAnsweringWhileSending, "Il servizio di stampa ha smesso di rispondere mentre riceveva la lista{(job)}: potrebbe stamparla comunque."},
    {PrintOutcome::kBroke, "Il programma di stampa si è interrotto per un errore: la lista non è stata stampata."},
    {PrintOutcome::kBrokeWhileSending, "Il programma di stampa si è interrotto per un errore mentre inviava la lista{(job)}: potrebbe essere stampata comunque."},
    {PrintOutcome::kCannotStart, "Impossibile avviare il programma di stampa: la lista non è stata stampata."},
    {PrintOutcome::kCancelled, "Stampa annullata: la lista non è stata inviata alla stampante."},
    {PrintOutcome::kCancelledWhileSending, "Stampa annullata mentre la lista veniva inviata{(job)}: potrebbe essere stampata comunque."},
};
// clang-format on

const char* const kCheckQueue = " Controllare la coda di stampa prima di ristamparla.";

}  // namespace

// Finds the outcome's entry by a linear search, then appends the queue warning where needed, then
// fills the placeholders in.
QString PrintOutcomeMessage(PrintOutcome outcome, const QString& printer, int job) {
    const auto message = std::find_if(std::begin(kMessages), std::end(kMessages),
                                      [outcome](const Message& m) { return m.outcome == outcome; });
    // No entry gives an empty string. The runner's Judge relies on this: an exit code counts as
    // one of the program's own statuses only if it has a message here.
    if (message == std::end(kMessages)) return {};
    QString text = QString::fromUtf8(message->text);
    // Appended before the placeholders are replaced; kCheckQueue has no placeholders, so the
    // replacement leaves it as it is.
    if (MayStillPrint(outcome)) text += QString::fromUtf8(kCheckQueue);
    // None of the four placeholders occurs inside another, so their order does not matter. For
    // example, with job 0 "{(job)}" disappears, while job 42 gives " (lavoro 42)". An empty
    // printer drops "{on printer}" entirely.
    return text.replace(QStringLiteral("{printer}"), printer)
        .replace(
            QStringLiteral("{on printer}"),
            printer.isEmpty() ? QString() : QStringLiteral(" sulla stampante \"%1\"").arg(printer))
        .replace(QStringLiteral("{job}"), QString::number(job))
        .replace(QStringLiteral("{(job)}"),
                 job > 0 ? QStringLiteral(" (lavoro %1)").arg(job) : QString());
}

// Exactly five outcomes qualify. The runner's Ended reports these even after a cancel that asked
// not to be told, because the document may still reach the printer.
bool MayStillPrint(PrintOutcome outcome) {
    return outcome == PrintOutcome::kUnconfirmed || outcome == PrintOutcome::kJobStopped ||
           outcome == PrintOutcome::kNotAnsweringWhileSending ||
           outcome == PrintOutcome::kBrokeWhileSending ||
           outcome == PrintOutcome::kCancelledWhileSending;
}

// Singular only for exactly one page: 1 gives "1 pagina", 3 gives "3 pagine", and 0 gives "0
// pagine".
QString PrintDeliveredNote(int pages, int job) {
    const QString count =
        pages == 1 ? QStringLiteral("1 pagina") : QStringLiteral("%1 pagine").arg(pages);
    return QStringLiteral("La lista è stata inviata alla stampante: %1 (lavoro %2).")
        .arg(count)
        .arg(job);
}

// Shown as a passing note when the withdraw program ends with kWithdrawn.
QString LeftJobGoneNote(int job) {
    return QStringLiteral("Il lavoro %1, rimasto senza documento, non è più nella coda di stampa.")
        .arg(job);
}

// Shown as a warning when the withdraw program answers but does not end with kWithdrawn.
QString LeftJobKeptMessage(int job) {
    return QStringLiteral(
               "Il servizio di stampa non ha tolto dalla coda il lavoro %1, rimasto senza "
               "documento: va tolto a mano dalla coda di stampa.")
        .arg(job);
}

QString PrintProgressTitle() { return QStringLiteral("Stampa dell'elenco"); }

// Line counts are formatted in the Italian locale, so 12345 shows as "12.345". Page numbers are
// formatted plainly.
QString PrintProgressText(std::string_view step, qint64 done, qint64 total) {
    // Built on each call, since this runs once per progress line.
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    if (step == print_line::kColumns) {
        return QStringLiteral("Calcolo delle colonne della lista: riga %1 di %2")
            .arg(italian.toString(done), italian.toString(total));
    }
    if (step == print_line::kLayout) {
        return QStringLiteral("Impaginazione della lista: riga %1 di %2")
            .arg(italian.toString(done), italian.toString(total));
    }
    // Page counts stay small, so they get no digit grouping.
    if (step == print_line::kPage) {
        return QStringLiteral("Stampa della lista: pagina %1 di %2").arg(done).arg(total);
    }
    // Reports bytes rounded up to whole KiB and ignores the total: 0 gives 0, 1 gives 1, 1024
    // gives 1, 1025 gives 2. This matches how UpdateProgress scales the bar.
    if (step == print_line::kWritten) {
        return QStringLiteral("Scrittura del documento di stampa: %1 KiB")
            .arg(italian.toString((done + 1023) / 1024));
    }
    // Only the step is named; the byte counts appear on the progress bar alone.
    if (step == print_line::kSent) return QStringLiteral("Invio della lista alla stampante…");
    // Reached before the first counted line, when the step is empty, and by any keyword not
    // handled above.
    return QStringLiteral("Preparazione della stampa…");
}

// The cancel button's label; Escape and the close button cancel as well.
QString PrintCancelButtonText() { return QStringLiteral("Annulla"); }

// Text of the question asked before closing while a print runs.
QString CloseDuringPrintQuestion() {
    return QStringLiteral(
        "La lista è ancora in stampa: chiudendo il programma la stampa verrà annullata.");
}

// Replaces the previous text once the print has ended while the question is open.
QString PrintEndedQuestion() {
    return QStringLiteral("La stampa è terminata: chiudendo il programma non verrà più annullata.");
}

}  // namespace png::app
