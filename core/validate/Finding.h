#pragma once
#include <string>
#include <vector>

namespace game {

// One problem in the tables, in plain words, with where it is.
struct Finding {
    std::string table;    // "planet.json"
    int record = -1;      // 0-based position; -1 for the table as a whole
    std::string field;    // empty when the problem is not one field's
    std::string message;  // "grade 7 is outside 1..6"
};

// "planet.json: record 3: field planet_lv: grade 7 is outside 1..6"
std::string describe(const Finding& finding);

// Collects findings; every rule adds through it.
class Findings {
public:
    void add(const std::string& table, int record, const std::string& field, const std::string& message);
    const std::vector<Finding>& all() const { return m_findings; }
    std::vector<Finding> take() { return std::move(m_findings); }

private:
    std::vector<Finding> m_findings;
};

}  // namespace game
