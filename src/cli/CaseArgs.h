#pragma once

#include "domain/common/CaseKind.h"
#include "domain/common/CaseRecord.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace dornave::cli {

// A case kind on the command line: incapacity, csed, gyed.
std::optional<domain::CaseKind> CaseKindNamed(const QString& name);

// The key of one case record on the command line: ÉV NEGYEDÉV SORSZÁM.
inline constexpr const char* kCaseKey = "ÉV NEGYEDÉV SORSZÁM";
std::optional<domain::RecordKey> ParseKey(const QStringList& args);

} // namespace dornave::cli
