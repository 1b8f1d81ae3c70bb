/*
 * Parses an HTTP/1.x answer incrementally. feed buffers bytes in pending_ and runs step until
 * nothing more can be parsed, and step consumes pending_ according to state_. readHead picks the
 * body framing from the header: a length, chunks, reading until close, or no body. Body bytes
 * enter only through append, so the size cap holds for every framing. closed finishes a body that
 * is framed by the connection closing.
 */
#include "httpanswer.h"

#include "error.h"

namespace soap::detail {

namespace {

// Every malformed-input path ends here with a Network SoapError carrying the short reason.
[[noreturn]] void notHttp(const char* why) {
    throw SoapError(ErrorKind::Network,
                    QStringLiteral("the answer is not valid HTTP (%1)").arg(QLatin1String(why)));
}

/// A line ends in CRLF or in LF alone; -1 while it is incomplete.
qsizetype lineEnd(const QByteArray& bytes) {
    // Only LF is searched for; takeLine drops a trailing CR, so "1a\r\n" gives end 3 and the line
    // "1a".
    return bytes.indexOf('\n');
}

// Removes `end + 1` bytes, the line and its LF, from the front of bytes, so the next call starts
// at the following line.
QByteArray takeLine(QByteArray& bytes, qsizetype end) {
    QByteArray line = bytes.left(end);
    bytes.remove(0, end + 1);
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return line;
}

}  // namespace

bool HttpAnswer::feed(QByteArrayView bytes) {
    // Bytes offered after completion are not buffered, so they cannot affect pending_ or
    // connection reuse.
    if (state_ == State::Done) {
        return true;
    }
    pending_.append(bytes);
    // step returns true only when it advanced and more may be parseable, so one feed can consume a
    // header and a whole body that arrive together.
    while (step()) {
    }
    return state_ == State::Done;
}

bool HttpAnswer::closed() {
    // untilClose_ makes connectionReusable refuse this connection, since the close itself
    // delimited the body.
    if (state_ == State::UntilClose) {
        untilClose_ = true;
        state_ = State::Done;
    }
    if (state_ != State::Done) {
        throw SoapError(
            ErrorKind::Network,
            QStringLiteral("the server closed the connection before the answer was complete"));
    }
    return true;
}

bool HttpAnswer::connectionReusable() const {
    // Leftover pending_ means bytes followed the answer, so a next answer could not be framed from
    // its start.
    return state_ == State::Done && !untilClose_ && http11_ && pending_.isEmpty() &&
           !header("Connection").toLower().contains("close");
}

QByteArray HttpAnswer::header(QByteArrayView name) const {
    // The first match wins for a repeated field; an absent field yields an empty array.
    for (const auto& [field, value] : headers_) {
        if (field.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

void HttpAnswer::append(QByteArrayView bytes) {
    requireRoom(bytes.size());
    body_.append(bytes);
}

void HttpAnswer::requireRoom(qint64 bytes) const {
    // Checked before appending, so body_ never exceeds the cap: with 900 bytes held, 200 arriving
    // and a limit of 1000, it throws.
    if (body_.size() + bytes > maxBodyBytes_) {
        throw SoapError(
            ErrorKind::TooLarge,
            QStringLiteral("the answer is larger than the limit of %1 bytes").arg(maxBodyBytes_));
    }
}

// One step of reading; false when it needs more bytes or the answer is complete.
bool HttpAnswer::step() {
    switch (state_) {
        case State::Head: {
            // The earlier of the CRLF CRLF and LF LF terminators wins; skip is that terminator's
            // length.
            qsizetype end = pending_.indexOf("\r\n\r\n");
            qsizetype skip = 4;
            const qsizetype bare = pending_.indexOf("\n\n");
            if (bare >= 0 && (end < 0 || bare < end)) {
                end = bare;
                skip = 2;
            }
            if (end < 0) {
                if (pending_.size() > kMaxHeadBytes) {
                    throw SoapError(ErrorKind::TooLarge,
                                    QStringLiteral("the answer's header is larger than the "
                                                   "limit of %1 bytes")
                                        .arg(kMaxHeadBytes));
                }
                return false;
            }
            // A terminator that arrives in one read but lies past the limit is refused as well.
            if (end > kMaxHeadBytes) {
                throw SoapError(ErrorKind::TooLarge,
                                QStringLiteral("the answer's header is larger than the limit of "
                                               "%1 bytes")
                                    .arg(kMaxHeadBytes));
            }
            readHead(end);
            // After a 1xx answer state_ is Head again, so the loop parses the next header from
            // what remains.
            pending_.remove(0, end + skip);
            return true;
        }
        case State::Sized: {
            // Bytes beyond remaining_ stay in pending_ and later make connectionReusable false.
            const qsizetype take = qMin<qint64>(remaining_, pending_.size());
            append(QByteArrayView(pending_).first(take));
            pending_.remove(0, take);
            remaining_ -= take;
            if (remaining_ == 0) {
                state_ = State::Done;
            }
            return false;
        }
        case State::ChunkSize: {
            const qsizetype end = lineEnd(pending_);
            if (end < 0) {
                // A size line without LF after 1024 bytes is rejected rather than buffered on.
                if (pending_.size() > 1024) {
                    notHttp("a chunk size line without end");
                }
                return false;
            }
            QByteArray line = takeLine(pending_, end);
            // Extensions are dropped: "1a;x=y" gives 0x1a, which is 26.
            const qsizetype extension = line.indexOf(';');
            if (extension >= 0) {
                line.truncate(extension);
            }
            bool ok = false;
            remaining_ = line.trimmed().toLongLong(&ok, 16);
            if (!ok || remaining_ < 0) {
                notHttp("a chunk size that is not a number");
            }
            // A chunk that would push the body over the cap fails before any of its data is
            // buffered.
            requireRoom(remaining_);
            state_ = remaining_ == 0 ? State::Trailer : State::ChunkData;
            return true;
        }
        case State::ChunkData: {
            const qsizetype take = qMin<qint64>(remaining_, pending_.size());
            append(QByteArrayView(pending_).first(take));
            pending_.remove(0, take);
            remaining_ -= take;
            if (remaining_ > 0) {
                return false;
            }
            state_ = State::ChunkEnd;
            return true;
        }
        case State::ChunkEnd: {
            const qsizetype end = lineEnd(pending_);
            if (end < 0) {
                return false;
            }
            // The line after a chunk's data must be empty; anything on it means the data ran past
            // its declared size.
            if (!takeLine(pending_, end).isEmpty()) {
                notHttp("a chunk longer than its size");
            }
            state_ = State::ChunkSize;
            return true;
        }
        case State::Trailer: {
            const qsizetype end = lineEnd(pending_);
            if (end < 0) {
                if (pending_.size() > kMaxHeadBytes) {
                    notHttp("a trailer without end");
                }
                return false;
            }
            // Trailer fields are discarded; the empty line ends the answer.
            if (takeLine(pending_, end).isEmpty()) {
                state_ = State::Done;
                return false;
            }
            return true;
        }
        case State::UntilClose:
            append(pending_);
            pending_.clear();
            return false;
        case State::Done:
            return false;
    }
    return false;
}

void HttpAnswer::readHead(qsizetype end) {
    QList<QByteArray> lines = pending_.left(end).split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    const QByteArray& statusLine = lines.front();
    // HTTP/1.x NNN reason
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ') {
        notHttp("no status line");
    }
    bool ok = false;
    status_ = statusLine.mid(9, 3).toInt(&ok);
    if (!ok || status_ < 100 || status_ > 999) {
        notHttp("no status code");
    }
    reason_ = statusLine.mid(13).trimmed();
    http11_ = statusLine.startsWith("HTTP/1.1");
    // Any fields of an earlier 1xx header are dropped, leaving only those of the final answer.
    headers_.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0) {
            notHttp("a header line without a name");
        }
        headers_.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    if (status_ < 200) {
        state_ = State::Head;  // an informational answer: the real one follows
        return;
    }
    // Chunked framing takes precedence over Content-Length.
    if (header("Transfer-Encoding").toLower().contains("chunked")) {
        state_ = State::ChunkSize;
        return;
    }
    const QByteArray length = header("Content-Length");
    if (length.isEmpty()) {
        // Without a length, 204 and 304 have no body, and any other status reads until close.
        state_ = (status_ == 204 || status_ == 304) ? State::Done : State::UntilClose;
        return;
    }
    remaining_ = length.toLongLong(&ok);
    if (!ok || remaining_ < 0) {
        notHttp("a Content-Length that is not a number");
    }
    // An announced length above the cap fails before any body byte is read.
    if (remaining_ > maxBodyBytes_) {
        throw SoapError(ErrorKind::TooLarge,
                        QStringLiteral("the answer announces %1 bytes, more than the limit of %2")
                            .arg(remaining_)
                            .arg(maxBodyBytes_));
    }
    state_ = remaining_ == 0 ? State::Done : State::Sized;
}

}  // namespace soap::detail
