#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dornave::domain::childcare {

enum class Verdict {
    Accepted, // the field turns green; messages, if any, are notices
    Question, // the last message is a Yes/No question
    Refused,  // the field keeps the focus
};

// The outcome of a field-exit rule: the messages to show, in order, and the verdict.
struct CheckVerdict {
    Verdict verdict = Verdict::Accepted;
    std::vector<std::string> messages;
};

// "accepted", "question", "refused".
std::string_view VerdictName(Verdict verdict);

} // namespace dornave::domain::childcare
