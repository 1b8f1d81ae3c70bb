#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace suitedb {

/// A command line the tool cannot read; exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The options and positional arguments of one command. An argument is an option when it is
/// "--name" or "--name=value" with a name of letters and hyphens; anything else (a statement
/// that starts with a "--" comment, say) is positional.
class Arguments {
public:
    /// `flags` take no value; `valued` take one (repeatable ones collect every value).
    Arguments(const std::vector<std::string>& args, const std::set<std::string>& flags,
              const std::set<std::string>& valued, const std::set<std::string>& repeatable = {});

    const std::vector<std::string>& positional() const { return positional_; }
    bool flag(const std::string& name) const { return flags_.count(name) > 0; }
    std::optional<std::string> value(const std::string& name) const;
    std::vector<std::string> values(const std::string& name) const;
    /// The option's value as a whole number in [minimum, maximum]; throws UsageError.
    std::optional<int> number(const std::string& name, int minimum, int maximum) const;

private:
    std::vector<std::string> positional_;
    std::set<std::string> flags_;
    std::multimap<std::string, std::string> values_;
};

}  // namespace suitedb
