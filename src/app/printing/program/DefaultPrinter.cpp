// The default printer as CUPS has it, the print program's one job on it, and the withdrawal of a
// job that a print left without a document.
#include "app/printing/program/DefaultPrinter.h"

#include <cups/cups.h>

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace png::app {

namespace {

using Status = PrintOutcome;

// How much of the document goes to CUPS between two steps told.
constexpr qint64 kChunk = 64 * 1024;
// How long one request may wait for CUPS; the window's own time limit is much shorter.
constexpr int kRequestTimeoutMs = 60'000;

// Whether CUPS' last answer was that it could not be reached, or went while it was asked: a
// failure with no answer of the service's own. Its words go to the standard error, for whoever
// looks into a failure.
bool ServiceGone() {
    std::fprintf(stderr, "generatore-png-stampa: CUPS: %s\n", cupsLastErrorString());
    const ipp_status_t error = cupsLastError();
    return error == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || error == IPP_STATUS_ERROR_INTERNAL;
}

_http_s* Connect() {
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        kRequestTimeoutMs, nullptr);
}

}  // namespace

DefaultPrinter::DefaultPrinter() {
    http_ = Connect();
    if (http_ == nullptr) return;
    dest_ = cupsGetNamedDest(http_, nullptr, nullptr);
    if (dest_ == nullptr) {
        status_ = ServiceGone() ? Status::kNoService : Status::kNoPrinter;
        return;
    }
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest_->num_options, dest_->options);
    const bool accepts = accepting == nullptr || std::strcmp(accepting, "false") != 0;
    status_ = accepts ? Status::kPrinted : Status::kRefused;
}

DefaultPrinter::~DefaultPrinter() {
    if (dest_ != nullptr) cupsFreeDests(1, dest_);
    if (http_ != nullptr) httpClose(http_);
}

QString DefaultPrinter::name() const {
    return dest_ != nullptr ? QString::fromLocal8Bit(dest_->name) : QString();
}

QPageLayout DefaultPrinter::PageLayout() const {
    cups_size_t size{};
    cups_dinfo_t* info = dest_ != nullptr ? cupsCopyDestInfo(http_, dest_) : nullptr;
    const bool known = info != nullptr && cupsGetDestMediaDefault(http_, dest_, info, 0, &size);
    cupsFreeDestInfo(info);
    if (!known || size.width <= 0 || size.length <= 0) {
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    }
    // CUPS measures in hundredths of a millimetre.
    const QSizeF paper(size.width / 100.0, size.length / 100.0);
    const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0,
                            size.bottom / 100.0);
    return QPageLayout(QPageSize(paper, QPageSize::Millimeter), QPageLayout::Portrait, margins,
                       QPageLayout::Millimeter);
}

Status DefaultPrinter::Print(const QByteArray& pdf, const QByteArray& title, const PrintStep& step,
                             const std::function<bool()>& cancel_asked) {
    const int job = cupsCreateJob(http_, dest_->name, title.constData(), 0, nullptr);
    if (job <= 0) {
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) return Status::kRefused;
        // A job that got no document never prints, whether or not CUPS made it before it went.
        return ServiceGone() ? Status::kNoService : Status::kNotCreated;
    }
    step(print_line::kJob, {job});
    if (cupsStartDocument(http_, dest_->name, job, title.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        return Withdraw(job, Status::kAbandoned, Status::kIncomplete);
    }
    for (qint64 done = 0; done < pdf.size();) {
        if (cancel_asked()) return Withdraw(job, Status::kWithdrawn, Status::kIncomplete);
        const qint64 chunk = std::min(kChunk, pdf.size() - done);
        if (cupsWriteRequestData(http_, pdf.constData() + done, static_cast<size_t>(chunk)) !=
            HTTP_STATUS_CONTINUE) {
            return Withdraw(job, Status::kAbandoned, Status::kIncomplete);
        }
        done += chunk;
        step(print_line::kSent, {done, pdf.size()});
    }
    if (cupsFinishDocument(http_, dest_->name) != IPP_STATUS_OK) {
        // Without an answer the whole document may have arrived, and may print.
        if (ServiceGone()) return Status::kUnconfirmed;
        return Withdraw(job, Status::kAbandoned, Status::kIncomplete);
    }
    if (const Status said = Said(job); said != Status::kPrinted) return said;
    step(print_line::kQueued, {job});
    if (cancel_asked()) return Withdraw(job, Status::kWithdrawn, Status::kNotWithdrawn);
    return Status::kPrinted;
}

Status DefaultPrinter::Withdraw(int job, Status withdrawn, Status otherwise) {
    // A document half sent cannot be taken back on its own connection: closing it ends the
    // upload, and the job is cancelled over a new one.
    httpClose(http_);
    http_ = Connect();
    if (http_ == nullptr) return otherwise;
    return cupsCancelJob2(http_, dest_->name, job, 0) == IPP_STATUS_OK ? withdrawn : otherwise;
}

// Only CUPS' own word on the job counts as a failure. A job it no longer lists has left the queue,
// most likely printed: a service that keeps no history of finished jobs, or one past its MaxJobs,
// lists them no more. A question left unanswered says nothing either.
Status DefaultPrinter::Said(int job) {
    cups_job_t* jobs = nullptr;
    const int count = std::max(cupsGetJobs2(http_, &jobs, dest_->name, 1, CUPS_WHICHJOBS_ALL), 0);
    const cups_job_t* it =
        std::find_if(jobs, jobs + count, [job](const cups_job_t& j) { return j.id == job; });
    const ipp_jstate_t state = it != jobs + count ? it->state : IPP_JSTATE_PENDING;
    cupsFreeJobs(count, jobs);
    switch (state) {
        case IPP_JSTATE_STOPPED:
            return Status::kJobStopped;
        case IPP_JSTATE_ABORTED:
            return Status::kJobAborted;
        case IPP_JSTATE_CANCELED:
            return Status::kJobCancelled;
        default:
            return Status::kPrinted;
    }
}

Status WithdrawLeftJob(const char* printer, int job) {
    _http_s* http = Connect();
    if (http == nullptr) return Status::kNoService;
    const ipp_status_t answer = cupsCancelJob2(http, printer, job, 0);
    httpClose(http);
    // A job already ended, or unknown to a service that lost it while it stopped, is no longer
    // in the queue either.
    if (answer == IPP_STATUS_OK || answer == IPP_STATUS_ERROR_NOT_FOUND ||
        answer == IPP_STATUS_ERROR_NOT_POSSIBLE) {
        return Status::kWithdrawn;
    }
    return ServiceGone() ? Status::kNoService : Status::kNotWithdrawn;
}

}  // namespace png::app
