/*
 * Splits one command's arguments into flags, valued options and positionals, checked against the
 * sets of names the command accepts. Valued options land in a multimap, so repeatable ones keep
 * every value in the order given. value, values and number read them back, and number also
 * converts and range-checks.
 */
#include "arguments.h"

#include <charconv>

namespace suitedb {
namespace {

bool looksLikeOption(const std::string& arg) {
    // Needs at least one name character after "--". "--=5", "--" and names with other characters
    // such as "-- select" stay positional.
    if (arg.size() < 3 || arg.rfind("--", 0) != 0) {
        return false;
    }
    const std::string name = arg.substr(2, arg.find('=') - 2);
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || c == '-')) {
            return false;
        }
    }
    return true;
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& args, const std::set<std::string>& flags,
                     const std::set<std::string>& valued, const std::set<std::string>& repeatable) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!looksLikeOption(arg)) {
            positional_.push_back(arg);
            continue;
        }
        const size_t equals = arg.find('=');
        const std::string name =
            arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        if (flags.count(name)) {
            if (equals != std::string::npos) {
                throw UsageError("--" + name + " takes no value");
            }
            flags_.insert(name);
        } else if (valued.count(name)) {
            std::string value;
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                throw UsageError("--" + name + " needs a value");
            }
            // Checked before inserting, so the first repeat of a non-repeatable option throws.
            if (values_.count(name) && !repeatable.count(name)) {
                throw UsageError("--" + name + " is given twice");
            }
            values_.emplace(name, value);
        } else {
            throw UsageError("unknown option --" + name);
        }
    }
}

std::optional<std::string> Arguments::value(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<std::string> Arguments::values(const std::string& name) const {
    std::vector<std::string> result;
    // equal_range yields the values in the order given, since a multimap keeps equal keys in
    // insertion order.
    const auto [first, last] = values_.equal_range(name);
    for (auto it = first; it != last; ++it) {
        result.push_back(it->second);
    }
    return result;
}

std::optional<int> Arguments::number(const std::string& name, int minimum, int maximum) const {
    const std::optional<std::string> text = value(name);
    if (!text) {
        return std::nullopt;
    }
    int result = 0;
    const char* end = text->data() + text->size();
    // from_chars accepts no leading '+' or space and reports overflow as an error, and ptr must
    // reach the end. So "12x", "+5" and "99999999999" are all refused.
    const auto [ptr, error] = std::from_chars(text->data(), end, result);
    if (error != std::errc() || ptr != end || result < minimum || result > maximum) {
        throw UsageError("--" + name + " needs a whole number from " + std::to_string(minimum) +
                         " to " + std::to_string(maximum) + ", not \"" + *text + "\"");
    }
    return result;
}

}  // namespace suitedb
