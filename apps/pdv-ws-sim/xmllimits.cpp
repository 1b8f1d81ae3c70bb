/*
 * Scans raw XML bytes once for elements with too many attributes or too much nesting, so an
 * oversized document is refused before an XML reader parses it. It jumps from '<' to '<' and skips
 * comments, CDATA, processing instructions and declarations whole. It counts a start tag's '='
 * signs outside quotes as attributes and keeps a running depth, raised by start tags and lowered
 * by end tags.
 */
#include "xmllimits.h"

#include <string_view>

namespace {

// Position after the first `end` at or after `from`; npos when there is none.
std::size_t after(std::string_view text, std::size_t from, std::string_view end) {
    const std::size_t at = text.find(end, from);
    // A missing terminator yields npos, which ends the scan with true.
    return at == std::string_view::npos ? at : at + end.size();
}

}  // namespace

bool withinXmlLimits(QByteArrayView document, const XmlLimits& limits) {
    const std::string_view text(document.data(), static_cast<std::size_t>(document.size()));
    int depth = 0;
    std::size_t i = text.find('<');
    while (i != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            i = after(text, i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i = after(text, i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            i = after(text, i + 2, "?>");
        } else if (rest.starts_with("<!")) {
            i = after(text, i + 2, ">");  // a DTD, which the reader refuses
        } else if (rest.starts_with("</")) {
            --depth;
            i = after(text, i + 2, ">");
        } else {
            // A start tag: '=' outside quoted values stand for its attributes.
            int attributes = 0;
            char quote = 0;
            std::size_t j = i + 1;
            // Example: <a x='1=2' y="b"> counts 2 attributes, because the '=' inside the quotes is
            // skipped.
            for (; j < text.size() && (quote != 0 || text[j] != '>'); ++j) {
                if (quote != 0) {
                    quote = text[j] == quote ? '\0' : quote;
                } else if (text[j] == '"' || text[j] == '\'') {
                    quote = text[j];
                } else if (text[j] == '=' && ++attributes > limits.maxAttributes) {
                    return false;
                }
            }
            if (j >= text.size()) {
                return true;  // an unfinished tag, which the reader refuses
            }
            // A self-closing tag such as <b/> opens nothing, so the depth is untouched.
            if (text[j - 1] != '/' && ++depth > limits.maxDepth) {
                return false;
            }
            i = j + 1;
        }
        if (i != std::string_view::npos) {
            i = text.find('<', i);
        }
    }
    return true;
}
