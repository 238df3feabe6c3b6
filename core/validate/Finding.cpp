/*
 * Turns a finding into one line of text, leaving out the record when it is negative and the field
 * when it is empty, and appends new findings in call order.
 */
#include "core/validate/Finding.h"

namespace game {

std::string describe(const Finding& finding) {
    std::string text = finding.table;
    if (finding.record >= 0) {
        text += ": record " + std::to_string(finding.record);
    }
    if (!finding.field.empty()) {
        text += ": field " + finding.field;
    }
    return text + ": " + finding.message;
}

void Findings::add(const std::string& table, int record, const std::string& field, const std::string& message) {
    m_findings.push_back(Finding{table, record, field, message});
}

}  // namespace game
